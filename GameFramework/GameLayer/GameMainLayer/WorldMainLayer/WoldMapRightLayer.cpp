/*
 * Fills and drives the player panel from locally cached data. PlayerInfoUpdate is the centre: it
 * stores the player and the cell, resets the labels, and then either fills them from the cached
 * profile or registers for that profile and stops. Profile and alliance answers come back through
 * callbacks that read the caches again with the stored mPlayerID and cell, so these fields are set
 * before a request goes out. The button handlers act on the same mPlayerID. init must have built
 * the labels and buttons before the first update, which uses them without null checks.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/MarketAPI.h"

using namespace alliance_screens;

namespace {

// Property ids. kLordLevel is looked up in the lord data; kCastleLevel, the two civilisation ids
// and kOwnProtection are looked up in the own city's data through cityProperty.
constexpr int kLordLevel = 5301;
constexpr int kCastleLevel = 5010;
constexpr int kCivilisationPoints = 5011;
constexpr int kCivilisationDeduction = 5013;
constexpr int kOwnProtection = 5020;
// A profile with this headIcon keeps the default head that DefaultInfo has just set.
constexpr int kNoHeadPicture = 127;
constexpr int kMirroredMarket = 509;
constexpr int kMaxBookmarks = 50;
constexpr int kItemPopupZ = 99;
constexpr int kSpyPopupZ = 2;
constexpr int kItemMenuPriority = -138;
const char kNoValue[] = "--";
const char kDefaultHead[] = "EP0.jpg";

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Null stands both for a missing profile manager and for a player it does not hold; callers treat
// the two alike, as a profile still to be fetched.
const PlayerInfo* cachedProfile(int playerId) {
    const CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

PlayerInfoQueueDataManage* immediateQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

// Gives 0 while there is no city data, so the own castle then reads "Lv0".
double cityProperty(int id) {
    const CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    return city ? city->GetPlayerProperty(id) : 0;
}

// Shows the named frame; a name the frame cache lacks keeps the frame shown.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
    else
        engine::log("WoldMapRightLayer: no frame \"%s\"; the picture stays", name.c_str());
}

// Only id 0 together with an empty name counts as "no alliance". An id such as 7 with an empty
// name gives the empty name unchanged.
std::string allianceNameOf(unsigned int allianceId, const std::string& name) {
    return allianceId == 0 && name.empty() ? localized("无") : name;
}

// With the anchor at the middle of the right edge, this places the panel flush with the window's
// right side: in a 480 × 320 window the position is (480, 160) and the panel covers x 300 to 480.
engine::Point shownPosition() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return engine::Point(win.width, win.height / 2);
}

// One panel width further right, so that the left edge just reaches the window's border: in a 480
// × 320 window the position is (660, 160) and the panel covers x 480 to 660.
engine::Point hiddenPosition() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return engine::Point(win.width + WoldMapRightLayer::kWidth, win.height / 2);
}

// Returns the popup unattached, so the caller can still set what is particular to its use, such as
// the spy target, before adding it to the screen.
UseItemLayer* newItemPopup(const std::vector<int>& items) {
    UseItemLayer* popup = UseItemLayer::create();
    popup->setMenuTouchPri(kItemMenuPriority, true, true);
    popup->setInfoByItem(items);
    return popup;
}

} // namespace

// Builds the panel outside the window; the PlayerInfoUpdate at the end slides it in for the
// player's own id.
bool WoldMapRightLayer::init() {
    if (!Layer::init()) return false;
    mShown = false;
    setContentSize(engine::Size(kWidth, kHeight));
    // The right-centre anchor has to count for positioning, because shownPosition and
    // hiddenPosition are worked out for it.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(1, 0.5f));
    setPosition(hiddenPosition());

    mBackground = engine::Sprite::createWithSpriteFrameName("WorldMap_ViewBg.png");
    mBackground->setPosition(engine::Point(120, 160));
    if (MarketAPI::GetSharedInstance()->getMarketType() == kMirroredMarket) mBackground->setFlipX(true);
    addChild(mBackground, 0);
    addLabel(this, localized("玩家信息"), engine::Size(100, 20), 12, engine::Point(0, 1), engine::Point(70, 315), 1);
    engine::Sprite* headFrame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    headFrame->setPosition(engine::Point(123, 258));
    addChild(headFrame, 2);
    mHead = engine::Sprite::createWithSpriteFrameName(kDefaultHead);
    mHead->setPosition(engine::Point(120, 260));
    mHead->setScale(0.9f);
    addChild(mHead, 1);

    // These four arrays are indexed by the Value enum, so a new value needs an entry at the same
    // place in each. kLord, for example, is index 2: its caption stands at y 183 and its value at
    // y 185 in a 55 × 20 box.
    const char* const captions[kValues] = {"ID", "坐标", "君主", "等级", "联盟", "状态", "城堡", "文明度"};
    const float captionY[kValues] = {227, 205, 183, 161, 139, 117, 95, 73};
    const float valueY[kValues] = {227, 205, 185, 161, 141, 117, 95, 75};
    const engine::Size valueBox[kValues] = {{50, 15}, {50, 15}, {55, 20}, {60, 15},
                                            {55, 20}, {60, 15}, {60, 15}, {60, 15}};
    for (int i = 0; i < kValues; ++i) {
        addLabel(this, localized(captions[i]), engine::Size(i == kId ? 60.0f : 50.0f, 15), i == kCivilisation ? 10 : 12,
                 engine::Point(0, 1), engine::Point(i == kId ? 59.0f : 64.0f, captionY[i]), 2);
        mValues[i] = addLabel(this, kNoValue, valueBox[i], 12, engine::Point(0, 1), engine::Point(115, valueY[i]), 2);
    }
    // Two frames at the height of the civilisation row, one for the caption from x 70 and one for
    // the value from x 115. A box that cannot be made is left out and the rest of the panel is
    // still built.
    const char kFrameBox[] = "Image_General/stretchImage/shurukuang.png";
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kFrameBox, 45, 20)) {
        box->setAnchorPoint(engine::Point(0, 0));
        box->setPosition(engine::Point(70, 60));
        box->setScaleY(1.1f);
        addChild(box, 1);
    }
    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kFrameBox, 60, 20)) {
        box->setAnchorPoint(engine::Point(0, 0));
        box->setPosition(engine::Point(115, 60));
        box->setScaleY(1.1f);
        box->setScaleX(1.02f);
        addChild(box, 1);
    }

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&WoldMapRightLayer::closeButtonCallBack));
    close->setPosition(engine::Point(170, 305));
    close->setScale(0.7f);
    menu->addChild(close);
    struct ButtonRow {
        const char* title;
        engine::Point at;
        bool shown;
        engine::SEL_Menu handler;
    };
    // The rows must follow the order of the Button enum, since row i becomes mButtons[i]. The
    // shown flags hold until showButtons runs for the first time.
    const ButtonRow rows[kButtons] = {
        {"宣战", {90, 45}, true, engine::menuSelector(&WoldMapRightLayer::BtnBattlePressed)},
        {"好友", {150, 45}, true, engine::menuSelector(&WoldMapRightLayer::BtnFriednPressed)},
        {"农场", {115, 40}, true, engine::menuSelector(&WoldMapRightLayer::BtnFarmPressed)},
        {"农场", {110, 20}, false, engine::menuSelector(&WoldMapRightLayer::BtnFriendFarmPressed)},
        {"迁城", {120, 20}, false, engine::menuSelector(&WoldMapRightLayer::BtnMoveCityPressed)},
        {"收藏", {90, 20}, false, engine::menuSelector(&WoldMapRightLayer::BtnCollectPressed)},
        {"侦察", {150, 20}, true, engine::menuSelector(&WoldMapRightLayer::BtnCheckPressed)},
    };
    for (int i = 0; i < kButtons; ++i) {
        const bool moveCity = i == kMoveCity;
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            moveCity ? "button.png" : "exp_sbutton.png", moveCity ? "button2.png" : "exp_sbutton2.png",
            moveCity ? "button_gray.png" : "exp_sbutton_gray.png", localized(rows[i].title), 12, this, rows[i].handler,
            kTextColour, kFont);
        button->setPosition(rows[i].at);
        button->setScale(0.8f);
        button->setVisible(rows[i].shown);
        menu->addChild(button);
        mButtons[i] = button;
    }

    // This comes last because PlayerInfoUpdate writes to the head picture, labels and buttons
    // created above.
    if (const PlayerInfo* own = cachedProfile(hub()->GetPlayID()))
        PlayerInfoUpdate(own->playerID, own->cellX, own->cellY);
    else
        // Without the own profile the panel asks for it through the queue, as for any uncached player.
        PlayerInfoUpdate(hub()->GetPlayID(), -1, -1);
    return true;
}

void WoldMapRightLayer::onEnter() {
    Layer::onEnter();
}

void WoldMapRightLayer::onExit() {
    leaveCacheSlots(this);
    // A delegate slot is cleared only while it still points at this panel. Clearing it
    // unconditionally would cut off another object that has registered since.
    if (PlayerInfoQueueDataManage* queue = immediateQueue())
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    if (CFriendInfoDataManage* friends = hub()->GetPlayFriendDataPointer())
        if (friends->delegate == this) friends->delegate = nullptr;
    Layer::onExit();
}

// A slide the other way that has not moved the panel yet is stopped, so that the flag follows the last call.
void WoldMapRightLayer::appear() {
    if (mShown) return;
    mShown = true;
    stopAllActions();
    // The slide starts from wherever the panel stands, so one reversed half-way covers the shorter
    // distance in the same 0.6 s.
    if (getPosition().x != shownPosition().x) runAction(engine::MoveTo::create(kSlideSeconds, shownPosition()));
}

// Changes only the flag and the position. The stored player and cell stay, so GetCellx and
// GetCelly still answer for the find dialog while the panel is closed.
void WoldMapRightLayer::disappear() {
    if (!mShown) return;
    mShown = false;
    stopAllActions();
    if (getPosition().x != hiddenPosition().x) runAction(engine::MoveTo::create(kSlideSeconds, hiddenPosition()));
}

// Runs at the start of each update, so that paths which return early leave "--" instead of the
// previous player's values. The battle and bookmark buttons are enabled again because the previous
// player may have had them greyed; which buttons are visible is left to showButtons.
void WoldMapRightLayer::DefaultInfo() {
    showFrame(mHead, kDefaultHead);
    mButtons[kBattle]->setEnabled(true);
    mButtons[kCollect]->setEnabled(true);
    for (CCLabelTTFAutoResize* value : mValues)
        value->setString(kNoValue);
}

// Hides every button first, so the list is the complete set to show rather than an addition; an
// empty list leaves none.
void WoldMapRightLayer::showButtons(std::initializer_list<Button> shown) {
    for (CCMenuItemButton* button : mButtons)
        button->setVisible(false);
    for (Button which : shown)
        mButtons[which]->setVisible(true);
}

// Tests the cases in a fixed order: a cell that is not open, an empty cell, a player without a
// cached profile, and last the full display. The first three return early. One touch can lead here
// twice, the second time from PlayerInfoQueueInitComplete.
void WoldMapRightLayer::PlayerInfoUpdate(int playerId, int x, int y) {
    appear();
    DefaultInfo();
    mValues[kCoordinates]->setString(CheckedFormat("%d,%d", {x, y}));
    mCellX = x;
    mCellY = y;
    mPlayerID = playerId;
    // An open find dialog follows the panel's cell; when none is open the cast gives null and the
    // step is skipped.
    if (auto* finder =
            dynamic_cast<WorldMoveLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMoveLayer)))
        finder->setCurrentCell(x, y);

    // A nonzero answer marks the cell as not open. This is tested before the player id, so such a
    // cell offers no actions whatever id was passed.
    if (LocalDataManage::GetIntance()->CheckPosWorldCity(x, y) != 0) {
        mValues[kLord]->setString(localized("未开放"));
        showButtons({});
        if (mVip) mVip->setVisible(false);
        return;
    }
    if (playerId == 0) {
        showButtons({kMoveCity});
        if (mVip) mVip->setVisible(false);
        return;
    }
    const PlayerInfo* profile = cachedProfile(playerId);
    // Only the coordinates are filled in so far. The queue's answer runs this method again, which
    // then looks in the cache once more.
    if (!profile) {
        if (PlayerInfoQueueDataManage* queue = immediateQueue()) {
            queue->Request({playerId});
            queue->setDelegate(this);
        }
        if (CFriendInfoDataManage* friends = hub()->GetPlayFriendDataPointer()) friends->delegate = this;
        return;
    }

    const int own = hub()->GetPlayID();
    const CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    // The own city offers only the farm. A friend can be neither befriended nor bookmarked from
    // here, while another player gets both of these buttons beside war and spying.
    if (playerId == own) {
        showButtons({kFarm});
    } else if (hub()->CheckIsFriend(playerId)) {
        showButtons({kBattle, kFriendFarm, kCheck});
        // The bookmark button is hidden for a friend, so the farm button takes over its place at
        // (90, 20).
        mButtons[kFriendFarm]->setPosition(engine::Point(90, 20));
    } else {
        showButtons({kBattle, kFriend, kCollect, kCheck});
        if (relations && relations->checkPlayInCollection(playerId)) mButtons[kCollect]->setEnabled(false);
    }
    BattleStateCheck(playerId, *profile);
    if (profile->headIcon != kNoHeadPicture) showFrame(mHead, GetIconImvByTag(profile->headIcon));
    mValues[kId]->setString(CheckedFormat("%d", {playerId}));
    // A profile without a name shows the id instead: player 1234 appears as "1234".
    mValues[kLord]->setString(profile->mName.empty() ? CheckedFormat("%d", {playerId}) : profile->mName);
    // The own level comes from the lord data rather than the cached profile, and shows as 0 while
    // that data is missing.
    if (playerId == own) {
        const CLordDataManage* lord = hub()->GetLordDataManagePointer();
        mValues[kLevel]->setString(CheckedFormat("%d", {lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0}));
    } else {
        mValues[kLevel]->setString(CheckedFormat("%d", {profile->level}));
    }
    SetAllianceName(playerId);
    if (playerId == own) {
        mValues[kCastle]->setString(CheckedFormat("Lv%d", {IntegerPart(cityProperty(kCastleLevel))}));
        // The shown figure is the points less the deduction: 1200 points with a deduction of 150
        // give 1050.
        mValues[kCivilisation]->setString(CheckedFormat(
            "%d", {IntegerPart(cityProperty(kCivilisationPoints) - cityProperty(kCivilisationDeduction))}));
    } else {
        mValues[kCastle]->setString(CheckedFormat("Lv%d", {profile->castleLevel}));
        mValues[kCivilisation]->setString(CheckedFormat("%d", {profile->civilization}));
    }
    showVip(*profile);
}

// The badge is created for the first profile that shows VIP and afterwards only hidden or shown,
// so callers must allow for a null mVip. Its first picture is a starting frame: level 3 replaces
// it with "vip_v3.png", and a level whose frame is not in the cache leaves the picture as it was.
void WoldMapRightLayer::showVip(const PlayerInfo& profile) {
    if (profile.vipShown != 1) {
        if (mVip) mVip->setVisible(false);
        return;
    }
    if (!mVip) {
        mVip = engine::Sprite::createWithSpriteFrameName("vip_v6.png");
        mVip->setPosition(engine::Point(157, 240));
        addChild(mVip, 1);
    }
    mVip->setVisible(true);
    showFrame(mVip, CheckedFormat("vip_v%d.png", {CVIPLocalDataManage::GetIntance()->GetVIPLevel(profile.vipPoints)}));
}

// Chooses one state for the label, the first match winning, and enables the war button only when
// none applies. The city's own state outranks the rest: cityState 2 during a battle shows "免战",
// not "战斗".
void WoldMapRightLayer::BattleStateCheck(int playerId, const PlayerInfo& profile) {
    const CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    const bool declared = relations && relations->CheckPlayInBeginBattle(playerId);
    // Counts as fighting only when no war has been declared, so a player for whom both hold shows
    // "已宣战" although "战斗" is tested earlier below.
    const bool fighting =
        !declared && relations && (relations->CheckPlayInBattle(playerId) || relations->CheckPassivityBattle(playerId));
    const char* state = nullptr;
    if (profile.cityState == 1)
        state = "新手保护";
    else if (profile.cityState == 2)
        state = "免战";
    else if (profile.cityState == 3)
        state = "流亡";
    else if (fighting)
        state = "战斗";
    else if (declared)
        state = "已宣战";
    else if (playerId != hub()->GetPlayID() &&
             CAllianceInfoDataManage::GetIntance()->InOneAllianceWith(static_cast<unsigned int>(playerId)))
        state = "盟友";
    mButtons[kBattle]->setEnabled(state == nullptr);
    mValues[kState]->setString(localized(state ? state : "正常"));
}

void WoldMapRightLayer::becomeAllianceDelegate() {
    CAllianceInfoDataManage::GetIntance()->setDelegate(this);
}

// The player and the members of the same alliance share one record, so the own alliance's data
// serves for both; other players need a lookup by player id.
void WoldMapRightLayer::SetAllianceName(int playerId) {
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    if (playerId == hub()->GetPlayID() || cache->InOneAllianceWith(static_cast<unsigned int>(playerId)))
        GetAInfo();
    else
        askOtherAlliance();
}

// Answer 1 means the data is still to come: the panel registers for it and aDataRetrieved calls
// this method again. Answer 0 means info is filled; with other answers the label keeps its text.
void WoldMapRightLayer::GetAInfo() {
    AllianceInfo info;
    const int answer = CAllianceInfoDataManage::GetIntance()->GetAInfo(info);
    if (answer == 1) {
        becomeAllianceDelegate();
        startBusy();
    } else if (answer == 0) {
        mValues[kAlliance]->setString(allianceNameOf(info.mAID, info.mName));
    }
}

// Uses the same answers as GetAInfo, but shows the waiting text in the label instead of the busy
// display. It asks for mPlayerID, so a repeat after a late answer concerns the player shown at
// that moment.
void WoldMapRightLayer::askOtherAlliance() {
    AllianceBasicInfo info;
    const int answer =
        CAllianceInfoDataManage::GetIntance()->GetABasicInfoOfTDPlayer(static_cast<unsigned int>(mPlayerID), info);
    if (answer == 1) {
        becomeAllianceDelegate();
        mValues[kAlliance]->setString(localized("正在获取"));
    } else if (answer == 0) {
        mValues[kAlliance]->setString(allianceNameOf(info.mAID, info.mName));
    }
}

void WoldMapRightLayer::aDataRetrieved(AllianceMessageMap& map) {
    constexpr int kOwnAlliance = 1;
    constexpr int kOtherAlliance = 7;
    const int type = valueOf(map, AllianceDataTypeKey);
    if (type == kOwnAlliance) {
        // The slot is left before asking again, because the repeated question may have to wait and
        // register anew; in the reverse order that new registration would be withdrawn.
        leaveCacheSlots(this);
        stopBusy();
        GetAInfo();
    } else if (type == kOtherAlliance && mPlayerID != 0) {
        // Reached only with a player on the cell; for mPlayerID 0 there is no alliance name to
        // look up.
        leaveCacheSlots(this);
        askOtherAlliance();
    }
}

void WoldMapRightLayer::aOperationDone(AllianceMessageMap& /*map*/) {}

