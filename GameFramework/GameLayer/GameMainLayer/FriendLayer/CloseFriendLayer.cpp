/*
 * Shows the paged friend list with its three buttons and passes server results on to it. A mode
 * flag decides which kind of tile the list builds, and a change of mode takes effect through a
 * reload. The info and gift screens are found again by tag in the layer manager, whereas the
 * add-friend popup is tracked by a pointer. That pointer and the popup's link back to this tab
 * must be cleared together when either side goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/CloseFriendLayer.h"

#include "Engine/Director.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kTouchPriority = -128;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The screen shown under the tag, else a new one added at the z-order or above the window of opener.
template <class Screen> Screen* shownOrAdded(const engine::Node* opener, int tag, int z) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The cast gives null both when nothing carries the tag and when the layer there has another
    // type; either way a new screen is created.
    auto* shown = dynamic_cast<Screen*>(screens->GetUILayerByTag(tag));
    if (!shown) {
        shown = Screen::create();
        screens->AddLayerAbove(opener, shown, z, tag);
    }
    return shown;
}

} // namespace

bool CloseFriendLayer::init() {
    if (!CCPRTLayer::init()) return false;
    m_isNormalMode = true;
    // ccTouchBegan tests touches against this size, so it also sets the area the tab claims.
    setContentSize(Size(474, 314));
    initView();
    return true;
}

void CloseFriendLayer::initView() {
    // The three buttons differ only in title, handler and x. With the anchor at the bottom left
    // corner, x is the button's left edge.
    auto button = [this](const char* key, engine::SEL_Menu selector, float x) {
        CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(key), 12, this, selector,
            engine::Color3B(204, 205, 153), "Times New Roman");
        made->setAnchorPoint(Point(0, 0));
        made->setPosition(Point(x, 17));
        return made;
    };
    m_editButton = button("编辑好友", engine::menuSelector(&CloseFriendLayer::pressBTNEidt), 40);
    m_addButton = button("添加好友", engine::menuSelector(&CloseFriendLayer::pressBTNAddFriend), 130);
    m_receiveButton = button("领取", engine::menuSelector(&CloseFriendLayer::pressBTNReceive), 330);
    // The null pointer ends the variable argument list and must stay last.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_editButton, m_addButton, m_receiveButton, nullptr);
    menu->setMenuTouchPri(kTouchPriority, false);
    menu->setPosition(Point(0, 0));
    addChild(menu, 2);

    m_playerList = PlayerListLayer::create();
    m_playerList->setConentSize(Size(374, 185));
    m_playerList->setPosition(Point(52, 40));
    m_playerList->setSizeOriginWH(-5, 75, -10, 88);
    m_playerList->setPlayerType(SinglePlayerLayer::SEND_ENERGY);
    m_playerList->setPLAYER_LIST_TYPE(PlayerListLayer::FRIEND);
    m_playerList->setNumAPageAndLineCount(10, 2);
    m_playerList->setCurPage(0);
    m_playerList->showPage();
    m_playerList->showBtnUpDownPage();
    m_playerList->setDelegate(this, engine::menuSelector(&CloseFriendLayer::pressScrollLayer));
    addChild(m_playerList, 1);
    // Loading comes last, when the list already has its tile type, page size, delegate and parent.
    // AddFriendLayer::initNeighor keeps the same order.
    m_playerList->loadNumber();
}

void CloseFriendLayer::onExit() {
    // The popup is added through the layer manager and not as a child, so it can outlive this tab.
    // Without this its close button would call into a tab that may be freed.
    if (m_addFriendLayer) m_addFriendLayer->setParentTab(nullptr);
    m_addFriendLayer = nullptr;
    CCPRTLayer::onExit();
}

void CloseFriendLayer::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    // The null checks allow a call before initView has made the children. The receive button is
    // not switched here.
    if (m_playerList) m_playerList->setTouchEnabled(enabled);
    if (m_editButton) m_editButton->setIsEnabled(enabled);
    if (m_addButton) m_addButton->setIsEnabled(enabled);
}

void CloseFriendLayer::registerWithTouchDispatcher() {
    // The last argument makes a claimed touch stop here instead of going on to delegates with a
    // later priority.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CloseFriendLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const Size& size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

void CloseFriendLayer::pressScrollLayer(engine::Object*) {
    SinglePlayerLayer* tile = m_playerList ? m_playerList->getSelectedPlayer() : nullptr;
    // A press without a selected tile opens nothing.
    if (!tile) return;
    // An info screen that is already open is reused and switched to the newly pressed player.
    shownOrAdded<FriendInfoLayer>(this, kTagFriendInfoLayer, 3)->SetPlayerID(tile->getPlayerID());
}

void CloseFriendLayer::pressBTNEidt(engine::Object*) {
    playWAV(kClick);
    m_isNormalMode = !m_isNormalMode;
    // The flag is flipped first, then the list gets the new tile type, and only the reload below
    // rebuilds the tiles with it. The first press therefore leads to delete tiles and the title
    // "返回".
    m_playerList->setPlayerType(m_isNormalMode ? SinglePlayerLayer::SEND_ENERGY : SinglePlayerLayer::DELETE_FRIEND);
    m_editButton->setTitleString(localized(m_isNormalMode ? "编辑" : "返回"));
    m_playerList->reloadScrollLayer();
}

void CloseFriendLayer::pressBTNAddFriend(engine::Object*) {
    playWAV(kClick);
    // The pointer doubles as the guard for a single popup. forgetAddFriendLayer and onExit clear
    // it.
    if (m_addFriendLayer) return;
    m_addFriendLayer = AddFriendLayer::create();
    // Lower numbers get touches first, so -138 puts the popup's controls ahead of this tab's -128.
    m_addFriendLayer->setMenuTouchPri(kPopupPriority, true, true);
    m_addFriendLayer->initNeighor();
    GeneralLayerManager::getInstance()->AddLayerAbove(this, m_addFriendLayer, 4, -1);
    m_addFriendLayer->setParentTab(this);
}

void CloseFriendLayer::pressBTNReceive(engine::Object*) {
    playWAV(kClick);
    shownOrAdded<FriendEnergyView>(this, kTagFriendEnergyView, 3);
}

void CloseFriendLayer::forgetAddFriendLayer(AddFriendLayer* popup) {
    // The comparison ignores a popup that is not the one being tracked.
    if (m_addFriendLayer == popup) m_addFriendLayer = nullptr;
}

void CloseFriendLayer::STC_DeleteFrriendBack(unsigned char result) {
    CustomIndicator::sharedInstance()->StopRunning();
    // The codes 0, 1 and 11 have their own texts and the rest share the retry text. Only 0 reloads
    // the list: a result of 7, for example, shows the retry text and leaves the tiles alone.
    const char* key = result == 0 ? "删除成功!" : result == 1 ? "添加成功" : result == 11 ? "更新失败!" : "操作失效,请重试!";
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), 1);
    if (result == 0) m_playerList->reloadScrollLayer();
}

void CloseFriendLayer::STC_loadNeighorBack(unsigned char result) {
    // The neighbour list belongs to the popup, so the answer is dropped when none is open.
    if (m_addFriendLayer) m_addFriendLayer->STC_loadNeighorBack(result);
}

void CloseFriendLayer::STC_laodAddFriendBack(unsigned char) {
    // The list is reloaded whatever the result; the value is not read.
    m_playerList->reloadScrollLayer();
}

void CloseFriendLayer::STC_laodSendFriendBack() {
    m_playerList->reloadSendList();
}

void CloseFriendLayer::sendPlayerSuccess() {
    m_playerList->sendPlayerSuccess();
}
