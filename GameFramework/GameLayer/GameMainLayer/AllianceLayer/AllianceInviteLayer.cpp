#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInviteLayer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace alliance_screens;

namespace {

constexpr float kMoveTime = 0.3f;
constexpr int kDragLimit = 5;
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kSelectedTabColour(197, 197, 146);

PlayerInfoQueueDataManage* immediateQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

// The text's leading decimal number (blanks and a sign first allowed), held within an int; 0 without one.
int leadingNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

} // namespace

bool AllianceInviteLayer::init() {
    if (!engine::Layer::init()) return false;
    neighbourList = applicationList = invitationList = curList = nullptr;
    pageInvite = pageApprove = pageInvited = 0;
    allianceManager = CAllianceInfoDataManage::GetIntance();
    initView();
    return true;
}

void AllianceInviteLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(engine::Point(240, 160));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
    addLabel(this, localized("联盟"), engine::Size(80, 20), 12, engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setPosition(engine::Point(241, 115));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    addChild(bottom, 0);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    menu->setTag(kMenuTag);
    menu->setMenuTouchPri(kMenuPriority, false);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&AllianceInviteLayer::pressBTNClose));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    const char* const titles[3] = {"邀请入盟", "批准入盟", "取消邀请"};
    CCMenuItemButton** tabs[3] = {&btnTabInvite, &btnTabApprove, &btnTabInvited};
    for (int i = 0; i < 3; ++i) {
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(titles[i]), 12, this,
            engine::menuSelector(&AllianceInviteLayer::btnTabCallBack), kTabColour, kFont);
        tab->setLabelColor(kTabColour, kSelectedTabColour);
        tab->setTag(i + 1);
        tab->setPosition(engine::Point(71 + 80 * static_cast<float>(i), 230));
        menu->addChild(tab);
        *tabs[i] = tab;
    }

    lineSprite = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    lineSprite->setPosition(engine::Point(240, 75));
    lineSprite->setScaleX(20);
    addChild(lineSprite, 2);
    labPlayerId = CCLabelTTFAutoResize::create(localized("玩家ID"), kFont, 16);
    labPlayerId->setAnchorPoint(engine::Point(0, 0));
    labPlayerId->setPosition(engine::Point(85, 34));
    addChild(labPlayerId, 2);
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/g_text_box.png", 80, 20)) {
        box->setAnchorPoint(engine::Point(1, 0));
        box->setPosition(engine::Point(300, 36));
        addChild(box, 2);
        idBox = box;
    }
    tfPlayerId = engine::TextFieldTTF::create(localized("请输入"), engine::Size(80, 20), engine::TextAlignment::Center,
                                              kFont, 12);
    tfPlayerId->setColor(engine::Color3B(255, 255, 255));
    tfPlayerId->setAnchorPoint(engine::Point(1, 0));
    tfPlayerId->setPosition(engine::Point(290, 30));
    tfPlayerId->setDelegate(this);
    tfPlayerId->setTag(0);
    addChild(tfPlayerId, 3);

    btnAction = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("邀请"), 12, this,
        engine::menuSelector(&AllianceInviteLayer::pressBTNInviteOrRefesh), kTextColour, kFont);
    btnAction->setAnchorPoint(engine::Point(0, 0));
    btnAction->setPosition(engine::Point(315, 31));
    menu->addChild(btnAction);
    addChild(menu, 6);
}

void AllianceInviteLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void AllianceInviteLayer::onExit() {
    leaveCacheSlots(this);
    forgetQueueDelegate();
    // The window beside the popup in the scene, looked up there: the layer manager may be gone at the end.
    engine::Node* scene = getParent();
    if (auto* window = dynamic_cast<AllianceLayer*>(scene ? scene->getChildByTag(kTagAllianceLayer) : nullptr))
        if (AllianceBaseInfoLayer* tab = window->getBaseInfoLayer()) tab->inviteLayerClosed(this);
    engine::Layer::onExit();
}

void AllianceInviteLayer::forgetQueueDelegate() {
    if (!m_queueDelegateSet) return;
    m_queueDelegateSet = false;
    PlayerInfoQueueDataManage* queue = immediateQueue();
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

void AllianceInviteLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool AllianceInviteLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    touchBeginPoint = touch->getLocation();
    return engine::Rect(0, 0, 800, 480).containsPoint(touchBeginPoint);
}

void AllianceInviteLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Point end = touch->getLocation();
    const int dx = IntegerPart(std::abs(static_cast<double>(end.x) - touchBeginPoint.x));
    const int dy = IntegerPart(std::abs(static_cast<double>(end.y) - touchBeginPoint.y));
    if (dx > kDragLimit || dy > kDragLimit) {
        touchBeginPoint = engine::Point(-1, -1);
        return;
    }
    if (tfPlayerId->boundingBox().containsPoint(convertToNodeSpace(end)))
        tfPlayerId->attachWithIME();
    else
        tfPlayerId->detachWithIME();
}

bool AllianceInviteLayer::onTextFieldAttachWithIME(engine::TextFieldTTF*) {
    showUpKeyBoard();
    return false;
}

bool AllianceInviteLayer::onTextFieldDetachWithIME(engine::TextFieldTTF*) {
    dismissKeyBoard();
    return false;
}

void AllianceInviteLayer::showUpKeyBoard() {
    if (isKeyboardShown) return;
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kMoveTime, engine::Point(win.width / 2, win.height)));
    isKeyboardShown = true;
}

void AllianceInviteLayer::dismissKeyBoard() {
    if (!isKeyboardShown) return;
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopAllActions();
    runAction(engine::MoveTo::create(kMoveTime, engine::Point(win.width / 2, win.height / 2)));
    isKeyboardShown = false;
}

// ---- tabs ----

PlayerListLayer* AllianceInviteLayer::getList(int tab) const {
    return tab == 1 ? neighbourList : tab == 2 ? applicationList : tab == 3 ? invitationList : nullptr;
}

CCMenuItemButton* AllianceInviteLayer::getTabButton(int tab) const {
    return tab == 1 ? btnTabInvite : tab == 2 ? btnTabApprove : tab == 3 ? btnTabInvited : nullptr;
}

void AllianceInviteLayer::initInviteLayer() {
    buildTab(1);
}

void AllianceInviteLayer::initApproveLayer() {
    buildTab(2);
}

void AllianceInviteLayer::initInvitedLayer() {
    buildTab(3);
}

void AllianceInviteLayer::buildTab(int tab) {
    PlayerListLayer*& list = tab == 1 ? neighbourList : tab == 2 ? applicationList : invitationList;
    if (!list) {
        list = PlayerListLayer::create();
        list->setConentSize(engine::Size(374, 100));
        list->setPosition(engine::Point(52, 90));
        list->setPlayerType(SinglePlayerLayer::PICK_PLAYER);
        list->setNumAPageAndLineCount(5, 1);
        list->showPage();
        list->showBtnUpDownPage();
        const unsigned int saved = tab == 1 ? pageInvite : tab == 2 ? pageApprove : pageInvited;
        list->setCurPage(static_cast<int>(std::min<unsigned int>(saved, INT_MAX)));
        if (tab == 1) {
            list->setPLAYER_LIST_TYPE(PlayerListLayer::NEIGHBOR);
            list->setDelegate(this, engine::menuSelector(&AllianceInviteLayer::pressListInvite));
            addChild(list, 2);
            list->loadNumber();
        } else {
            list->setPLAYER_LIST_TYPE(PlayerListLayer::ID_LIST);
            list->setDelegate(this, tab == 2 ? engine::menuSelector(&AllianceInviteLayer::pressListApprove)
                                             : engine::menuSelector(&AllianceInviteLayer::pressListInvited));
            addChild(list, tab == 2 ? 3 : 4);
        }
        curTab = tab;
        curTabButton = getTabButton(tab);
        curTabButton->selected();
        curTabButton->setEnabled(false);
        curList = list;
    }
    showIdRow(tab == 1);
    btnAction->setTitleString(localized(tab == 1 ? "邀请" : "刷新"));
    if (tab == 2) GetAAppedList();
    if (tab == 3) GetAInviteList();
}

void AllianceInviteLayer::showIdRow(bool on) {
    for (engine::Node* node : {static_cast<engine::Node*>(lineSprite), static_cast<engine::Node*>(labPlayerId), idBox,
                               static_cast<engine::Node*>(tfPlayerId)})
        if (node) node->setVisible(on);
}

void AllianceInviteLayer::btnTabCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button) return;
    playClick();
    if (curTabButton) {
        curTabButton->unselected();
        curTabButton->setEnabled(true);
    }
    if (curList) {
        curList->setVisible(false);
        curList->setTouchEnabled(false);
    }
    for (int tab = 1; tab <= 3; ++tab) {
        PlayerListLayer*& list = tab == 1 ? neighbourList : tab == 2 ? applicationList : invitationList;
        if (!list) continue;
        const int page = list->getCurPage();
        (tab == 1 ? pageInvite : tab == 2 ? pageApprove : pageInvited) = static_cast<unsigned int>(page < 0 ? 0 : page);
        list->removeFromParentAndCleanup(true);
        list = nullptr;
    }
    curList = nullptr;
    const int tab = button->getTag();
    if (tab < 1 || tab > 3) return;
    buildTab(tab);
    curTabButton->selected();
    curTabButton->setEnabled(false);
    curList->setVisible(true);
    curList->setTouchEnabled(true);
}

