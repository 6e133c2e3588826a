/*
 * Builds a column of four buttons around a point and runs the action chosen for one player.
 * ShowMenu must follow creation, because it attaches the menu to a parent and stores the player
 * id, parent and caller type that the button handlers rely on. The handlers send their request or
 * open a layer first and close the menu afterwards. Closing detaches the menu from its parent and
 * may destroy it, so whatever is needed later is copied beforehand.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmMenu.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using farm_screens::kClick;
using farm_screens::kFont;
using farm_screens::kTextColour;
using farm_screens::localized;

namespace {

Point windowCentre() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return Point(win.width / 2, win.height / 2);
}

} // namespace

bool ccFarmMenu::init() {
    if (!Layer::init()) return false;
    // With a size of 1 × 1 the layer's position is practically the point the buttons are laid out
    // from. The frame and buttons reach beyond it: the frame spans y -35 to 95, around button rows
    // from -30 to 60.
    setContentSize(engine::Size(1, 1));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(windowCentre());
    setTouchEnabled(true);
    if (DecoratedBox* frame =
            DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/clarityFrame.png", 95, 130)) {
        frame->setAnchorPoint(Point(0, 0));
        frame->setPosition(Point(-2, -35));
        addChild(frame, 0);
    }
    struct Row {
        const char* title;
        float y;
        void (ccFarmMenu::*action)(engine::Object*);
        // Address of the member that receives the button, so the loop below fills all four fields;
        // ShowMenu later needs m_last and m_addFriend.
        CCMenuItemButton** button;
    };
    const Row rows[] = {
        {"进入农场", 60, &ccFarmMenu::pressBtnEnterFarm, &m_enterFarm},
        {"详情", 30, &ccFarmMenu::pressBtnInfo, &m_info},
        {"加为好友", 0, &ccFarmMenu::pressBtnAddFriend, &m_addFriend},
        {"关闭", -30, &ccFarmMenu::pressBTNLast, &m_last},
    };
    CCMenuManage* menu = CCMenuManage::menuWithItems(nullptr);
    for (const Row& row : rows) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(row.title), 12, this,
            engine::menuSelector(row.action), kTextColour, kFont);
        button->setAnchorPoint(Point(0, 0));
        button->setPosition(Point(0, row.y));
        menu->addChild(button);
        *row.button = button;
    }
    menu->setPosition(Point(0, 0));
    // Same priority as the layer, -130, so the buttons come before the news list (-129) and its
    // window (-128).
    menu->setMenuTouchPri(kTouchPriority, true);
    addChild(menu, 1);
    return true;
}

// Without a parent nothing is attached or stored. The z order of 3 puts the menu above the news
// window's arrows, which are at 2.
void ccFarmMenu::ShowMenu(const Point& point, engine::Node* parent, int playerId, PlayerMenuCallerType caller) {
    if (!parent) return;
    parent->addChild(this, kZOrder);
    m_parent = parent;
    m_playerId = playerId;
    m_caller = caller;
    if (caller == PlayerMenuCallerType_FarmNews) {
        setPosition(point);
    } else if (caller == PlayerMenuCallerType_Chat) {
        setPosition(point);
        m_last->setTitleString(localized("私聊"));
    }
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    // Disabled for someone who is already a friend; without the data manager the button stays
    // enabled.
    m_addFriend->setIsEnabled(!(hub && hub->CheckIsFriend(playerId)));
}

void ccFarmMenu::pressBtnEnterFarm(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    // Copied because closeFarmMenu clears m_parent and may end this object's life. The news window
    // is removed last, from the copies; with an id of 0 or less the menu merely closes.
    engine::Node* parent = m_parent;
    const PlayerMenuCallerType caller = m_caller;
    const int id = m_playerId;
    if (parent && id > 0) CGamePlayer::GetInstance()->RequestGameInfoStatu(1, true, id);
    closeFarmMenu();
    if (caller == PlayerMenuCallerType_FarmNews && parent && id > 0)
        if (auto* news = dynamic_cast<ccFarmInfo*>(parent)) news->removeview();
}

void ccFarmMenu::pressBtnInfo(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    if (m_parent && m_playerId > 0) {
        GeneralLayerManager* layers = GeneralLayerManager::getInstance();
        // A profile layer that is already open is reused and switched to this player. This must
        // precede closing, since a new layer is placed relative to this menu.
        auto* profile = dynamic_cast<FriendInfoLayer*>(layers->GetUILayerByTag(kTagFriendInfoLayer));
        if (!profile) {
            profile = FriendInfoLayer::create();
            layers->AddLayerAbove(this, profile, 2, kTagFriendInfoLayer);
        }
        profile->SetPlayerID(m_playerId);
    }
    closeFarmMenu();
}

void ccFarmMenu::pressBtnAddFriend(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    if (!m_parent || m_playerId <= 0) {
        closeFarmMenu();
        return;
    }
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CFriendInfoDataManage* friends = hub ? hub->GetPlayFriendDataPointer() : nullptr;
    const int result = friends ? friends->RequestAddFriend(m_playerId) : 0;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Only a result of 1 closes the menu; other values, including the 0 used when there is no
    // friend data, leave it open.
    if (result == 1) closeFarmMenu();
}

void ccFarmMenu::pressBTNLast(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    if (m_caller == PlayerMenuCallerType_Chat)
        pressBTNChat();
    else
        closeFarmMenu();
}

void ccFarmMenu::pressBTNChat() {
    closeFarmMenu();
}

// m_parent is cleared first because the removal may destroy the menu, after which no member may be
// touched. On a detached menu a second call removes nothing.
void ccFarmMenu::closeFarmMenu() {
    m_parent = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
}

void ccFarmMenu::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims a touch wherever it lands, with no bounds check, so a tap beside the buttons neither
// closes the menu nor reaches the window below.
bool ccFarmMenu::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    return true;
}
