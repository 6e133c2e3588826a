/*
 * Runs the guide as a step machine around wizardStep. startStep accepts a number, builds the cover
 * where needed and calls wizardInformed, which reads the step's script entry and has
 * resizeCoverView and showTipView place the hole, the pointer and the tip. The done flags live in
 * the record of NoviceGuideCheck and wizardStep outlives the layer, while the widgets belong to
 * one layer; resumeCarriedStep brings the two together again. The shown flags say what the step
 * wants visible, and showParts combines them with m_givingWay.
 */
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"

#include <algorithm>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Platform/Android/AppsFlyerTracking.h"

// At -1 the first number startStep accepts is 0, as it wants wizardStep + 1.
int wizardStep = -1;
std::string WIZARD_FRAME;
std::string WIZARD_TIPS_POS;

namespace {

const engine::Size kDesign(480, 320);
const engine::Size kTipBox(278, 113);
const engine::Size kTipView(160, 60);
const engine::Size kTipText(160, 200);
// The offset that shows the top of the text: a view 60 high over a text 200 high gives 60 - 200 =
// -140.
const engine::Point kTipTop(0, -140);
const char* const kFont = "Times New Roman";
constexpr float kFontSize = 12;
constexpr float kPointerFrameTime = 0.5f;
constexpr int kStepTypeBuildingMenu = 6;
constexpr int kFinalStep = 41;
constexpr int kEndStep = 42;
// The steps of the guide's first city part whose hole lies on the city screen itself, in order (the others stand in
// the construction screen, the quest screen or the farm). Past step 14 the guide no longer runs at a city entry.
constexpr int kCityScreenSteps[] = {0, 1, 4, 7, 13};

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Half of what the window has beyond the design size on each axis: a window of 568 x 320 gives 44
// and 0.
engine::Size margins() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return engine::Size((win.width - kDesign.width) / 2, (win.height - kDesign.height) / 2);
}

std::string textOf(engine::Dictionary* entry, const std::string& key) {
    const engine::String* text = entry ? entry->get<engine::String>(key) : nullptr;
    return text ? text->str() : std::string();
}

// A missing entry, a missing key and a written 0 all read as 0, so callers need no null test but
// cannot tell the three apart.
int intOf(engine::Dictionary* entry, const std::string& key) {
    const engine::String* text = entry ? entry->get<engine::String>(key) : nullptr;
    return text ? text->intValue() : 0;
}

// The first `count` numbers of a "," list of the script; extra ones are dropped (the split logs them),
// missing ones are logged and read as 0.
void splitNumbers(engine::Dictionary* entry, const std::string& key, float* out, std::size_t count) {
    // The array bounds the split, hence the min with 4 below; out must have room for count
    // numbers.
    std::string parts[4];
    const std::size_t found =
        ComponentsSeparatedByString(parts, std::min<std::size_t>(count, 4), textOf(entry, key), ',');
    if (found < count)
        engine::log("novice guide: \"%s\" holds %zu of its %zu numbers; the rest are 0", key.c_str(), found, count);
    // "10,20" read with count 4 gives 10, 20, 0, 0. atof also turns a part that is not a number
    // into 0.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = i < found ? static_cast<float>(std::atof(parts[i].c_str())) : 0;
}

// title is the key for the localized text, not the text itself. The anchor is the top left corner,
// so at names that corner, with y measured upwards.
CCMenuItemButton* guideButton(NoviceGuide* guide, const char* title, const engine::Color3B& colour,
                              void (NoviceGuide::*action)(engine::Object*), const engine::Point& at) {
    CCMenuItemButton* button =
        CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button2.png", localized(title), kFontSize,
                                                guide, engine::menuSelector(action), colour, kFont);
    if (!button) return nullptr;
    button->setAnchorPoint(engine::Point(0, 1));
    button->setPosition(at);
    return button;
}

} // namespace

NoviceGuide* NoviceGuide::instance = nullptr;

NoviceGuide* NoviceGuide::GetInstance() {
    if (!instance) {
        // The pointer is kept without a retain: a layer that is never added to a parent goes with
        // the autorelease pool, and the destructor then clears the pointer.
        instance = create();
        if (instance) instance->setTag(kTag);
    }
    return instance;
}

bool NoviceGuide::canStartStep(int n) {
    return instance ? instance->startStep(n) : false;
}