// ---- closing ----

void AllianceInviteLayer::pressBTNClose(engine::Object*) {
    playClick();
    LayerExitAnimation(this, engine::callfuncSelector(&AllianceInviteLayer::removeview));
}

void AllianceInviteLayer::removeview() {
    if (AllianceLayer* window = allianceWindow()) window->setAlliacneBaseInfoTouchEnabled(true);
    removeFromParentAndCleanup(true);
}

void AllianceInviteLayer::STC_loadNeighorBack(unsigned char result) {
    if (neighbourList) neighbourList->STC_loadNeighorBack(result);
}

// ---- id lists ----

void AllianceInviteLayer::GetAInviteList() {
    loadIds(true);
}

void AllianceInviteLayer::GetAAppedList() {
    loadIds(false);
}

void AllianceInviteLayer::loadIds(bool invitations) {
    std::vector<unsigned int> ids;
    const int state = invitations ? allianceManager->GetAInviteList(ids) : allianceManager->GetAAppedList(ids);
    initPlayerInfo(ids);
    if (state == 1) {
        waitForAnswer();
        return;
    }
    std::vector<int>& kept = invitations ? invitedIds : appliedIds;
    kept.assign(ids.begin(), ids.end());
    if (PlayerListLayer* list = invitations ? invitationList : applicationList) list->setPlayerList(kept);
}

void AllianceInviteLayer::initPlayerInfo(std::vector<unsigned int>& ids) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    std::vector<int> missing;
    for (unsigned int id : ids)
        if (!profiles->GetPlayInfo(static_cast<int>(id))) missing.push_back(static_cast<int>(id));
    if (missing.empty()) return;
    PlayerInfoQueueDataManage* queue = immediateQueue();
    queue->setDelegate(this);
    m_queueDelegateSet = true;
    queue->Request(missing);
}

void AllianceInviteLayer::ReloadInvited() {
    if (invitationList) GetAInviteList();
}

void AllianceInviteLayer::ReloadNominateView() {
    if (applicationList) GetAAppedList();
}

void AllianceInviteLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    if (applicationList) applicationList->reloadScrollLayer();
    if (invitationList) invitationList->reloadScrollLayer();
}

// ---- tiles and confirmations ----

std::string AllianceInviteLayer::nameOf(int playerId) {
    PlayerInfo* info = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(playerId);
    return info ? info->mName : "player" + std::to_string(playerId);
}

int AllianceInviteLayer::tappedPlayer(engine::Object* sender) {
    playClick();
    auto* list = dynamic_cast<PlayerListLayer*>(sender);
    return list && list->getSelectedPlayer() ? list->getSelectedPlayer()->getPlayerID() : 0;
}

void AllianceInviteLayer::pressListInvite(engine::Object* sender) {
    const int id = tappedPlayer(sender);
    AllianceLayer* window = allianceWindow();
    if (window && window->IsReachMaxNums()) {
        alert(localized("联盟成员已达上限!"));
        return;
    }
    selectedPlayerId = id;
    confirm(CheckedFormat(localized("邀请 %s 加入联盟."), {nameOf(id)}), this,
            engine::callfuncOSelector(&AllianceInviteLayer::pressInvitePlayer), nullptr, localized("邀请"), nullptr);
}

void AllianceInviteLayer::pressListApprove(engine::Object* sender) {
    const int id = tappedPlayer(sender);
    AllianceLayer* window = allianceWindow();
    if (window && window->isAllianceLimitedNum()) {
        alert(localized("联盟人数已达上限!"));
        return;
    }
    selectedPlayerId = id;
    confirm(CheckedFormat(localized("审核 %s 的入盟申请."), {nameOf(id)}), this,
            engine::callfuncOSelector(&AllianceInviteLayer::pressBtnApprove),
            engine::callfuncOSelector(&AllianceInviteLayer::pressBtnReject), localized("同意"), localized("拒绝"));
}

void AllianceInviteLayer::pressListInvited(engine::Object* sender) {
    selectedPlayerId = tappedPlayer(sender);
    confirm(CheckedFormat(localized("取消 %s 的入盟邀请."), {nameOf(selectedPlayerId)}), this,
            engine::callfuncOSelector(&AllianceInviteLayer::pressCancelInvited), nullptr);
}

void AllianceInviteLayer::pressInvitePlayer(engine::Object*) {
    playClick();
    InvitePlayer(selectedPlayerId);
}