void WoldMapRightLayer::loadPlayerInfoSuccess() {
    PlayerInfoUpdate(mPlayerID, mCellX, mCellY);
}

// The ids are not compared: whichever profile has arrived, the player now on the panel is looked
// up afresh.
void WoldMapRightLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    loadPlayerInfoSuccess();
}

void WoldMapRightLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playClick();
    disappear();
}

// Checks again at the moment of the press, since relations may have changed after BattleStateCheck
// set the button. The own protection is tested first, then an existing war, then a shared
// alliance; only when all three pass is the declaration sent.
void WoldMapRightLayer::BtnBattlePressed(engine::Object* /*sender*/) {
    playClick();
    const CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (IntegerPart(cityProperty(kOwnProtection)) != 0) {
        alert(localized("你处于免战状态,无法宣战!"));
    } else if (relations && (relations->CheckPlayInBeginBattle(mPlayerID) || relations->CheckPlayInBattle(mPlayerID))) {
        alert(localized("您已对该玩家宣战"));
    } else if (CAllianceInfoDataManage::GetIntance()->InOneAllianceWith(static_cast<unsigned int>(mPlayerID))) {
        alert(localized("不能对盟友宣战"));
    } else {
        BarbackNetModule::GetsharedInstance()->CTS_DeclareWar(mPlayerID);
    }
}

