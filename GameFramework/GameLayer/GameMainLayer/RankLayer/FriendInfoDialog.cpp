/*
 * Builds a column of four buttons at a given point and turns each press into one call on the
 * player controller or the friend service. The player's id is not a parameter of create; the
 * opener sets it afterwards, and the buttons read it only when pressed. The three action buttons
 * share one order: copy the id, close the popup, then act on the copy.
 */
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/FriendInfoDialog.h"

#include "Engine/Director.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using engine::Point;

FriendInfoDialog::FriendInfoDialog(const Point& anchor) : m_anchorPoint(anchor) {}

// The buttons are built after init has succeeded. On failure the dialog is deleted directly, as it
// has not yet been given to the autorelease pool; on success the caller gets an autoreleased
// object and must add or retain it.
FriendInfoDialog* FriendInfoDialog::create(const Point& anchor) {
    auto* dialog = new FriendInfoDialog(anchor);
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->initView();
    dialog->autorelease();
    return dialog;
}

void FriendInfoDialog::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    struct Button {
        const char* key;
        engine::SEL_Menu selector;
        float dy;
    } const buttons[4] = {{"进入农场", engine::menuSelector(&FriendInfoDialog::ToFarm), 20},
                          {"详情", engine::menuSelector(&FriendInfoDialog::UserInfo), 0},
                          {"添加好友", engine::menuSelector(&FriendInfoDialog::AddFriend), -20},
                          {"关闭", engine::menuSelector(&FriendInfoDialog::CloseDialog), -40}};
    CCMenuManage* menu = CCMenuManage::create();
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = CCMenuItemButton::itemFromFrameAndTitle(
            "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton2.png",
            CCLocalizedString::SharedIntance()->GetCCLocalizedString(buttons[i].key, ""), 10, this,
            buttons[i].selector, engine::Color3B(204, 205, 153), "Times New Roman");
        // The offsets stack the buttons 20 apart around the anchor: an anchor at y 200 puts them
        // at 220, 200, 180 and 160.
        m_buttons[i]->setPosition(Point(m_anchorPoint.x, m_anchorPoint.y + buttons[i].dy));
        menu->addChild(m_buttons[i]);
    }
    menu->setMenuTouchPri(kMenuPriority, true);
    menu->setPosition(Point(0, 0));
    addChild(menu);
}

void FriendInfoDialog::ToFarm(engine::Object*) {
    // The id is copied because closing may release this dialog; no member may be read after
    // CloseDialog.
    const int id = m_userID;
    CloseDialog();
    CGamePlayer::GetInstance()->GotoOtherFarmScene(id);
}

void FriendInfoDialog::UserInfo(engine::Object*) {
    const int id = m_userID;
    CloseDialog();
    CGamePlayer::GetInstance()->OpenOtherUserInfo(id);
}

void FriendInfoDialog::AddFriend(engine::Object*) {
    const int id = m_userID;
    CloseDialog();
    FriendNetManage::GetsharedInstance()->AddFriend(id);
}

// The layer manager takes the popup down, so it must have been added through that manager. The
// default null sender lets the other handlers call this directly.
void FriendInfoDialog::CloseDialog(engine::Object*) {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