bool NoviceGuide::inScene() {
    return instance && instance->getParent();
}

void NoviceGuide::DestroyInstance() {
    NoviceGuide* guide = instance;
    // Forgotten before the close, so code that runs during the close finds no guide through
    // instance.
    instance = nullptr;
    if (!guide) return;
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(guide);
    GeneralLayerManager::getInstance()->closeLayer(guide, true);
}

NoviceGuide::NoviceGuide() = default;

NoviceGuide::~NoviceGuide() {
    // Compared before clearing, here and for the delegate below, because a newer guide may already
    // have taken over either one.
    if (instance == this) instance = nullptr;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    if (m_steps) m_steps->release();
}

bool NoviceGuide::init() {
    if (!engine::Layer::init()) return false;
    setWizardFrame();
    setContentSize(kDesign);
    ignoreAnchorPointForPosition(false);
    // With anchor and position at 0 the layer starts at its parent's corner and is not centred in
    // a larger window, which is why resizeCoverView adds the margins itself.
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    initWizardArray();
    setTouchEnabled(true);
    schedule(engine::scheduleSelector(&NoviceGuide::followWindows));
    return true;
}

void NoviceGuide::setWizardFrame() {
    WIZARD_FRAME = "frameRect";
    WIZARD_TIPS_POS = "TipsPos";
}

void NoviceGuide::initWizardArray() {
    engine::Array* steps = NoviceGuideCheck::loadStepList();
    // Retained before the old list is released, so that getting the same list again cannot free it
    // in between.
    steps->retain();
    if (m_steps) m_steps->release();
    m_steps = steps;
}

WizardSaveFile& NoviceGuide::progress() {
    return NoviceGuideCheck::getSharedInstance()->record();
}

bool NoviceGuide::givesWay() const {
    // By how the window opened, not when: one the step's own road opened stays under the step, whenever the step began.
    return m_coverShown && getParent() && GeneralLayerManager::openedByItselfStands(getParent());
}

void NoviceGuide::followWindows(float) {
    const bool way = givesWay();
    // Visibility is touched only when the answer changes. The strips need nothing here, as their
    // gate asks givesWay at each touch.
    if (way == m_givingWay) return;
    m_givingWay = way;
    showParts();
}

// The shown flags are never altered by giving way, so the parts come back just as the step left
// them. The null tests cover a layer whose cover was not built.
void NoviceGuide::showParts() {
    if (m_pointer) m_pointer->setVisible(m_partsShown && !m_givingWay);
    if (m_tipBox) m_tipBox->setVisible(m_partsShown && !m_givingWay);
    // Hidden menu items take no tap.
    if (m_nextButton) m_nextButton->setVisible(m_nextShown && !m_givingWay);
    if (m_skipButton) m_skipButton->setVisible(m_skipShown && !m_givingWay);
}

engine::Dictionary* NoviceGuide::entry(int step) const {
    // Covers -1, when no step has started, as well as a wizardStep that has run past the end of
    // the script.
    if (!m_steps || step < 0 || step >= static_cast<int>(m_steps->count())) return nullptr;
    return m_steps->at<engine::Dictionary>(static_cast<unsigned int>(step));
}

CoverSubLayer* NoviceGuide::getStrip(int index) const {
    return index >= 0 && index < 4 ? m_strips[index] : nullptr;
}

void NoviceGuide::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool NoviceGuide::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_scrollView || !m_tipBox) return true;
    // boundingBox is given in the space of the scroll view's parent, the tip box, so the touch is
    // converted to that space and not to the scroll view's own.
    const engine::Point inBox = m_tipBox->convertTouchToNodeSpace(touch);
    return !m_scrollView->boundingBox().containsPoint(inBox);
}

void NoviceGuide::PlayerInfoQueueInitComplete(std::vector<int>) {
    loadPlayerInfoSuccess();
}

// A failed request leaves the progress record as it is.
void NoviceGuide::PlayerInfoQueueInitError(std::vector<int>) {}

bool NoviceGuide::InitPlayerInfo(int playerId) {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Set before the request, so that the answer finds its receiver; it comes back through
    // PlayerInfoQueueInitComplete to initWithSuperView. A delegate set earlier by someone else is
    // replaced.
    queue->setDelegate(this);
    queue->Request(std::vector<int>{playerId});
    return true;
}

void NoviceGuide::loadPlayerInfoSuccess() {
    initWithSuperView();
}