void WoldMapRightLayer::BtnFriednPressed(engine::Object* /*sender*/) {
    playClick();
    AddFriend(mPlayerID);
}

void WoldMapRightLayer::AddFriend(int playerId) {
    if (CFriendInfoDataManage* friends = hub()->GetPlayFriendDataPointer()) friends->OfferFriendRequest(playerId, this);
}

void WoldMapRightLayer::BtnFarmPressed(engine::Object* /*sender*/) {
    playClick();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(1, false, 0);
}

// The same request as for the own farm, but with true and the shown player's id in place of false
// and 0.
void WoldMapRightLayer::BtnFriendFarmPressed(engine::Object* /*sender*/) {
    playClick();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(1, true, mPlayerID);
}

void WoldMapRightLayer::BtnMoveCityPressed(engine::Object* /*sender*/) {
    playClick();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* popup = dynamic_cast<UseItemLayer*>(screens->GetUILayerByTag(kTagUseItemLayer));
    // An item popup that is already open is refilled, so this button does not put a second one
    // under the same tag.
    if (popup) {
        popup->setInfoByItem({24102, 24103});
        return;
    }
    screens->AddLayerAbove(this, newItemPopup({24102, 24103}), kItemPopupZ, kTagUseItemLayer);
}

// With 49 bookmarks the request still goes out, with 50 it is refused. The button is greyed at
// once without waiting for an answer, so a second press does not repeat the request; the next
// PlayerInfoUpdate sets it again from the stored relations.
void WoldMapRightLayer::BtnCollectPressed(engine::Object* /*sender*/) {
    playClick();
    const CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (relations && relations->checkPlayInCollection(mPlayerID)) {
        alert(localized("此玩家已经在收藏列表"));
    } else if (relations && relations->GetCollectionPlayerCount() >= kMaxBookmarks) {
        alert(localized("收藏玩家个数达到上限!"));
    } else {
        BarbackNetModule::GetsharedInstance()->CTS_StoragePlayer(mPlayerID);
        mButtons[kCollect]->setEnabled(false);
    }
}

// Sends nothing itself: the popup receives the spy items and, before it is added to the screen,
// the id of the player to spy on.
void WoldMapRightLayer::BtnCheckPressed(engine::Object* /*sender*/) {
    playClick();
    UseItemLayer* popup = newItemPopup({24105, 24106, 24107, 24108});
    popup->setSpyID(mPlayerID);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, kSpyPopupZ, kTagUseItemLayer);
}
