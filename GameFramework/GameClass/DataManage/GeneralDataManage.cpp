// The model hub.
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"

namespace {

// Builds, owns and tears down one hub's managers and dates, and answers the few questions that
// need several of them at once. The constructor runs Init, which fills every slot, so the
// accessors and the per-scene resets can rely on non-null managers afterwards. Each clock is kept
// as a received time plus a local mark, and reading it adds the local time passed since that mark.
// The equipment, VIP and march answers join this hub's lord or VIP data with the configuration
// rows of LocalDataManage or with map distances. The own hub lives in s_instance, while other hubs
// belong to whoever constructs them.
GeneralDataManage* s_instance = nullptr;

// Nulls the slot after deleting, so a repeated teardown of the same slot does nothing.
template <class T> void destroy(T*& pointer) {
    delete pointer;
    pointer = nullptr;
}

// The new object is an argument, so it is fully constructed before the old one is deleted; both
// exist for a moment during a repeated Init.
template <class T> void replace(T*& pointer, T* made) {
    delete pointer;
    pointer = made;
}

// The rank a required lord level asks of the peerage.
int rankForLevel(int required) {
    // The bands follow on without gaps from 74 to 100. A level of 82 asks rank 2; levels below 74
    // or above 100 ask rank 0, which no peerage from 0 upwards can fail.
    if (required >= 74 && required <= 79) return 1;
    if (required >= 80 && required <= 85) return 2;
    if (required >= 86 && required <= 89) return 3;
    if (required >= 90 && required <= 95) return 4;
    if (required >= 96 && required <= 97) return 5;
    if (required == 98) return 6;
    if (required == 99) return 7;
    if (required == 100) return 8;
    return 0;
}

} // namespace

GeneralDataManage* GeneralDataManage::GetIntance() {
    // s_instance is set only once the constructor has returned, so a manager constructor must not
    // call GetIntance: it would start building another hub.
    if (!s_instance) s_instance = new GeneralDataManage();
    return s_instance;
}

// Every manager or date pointer taken from the hub dangles after this; the next GetIntance builds
// a fresh hub with player id 0.
void GeneralDataManage::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

GeneralDataManage::GeneralDataManage() : m_playId(0), m_fightPower(0) {
    Init();
}

GeneralDataManage::~GeneralDataManage() {
    deleteDates();
    deleteManagers();
}

void GeneralDataManage::deleteDates() {
    destroy(m_remoteTimeReceived);
    destroy(m_gameTimeReceived);
    destroy(m_localMark);
    destroy(m_curGameTime);
    destroy(m_curRemoteTime);
    destroy(m_remoteMark);
}

void GeneralDataManage::deleteManagers() {
    destroy(m_playerSceneData);
    destroy(m_farmData);
    destroy(m_farmEvent);
    destroy(m_militaryData);
    destroy(m_businessData);
    destroy(m_mailManager);
    destroy(m_friendData);
    destroy(m_playerInfoData);
    destroy(m_storageData);
    destroy(m_propertyTimer);
    destroy(m_worldMap);
    destroy(m_chatData);
    destroy(m_questManager);
    destroy(m_lordData);
    destroy(m_groupBuy);
    destroy(m_militaryRelation);
    destroy(m_battleData);
    destroy(m_moreMoneyData);
    destroy(m_playerKill);
    destroy(m_taskData);
    destroy(m_vipManager);
    destroy(m_cardsReward);
    destroy(m_goldIncome);
    destroy(m_rightNewTypeData);
    destroy(m_friendInteraction);
    destroy(m_petManager);
    destroy(m_accountBind);
    destroy(m_rechargeLottery);
    destroy(m_liveness);
}

// Can be run again on a living hub, but pointers fetched earlier then dangle. The player id and
// the fight power are left as they are.
void GeneralDataManage::Init() {
    replace(m_remoteTimeReceived, new CCDate());
    replace(m_curRemoteTime, new CCDate());
    replace(m_gameTimeReceived, new CCDate());
    replace(m_curGameTime, new CCDate());
    replace(m_localMark, new CCDate());
    replace(m_remoteMark, new CCDate());

    replace(m_farmData, new CFarmDataManage());
    replace(m_farmEvent, new CFarmEventManage());
    replace(m_playerSceneData, new CCPlayerSceneData());
    replace(m_militaryData, new CCMilitaryAffairsManager());
    replace(m_mailManager, new CCPlayerMailManager());
    replace(m_businessData, new CBusinessData());
    replace(m_friendData, new CFriendInfoDataManage());
    replace(m_playerInfoData, new CGamePlayerInfoManage());
    replace(m_storageData, new CStorageDataManage());
    replace(m_lordData, new CLordDataManage());
    replace(m_propertyTimer, new CPropertyTimerModule());
    replace(m_worldMap, new CWorldMapManage());
    replace(m_chatData, new CCPlayerChatDataManager());
    replace(m_questManager, new CQuestManager());
    replace(m_groupBuy, new CCGroupBuyManage());
    replace(m_playerKill, new CPlayerKillDataManage());
    // The module receives this hub while it is still being filled: the managers created further
    // down are null on the first run, or the previous objects on a later one. Its constructor must
    // not rely on them.
    replace(m_taskData, new TaskDataProvideModule(this));
    replace(m_battleData, new CBattleDataManage());
    replace(m_militaryRelation, new CPlayMilitaryRelation());
    replace(m_moreMoneyData, new CMoreMoneyDataManage());
    replace(m_vipManager, new CVIPManager());
    replace(m_cardsReward, new CardsRewardDataManage());
    replace(m_rightNewTypeData, new CRightUINewTypeDataManage());
    replace(m_goldIncome, new GoldIncomeDataModule());
    // Needs the scene, military, business, storage and lord managers created above, because
    // SetInitProperty calls them without a null check.
    SetInitProperty();
    replace(m_rechargeLottery, new RechargeLotteryDataModule());
    replace(m_liveness, new LivenessDataModule());
    replace(m_friendInteraction, new CFriendInteractionDataManage());
    replace(m_petManager, new CPetManager());
    m_petManager->InitManange();
    // Repeats the same five resets, now that the pet manager has been initialised.
    SetInitProperty();
    replace(m_accountBind, new CAccountBindData());
}