bool AllianceInviteLayer::stillListed(const std::vector<int>& ids, const char* operation) const {
    if (std::find(ids.begin(), ids.end(), selectedPlayerId) != ids.end()) return true;
    engine::log("AllianceInviteLayer::%s: player %d is no longer listed, nothing sent", operation, selectedPlayerId);
    return false;
}

void AllianceInviteLayer::pressBtnApprove(engine::Object*) {
    playClick();
    if (stillListed(appliedIds, "pressBtnApprove")) ApproveApp(selectedPlayerId);
}

void AllianceInviteLayer::pressBtnReject(engine::Object*) {
    playClick();
    if (stillListed(appliedIds, "pressBtnReject")) RejectApp(selectedPlayerId);
}

void AllianceInviteLayer::pressCancelInvited(engine::Object*) {
    playClick();
    if (stillListed(invitedIds, "pressCancelInvited")) CancelInvite(selectedPlayerId);
}

// ---- operations ----

void AllianceInviteLayer::answered() {
    allianceManager->setDelegate(nullptr);
    stopBusy();
}

void AllianceInviteLayer::waitForAnswer() {
    startBusy();
    allianceManager->setDelegate(this);
}

bool AllianceInviteLayer::isInvited(int id) {
    GetAInviteList();
    if (invitedIds.size() >= kInvitationLimit) {
        alert(localized("联盟邀请已达上限10人!"));
        return true;
    }
    if (std::find(invitedIds.begin(), invitedIds.end(), id) != invitedIds.end()) {
        alert(localized("该玩家已被你的联盟邀请!"));
        return true;
    }
    return false;
}

void AllianceInviteLayer::InvitePlayer(int id) {
    if (isInvited(id)) return;
    allianceManager->InvitePlayer(static_cast<unsigned int>(id));
    waitForAnswer();
}

void AllianceInviteLayer::ApproveApp(int id) {
    allianceManager->ApproveApp(static_cast<unsigned int>(id));
    waitForAnswer();
}

void AllianceInviteLayer::RejectApp(int id) {
    allianceManager->RejectApp(static_cast<unsigned int>(id));
    waitForAnswer();
}

void AllianceInviteLayer::CancelInvite(int id) {
    allianceManager->CancelInvite(static_cast<unsigned int>(id));
    waitForAnswer();
}

void AllianceInviteLayer::pressBTNInviteOrRefesh(engine::Object*) {
    playClick();
    if (curTab == 1) {
        dismissKeyBoard();
        const std::string text = tfPlayerId->getString();
        if (text.empty()) return;
        const int id = leadingNumber(text);
        AllianceLayer* window = allianceWindow();
        if (window && window->isAllianceLimitedNum())
            alert(localized("联盟人数已达上限!"));
        else if (id == GeneralDataManage::GetIntance()->GetPlayID())
            alert(localized("你输入的是自己的ID!"));
        else if (id < kLowestId || id > kHighestId)
            alert(localized("输入的玩家ID有误!"));
        else
            InvitePlayer(id);
    } else if (curTab == 2) {
        allianceManager->ClearAAppedList();
        GetAAppedList();
    } else if (curTab == 3) {
        allianceManager->ClearAInviteList();
        GetAInviteList();
    }
}

// ---- answers ----

void AllianceInviteLayer::aDataRetrieved(AllianceMessageMap& map) {
    const int type = valueOf(map, AllianceDataTypeKey);
    if (type != 2 && type != 4) return;
    answered();
    if (type == 2)
        GetAAppedList(); // STC_GetAAppedList
    else
        GetAInviteList(); // STC_GetAInviteList
}

void AllianceInviteLayer::aOperationDone(AllianceMessageMap& map) {
    const int type = valueOf(map, AllianceOperationTypeKey);
    if (type != 5 && type != 6 && type != 11 && type != 14) return;
    answered();
    const bool success = valueOf(map, AllianceOperationRetCodeKey) == 1;
    if (type == 5 || type == 6) { // STC_ApproveAppBack, STC_RejectAppBack: a failure is silent
        if (success) ReloadNominateView();
    } else if (type == 11) { // STC_InvitePlayerBack
        if (success) {
            alert(localized("成功发送邀请!"));
            ReloadInvited();
            return;
        }
        alertForError(map,
                      {{7, "该玩家已经加入联盟!"},
                       {8, "该玩家已经申请联盟!"},
                       {9, "该玩家已被联盟邀请!"},
                       {15, "该玩家退出联盟未满一天,现在不能邀请!"}},
                      "邀请失败!");
    } else { // STC_CancelInvite
        if (success)
            ReloadInvited();
        else
            alert(localized("取消邀请失败!"));
    }
}
