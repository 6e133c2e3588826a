/*
 * Builds and refreshes one player tile and turns presses on it into calls on the list that holds
 * it. The first setPlayerID creates the sprites, labels and menu, once, by the tile type set
 * before it. setData then refills them from the profile cache, falling back to the friend entry
 * and last to the bare id. ccTouchBegan records where a touch began, and pressBTN reads that point
 * to tell a press on the gift corner from one on the rest of the tile. A deletion passes through a
 * confirmation alert before the list is told.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"

#include <string>

#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/friendsort.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kDefaultHead = 127;
constexpr int kMenuTag = 2000;
const engine::Color3B kWhite(255, 255, 255);

// Gives null when the hub or its profile module is absent; callers also take null to mean a player
// without a cached profile.
PlayerInfo* cachedProfile(int playerId) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

engine::Sprite* frameSprite(const std::string& name, float scale = 1) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    sprite->setScale(scale);
    return sprite;
}

// The profile must not be null. Its points are turned into a level first, so level 3 gives
// "vip_v3.png".
std::string vipFrame(const PlayerInfo* profile) {
    const int level = CVIPLocalDataManage::GetIntance()->GetVIPLevel(profile->vipPoints);
    return CheckedFormat("vip_v%d.png", {level});
}

} // namespace

// Later calls only change the stored id: the labels and pictures keep showing the earlier player
// until setData runs.
void SinglePlayerLayer::setPlayerID(int playerId) {
    m_playerID = playerId;
    if (!m_built) build();
}

// A null entry gives a tile for id 0. The entry is stored before the build, but only setData reads
// it.
void SinglePlayerLayer::setPlayerID(friendsort* entry) {
    m_friendInfo = entry;
    setPlayerID(entry ? entry->playID : 0);
}

void SinglePlayerLayer::build() {
    m_built = true;
    setTouchEnabled(true);
    // Without a cached profile the tile is still built, with head 0, level 0 and the id in place
    // of the name.
    const PlayerInfo* profile = cachedProfile(m_playerID);
    const int head = profile ? profile->headIcon : 0;
    const int level = profile ? profile->level : 0;

    // The handler is fixed here, so the type must be set before the first setPlayerID; changing it
    // later leaves the frame and the extra button as they were built.
    const engine::SEL_Menu press = m_playerType == DELETE_FRIEND
                                       ? engine::menuSelector(&SinglePlayerLayer::pressBTNDelete)
                                       : engine::menuSelector(&SinglePlayerLayer::pressBTN);
    m_frameItem = engine::MenuItemSprite::create(frameSprite("farmfriendframe_1.png"), nullptr, nullptr, this, press);
    m_frameItem->setAnchorPoint(Point(0, 0));
    m_frameItem->setPosition(Point(5, 30));

    m_headSprite = frameSprite(GetIconImvByTag(head));
    m_headSprite->setAnchorPoint(Point(0, 0));
    m_headSprite->setPosition(Point(18, 42));
    addChild(m_headSprite, 1);

    m_levelLabel = CCLabelTTFAutoResize::create(std::to_string(level), Size(40, 12), engine::TextAlignment::Center,
                                                kFont, 12);
    m_levelLabel->setColor(kWhite);
    m_levelLabel->setAnchorPoint(Point(0, 0));
    m_levelLabel->setPosition(Point(2, 35));
    addChild(m_levelLabel, 2);

    m_nameLabel = CCLabelTTFAutoResize::create(profile ? profile->mName : std::to_string(m_playerID), Size(76, 14),
                                               engine::TextAlignment::Center, kFont, 12, true);
    m_nameLabel->setColor(kWhite);
    // Anchored by its top left corner, the name hangs down from y 27, just under the frame, which
    // starts at y 30.
    m_nameLabel->setAnchorPoint(Point(0, 1));
    m_nameLabel->setPosition(Point(2, 27));
    addChild(m_nameLabel, 2);

    if (profile && profile->vipShown == 1) setVip(profile, 1);

    CCMenuManage* menu = CCMenuManage::menuWithItems(m_frameItem, nullptr);
    if (m_playerType == DELETE_FRIEND) {
        m_closeItem = engine::MenuItemSprite::create(frameSprite("close.png", 0.7f), frameSprite("close2.png", 0.7f),
                                                     nullptr, this,
                                                     engine::menuSelector(&SinglePlayerLayer::pressBTNDelete));
        m_closeItem->setAnchorPoint(Point(0, 0));
        m_closeItem->setPosition(Point(52, 75));
        menu->addChild(m_closeItem);
    } else if (m_playerType == SEND_ENERGY) {
        m_energyItem = engine::MenuItemSprite::create(
            frameSprite("add_energy.png"), frameSprite("add_energy.png"), frameSprite("add_energy_gray.png"), this,
            engine::menuSelector(&SinglePlayerLayer::pressBTNenergy));
        m_energyItem->setAnchorPoint(Point(0, 0));
        m_energyItem->setPosition(Point(50, 65));
        // The gift button stays off until setData or setEnableSend turns it on, and while it is
        // off pressBTN treats its corner as part of the tile.
        m_energyItem->setEnabled(false);
        menu->addChild(m_energyItem);
        // This layer shows nothing; it only marks the gift corner for pressBTN, covering x 57 to
        // 77 and y 78 to 98 of the tile.
        m_energyTouchArea = engine::Layer::create();
        m_energyTouchArea->setContentSize(Size(20, 20));
        m_energyTouchArea->setPosition(Point(57, 78));
        addChild(m_energyTouchArea, 2);
    }
    // With the menu at the tile's origin, the item positions above are tile coordinates.
    menu->setPosition(Point(0, 0));
    menu->setTag(kMenuTag);
    menu->followMenuTouchPri(0, true);
    addChild(menu, 1);
}

// The position and anchor must match those in build, or the picture would jump on a refresh.
// Before the build there is no head to replace and nothing happens.
void SinglePlayerLayer::setHead(int headNumber) {
    if (!m_headSprite) return;
    engine::Sprite* fresh = frameSprite(GetIconImvByTag(headNumber));
    fresh->setAnchorPoint(Point(0, 0));
    fresh->setPosition(Point(18, 42));
    m_headSprite->removeFromParentAndCleanup(true);
    m_headSprite = fresh;
    addChild(m_headSprite, 1);
}

// The scale counts only when the badge is first created: build passes 1 and setData 0.5, and a
// badge that already exists ignores the argument.
void SinglePlayerLayer::setVip(const PlayerInfo* profile, float scaleWhenNew) {
    const std::string frame = vipFrame(profile);
    if (m_vipSprite) {
        m_vipSprite->initWithSpriteFrameName(frame);
        m_vipSprite->setVisible(true);
        return;
    }
    m_vipSprite = frameSprite(frame, scaleWhenNew);
    m_vipSprite->setAnchorPoint(Point(0, 0));
    m_vipSprite->setPosition(Point(50, 31));
    addChild(m_vipSprite, 2);
}

void SinglePlayerLayer::setData() {
    if (!m_built) return;
    // Looked up on each refresh instead of trusting the pointer kept from the last one.
    m_playerInfo = cachedProfile(m_playerID);
    // The entry is looked up again: the store deletes its entries when a new list arrives.
    if (m_friendInfo) {
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        CFriendInfoDataManage* friends = hub ? hub->GetPlayFriendDataPointer() : nullptr;
        m_friendInfo = friends ? friends->GetFriendInfo(m_playerID) : nullptr;
    }
    if (m_playerInfo) {
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        CFriendInteractionDataManage* gifts = hub ? hub->GetFriendInteraction() : nullptr;
        // Without the gift module the button keeps its present state.
        if (m_energyItem && gifts) m_energyItem->setEnabled(gifts->SendEnergyAlready(m_playerID));
        m_levelLabel->setString(std::to_string(m_playerInfo->level));
        m_nameLabel->setString(m_playerInfo->mName);
        // Head icon 127 leaves the present picture in place; other numbers replace the sprite.
        if (m_playerInfo->headIcon != kDefaultHead) setHead(m_playerInfo->headIcon);
        if (m_playerInfo->vipShown == 1)
            setVip(m_playerInfo, 0.5f);
        else if (m_vipSprite)
            m_vipSprite->setVisible(false);
    } else if (m_friendInfo) {
        // The friend entry supplies a level but the id serves as the name: level 12 and id 1001
        // show as "12" and "1001".
        m_levelLabel->setString(std::to_string(m_friendInfo->level));
        m_nameLabel->setString(std::to_string(m_friendInfo->playID));
        setHead(0);
    } else {
        m_levelLabel->setString("0");
        m_nameLabel->setString(std::to_string(m_playerID));
        setHead(0);
    }
}

// Does nothing on tiles built without a gift button.
void SinglePlayerLayer::setEnableSend(bool enabled) {
    if (m_energyItem) m_energyItem->setEnabled(enabled);
}

void SinglePlayerLayer::setDelegate(engine::Object* target, engine::SEL_Menu selector) {
    m_target = target;
    m_selector = selector;
}

// Runs when the alert is confirmed. The tile only hands its id to the list and does not remove
// itself.
void SinglePlayerLayer::deletePlayer(engine::Object*) {
    if (m_parentLayer) m_parentLayer->deletePlayer(m_playerID);
}

// The frame's handler also serves the gift button, whose own handler does nothing. It first checks
// the gift corner, then treats the press as a selection.
void SinglePlayerLayer::pressBTN(engine::Object*) {
    if (m_energyItem && m_energyItem->isEnabled() && m_energyTouchArea) {
        // Uses the point where the touch began, moved into the corner's own coordinates: a touch
        // at tile point (60, 80) becomes (3, 2), inside the 20 by 20 area.
        const Point at = m_energyTouchArea->convertToNodeSpace(m_touchBegan);
        const Size& area = m_energyTouchArea->getContentSize();
        if (at.x >= 0 && at.y >= 0 && at.x <= area.width && at.y <= area.height) {
            engine::log("============给好友送一点行动力");
            playWAV(kClick);
            if (m_playerType == SEND_ENERGY && m_parentLayer) m_parentLayer->sendPlayer(m_playerID, this);
            // A press on the gift corner ends here, so it neither selects the tile nor reaches the
            // owner's callback.
            return;
        }
    }
    // The list decides by index whether this tile is on show; otherwise the press is dropped
    // without a sound.
    if (!m_parentLayer || !m_parentLayer->objectIsShow(m_index)) return;
    playWAV(kClick);
    // The selection is stored before the callback, so the owner can already read it from the list.
    // The callback receives this tile as sender.
    m_parentLayer->selectTile(this);
    m_parentLayer->pressScrollLayer();
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, this);
}

// Both the frame and the close button of a DELETE_FRIEND tile lead here. Nothing is deleted yet:
// confirming calls deletePlayer, and cancelling has no handler.
void SinglePlayerLayer::pressBTNDelete(engine::Object*) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(CCLocalizedString::SharedIntance()->GetCCLocalizedString("确定删除该玩家?", ""), 0);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&SinglePlayerLayer::deletePlayer), nullptr);
}

// There is no bounds check, so a touch that began outside the tile is recorded too; pressBTN does
// the testing.
bool SinglePlayerLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) m_touchBegan = touch->getLocation();
    return true;
}

void SinglePlayerLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}

void SinglePlayerLayer::registerWithTouchDispatcher() {
    // The last argument keeps the touch from being swallowed, so the menu can still receive the
    // touch this tile claims.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getMenuTouchPriorty(), false);
}
