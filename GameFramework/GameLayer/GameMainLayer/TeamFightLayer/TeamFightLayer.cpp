/*
 * Builds a window with two tabs over two child views, of which the tab callbacks show one and hide
 * the other. A null m_lobby or m_shop means that view has not been made yet; once made, it is kept
 * as a child and reused. Closing takes two steps: removeView starts the exit animation, and its
 * callback reaches closeButtonCallBack through closeByExit, where the window is really taken down.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightPointRewardShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamStateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabSelectedColour(197, 197, 146);
const engine::Point kLobbyAt(240, 160);
const engine::Point kShopAt(285, 160);

// Makes one tab button and leaves its position to the caller. The same frame serves as second and
// third image, so the tab that choose() both selects and disables keeps one look.
CCMenuItemButton* tab(const char* key, const char* comment, float width, float size, engine::Object* target,
                      engine::SEL_Menu selector) {
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment),
                                     engine::Size(width, 14), engine::TextAlignment::Center, kFont, size);
    title->setColor(kTabColour);
    CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", title, target, selector, kTabColour);
    made->setLabelColor(kTabColour, kTabSelectedColour);
    return made;
}

// One tab selected and disabled, the other unselected and enabled.
void choose(CCMenuItemButton* chosen, CCMenuItemButton* other) {
    // Disabling the chosen tab keeps its callback from running again while its view is on show;
    // the other tab must be enabled again here, or there would be no way back.
    other->unselected();
    other->setIsEnabled(true);
    chosen->selected();
    chosen->setIsEnabled(false);
}

} // namespace

bool TeamFightLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void TeamFightLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor honoured, the position names the layer's middle. In a window 568 wide, the
    // 480 wide layer then spans x 44 to 524.
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("团战", "TeamFightView ----- 团战"),
        engine::Size(80, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(240, 290));
    addChild(title, 1);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    panel->setScaleX(1.01f);
    panel->setScaleY(1.36f);
    panel->setPosition(engine::Point(240, 130));
    // Same z as the background but added after it, so it is drawn over it.
    addChild(panel, 0);

    m_readyButton = tab("准备", "TeamFightView ---- 团战界面tab按钮1标题", 70, 12, this,
                        engine::menuSelector(&TeamFightLayer::readyButtonCallBack));
    m_readyButton->setPosition(engine::Point(71, 262));
    m_shopButton = tab("勋章商场", "TeamFightView ---- 团战界面tab按钮2标题", 50, 10, this,
                       engine::menuSelector(&TeamFightLayer::shopButtonCallBack));
    m_shopButton->setPosition(engine::Point(151, 262));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&TeamFightLayer::removeView));
    close->setPosition(engine::Point(462, 296));
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_readyButton, m_shopButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    // Above the lobby and the shop, both at z 1, so the tabs and the close button stay on top of
    // whichever is shown.
    addChild(menu, 4);

    // Both modules are registered before the request below goes out, so that its answer finds them
    // listening.
    TeamFightNetModule::GetsharedInstance()->IntoDealNetCommand();
    TeamFightModule* teams = TeamFightModule::GetsharedInstance();
    teams->IntoDealNetCommand();
    if (!m_lobby) {
        makeLobby();
        // Set before CTS_GetInitData, so the lobby is already the control's delegate when the
        // state arrives.
        teams->GetCreateTeamControl()->setDelegate(m_lobby);
    }
    teams->GetCreateTeamControl()->CTS_GetInitData();
    // Only the look is set, and the tab stays enabled. Pressing it before any switch just runs
    // readyButtonCallBack on a lobby that is already visible.
    m_readyButton->selected();
}

void TeamFightLayer::makeLobby() {
    m_lobby = TeamStateLayer::create();
    m_lobby->setPosition(kLobbyAt);
    addChild(m_lobby, 1);
}

void TeamFightLayer::readyButtonCallBack(engine::Object*) {
    playWAV(kClick);
    choose(m_readyButton, m_shopButton);
    // The shop is null until its tab has been pressed once.
    if (m_shop) m_shop->setVisible(false);
    if (!m_lobby) makeLobby();
    m_lobby->setVisible(true);
}

void TeamFightLayer::shopButtonCallBack(engine::Object*) {
    playWAV(kClick);
    choose(m_shopButton, m_readyButton);
    if (m_lobby) m_lobby->setVisible(false);
    // A shop made earlier is shown again as it was, without a new request.
    if (m_shop) {
        m_shop->setVisible(true);
        return;
    }
    m_shop = TeamFightPointRewardShopLayer::create();
    // On failure m_shop stays null, so a later press of the tab tries again; until then the lobby
    // is hidden and the panel stays empty.
    if (!m_shop) return;
    m_shop->setPosition(kShopAt);
    addChild(m_shop, 1);
    TeamFightNetModule::GetsharedInstance()->CTS_RequestFightPointRewardList();
}

void TeamFightLayer::removeView(engine::Object*) {
    playWAV(kClick);
    // The layer must stay alive while it slides out, so nothing is torn down here; the callback
    // does that at the end.
    LayerExitAnimation(this, engine::callfuncSelector(&TeamFightLayer::closeByExit));
}

void TeamFightLayer::closeButtonCallBack(engine::Object*) {
    // The control belongs to the shared module, not to this window, and would otherwise keep a
    // pointer to the lobby after the lobby goes away with its parent.
    TeamFightModule::GetsharedInstance()->GetCreateTeamControl()->setDelegate(nullptr);
    // Kept to the end of the frame: the exit animation's callback may still be running on it.
    retain();
    // Balances the retain above: the extra reference is dropped when the autorelease pool is
    // drained, not inside this call, so the layer outlives closeLayer.
    autorelease();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    TeamFightNetModule::GetsharedInstance()->LeaveNetCommand();
}

void TeamFightLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void TeamFightLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
