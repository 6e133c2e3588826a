/*
 * Shows a sliding message popup whose OK button runs an exchangeable action. init builds the view
 * outside the left edge and starts the slide to the centre; SetLvUpText then fills in the texts
 * and makes OK slide the popup out. STC_BeBanished builds on SetLvUpText and afterwards replaces
 * the OK action with the city move. The action is kept as a target and method pair, which
 * SurePressed invokes. The normal way out runs from disappear through the end of its slide to
 * pressBTNClose, where the layer manager closes the popup.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kWhite(255, 255, 255);

const char* localized(const char* key, const char* context) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, context);
}

// Anchors the picture at its lower left corner, so the given point is that corner and not the
// centre. Scaling the returned sprite later also grows it from there.
engine::Sprite* addPicture(engine::Node* parent, const char* frame, const Point& at) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(Point(0, 0));
    picture->setPosition(at);
    parent->addChild(picture);
    return picture;
}

} // namespace

bool LevelUpView::init() {
    if (!Layer::init()) return false;
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    // The anchor counts: the slides move the popup's centre, which comes to rest on the window's centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    // The popup is 480 wide and placed by its centre, so at x -480 it spans -720 to -240 and is
    // fully out of sight before the slide.
    setPosition(Point(-480, win.height / 2));
    setTouchEnabled(true);

    engine::Sprite* back = addPicture(this, "login_loginBack.png", Point(100, 90));
    const Size backSize = back->getContentSize();
    // The background is stretched to 290 by 140 whatever the size of its art; a picture 145 wide
    // gets a horizontal scale of 2. The test avoids a division by zero for a frame without size.
    if (backSize.width > 0 && backSize.height > 0) {
        back->setScaleX(290 / backSize.width);
        back->setScaleY(140 / backSize.height);
    }
    addPicture(this, "Red_Bar.png", Point(153, 200));
    addPicture(this, "group_girl.png", Point(60, 90));

    m_titleLabel = CCLabelTTFAutoResize::create(localized("恭喜你升级了!", "LevelUpView -- 恭喜你升级了!"),
                                                Size(150, 20), engine::TextAlignment::Center, kFont, 14);
    m_titleLabel->setColor(kWhite);
    m_titleLabel->setPosition(Point(260, 234));
    addChild(m_titleLabel, 3);

    m_okButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("确定", "LevelUpView----确定 按钮"), 12, this,
        engine::menuSelector(&LevelUpView::SurePressed), kCaption, kFont);
    m_okButton->setPosition(Point(235, 105));
    m_shareButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("分享", "LevelUpView----分享 按钮"), 12, this,
        engine::menuSelector(&LevelUpView::btnSharePressed), kCaption, kFont);
    m_shareButton->setPosition(Point(330, 100));
    m_shareButton->setEnabled(false);
    m_shareButton->setVisible(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_okButton, m_shareButton, nullptr);
    menu->setTag(kMenuTag);
    menu->setPosition(Point(0, 0));
    menu->setMenuTouchPri(kTouchPriority, true);
    addChild(menu, 4);

    engine::Layer* content = engine::Layer::create();
    m_messageLabel = CCLabelTTFAutoResize::create("", kFont, 12, engine::TextAlignment::Left);
    // A height of 0 leaves the label free to grow with its text, wrapped at a width of 170.
    // Anchored at its top left corner, it grows downwards from y 90 of the content.
    m_messageLabel->setDimensions(Size(170, 0));
    m_messageLabel->setColor(engine::Color3B(0, 0, 0));
    m_messageLabel->setAnchorPoint(Point(0, 1));
    m_messageLabel->setPosition(Point(0, 90));
    content->addChild(m_messageLabel);
    engine::ScrollView* scroll = engine::ScrollView::create(Size(170, 70), content);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setAnchorPoint(Point(0, 1));
    scroll->setPosition(Point(190, 130));
    // The offset brings the start of the message into view: the label's top at 90 moves to 90 - 20
    // = 70, the upper edge of the view, which is 70 high.
    scroll->setContentOffset(Point(0, -20));
    scroll->setTouchPriority(kTouchPriority);
    addChild(scroll, 2);

    m_tipLabel = CCLabelTTFAutoResize::create(
        localized("小提示:分享到微博可以获得点券哦!", "LevelUpView小提示:分享到微博可以获得奖励哦!"), Size(240, 18),
        engine::TextAlignment::Left, kFont, 10);
    m_tipLabel->setAnchorPoint(Point(0, 0));
    m_tipLabel->setPosition(Point(150, 200));
    addChild(m_tipLabel, 3);

    appear();
    return true;
}

// Keeps a single announcement on screen: a popup already registered under the tag is handed back
// instead of a second one being stacked on it, so a following SetLvUpText replaces its message.
// The result is null if creation fails or the tag belongs to another type, so callers must test
// it.
LevelUpView* LevelUpView::announcement() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (engine::Node* shown = screens->GetUILayerByTag(kTagLevelUpView)) return dynamic_cast<LevelUpView*>(shown);
    LevelUpView* popup = create();
    if (popup) screens->AddLayerOnTop(popup, kAnnouncementZOrder, kTagLevelUpView);
    return popup;
}

void LevelUpView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Puts the popup back to its plain form before showing the texts: caption, button places and OK
// action are all reset, because a reused popup may still carry those of an earlier announcement.
// Whoever wants a different caption or action must set it after this call.
void LevelUpView::SetLvUpText(const std::string& message, const std::string& title, int kind) {
    setDelegateMeth(this, engine::callfuncSelector(&LevelUpView::disappear));
    m_okButton->setTitleString(localized("确定", "LevelUpView--确定"));
    m_tipLabel->setVisible(false);
    m_shareButton->setVisible(false);
    m_shareButton->setPosition(Point(280, 100));
    m_okButton->setPosition(Point(235, 100));
    m_type = kind;
    m_message = message;
    m_title = title;
    m_messageLabel->setString(message);
    m_messageLabel->setColor(kWhite);
    m_titleLabel->setString(title);
}

void LevelUpView::STC_BeBanished() {
    SetLvUpText(
        localized("家园破碎,百姓流离.您的城池已被攻破,失落的军民静静地围在你身边,等待着在你的领导之下又一次崛起.",
                  "LevelUpView---被流放 提示"),
        localized("流放", "LevelUpView---流放 标提"), 0);
    // Has to follow SetLvUpText, which has just pointed OK at disappear and given the button its
    // ordinary caption. In the other order the press would merely close the popup and request no
    // move.
    setDelegateMeth(this, engine::callfuncSelector(&LevelUpView::RemoveCity));
    m_okButton->setTitleString(localized("迁城", "LevelUpView--迁城"));
    m_shareButton->setVisible(false);
    m_tipLabel->setVisible(false);
    m_okButton->setPosition(Point(230, 100));
    m_banished = true;
}

// Replaces the one action OK has; there is no list of listeners. Passing null for either part
// makes SurePressed fall back to disappear.
void LevelUpView::setDelegateMeth(engine::Object* target, engine::SEL_CallFunc method) {
    m_target = target;
    m_method = method;
}

void LevelUpView::SurePressed(engine::Object*) {
    playWAV(kClickSound);
    if (m_target && m_method)
        engine::invokeSelector(m_target, m_method);
    else
        disappear();
}

void LevelUpView::appear() {
    const Size win = engine::Director::shared()->getWinSize();
    runAction(engine::MoveTo::create(kAppearTime, Point(win.width / 2, win.height / 2)));
}

void LevelUpView::disappear() {
    const Size win = engine::Director::shared()->getWinSize();
    // Stops an entry slide that is still running, so that two moves do not compete for the
    // position. A second press during the exit also drops the earlier sequence with its pending
    // close and starts a new one, so the close runs once.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::MoveTo::create(kDisappearTime, Point(480, win.height / 2)),
        engine::CallFunc::create(this, engine::callfuncSelector(&LevelUpView::pressBTNClose)), nullptr));
}

// Runs as the last step of the exit sequence. The type is reset before the close, since the popup
// may be gone once the manager has closed it.
void LevelUpView::pressBTNClose() {
    m_type = 0;
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// Asks for a new random position first and for the reset of the city status second. Unlike
// disappear, it starts no slide and does not itself close the popup.
void LevelUpView::RemoveCity() {
    WorldMapNetModule::GetSharedInstance()->CTS_ReqRandomSetPlayerPos();
    GeneralNetModule::GetsharedInstance()->CTS_ResetCityStatus();
}

void LevelUpView::btnSharePressed(engine::Object*) {
    playWAV(kClickSound);
}

// Forwards to the building popup's measurement, so both places get the same result for the same
// text, width and font size.
int LevelUpView::StringTextByLabWidth(const std::string& text, int width, int size) {
    return UpgradeDestructLayer::StringTextByLabWidth(text, width, size);
}
