/*
 * Builds a centred window around the friend list tab and relays answers to that tab. init makes
 * the frame, then the tab button, then the list tab; closing runs in two steps, the exit animation
 * first and the removal after it. m_listTab and m_curContent point at the same child, so a rebuild
 * has to replace both together. The answer hooks pass their result on unchanged and drop it while
 * there is no list tab.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/CloseFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Platform/Android/MarketAPI.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

} // namespace

namespace friend_screens {

// The tag is what btnTabCallBack reads to tell which tab was pressed, so it has to match the
// number tested there.
CCMenuItemButton* makeTab(const char* title, engine::Object* target, engine::SEL_Menu selector, int tag) {
    CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
        "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", title, 12, target, selector,
        engine::Color3B(122, 94, 48), kFont);
    tab->setLabelColor(engine::Color3B(122, 94, 48), engine::Color3B(197, 197, 146));
    tab->setTag(tag);
    return tab;
}

// The frame both friends screens share: content 480 × 320 centred, touch on, the background layer, the title,
// "backbottom.png" and the close button in the returned menu.
CCMenuManage* buildFrame(engine::Layer* layer, const char* title, float titleSize, engine::SEL_Menu close) {
    const Size win = engine::Director::shared()->getWinSize();
    layer->setContentSize(Size(480, 320));
    // A layer ignores its anchor point by default when it is positioned. Turning that off lets the
    // 0.5 anchor put the middle of the content at the middle of the window, whatever the window's
    // size.
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Point(0.5f, 0.5f));
    layer->setPosition(Point(win.width / 2, win.height / 2));
    layer->setTouchEnabled(true);
    layer->addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(title, kFont, titleSize);
    label->setColor(kTitleColour);
    label->setPosition(Point(240, 290));
    layer->addChild(label, 1);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setPosition(Point(241, 140));
    layer->addChild(bottom, 0);
    CCMenuItemButton* closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, layer, close);
    closeButton->setPosition(Point(455, 295));
    CCMenuManage* menu = CCMenuManage::menuWithItems(closeButton, nullptr);
    // With the menu at the layer's origin, buttons that a caller adds to it are placed in the
    // layer's own coordinates, as init does with the tab at (70, 268).
    menu->setPosition(Point(0, 0));
    layer->addChild(menu, 3);
    return menu;
}

} // namespace friend_screens

bool FriendLayer::init() {
    if (!CCPRTLayer::init()) return false;
    CCMenuManage* menu =
        friend_screens::buildFrame(this, localized("好友"), 14, engine::menuSelector(&FriendLayer::closeButtonCallBack));
    menu->setMenuTouchPri(kTouchPriority, false);
    m_curTabButton = friend_screens::makeTab(localized("好友"), this, engine::menuSelector(&FriendLayer::btnTabCallBack), 1);
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    // These markets change only the title; the tag and the callback stay the same, so a press is
    // handled alike.
    if (market == 503 || market == 524) m_curTabButton->setTitleString("Social");
    m_curTabButton->setPosition(Point(70, 268));
    menu->addChild(m_curTabButton);
    if (CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer())
        friends->InitData();
    m_curTabButton->selected();
    // The current tab is disabled so that a touch can't press it again; btnTabCallBack enables the
    // old one before it switches.
    m_curTabButton->setIsEnabled(false);
    buildListTab();
    return true;
}

// The old tab is removed before the new one is made, and m_curContent moves to the new one in the
// same call, because it would otherwise still point at the removed node.
void FriendLayer::buildListTab() {
    if (m_listTab) m_listTab->removeFromParentAndCleanup(true);
    m_listTab = CloseFriendLayer::create();
    m_listTab->setPosition(Point(3, 3));
    addChild(m_listTab, 2);
    m_curContent = m_listTab;
    FriendInteractionNetManage* gifts = FriendInteractionNetManage::GetsharedInstance();
    gifts->IntoDealNetCommand();
    gifts->CTS_RequestSendList();
}

void FriendLayer::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

// buildFrame calls this from init before the list tab exists, hence the null test.
void FriendLayer::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    if (m_listTab) m_listTab->setTouchEnabled(enabled);
}

void FriendLayer::registerWithTouchDispatcher() {
    // Swallowing, together with a ccTouchBegan that accepts each touch, keeps touches from the
    // layers behind the window.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool FriendLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Hides the old content, rebuilds the list for tag 1, then shows whatever m_curContent points at
// by then. A call without a sender counts as tab 1: the list is rebuilt and the current button
// stays the current one.
void FriendLayer::btnTabCallBack(engine::Object* sender) {
    playWAV(kClick);
    m_curTabButton->unselected();
    m_curTabButton->setIsEnabled(true);
    if (m_curContent) {
        m_curContent->setVisible(false);
        if (m_listTab == m_curContent) m_listTab->setTouchEnabled(false);
    }
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed || pressed->getTag() == 1) buildListTab();
    if (pressed) m_curTabButton = pressed;
    m_curTabButton->selected();
    m_curTabButton->setIsEnabled(false);
    m_curContent->setVisible(true);
    m_listTab->setTouchEnabled(true);
}

void FriendLayer::closeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&FriendLayer::closeAfterAnimation));
}

void FriendLayer::closeAfterAnimation() {
    // The module is left while this layer still exists. closeLayer comes last because the layer
    // may be gone after it.
    FriendInteractionNetManage::GetsharedInstance()->LeaveNetCommand();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void FriendLayer::STC_laodAddFriendBack(unsigned char result) {
    if (m_listTab) m_listTab->STC_laodAddFriendBack(result);
}

void FriendLayer::STC_DeleteFrriendBack(unsigned char result) {
    if (m_listTab) m_listTab->STC_DeleteFrriendBack(result);
}

void FriendLayer::STC_loadNeighorBack(unsigned char result) {
    if (m_listTab) m_listTab->STC_loadNeighorBack(result);
}

void FriendLayer::STC_laodSendFriendBack() {
    if (m_listTab) m_listTab->STC_laodSendFriendBack();
}

void FriendLayer::sendPlayerSuccess() {
    if (m_listTab) m_listTab->sendPlayerSuccess();
}