void NoviceGuide::initWithSuperView() {
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    if (!lord) return;
    // Clearing the flags matters because startStep refuses a step that is marked done. wizardStep
    // is not reset here.
    if (lord->GetPlayerProperty(5303) == 0 && lord->GetPlayerProperty(5301) == 1) saveAllXml(0);
}

void NoviceGuide::writeToFile(int step, int value) {
    progress().set(step, value);
}

void NoviceGuide::saveAllXml(int value) {
    progress().setAll(m_steps ? static_cast<int>(m_steps->count()) : 0, value);
}

bool NoviceGuide::checkIsDone(int step) const {
    return progress().isDone(step);
}

void NoviceGuide::releaseSelf() {
    if (instance == this) instance = nullptr;
}

bool NoviceGuide::startStep(int n) {
    NoviceGuideCheck* check = NoviceGuideCheck::getSharedInstance();
    if (!check->isGuideActive()) return false;
    if (!m_steps || m_steps->count() == 0) return false;
    // With wizardStep at 3 only 4 passes; 3 again or 5 returns false and changes nothing, so
    // screens may offer their numbers repeatedly.
    if (n != wizardStep + 1) return false;
    // Moved on before the two tests below, so a step already done is passed over and does not
    // block the rest: if 4 is done, startStep(4) returns false, yet 5 is accepted next.
    wizardStep = n;
    if (n >= static_cast<int>(m_steps->count())) return false;
    if (checkIsDone(n)) return false;

    // The steps that may build the cover on a layer without one; where it already stands,
    // initCoverView returns at once. It reads the entry of wizardStep, so wizardStep must be set
    // by now.
    if (n == 0 || n == 8 || n == 13 || m_resuming) initCoverView();
    m_nextShown = n == 0;
    // Undoes the zero opacity that setHidden may have left from the step before.
    for (CoverSubLayer* strip : m_strips)
        if (strip) strip->setOpacity(kCoverOpacity);
    m_partsShown = true;
    m_skipShown = true;
    // Must run before writeToFile below: it lays out nothing for a step already marked done.
    wizardInformed();
    // The last press goes through the same next button under another title; nextbtnPress then
    // offers kEndStep.
    if (n == kFinalStep && m_nextButton) {
        m_nextShown = true;
        m_nextButton->setTitleString(localized("结束"));
    }
    // A step that begins while a window that opened by itself stands waits, hidden, until it has gone.
    m_givingWay = givesWay();
    // m_givingWay is taken only after initCoverView and wizardInformed, because givesWay depends
    // on m_coverShown, which the first sets and the second clears at the last entry.
    showParts();
    // One record, which the check reads too.
    writeToFile(n, 1);
    // Reported only when the end step really starts; a skip marks it done without coming through
    // here.
    if (n == kEndStep) AppsFlyerTracking::GetSharedInstance()->AfTracking_Tutorial();
    return true;
}

