/*
 * Shows one player's profile as a modal popup with buttons to declare war, save the player to the
 * favourites and enter the player's farm. SetPlayerID stores the id and runs setData, which fills
 * the rows from the cached profile or queues a request whose answer runs setData again. The
 * alliance name takes its own path through the alliance manager and arrives in aDataRetrieved.
 * BattleStateCheck derives the status text and the war and favourite buttons from the shared
 * military relations. The layer registers itself as delegate with the profile queue, the alliance
 * manager and the war module, and withdraw gives those places back before it goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/MarketAPI.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr const char* kDefaultHead = "EP0.jpg";
// A profile with this icon number gets kDefaultHead; other numbers are turned into a frame name by
// GetIconImvByTag.
constexpr int kDefaultHeadIcon = 127;
// City property read in pressBTNWar; while it is not 0, the own lord can't declare war.
constexpr int kOwnTruce = 5020;
// Lowest id setData sends a profile request for: 1000000 and below, 0 included, are not asked for.
constexpr int kFirstAskedId = 1000001;
// Market type on which setData writes the coordinates with Y first.
constexpr int kSwapCoordinatesChannel = 509;
const engine::Color3B kTextColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), 1);
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Null while the hub or its relations don't exist; callers test for it and then skip the checks
// that need relations.
CPlayMilitaryRelation* relations() {
    GeneralDataManage* data = hub();
    return data ? data->GetPlayMilitaryRelationPointer() : nullptr;
}

// Only looks in the cache and never sends a request. Null means no hub, no profile store or no
// such player, and callers treat these alike.
const PlayerInfo* cachedProfile(int playerId) {
    GeneralDataManage* data = hub();
    CGamePlayerInfoManage* profiles = data ? data->GetPlayerInfoDataPointer() : nullptr;
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

int ownId() {
    GeneralDataManage* data = hub();
    return data ? data->GetPlayID() : 0;
}

// One row of the layout: the caption (null: "ID", shown as is), its box and the value's box.
struct Row {
    const char* caption;
    float captionWidth;
    Point captionAt;
    float valueWidth;
    Point valueAt;
    // Sets the horizontal anchor of the value and its box. With 140 wide at x 308 centred, the ID
    // value spans 238 to 378; the name value, 140 wide from x 238 and not centred, covers the same
    // span.
    bool valueCentred;
};

// The position in this table is the index into m_captionLabels and m_valueLabels. setData and the
// alliance methods write through kID, kName, kLevel and the like, so a row moved here has to move
// in those constants as well.
const Row kRows[FriendInfoLayer::kRowCount] = {
    {nullptr, 80, Point(161, 224), 140, Point(308, 224), true},
    {"君主", 80, Point(161, 204), 140, Point(238, 204), false},
    {"联盟", 80, Point(161, 184), 140, Point(238, 184), false},
    {"等级", 60, Point(101, 164), 80, Point(202, 164), true},
    {"文明度", 60, Point(246, 164), 70, Point(348, 164), true},
    {"状态", 60, Point(101, 144), 80, Point(162, 144), false},
    {"城堡等级", 60, Point(246, 144), 70, Point(348, 144), true},
    {"坐标", 60, Point(101, 124), 100, Point(212, 124), true},
    {"行程:", 60, Point(248, 124), 80, Point(341, 124), true},
};

// Anchored at the top edge like the value boxes, so a label and a box given the same position,
// width and anchor lie over each other.
CCLabelTTFAutoResize* rowLabel(const std::string& text, float width, const Point& at, bool centred) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, Size(width, 14), engine::TextAlignment::Center, kFont, 12);
    label->setColor(kTextColour);
    label->setAnchorPoint(Point(centred ? 0.5f : 0.0f, 1.0f));
    label->setPosition(at);
    return label;
}

// Shows "无" only when the id is 0 and the name is empty too; a name that came with id 0 is still
// shown. The name is taken by value because the emoji filter changes it in place.
std::string allianceName(std::string name, unsigned int allianceId) {
    if (allianceId == 0 && name.empty()) return localized("无");
    FilterEmoji(name);
    return name;
}

} // namespace

bool FriendInfoLayer::init() {
    if (!Layer::init()) return false;
    m_allianceAsked = false;
    initView();
    return true;
}

// Builds the fixed parts with placeholders, before a player is known. It must finish before
// SetPlayerID, since setData writes to labels, buttons and icons without testing them for null.
void FriendInfoLayer::initView() {
    setTouchEnabled(true);
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    // Lets the anchor count for the position, so the 480 by 320 layout is centred in the window
    // whatever the window's size.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setPosition(Point(240, 160));
    frame->setScaleX(1.2f);
    frame->setScaleY(1.3f);
    addChild(frame);
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("君主"), Size(100, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setAnchorPoint(Point(0.5f, 1.0f));
    title->setPosition(Point(242, 258));
    addChild(title, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&FriendInfoLayer::closeButtonCallBack));
    close->setAnchorPoint(Point(0, 1));
    close->setPosition(Point(370, getContentSize().height - 50));
    // The offset is from the middle of the layout: with a width of 480, -95, 0 and 95 put the
    // buttons at x 145, 240 and 335.
    auto button = [this](const char* key, engine::SEL_Menu selector, float dx) {
        CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(key), 12, this, selector, kTextColour, kFont);
        made->setPosition(Point(getContentSize().width / 2 + dx, 85));
        // Buttons start disabled, as there is no player to act on yet. setData enables the farm
        // button and BattleStateCheck decides on the other two.
        made->setIsEnabled(false);
        return made;
    };
    m_warButton = button("宣战", engine::menuSelector(&FriendInfoLayer::pressBTNWar), -95);
    m_favoriteButton = button("收藏", engine::menuSelector(&FriendInfoLayer::pressBTNFavorites), 0);
    m_farmButton = button("进入农场", engine::menuSelector(&FriendInfoLayer::pressBTNFarm), 95);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_warButton, m_favoriteButton, m_farmButton, nullptr);
    menu->setMenuTouchPri(kTouchPriority, false);
    menu->setPosition(Point(0, 0));
    addChild(menu, 3, 1000);

    engine::Sprite* headFrame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    headFrame->setPosition(Point(131, 197));
    headFrame->setScale(1.1f);
    addChild(headFrame, 2);
    setHead(kDefaultHead);
    // A placeholder, like the talent icon below. setData removes the old sprite before it makes a
    // new one, so both must exist from here on.
    m_vipBadge = engine::Sprite::createWithSpriteFrameName("vip_v6.png");
    m_vipBadge->setPosition(Point(116, 180));
    addChild(m_vipBadge, 2);
    m_talentIcon = engine::Sprite::createWithSpriteFrameName("tanlent_balance.png");
    m_talentIcon->setPosition(Point(151, 180));
    m_talentIcon->setScale(0.5f);
    addChild(m_talentIcon, 2);

    for (int i = 0; i < kRowCount; ++i) {
        const Row& row = kRows[i];
        m_captionLabels[i] = rowLabel(row.caption ? localized(row.caption) : "ID", row.captionWidth, row.captionAt,
                                      false);
        addChild(m_captionLabels[i], 2);
        engine::Scale9Sprite* box =
            engine::Scale9Sprite::create("Image_General/stretchImage/shurukuang2.png");
        // The box takes the size, anchor and position of its value label and lies one z-order
        // below it, so it frames the text.
        box->setContentSize(Size(row.valueWidth, 14));
        box->setAnchorPoint(Point(row.valueCentred ? 0.5f : 0.0f, 1.0f));
        box->setPosition(row.valueAt);
        addChild(box, 1);
        m_valueLabels[i] = rowLabel("", row.valueWidth, row.valueAt, row.valueCentred);
        addChild(m_valueLabels[i], 2);
    }
    // 0 stands for nobody: the war and favourite buttons send nothing for it, and a basic alliance
    // answer is dropped.
    m_shownPlayerID = 0;
    m_infoMode = 0;
    // Set last, as STC_BtnBattleBack and STC_PlayerInfoBack refresh only with this flag on and
    // need the labels and buttons made above.
    m_activeFlag = true;
}

// Keeps the sprite when the frame is already shown, so repeated refreshes don't rebuild it.
// Otherwise the old head is removed first, since the new one goes to the same place.
void FriendInfoLayer::setHead(const std::string& frame) {
    if (m_headSprite && m_headSprite->getResourceName() == frame) return;
    if (m_headSprite) m_headSprite->removeFromParentAndCleanup(true);
    m_headSprite = engine::Sprite::createWithSpriteFrameName(frame);
    m_headSprite->setPosition(Point(131, 198));
    addChild(m_headSprite, 1);
}

const PlayerInfo* FriendInfoLayer::shownProfile() const {
    return cachedProfile(m_shownPlayerID);
}

void FriendInfoLayer::SetPlayerID(int playerId) {
    m_shownPlayerID = playerId;
    setData();
}

// Runs once from SetPlayerID and again when profile data arrives, so its steps have to stand being
// repeated. Without a loaded profile it shows the default head, asks for the profile if the id
// allows it and leaves the other rows alone.
void FriendInfoLayer::setData() {
    const PlayerInfo* profile = shownProfile();
    // The flag limits the alliance lookup to the first run; later runs caused by profile answers
    // don't start it again.
    if (!m_allianceAsked) {
        m_allianceAsked = true;
        SetAllianceName(m_shownPlayerID);
    }
    // A cached record alone is not enough: one whose camp is still 0 counts as not loaded and is
    // asked for like a missing one.
    const bool loaded = profile && m_shownPlayerID > 0 && profile->camp > 0;
    if (!loaded) {
        setHead(kDefaultHead);
        if (m_shownPlayerID < kFirstAskedId) return;
        // Stands in until the profile comes: id 1000001 shows as "player1000001", and a loaded
        // profile replaces it with the bare number.
        m_valueLabels[kID]->setString(CheckedFormat("player%d", {m_shownPlayerID}));
        PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
        // The delegate is set before the request, so that the answer finds this layer and
        // PlayerInfoQueueInitComplete can run setData again.
        queue->setDelegate(this);
        queue->Request(std::vector<int>{m_shownPlayerID});
        return;
    }
    setHead(profile->headIcon == kDefaultHeadIcon ? std::string(kDefaultHead) : GetIconImvByTag(profile->headIcon));
    static const char* const kTalents[] = {"tanlent_attack.png", "tanlent_defend.png", "tanlent_intelligence.png",
                                           "tanlent_balance.png"};
    // Camps count from 1 and the table from 0: camp 1 takes tanlent_attack.png and camp 4
    // tanlent_balance.png. A camp above 4 would read past the table, so it keeps the icon already
    // shown.
    if (profile->camp >= 1 && profile->camp <= 4) {
        m_talentIcon->removeFromParentAndCleanup(true);
        m_talentIcon = engine::Sprite::createWithSpriteFrameName(kTalents[profile->camp - 1]);
        m_talentIcon->setPosition(Point(151, 180));
        m_talentIcon->setScale(0.5f);
        addChild(m_talentIcon, 2);
    }
    m_valueLabels[kLevel]->setString(std::to_string(profile->level));
    const bool swapped = MarketAPI::GetSharedInstance()->getMarketType() == kSwapCoordinatesChannel;
    // For cellX 12 and cellY 34 this gives "34:Y 12:X" on the swapped channel and "X:12 Y:34"
    // elsewhere. The arguments change places together with the letters.
    m_valueLabels[kCoordinates]->setString(swapped ? CheckedFormat("%d:Y %d:X", {profile->cellY, profile->cellX})
                                                   : CheckedFormat("X:%d Y:%d", {profile->cellX, profile->cellY}));
    m_valueLabels[kID]->setString(std::to_string(m_shownPlayerID));
    m_valueLabels[kName]->setString(profile->mName);
    m_valueLabels[kCivility]->setString(std::to_string(profile->civilization));
    m_valueLabels[kCastleLevel]->setString(std::to_string(profile->castleLevel));
    // The march time needs the own profile's position; without it the value stays empty.
    const PlayerInfo* own = cachedProfile(ownId());
    GeneralDataManage* data = hub();
    m_valueLabels[kMarchTime]->setString(
        own && data ? ConvertSecondToTime(data->GetConsumeTime(static_cast<float>(own->cellX),
                                                               static_cast<float>(own->cellY),
                                                               static_cast<float>(profile->cellX),
                                                               static_cast<float>(profile->cellY)))
                    : std::string());
    // Comes after the loaded check, so the war and favourite buttons are not enabled for a player
    // whose profile is missing.
    BattleStateCheck();
    m_farmButton->setIsEnabled(true);
    if (profile->vipShown == 1) {
        // The profile carries points, not a level; the level worked out from them picks the frame,
        // so level 3 loads vip_v3.png.
        const int level = CVIPLocalDataManage::GetIntance()->GetVIPLevel(profile->vipPoints);
        m_vipBadge->removeFromParentAndCleanup(true);
        m_vipBadge = engine::Sprite::createWithSpriteFrameName(CheckedFormat("vip_v%d.png", {level}));
        m_vipBadge->setPosition(Point(116, 180));
        addChild(m_vipBadge, 2);
        m_vipBadge->setVisible(true);
    } else {
        m_vipBadge->setVisible(false);
    }
}

// Goes through the states in order and the first match gives the text, so a player with cityState
// 2 who is also in a battle shows "免战". War stays allowed only if no state matches. Without
// relations the battle states are skipped.
void FriendInfoLayer::BattleStateCheck() {
    const PlayerInfo* profile = shownProfile();
    if (!profile) return;
    CPlayMilitaryRelation* military = relations();
    // Set before the chain, because the branch for the own player has to overrule it: one can't
    // save oneself.
    m_favoriteButton->setIsEnabled(!(military && military->checkPlayInCollection(m_shownPlayerID)));
    const char* status = "正常";
    bool warAllowed = false;
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    if (m_shownPlayerID == ownId()) {
        status = "自己";
        m_favoriteButton->setIsEnabled(false);
    } else if (profile->cityState == 1) {
        status = "新手保护";
    } else if (profile->cityState == 2) {
        status = "免战";
    } else if (profile->cityState == 3) {
        status = "流亡";
    } else if (military && military->CheckPlayInBeginBattle(m_shownPlayerID)) {
        status = "已宣战";
    } else if (military && (military->CheckPlayInBattle(m_shownPlayerID) ||
                            military->CheckPassivityBattle(m_shownPlayerID))) {
        status = "战斗";
    } else if (alliances->InOneAllianceWith(static_cast<unsigned int>(m_shownPlayerID))) {
        status = "盟友";
    } else {
        warAllowed = true;
    }
    m_valueLabels[kStatus]->setString(localized(status));
    m_warButton->setIsEnabled(warAllowed);
}

// For the own lord or a member of the same alliance, the name comes from the own alliance's record
// through GetAInfo. For others the basic info is read: result 0 means it is there now, and another
// result means waiting for answer type 7 with "正在获取" on show.
void FriendInfoLayer::SetAllianceName(int playerId) {
    m_shownPlayerID = playerId;
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    if (playerId == ownId() || alliances->InOneAllianceWith(static_cast<unsigned int>(playerId))) {
        GetAInfo();
        return;
    }
    AllianceBasicInfo info;
    if (alliances->GetABasicInfoOfTDPlayer(static_cast<unsigned int>(playerId), info) == 0) {
        m_valueLabels[kAlliance]->setString(allianceName(info.mName, info.mAID));
    } else {
        alliances->setDelegate(this);
        m_valueLabels[kAlliance]->setString(localized("正在获取"));
    }
}

void FriendInfoLayer::GetAInfo() {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    AllianceInfo info;
    if (alliances->GetAInfo(info) == 0) {
        m_valueLabels[kAlliance]->setString(allianceName(info.mName, info.mAID));
    } else {
        // Without the record, the layer registers and shows the busy indicator; STC_GetAInfo stops
        // the indicator and calls this method again to read the record.
        alliances->setDelegate(this);
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
    }
}

void FriendInfoLayer::STC_GetAInfo(AllianceMessageMap&) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    // Gives the place up only while still holding it, so a view that registered in the meantime
    // keeps its answers. This must precede GetAInfo, which may register again.
    if (alliances->getDelegate() == this) alliances->setDelegate(nullptr);
    CustomIndicator::sharedInstance()->StopRunning();
    GetAInfo();
}

void FriendInfoLayer::STC_GetABasicInfoOfTDPlayer(AllianceMessageMap&) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    if (alliances->getDelegate() == this) alliances->setDelegate(nullptr);
    if (m_shownPlayerID == 0) return;
    AllianceBasicInfo info;
    // Reads the info again from the manager, because the answer's map is not used for it. An
    // alliance id of 0 shows as "无".
    alliances->GetABasicInfoOfTDPlayer(static_cast<unsigned int>(m_shownPlayerID), info);
    m_valueLabels[kAlliance]->setString(info.mAID != 0 ? info.mName : std::string(localized("无")));
}

// Sorts answers by their type: 1 is the own alliance's record, 7 the basic info of another player.
// Other types, and a map without the type key, are ignored.
void FriendInfoLayer::aDataRetrieved(AllianceMessageMap& map) {
    const auto type = map.find(AllianceDataTypeKey);
    if (type == map.end()) return;
    if (type->second == 1)
        STC_GetAInfo(map);
    else if (type->second == 7)
        STC_GetABasicInfoOfTDPlayer(map);
}

void FriendInfoLayer::aOperationDone(AllianceMessageMap&) {}

void FriendInfoLayer::SetInfoMode(int mode) {
    m_infoMode = mode;
    if (mode == 3) m_warButton->setTitleString(localized("邀请"));
    if (mode == 4) {
        m_warButton->setTitleString(localized("同意"));
        m_favoriteButton->setTitleString(localized("拒绝"));
    }
    if (mode == 5) m_warButton->setTitleString(localized("取消邀请"));
}

// Checks the relations again at the press, as they may have changed since BattleStateCheck enabled
// the button. The own truce is checked only here, so the button can be enabled and still answer
// with the truce message.
void FriendInfoLayer::pressBTNWar(engine::Object*) {
    playWAV(kClick);
    GeneralDataManage* data = hub();
    CCPlayerSceneData* city = data ? data->GetPlayerSceneDataPointer() : nullptr;
    if (city && IntegerPart(city->GetPlayerProperty(kOwnTruce)) != 0) {
        alert("你处于免战状态,无法宣战!");
        return;
    }
    CPlayMilitaryRelation* military = relations();
    if (military && (military->CheckPlayInBeginBattle(m_shownPlayerID) ||
                     military->CheckPlayInBattle(m_shownPlayerID))) {
        alert("您已对该玩家宣战");
        return;
    }
    if (m_shownPlayerID == 0) return;
    BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
    // Registered before sending, so the answer can reach this layer; RefreshView gives the place
    // up.
    module->SetViewDelegate(this);
    module->CTS_DeclareWar(m_shownPlayerID);
}

void FriendInfoLayer::RefreshView() {
    // Keeps the war from being declared a second time from this popup.
    m_warButton->setIsEnabled(false);
    BarbackNetModule* module = BarbackNetModule::GetsharedInstance();
    if (module->GetViewDelegate() == this) module->SetViewDelegate(nullptr);
}

// The duplicate check comes before the limit, so with a full list a player already saved gets the
// "already saved" message and not the one about the limit.
void FriendInfoLayer::pressBTNFavorites(engine::Object*) {
    playWAV(kClick);
    CPlayMilitaryRelation* military = relations();
    if (military && military->checkPlayInCollection(m_shownPlayerID)) {
        alert("此玩家已经在收藏列表");
        return;
    }
    // The limit is the highest count allowed: a list holding exactly kFavouriteLimit players takes
    // no more.
    if (military && military->GetCollectionPlayerCount() >= kFavouriteLimit) {
        alert("收藏玩家个数达到上限!");
        return;
    }
    if (m_shownPlayerID == 0) return;
    BarbackNetModule::GetsharedInstance()->CTS_StoragePlayer(m_shownPlayerID);
    // Disabled at once, without waiting for the answer, so a second tap can't send the same player
    // again.
    m_favoriteButton->setIsEnabled(false);
}

// Closes the screen the popup was opened over before the farm is requested: the farm news in
// kFarmNewsMode, otherwise the friend list and the player kill list, whichever of them are open.
void FriendInfoLayer::pressBTNFarm(engine::Object*) {
    playWAV(kClick);
    HideChatView();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (m_infoMode == kFarmNewsMode) {
        if (auto* news = dynamic_cast<ccFarmInfo*>(screens->GetUILayerByTag(kTagccFarmInfo))) news->removeview();
    } else {
        for (int tag : {static_cast<int>(kTagFriendLayer), static_cast<int>(kTagPlayerKillLayer)})
            if (engine::Node* shown = screens->GetUILayerByTag(tag)) screens->closeLayer(shown, true);
    }
    // The id is copied and the layer retained because closing drops the scene's hold on it, which
    // could delete it in the middle of this method. The release comes last, as nothing may touch
    // the layer after it.
    const int playerId = m_shownPlayerID;
    retain();
    screens->closeLayer(this, true);
    CGamePlayer::GetInstance()->RequestGameInfoStatu(1, true, playerId);
    release();
}

void FriendInfoLayer::STC_BtnBattleBack() {
    if (m_activeFlag) BattleStateCheck();
}

void FriendInfoLayer::STC_PlayerInfoBack() {
    if (m_activeFlag) setData();
}

void FriendInfoLayer::closeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    withdraw();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// The modules keep a plain pointer to this layer and would call a deleted object if it stayed
// there. Each place is cleared only while it still points here, so calling this from the close
// button, onExit and the destructor in turn does no harm, and another view's registration
// survives. Modules are looked up in a way that doesn't create them during teardown.
void FriendInfoLayer::withdraw() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    if (CAllianceInfoDataManage::HasIntance()) {
        CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
        if (alliances->getDelegate() == this) alliances->setDelegate(nullptr);
    }
    if (BarbackNetModule::HasInstance() && BarbackNetModule::GetsharedInstance()->GetViewDelegate() == this)
        BarbackNetModule::GetsharedInstance()->SetViewDelegate(nullptr);
}

// Covers a layer that never entered the scene, for which onExit doesn't run.
FriendInfoLayer::~FriendInfoLayer() {
    withdraw();
}

void FriendInfoLayer::onExit() {
    withdraw();
    Layer::onExit();
}

// The list of ids is not needed: setData looks up the shown player itself.
void FriendInfoLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    setData();
}

void FriendInfoLayer::PlayerInfoQueueInitError(std::vector<int>) {}

void FriendInfoLayer::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow the touches this layer claims. As
    // ccTouchBegan claims every touch, delegates after it in priority get none while the popup is
    // open.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool FriendInfoLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
