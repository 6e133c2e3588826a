// The model hub: creates and owns the feature data managers (city, farm, troops, mail, friends, trade,
// profiles, storage, lord, timed effects, world map, quests, chat, group buy, duels, friend gifts, lotteries,
// liveness, marches, military relations, recharge, VIP, prizes, card rewards, gold income, badges, pets and the
// bound account), keeps the id of the player whose data it holds, the fight power, and the server's clock and
// the game clock, each carried forward from its last synchronisation by the local clock.
//
// The own hub is a singleton created on first use; the controller makes a second hub, built the same way,
// for a visited player's scene. Accessors return the manager as it stands and never create one. The clocks:
// the game time and the server time are each received as "%Y-%m-%d %H:%M:%S" texts, and each keeps its own
// local mark taken when it is received (before any server time arrives its mark is the one taken at
// construction), so setting the game time again never drags the server time along. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/DataManage/VIP_Bonus.h"

class CAccountBindData;
class CBattleDataManage;
class CBusinessData;
class CCDate;
class CCGroupBuyManage;
class CCMilitaryAffairsManager;
class CCPlayerChatDataManager;
class CCPlayerMailManager;
class CCPlayerSceneData;
class CFarmDataManage;
class CFarmEventManage;
class CFriendInfoDataManage;
class CFriendInteractionDataManage;
class CGamePlayerInfoManage;
class CLordDataManage;
class CMoreMoneyDataManage;
class CPetManager;
class CPlayerKillDataManage;
class CPlayMilitaryRelation;
class CPropertyTimerModule;
class CQuestManager;
class CRightUINewTypeDataManage;
class CStorageDataManage;
class CVIPManager;
class CWorldMapManage;
class CardsRewardDataManage;
class GoldIncomeDataModule;
class LivenessDataModule;
class RechargeLotteryDataModule;
class TaskDataProvideModule;

class GeneralDataManage {
public:
    static GeneralDataManage* GetIntance();
    static void DestoryIntance();

    // Player id 0, fight power 0, then Init().
    GeneralDataManage();
    ~GeneralDataManage();
    GeneralDataManage(const GeneralDataManage&) = delete;
    GeneralDataManage& operator=(const GeneralDataManage&) = delete;

    // Creates the dates and the managers, replacing any there are.
    void Init();

    int GetPlayID() const { return m_playId; }
    void SetPlayID(int playId) { m_playId = playId; }
    int GetFightPower() const { return m_fightPower; }
    void SetFightPower(int power) { m_fightPower = power; }

    // The game time as received (and its local mark, now); writes "curTime:%s\n" to standard output.
    void SetCurGameTime(const char* text);
    // The server time as received (and its own local mark, now).
    void SetRemoteSystemTime(const char* text);
    // The clocks carried forward to now; the hub's own date, rewritten at every call.
    CCDate* GetCurGameTime();
    CCDate* GetRemoteSystemTime();

    CCPlayerSceneData* GetPlayerSceneDataPointer() const { return m_playerSceneData; }
    CFarmDataManage* GetFarmDataPointer() const { return m_farmData; }
    CFarmEventManage* GetFarmEventPointer() const { return m_farmEvent; }
    CCMilitaryAffairsManager* GetMilitaryDataPointer() const { return m_militaryData; }
    CCPlayerMailManager* GetPlayerMailManagerPointer() const { return m_mailManager; }
    CFriendInfoDataManage* GetPlayFriendDataPointer() const { return m_friendData; }
    CBusinessData* GetPlayBusinessDataPointer() const { return m_businessData; }
    CGamePlayerInfoManage* GetPlayerInfoDataPointer() const { return m_playerInfoData; }
    CStorageDataManage* GetPlayStorageDataPointer() const { return m_storageData; }
    CLordDataManage* GetLordDataManagePointer() const { return m_lordData; }
    CPropertyTimerModule* GetProTimerPointer() const { return m_propertyTimer; }
    CWorldMapManage* GetWorldMapManage() const { return m_worldMap; }
    CQuestManager* GetQuestDataManage() const { return m_questManager; }
    CCPlayerChatDataManager* GetPlayChatDataManage() const { return m_chatData; }
    CCGroupBuyManage* GetGroupBuyManage() const { return m_groupBuy; }
    CPlayerKillDataManage* GetPlayerKillDataManagePointer() const { return m_playerKill; }
    CFriendInteractionDataManage* GetFriendInteraction() const { return m_friendInteraction; }
    RechargeLotteryDataModule* GetRechargeLotteryDataPointer() const { return m_rechargeLottery; }
    LivenessDataModule* GetLivenessDataPointer() const { return m_liveness; }
    CBattleDataManage* GetBattleDataManagePointer() const { return m_battleData; }
    CPlayMilitaryRelation* GetPlayMilitaryRelationPointer() const { return m_militaryRelation; }
    CMoreMoneyDataManage* GetMoreMoneyDataManage() const { return m_moreMoneyData; }
    CVIPManager* GetVIPDataManage() const { return m_vipManager; }
    TaskDataProvideModule* GetTaskDataProvideModulePointer() const { return m_taskData; }
    CardsRewardDataManage* GetCardsRewardDateManage() const { return m_cardsReward; }
    GoldIncomeDataModule* GetGoldIncomeDataPointer() const { return m_goldIncome; }
    CRightUINewTypeDataManage* GetRightNewTypeData() const { return m_rightNewTypeData; }
    CPetManager* GetPetManage() const { return m_petManager; }
    CAccountBindData* GetAccountBindData() const { return m_accountBind; }