void NoviceGuide::initCoverView() {
    // The next button doubles as the sign that this layer's cover is built.
    if (m_nextButton) return;
    m_coverShown = true;
    m_nextButton =
        guideButton(this, "下一步", engine::Color3B(126, 244, 65), &NoviceGuide::nextbtnPress, engine::Point(320, 100));
    m_skipButton =
        guideButton(this, "跳过", engine::Color3B(204, 205, 153), &NoviceGuide::skipBtnPress, engine::Point(5, 320));

    float frame[4];
    splitNumbers(entry(wizardStep), WIZARD_FRAME, frame, 4);
    const float x = frame[0], y = frame[1], width = frame[2], height = frame[3];
    // Creates the label, tip box and pointer that the end of this method fills and attaches, so it
    // has to come first.
    initTipsView(true);

    const float H = getContentSize().height;
    // Order: top, bottom, left, right. A hole at 100, 50 of 80 x 40 with H 320 gives a top strip
    // 50 high, a bottom strip from 230 down, a left one 100 wide and a right one from 180 with
    // width 300. No margins are added yet; resizeCoverView lays the strips out again with them.
    const engine::Rect layout[4] = {
        engine::Rect(0, H, kDesign.width, y),
        engine::Rect(0, H - (y + height), kDesign.width, kDesign.height - (y + height)),
        engine::Rect(0, H - y, x, height),
        engine::Rect(x + width, H - y, kDesign.width - (x + width), height),
    };
    for (int i = 0; i < 4; ++i) {
        if (m_strips[i] && m_strips[i]->getParent()) m_strips[i]->removeFromParentAndCleanup(true);
        m_strips[i] = CoverSubLayer::layerWithColor(engine::Color4B(255, 255, 255, 0));
        if (!m_strips[i]) continue;
        // Anchored at the top left, so each origin above is an upper edge and the height extends
        // downwards, as y does in the script.
        m_strips[i]->setAnchorPoint(engine::Point(0, 1));
        m_strips[i]->setColor(engine::Color3B(0, 0, 0));
        m_strips[i]->setTag(kFirstStripTag + i);
        m_strips[i]->setOpacity(kCoverOpacity);
        m_strips[i]->setPosition(layout[i].origin);
        m_strips[i]->changeWidthAndHeight(layout[i].size.width, layout[i].size.height);
        // Asked at the moment of the touch, so the strip does not wait for the next followWindows.
        // The lambda holds a plain pointer to the guide, so a strip must not receive touches after
        // its guide is gone.
        m_strips[i]->setLetThrough([this] { return givesWay(); });
        addChild(m_strips[i]);
    }

    CCMenuManage* menu = CCMenuManage::menuWithItems(m_nextButton, m_skipButton, nullptr);
    if (menu) {
        menu->setPosition(0, 0);
        menu->setMenuTouchPri(kTouchPriority, false);
        addChild(menu, 1, kMenuTag);
    }
    engine::Dictionary* current = entry(wizardStep);
    m_tipLabel->setString(textOf(current, "Tips"));
    m_titleLabel->setString(textOf(current, "Tips_title"));
    // Added after the strips at the same z order, so the tip box and then the pointer draw over
    // the cover, with the menu at z 1 above them.
    addChild(m_tipBox);
    addChild(m_pointer);
}

// Builds the box hidden and at a provisional place. For each step laid out, showTipView sets the
// positions of the box, girl, red bar, title and scroll view anew.
void NoviceGuide::initTipsView(bool) {
    m_tipBox = engine::Layer::create();
    m_tipBox->ignoreAnchorPointForPosition(false);
    m_tipBox->setAnchorPoint(engine::Point(0, 1));
    m_tipBox->setContentSize(kTipBox);
    m_tipBox->setTag(kTipBoxTag);
    m_tipBox->setVisible(false);
    m_tipBox->setPosition(kDesign.width / 2, kDesign.height / 2);

    m_tipBackground = engine::Sprite::createWithSpriteFrameName("login_loginBack.png");
    m_tipBackground->setAnchorPoint(engine::Point(0, 1));
    const engine::Size back = m_tipBackground->getContentSize();
    // Stretches the picture to 280 x 120 whatever its own size: one 140 wide gets a scale of 2.
    // The test avoids dividing by a zero size.
    if (back.width > 0) m_tipBackground->setScaleX(280 / back.width);
    if (back.height > 0) m_tipBackground->setScaleY(120 / back.height);
    m_tipBackground->setPosition(0, kTipBox.height + 5);
    m_tipBox->addChild(m_tipBackground);

    m_redBar = engine::Sprite::createWithSpriteFrameName("Red_Bar.png");
    m_redBar->setScale(1.2f);
    m_redBar->setAnchorPoint(engine::Point(0, 1));
    m_redBar->setPosition(30, -80);
    m_tipBox->addChild(m_redBar);

    m_girl = engine::Sprite::createWithSpriteFrameName("group_girl.png");
    m_girl->setAnchorPoint(engine::Point(0, 1));
    m_girl->setScale(0.9f);
    m_girl->setPosition(0, 0);
    m_tipBox->addChild(m_girl);

    // The pointer's frames come from the last entry of the script.
    std::string names[kMaxPointerFrames];
    const std::size_t count =
        m_steps && m_steps->count() > 0
            ? ComponentsSeparatedByString(names, textOf(entry(m_steps->count() - 1), "animationFrame"), ',')
            : 0;
    if (count == 0 || names[0].empty()) engine::log("novice guide: the script names no pointer frames");
    m_pointer = engine::Sprite::createWithSpriteFrameName(names[0] + ".png");
    m_pointer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pointer->stopAllActions();
    std::vector<engine::SpriteFrame*> frames;
    // At most the first two names are animated, though more may be split. Empty names and frames
    // missing from the cache are left out; with none left, the pointer stays still.
    for (std::size_t i = 0; i < 2 && i < count; ++i) {
        if (names[i].empty()) continue;
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(names[i] + ".png"))
            frames.push_back(frame);
    }
    if (!frames.empty())
        m_pointer->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::create(frames, kPointerFrameTime))));

    m_titleLabel = CCLabelTTFAutoResize::create("", kFont, kFontSize, engine::Size(160, 18),
                                                engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    m_titleLabel->setAnchorPoint(engine::Point(0, 1));
    m_titleLabel->setPosition(engine::Point(100, kTipBox.height));
    m_titleLabel->EnableInvertedShadow(0.2f, engine::Color3B(0, 0, 0));
    m_tipBox->addChild(m_titleLabel);

    m_tipLabel = CCLabelTTFAutoResize::create("", kFont, kFontSize, kTipText, engine::TextAlignment::Center,
                                              engine::VerticalTextAlignment::Top);
    m_tipLabel->setAnchorPoint(engine::Point(0, 0));
    m_tipLabel->setColor(engine::Color3B(42, 1, 0));
    m_tipLabel->setPosition(engine::Point(0, 0));

    // The label is the scroll view's container, so it is not added to the tip box itself. Its 200
    // points of height against the view's 60 leave 140 to scroll.
    m_scrollView = engine::ScrollView::create(kTipView, m_tipLabel);
    m_scrollView->setTouchPriority(kTouchPriority);
    m_scrollView->setContentSize(kTipText);
    m_scrollView->setAnchorPoint(engine::Point(0, 1));
    m_scrollView->setPosition(50, 20);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setContentOffset(kTipTop);
    m_tipBox->addChild(m_scrollView, 2);
}

