/*
 * Shows a waiting screen over the game and gives up when the wait lasts too long. The start
 * variants choose which parts are visible and end in StartRunning, which fills in the tip, turns
 * the spinners, enables touch and schedules updateFrame. The wait ends in StopRunning, called
 * either from outside or by TimeOutStopRun. m_running ties these together: it blocks a second
 * start, gates the label text and tells onEnter whether to resume. init must have succeeded before
 * a start, since the starts use the child nodes unchecked.
 */
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"

#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Platform/Android/MarketAPI.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr float kFontSize = 15;
constexpr float kOutline = 0.5f;
constexpr float kSpinStep = 0.5f;
constexpr float kSpinnerRaise = 50;

bool decoratedChannel(int market) {
    return market == 503 || market == 522 || market == 524;
}

// Builds a label that stays hidden until a start shows it. The "--" is a placeholder that the
// starts overwrite. Null means creation failed, which init turns into its own failure.
CCLabelTTFAutoResize* indicatorLabel(const engine::Size& box, const engine::Point& at) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create("--", box, engine::TextAlignment::Center, kFont, kFontSize);
    if (!label) return nullptr;
    label->EnableInvertedShadow(kOutline, engine::colors::black());
    label->setVisible(false);
    label->setPosition(at, false);
    return label;
}

} // namespace

IndicatorManager::IndicatorManager() {
    engine::Array* tips = LocalDataManage::GetIntance()->GetDayTipsAry();
    if (tips) {
        m_tips = tips->copy();
        m_tips->retain();
    }
}

IndicatorManager::~IndicatorManager() {
    if (m_tips) m_tips->release();
}

bool IndicatorManager::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    setContentSize(win);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(w / 2, h / 2);

    m_background = engine::Sprite::create("Background/background.png");
    m_background->setPosition(w / 2, h / 2);
    m_background->setVisible(false);
    const engine::Size picture = m_background->getContentSize();
    // Stretches the picture to the window's width only: a 480-wide picture in a 960-wide window
    // gets a scale of 2. The test avoids dividing by zero when the picture has no width.
    if (picture.width > 0) m_background->setScaleX(w / picture.width);
    if (decoratedChannel(MarketAPI::GetSharedInstance()->getMarketType())) {
        engine::Sprite* knight = engine::Sprite::createWithSpriteFrameName("knight1.png");
        knight->setAnchorPoint(engine::Point(0, 0.5f));
        // Child positions are in the picture's own unscaled coordinates, so both figures stretch
        // sideways together with the background.
        knight->setPosition(picture.width / 2 - 25, picture.height / 2 + 20);
        m_background->addChild(knight);
        engine::Sprite* dragon = engine::Sprite::createWithSpriteFrameName("dragon1.png");
        dragon->setAnchorPoint(engine::Point(0, 0.5f));
        dragon->setPosition(0, picture.height / 2 - 39);
        m_background->addChild(dragon);
    }
    addChild(m_background);

    m_textLabel = indicatorLabel(engine::Size(300, 30), engine::Point(w / 2, h / 2 - 60));
    m_tipLabel = indicatorLabel(engine::Size(400, 0), engine::Point(w / 2, h / 2 - 115));
    if (!m_textLabel || !m_tipLabel) return false;
    addChild(m_textLabel);
    addChild(m_tipLabel);

    for (int i = 0; i < 3; ++i) {
        m_spinners[i] = engine::Sprite::createWithSpriteFrameName("loading" + std::to_string(i) + ".png");
        addChild(m_spinners[i]);
    }
    // In a window 320 high the spinners stand at 160 + 50 = 210, the text at 160 - 60 = 100 and
    // the tip at 160 - 115 = 45, so the three do not overlap.
    placeSpinners(kSpinnerRaise);

    setVisible(false);
    setTouchEnabled(false);
    return true;
}

// Puts the three sprites on one point, dy above the layer's centre. A start without text passes 0
// to centre them, as no text line needs the room.
void IndicatorManager::placeSpinners(float dy) {
    const engine::Size& size = getContentSize();
    for (engine::Sprite* spinner : m_spinners)
        spinner->setPosition(size.width / 2, size.height / 2 + dy);
}

void IndicatorManager::StartRunningWithoutText() {
    if (m_running) return;
    placeSpinners(0);
    m_running = true;
    m_tipLabel->setVisible(false);
    m_textLabel->setVisible(false);
    m_background->setVisible(false);
    StartRunning();
}

void IndicatorManager::StartRunningWithText(const char* text, bool showTip) {
    if (m_running) return;
    placeSpinners(kSpinnerRaise);
    m_running = true;
    m_tipLabel->setVisible(showTip);
    m_textLabel->setString(text ? text : "");
    m_textLabel->setVisible(true);
    m_background->setVisible(false);
    StartRunning();
}