    // The player is among the friends of this hub's friend data.
    bool CheckIsFriend(int playerId) const;
    // The VIP bonus of a kind at this hub's player's VIP level; false (value 0) when the player is no VIP.
    bool GetVipBonusData(VIP_Bonus kind, int& value) const;
    // March seconds between two world-map points, shortened by the lord's travel speed bonus 5260 in percent.
    int GetConsumeTime(float x1, float y1, float x2, float y2) const;
    // 0 the lord may wear the equipment, 1 the lord's level is too low, 2 the peerage rank is too low; for ids
    // above 8999 the rank the required level asks is written to `rank`.
    int JudegeEquipState(int equipId, int& rank) const;

    // The per-scene resets.
    void SetInitProperty();
    void ClearCityData();
    void ClearFarmData();

private:
    void deleteManagers();
    void deleteDates();

    int m_playId;
    CCDate* m_remoteTimeReceived = nullptr;
    CCDate* m_gameTimeReceived = nullptr;
    CCDate* m_localMark = nullptr;
    CCDate* m_curGameTime = nullptr;
    CCDate* m_curRemoteTime = nullptr;
    CCDate* m_remoteMark = nullptr; // the local time at which the server time was last received

    CCPlayerSceneData* m_playerSceneData = nullptr;
    CFarmDataManage* m_farmData = nullptr;
    CFarmEventManage* m_farmEvent = nullptr;
    CCMilitaryAffairsManager* m_militaryData = nullptr;
    CCPlayerMailManager* m_mailManager = nullptr;
    CFriendInfoDataManage* m_friendData = nullptr;
    CBusinessData* m_businessData = nullptr;
    CGamePlayerInfoManage* m_playerInfoData = nullptr;
    CStorageDataManage* m_storageData = nullptr;
    CLordDataManage* m_lordData = nullptr;
    CPropertyTimerModule* m_propertyTimer = nullptr;
    CWorldMapManage* m_worldMap = nullptr;
    CQuestManager* m_questManager = nullptr;
    CCPlayerChatDataManager* m_chatData = nullptr;
    CCGroupBuyManage* m_groupBuy = nullptr;
    CPlayerKillDataManage* m_playerKill = nullptr;
    CFriendInteractionDataManage* m_friendInteraction = nullptr;
    RechargeLotteryDataModule* m_rechargeLottery = nullptr;
    LivenessDataModule* m_liveness = nullptr;
    CBattleDataManage* m_battleData = nullptr;
    CPlayMilitaryRelation* m_militaryRelation = nullptr;
    CMoreMoneyDataManage* m_moreMoneyData = nullptr;
    CVIPManager* m_vipManager = nullptr;
    TaskDataProvideModule* m_taskData = nullptr;
    CardsRewardDataManage* m_cardsReward = nullptr;
    GoldIncomeDataModule* m_goldIncome = nullptr;
    CRightUINewTypeDataManage* m_rightNewTypeData = nullptr;
    CPetManager* m_petManager = nullptr;
    CAccountBindData* m_accountBind = nullptr;

    int m_fightPower;
};