void NoviceGuide::wizardInformed() {
    // The last entry gets no layout. Clearing m_coverShown also ends giving way and makes
    // setHidden do nothing.
    if (!m_steps || wizardStep == static_cast<int>(m_steps->count()) - 1) {
        m_coverShown = false;
        return;
    }
    engine::Dictionary* current = entry(wizardStep);
    const int step = intOf(current, "step");
    m_stepType = intOf(current, "stepType");
    // The script counts from 1, so the entry at index 4 must say step 5. On a mismatch the
    // previous hole and tip stay in place.
    if (step - 1 != wizardStep || checkIsDone(wizardStep)) return;

    float frame[4];
    splitNumbers(current, WIZARD_FRAME, frame, 4);
    float x = frame[0], y = frame[1];
    const float width = frame[2], height = frame[3];
    // For this type the first two numbers are not a position but the menu button and the building
    // slot, and the hole is centred on that button.
    if (m_stepType == kStepTypeBuildingMenu) {
        const engine::Size m = margins();
        const engine::Point p = getBuildEnterBtn(static_cast<int>(x), static_cast<int>(y));
        // The margins are taken out in advance because resizeCoverView puts them back. With p.x
        // 244, width 60 and margin 44, x is 170; the cover adds 44, so the hole runs from 214 to
        // 274, around 244. On y the signs are reversed, as y runs downwards.
        x = p.x - width / 2 - m.width;
        y = p.y - height / 2 + m.height;
    }
    resizeCoverView(engine::Rect(x, y, width, height));
}

engine::Point NoviceGuide::getBuildEnterBtn(int choice, int slot) const {
    CCBuildSceneModule* city = ModuleManager::GetInstance()->GetBuildSceneModule();
    CityMapLayer* map = city ? city->GetMapLayer() : nullptr;
    engine::Point q;
    if (map)
        q = map->ConvertBuildIndexToUI(slot);
    else
        engine::log("novice guide: no city map for the building slot %d", slot);
    const float windowHeight = engine::Director::shared()->getWinSize().height;
    // The slot's x is held between -20 and 300 before the shift, so the middle button lies between
    // 80 and 400.
    float x = std::min(std::max(q.x, -20.0f), 300.0f) + 100;
    float y = q.y + 60;
    if (y + 10 >= windowHeight) y = windowHeight - 20;
    // The side buttons sit 45 to the side of the middle one and 30 higher. For a slot at (350,
    // 200) in a window 320 high, the middle is (400, 260) and choice 2 is (445, 290).
    if (choice == 0) {
        x -= 45;
        y += 30;
    } else if (choice == 2) {
        x += 45;
        y += 30;
    }
    // x stays in window points while y is turned downwards from the design height: 290 becomes 30.
    // wizardInformed corrects both for the margins.
    return engine::Point(x, kDesign.height - y);
}