void IndicatorManager::StartRunningWithTextAndBackGround(const char* text) {
    // While the indicator already runs, this call returns early but the lines after it still
    // apply: the background and tip appear and the text is replaced, without restarting the count.
    StartRunningWithText(text, true);
    m_background->setVisible(true);
    m_tipLabel->setVisible(true);
    SetLabelText(text);
}

void IndicatorManager::StartRunningWithoutTextAndBackGround() {
    StartRunningWithoutText();
    m_background->setVisible(true);
    m_tipLabel->setVisible(true);
}

std::string IndicatorManager::randomTip() const {
    InitSrand();
    // Only the first element of the tips is used, and it must itself be an array of strings. A
    // missing list or another type gives null here and an empty tip below.
    auto* texts = m_tips ? dynamic_cast<engine::Array*>(m_tips->objectAtIndex(0)) : nullptr;
    if (!texts || texts->count() == 0) return "";
    const int index = GetRandNum(0, static_cast<int>(texts->count()));
    auto* tip = dynamic_cast<engine::String*>(texts->objectAtIndex(static_cast<unsigned int>(index)));
    return tip ? tip->getCString() : "";
}

void IndicatorManager::spin() {
    // Old rotations are stopped first, because two RotateBy actions on one sprite would add up and
    // turn it faster.
    m_spinners[0]->stopAllActions();
    m_spinners[2]->stopAllActions();
    m_spinners[0]->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinStep, 10)));
    // With 10 and 30 degrees per half second, a full turn takes 18 s and 6 s. The middle sprite,
    // index 1, stands still.
    m_spinners[2]->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinStep, 30)));
}

// The common end of the starts. It does not set m_running itself, so a caller must do that first;
// otherwise StopRunning would return before hiding anything and onEnter would not resume.
void IndicatorManager::StartRunning() {
    m_tipLabel->setString(randomTip());
    setVisible(true);
    spin();
    setTouchEnabled(true);
    m_elapsed = 0;
    schedule(engine::scheduleSelector(&IndicatorManager::updateFrame));
}

void IndicatorManager::onEnter() {
    Layer::onEnter();
    // A running indicator that left with its scene was cleaned up with it: its count and spinners go on here.
    if (!m_running) return;
    // Each part is checked before it is restarted: the schedule may still exist when the start
    // came just before the layer entered the scene. Spinner 0 answers for both turning sprites,
    // since spin starts them together.
    if (!isScheduled(engine::scheduleSelector(&IndicatorManager::updateFrame)))
        schedule(engine::scheduleSelector(&IndicatorManager::updateFrame));
    if (m_spinners[0]->numberOfRunningActions() == 0) spin();
}

void IndicatorManager::updateFrame(float dt) {
    m_elapsed += dt;
    // The comparison is strict, so a sum of exactly 120 still waits for the next frame.
    if (m_elapsed > static_cast<float>(kTimeOut)) TimeOutStopRun();
}

void IndicatorManager::TimeOutStopRun() {
    // StopRunning takes the layer out of its parent, which may drop the last reference. This one
    // keeps the object alive until the method returns.
    engine::RefPtr<IndicatorManager> keep(this);
    StopRunning();
    if (CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance())
        alert->MessageTitleType(CCLocalizedString::SharedIntance()->GetCCLocalizedString("连接超时", ""),
                                AlertTypeConfirm);
    SocketManage::Instance()->stopSocket(0);
}

void IndicatorManager::StopRunning() {
    m_elapsed = 0;
    unschedule(engine::scheduleSelector(&IndicatorManager::updateFrame));
    // The count and the schedule are cleared even when idle; the rest, including the removal from
    // the parent, happens only for a running indicator, so a second stop is harmless to the scene.
    if (!m_running) return;
    m_running = false;
    m_tipLabel->setVisible(false);
    m_textLabel->setVisible(false);
    m_background->setVisible(false);
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    // This comes last because the layer may be destroyed here when nobody else holds it; no member
    // may be touched afterwards.
    removeFromParentAndCleanup(true);
}

void IndicatorManager::SetLabelText(const char* text) {
    if (m_running) m_textLabel->setString(text ? text : "");
}

void IndicatorManager::addCloseBtn() {
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&IndicatorManager::closeBtnPress));
    if (!close) return;
    close->setAnchorPoint(engine::Point(0, 1));
    // With the anchor at the button's own top left corner, this point puts it flush into the
    // layer's corner. Z-order 2 below keeps it above the other children, which are at 0.
    close->setPosition(0, getContentSize().height);
    addChild(engine::Menu::createWithItem(close), 2);
}

void IndicatorManager::closeBtnPress(engine::Object*) {
    removeFromParent();
}

void IndicatorManager::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