void GeneralDataManage::SetCurGameTime(const char* text) {
    std::printf("curTime:%s\n", text ? text : "");
    std::fflush(stdout);
    m_gameTimeReceived->str_to_datetime(text);
    // The mark is taken together with the received time, as GetCurGameTime measures the time
    // passed from it.
    m_localMark->update();
}

void GeneralDataManage::SetRemoteSystemTime(const char* text) {
    m_remoteTimeReceived->str_to_datetime(text);
    m_remoteMark->update();
}

// With 12:00:00 received at local 09:00:00, a call at local 09:00:30 gives 12:00:30. Callers who
// need to keep a value must copy it, since the next call rewrites the same date.
CCDate* GeneralDataManage::GetCurGameTime() {
    const CCDate now;
    m_curGameTime->update(m_gameTimeReceived->time() + (now - *m_localMark).time());
    return m_curGameTime;
}

// Works like GetCurGameTime, but from the server time and m_remoteMark, so the two clocks never
// mix their marks.
CCDate* GeneralDataManage::GetRemoteSystemTime() {
    const CCDate now;
    m_curRemoteTime->update(m_remoteTimeReceived->time() + (now - *m_remoteMark).time());
    return m_curRemoteTime;
}

bool GeneralDataManage::CheckIsFriend(int playerId) const {
    return m_friendData && m_friendData->GetFriendInfo(playerId) != nullptr;
}

// The kind is an index into the property table, so kind 1 reads property 1012 of the player's VIP
// level. A kind outside 0 to 7 still returns true for a VIP, with the value 0.
bool GeneralDataManage::GetVipBonusData(VIP_Bonus kind, int& value) const {
    value = 0;
    const unsigned int player = static_cast<unsigned int>(m_playId);
    if (!m_vipManager || !m_vipManager->IsVIP(player)) return false;
    const int level = m_vipManager->GetVIPLevel(player);
    static const int kProperty[8] = {5014, 1012, 5258, 5266, 5267, 5251, 5012, 5252};
    if (kind >= 0 && kind < 8) value = LocalDataManage::GetIntance()->GetVIPProperty(level, kProperty[kind]);
    return true;
}

// The bonus divides the time instead of being subtracted from it: 600 seconds with a bonus of 50
// become 600 / 150 * 100 = 400. Without lord data the bonus counts as 0 and the base time stands.
int GeneralDataManage::GetConsumeTime(float x1, float y1, float x2, float y2) const {
    const int base = ConsumeTimeBetweenTwoPoints(engine::Point(x1, y1), engine::Point(x2, y2));
    const double bonus = m_lordData ? m_lordData->GetPlayerProperty(5260) : 0.0;
    const double seconds = base / (bonus + 100.0) * 100.0;
    // A bonus at or below -100 % would divide by zero or turn the time negative: no time is shorter than 0.
    if (!std::isfinite(seconds) || seconds < 0) return bonus + 100.0 <= 0 ? INT_MAX : 0;
    return IntegerPart(seconds);
}

// An item without a configured level counts as requiring 0, and missing lord data counts as level
// 0 and rank 0.
int GeneralDataManage::JudegeEquipState(int equipId, int& rank) const {
    const int level = m_lordData ? IntegerPart(m_lordData->GetPlayerProperty(5301)) : 0;
    const int peerage = m_lordData ? IntegerPart(m_lordData->GetPlayerProperty(5321)) : 0;
    const int required = IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(equipId, 5219));
    int result = level < required ? 1 : 0;
    // For ids up to 8999 the rank argument is left untouched, so callers should preset it. The
    // rank check runs last and overrides a level failure: equipment 9001 requiring level 82 asks
    // rank 2, and a lord of level 80 with rank 1 gets 2, not 1.
    if (equipId > 8999) {
        rank = rankForLevel(required);
        if (rank > peerage) result = 2;
    }
    return result;
}

void GeneralDataManage::SetInitProperty() {
    m_playerSceneData->SetInitProperty();
    m_militaryData->SetInitProperty();
    m_businessData->SetInitProperty();
    m_storageData->SetInitProperty();
    m_lordData->SetInitProperty();
}

// Empties the managers but keeps the objects, so pointers to them stay valid. Farm, friend list,
// chat, VIP, pet and clock data are not touched.
void GeneralDataManage::ClearCityData() {
    m_playerSceneData->ClearData();
    m_militaryData->ClearData();
    m_businessData->ClearData();
    m_storageData->ClearData();
    m_lordData->ClearData();
    m_propertyTimer->ClearData();
    m_questManager->ClearData();
    m_mailManager->ClearData();
    m_groupBuy->ClearData();
    m_playerKill->ClearData();
    m_rightNewTypeData->clearData();
    m_friendInteraction->clearData();
}

// Kept apart from ClearCityData, so either scene's data can be dropped without the other's.
void GeneralDataManage::ClearFarmData() {
    m_farmData->ClearData();
    m_farmEvent->ClearData();
}