void NoviceGuide::resizeCoverView(const engine::Rect& hole) {
    const float x = hole.origin.x, y = hole.origin.y, w = hole.size.width, h = hole.size.height;
    const engine::Size m = margins();
    const float mx = m.width, my = m.height, H = kDesign.height;
    // The same four strips as in initCoverView, moved by the margins into the centred design area.
    // With margins 44 and 0, a hole at x 100 of width 80 puts the left strip at 44 and the right
    // one at 224.
    const engine::Rect layout[4] = {
        engine::Rect(mx, H + my, kDesign.width, y),
        engine::Rect(mx, H - (y - my + h), kDesign.width, H - (y + h)),
        engine::Rect(mx, H - (y - my), x, h),
        engine::Rect(x + w + mx, H - (y - my), std::max(0.0f, kDesign.width - (x + w)), h),
    };
    for (int i = 0; i < 4; ++i) {
        if (!m_strips[i]) continue;
        m_strips[i]->setPosition(layout[i].origin);
        m_strips[i]->changeWidthAndHeight(layout[i].size.width, layout[i].size.height);
    }

    engine::Dictionary* current = entry(wizardStep);
    if (m_pointer && m_steps->count() > 1) {
        const int side = intOf(current, "tipsPosBesideFrameRect");
        const engine::String* angle = current ? current->get<engine::String>("tipsAngle") : nullptr;
        const engine::Rect p = GetObjectCCRect(m_pointer);
        float px = p.origin.x, py = p.origin.y, rotation = angle ? angle->floatValue() : 0;
        // Sides 1 to 4 put the pointer above, below, left and right of the hole, touching its
        // edge, and turn it to suit; the script's tipsAngle counts only for other values. For a
        // hole at 100, 50 of 80 x 40, margins 44 and 0 and a pointer 40 high, side 1 gives px 184
        // and py 30, set as (184, 290).
        switch (side) {
        case 1:
            px = x + mx + w / 2, py = y - my - p.size.height / 2, rotation = 0;
            break;
        case 2:
            px = x + mx + w / 2, py = y - my + h + p.size.height / 2, rotation = 180;
            break;
        case 3:
            px = x - p.size.width / 2 + mx, py = y - my + h / 2, rotation = 270;
            break;
        case 4:
            px = x + w + mx + p.size.width / 2, py = y - my + h / 2, rotation = 90;
            break;
        default:
            break;
        }
        m_pointer->setRotation(rotation);
        m_pointer->setPosition(px, H - py);
    }

    float place[4];
    splitNumbers(current, WIZARD_TIPS_POS, place, 4);
    // The first number selects the mode and the last two are the offset of the tip box.
    showTipView(static_cast<int>(place[0]), place[2], place[3], hole);
}

void NoviceGuide::showTipView(int mode, float dx, float dy, const engine::Rect& hole) {
    // The other tip widgets are made together with the box, so this one test stands for them all.
    if (!m_tipBox) return;
    engine::Dictionary* current = entry(wizardStep);
    // The player may have scrolled the previous text, so each new one starts at its top again.
    m_scrollView->setContentOffset(kTipTop);
    m_tipLabel->setString(textOf(current, "Tips"));
    const float boxHeight = kTipBox.height;
    // The script picks on which side the girl stands; she is flipped, and the text, title and bar
    // move to make room.
    if (intOf(current, "needMirror") != 0) {
        m_girl->setFlipX(true);
        m_girl->setPosition(190, 155);
        m_scrollView->setPosition(60, 25);
        m_titleLabel->setPosition(engine::Point(55, 131));
        m_redBar->setPosition(15, boxHeight + 25);
    } else {
        m_girl->setFlipX(false);
        m_girl->setPosition(-40, 165);
        m_scrollView->setPosition(80, 25);
        m_titleLabel->setPosition(engine::Point(60, 131));
        m_redBar->setPosition(10, boxHeight + 25);
    }
    const engine::Size win = engine::Director::shared()->getWinSize();
    engine::Point r = hole.origin;
    // Mode 0 starts from the centre of the window. Modes 1 to 4 set the box left of, right of,
    // above or below the hole: mode 2 with a hole at 100, 50 of width 80 and an offset of 10, 0
    // gives r (190, 50), so the box's top left corner is set at (190, 270).
    switch (mode) {
    case 0:
        r.x = dx + (win.width - kTipBox.width) / 2;
        r.y = (win.height - kTipBox.height) / 2 + dy;
        break;
    case 1:
        r.x -= kTipBox.width;
        break;
    case 2:
        r.x += hole.size.width;
        break;
    case 3:
        r.y -= kTipBox.height;
        break;
    case 4:
        r.y += hole.size.height;
        break;
    default:
        break;
    }
    r.x += dx;
    r.y += dy;
    m_tipBox->setPosition(r.x, kDesign.height - r.y);
    m_titleLabel->setString(textOf(current, "Tips_title"));
}

void NoviceGuide::returnPrevious(int start) {
    // startStep refuses done steps, so the flags go first. With wizardStep 9 and start 7, steps 7,
    // 8 and 9 are cleared, wizardStep becomes 6 and 7 is the number accepted.
    for (int step = start; step <= wizardStep; ++step)
        writeToFile(step, 0);
    wizardStep = start - 1;
    startStep(start);
}

void NoviceGuide::resumeCarriedStep() {
    if (wizardStep < 0 || m_nextButton) return;
    int resume = kCityScreenSteps[0];
    // Keeps the last listed step not beyond wizardStep, which relies on the list being in
    // ascending order: 3 resumes at 1, 10 at 7, and 14 at 13.
    for (int step : kCityScreenSteps)
        if (step <= wizardStep) resume = step;
    engine::log("novice guide: step %d carried over to a new city; the guide goes on at step %d", wizardStep, resume);
    // Needed because steps such as 1, 4 and 7 do not build a cover by themselves. It is set for
    // this one call only.
    m_resuming = true;
    returnPrevious(resume);
    m_resuming = false;
}

void NoviceGuide::setHidden() {
    if (!m_coverShown) return;
    // Only the look goes: the strips stay in place and still take touches. m_nextShown is
    // untouched, and the next step that starts restores the opacity and the other flags.
    for (CoverSubLayer* strip : m_strips)
        if (strip) strip->setOpacity(0);
    m_partsShown = false;
    m_skipShown = false;
    showParts();
}

void NoviceGuide::nextbtnPress(engine::Object*) {
    engine::RefPtr<NoviceGuide> keep(this); // closing the guide may free it
    playWAV("Sound_Android/click.ogg");
    // One handler serves both uses of the button. Since only wizardStep + 1 is accepted, this call
    // takes effect at step 0 and the kEndStep one below at step 41.
    startStep(1);
    m_nextShown = false;
    showParts();
    startStep(kEndStep);
    // Tests wizardStep and not the result of startStep, so the guide also closes when the end step
    // was already marked done.
    if (m_steps && wizardStep == static_cast<int>(m_steps->count()) - 1) {
        CGamePlayer::GetInstance()->isHideChatWindow = false;
        clearLayerAndDelegate();
    }
}

void NoviceGuide::skipBtnPress(engine::Object*) {
    engine::RefPtr<NoviceGuide> keep(this);
    playWAV("Sound_Android/click.ogg");
    saveAllXml(1); // the record the check reads too
    // Keeps resumeCarriedStep from taking up the skipped step on a later layer, which would clear
    // its done flag again.
    wizardStep = -1;
    clearLayerAndDelegate();
    CGamePlayer::GetInstance()->isHideChatWindow = false;
}

void NoviceGuide::clearLayerAndDelegate() {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    // This may free the guide, so no member may be used afterwards; both button handlers hold a
    // reference for that reason.
    DestroyInstance();
    NoviceSide::DestroyInstance();
}

engine::Point NoviceGuide::getFarmPoint(const engine::Point& point) {
    engine::Scene* scene = FarmMapLayer::scene();
    // The scene is made only to measure on and is not run here. Without a farm map under tag 0 the
    // result is the default point.
    FarmMapLayer* map = dynamic_cast<FarmMapLayer*>(scene->getChildByTag(0));
    if (!map) return engine::Point();
    map->setViewPointCenter(engine::Point(-engine::Director::shared()->getWinSize().width, 0));
    if (point.x == 1) return map->GetMoneyTreePositionToWorld();
    return map->ConvertBuildIndexToUI(IntegerPart(point.y));
}
