// The configuration store: the game's static configuration from one login to the next. It holds the rows of
// the configuration tables (property rows: property id to value; limit rows: property id to a comma list
// "count,item,item,..."), keyed by BuildKey, T_PrimaryKey or a plain number; the 29 per-language dictionaries;
// the record tables of the other domains (PK, troops, alliance, recharge, honour, world cities, roulette,
// ruins, goods use, buy list, peerage); and it owns the three local quest tables and the pet configuration
// store. The configuration loader fills it through the add operations right after login; lookups never change
// a table (but for the interior level cache) and never fail: a missing row gives the fixed fallback of each.
//
// Ownership: every key and every record handed to an add operation belongs to the store from the call on,
// also when the add refuses it (a refused record is deleted at once, and the add answers false), so a caller
// never frees what it handed over. Tables keyed by a number keep the first row of a number (the roulette
// settings and the alliance level list excepted); tables keyed by BuildKey or T_PrimaryKey keep every row and
// look up the first of equal keys. Rows handed out stay valid until the store is destroyed.
//
// One store at a time: created by the first GetIntance after DestoryIntance, destroyed and rebuilt at every
// login and destroyed when the player leaves the game. Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/AInitDataStr.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/ConfigKeyTable.h"
#include "GameFramework/GameClass/DataManage/GameIDRelateStruct.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/PKDataStruct.h"
#include "GameFramework/GameClass/DataManage/PeerageStr.h"
#include "GameFramework/GameClass/DataManage/ProBuyList.h"
#include "GameFramework/GameClass/DataManage/PropType.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/DataManage/WorldMapCityStruct.h"

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine

class CArmyDataClass;
class CEventQuest;
class CMonarchQuest;
class CQuest;
class LocalPetDataManage;

class LocalDataManage {
public:
    // A property row: property id to value. A limit row: property id to a comma list.
    using PropertyMap = std::map<int, float>;
    using LimitMap = std::map<int, std::string>;

    static LocalDataManage* GetIntance();
    static void DestoryIntance();

    // --- property tables ---
    // Rows are taken by value: the loader hands over the row it built (std::move) instead of a copy.
    void AddBuildLimitPropertyList(BuildKey* key, PropertyMap row);
    void AddProperty(BuildKey* key, PropertyMap row);
    void AddLimitProperty(BuildKey* key, LimitMap row);
    void AddGraduateProperty(T_PrimaryKey* key, PropertyMap row);
    void AddGraduateLimitProperty(T_PrimaryKey* key, LimitMap row);
    // The item table (equipment, gem and goods ids), the award table (building levels) and the VIP table
    // keep the first row of a number.
    void SetSingleKeyProperty(int itemId, PropertyMap row);
    void InitAwardlGloryExp(int level, PropertyMap row);
    void InitVIPDataList(int vipLevel, PropertyMap row);
    // Keeps a copy of the record (texts cut to 31 characters).
    void InitGameIDRelate(const GameIDRelateStruct* record);

    // Property `propertyId` of the building-limit row (buildId, 0, 0) as an int; 0 (and a log line when the row
    // is missing) when absent.
    int GetBuildLimitProperty(int buildId, int propertyId);
    int GetBuildCategoryCount() const { return static_cast<int>(m_buildLimits.size()); }
    int GetSingleProperty(const BuildKey* key, int propertyId);
    PropertyMap* GetProperty(const BuildKey* key);
    // Items 1 to count of the limit text (the first item is the count), never past the items present.
    std::vector<std::string> GetLimitProperty(const BuildKey* key, int propertyId);
    // The first item of limit 5015 of the row (chestId, 0, 0): the goods that opens the chest; 0 when none.
    int GetChestKey(int chestId);
    // The highest level among the keyed rows of the interior id, at least 12; cached per id.
    int GetInteriorMaxLevel(int interiorId);
    PropertyMap* GetGraduateProperty(const T_PrimaryKey* key);
    int GetGraduateSingleProperty(const T_PrimaryKey* key, int propertyId);
    std::vector<std::string> GetGraduateLimitProperty(const T_PrimaryKey* key);
    // The research limit row itself (null when none).
    const LimitMap* GetGraduateLimitRow(const T_PrimaryKey* key) const {
        return key ? m_researchLimits.find(*key) : nullptr;
    }
    // The highest level among the research rows of the key's group and technology, at least 7.
    int GetGraduatePropertyMaxLevel(const T_PrimaryKey* key);
    double GetSingleValue(int itemId, int propertyId) const;
    PropertyMap* GetAllSingleValue(int itemId);
    int GetAwardValue(int level, int propertyId) const;
    PropertyMap* GetVIPDataByLevel(int vipLevel);
    int GetVIPProperty(int vipLevel, int propertyId) const;
    // The int value of the strengthening row (5220, colour, level) divided by 100.
    float GetEquitLevelAttri(int level, int colour, int propertyId);
    // The (id, value) pairs of limit 5224 of the strengthening row (5220, colour, level); the first pair of an id wins.
    std::map<int, int> GetEquitLevelUpdate(int level, int colour);
    // Appends the affected ids of every relation record that lists the id among its main ids.
    void isPropertyIDRelateOther(int id, std::vector<int>& out) const;
    // Buyable item ids of a class, ascending (see the rules in the source).
    std::vector<int> GetPropByType(PropType type, int selector, int value) const;
    std::vector<int> GetGreenEquipUnderLevel(int level) const;
    // Equipment whose required level lies strictly between 1 and the level rounded up to a multiple of 20 (100
    // at most), by quality: 6 first, 7 third, 8 fourth, 9 fifth; the second list is not touched.
    void GetAllEquipByType(int level, std::vector<int>& first, std::vector<int>& second, std::vector<int>& third,
                           std::vector<int>& fourth, std::vector<int>& fifth) const;

    // --- per-language dictionaries ---
    // Loads the 29 files of the current language (a missing file behaves as empty), then the world cities.
    void InitLocalDictionary();
    std::string GetPropertyName(int propertyId) const;
    std::string GetPropertyDescribe(int propertyId) const;
    std::string GetPropertyOther(int propertyId) const;
    engine::Dictionary* GetProLocalDescribe(int goodsId) const;
    engine::Dictionary* GetEquipLocalDescribe(int equipId) const;
    engine::Object* GetMonsterDescribe(int monsterId) const;
    engine::Object* GetCountryDescribe(int countryId) const;
    std::vector<std::string> GetAllProID() const;
    std::string GetGoodsName(int goodsId);
    std::string GetGoodsDescribe(int goodsId);
    std::string GetPeerageName(int index) const;
    std::string GetChallengeDes(int index) const;
    std::string GetChallMonPerFloor(int floor) const;
    std::string GetChallPetMonPerFloor(int floor) const;
    std::string GetPKGradeName(int grade) const;
    std::string GetRandEvent(int index) const;
    std::string GetLivenessName(int livenessId) const;
    // The dictionary's own text (or a constant empty one), valid while the store lives. Ids 40001 to 40005 are
    // looked up as id + 200.
    const char* GetPetName(int id) const;
    const char* GetPetDescribe(int petId) const;
    const char* GetPetOther(int petId) const;
    // The six fields "Width", "High", "Left", "Top", "Scale", "LightBand"; the outputs untouched when absent.
    void GetPetAnimationRect(int petId, float& width, float& high, float& left, float& top, float& scale,
                             float& lightBand) const;
    // Only on the store channels 503, 522, 523 and 524; empty otherwise.
    std::string GetAchievementRankID(const std::string& name) const;
    // "MapName" of the element at the index of the kind's array; writes its "x" and "y". Empty (outputs
    // untouched) when absent.
    std::string GetFarmSoilStatusImage(int index, int kind, int& x, int& y) const;
    // Flag 0 and 1 to 30: the picture position of soil `number`; otherwise the soil of picture position
    // `number` (1 to 30), or the number itself when it is not in the order.
    int GetFarmPicturePosition(int number, int flag) const;
    engine::Dictionary* GetMailMessgeDic() const;
    engine::Dictionary* GetChatPlistDic() const;
    engine::Dictionary* GetQuestDic() const;
    engine::Array* GetExpeditionTypeAry() const;
    engine::Dictionary* GetFarmEventDic() const;
    engine::Dictionary* GetChatTypeDic() const;
    engine::Array* GetDayTipsAry() const;
    engine::Dictionary* GetRelicEventDic() const;
    engine::Dictionary* GetRelicDescribeDic() const;
    engine::Dictionary* GetSuitNameDic() const;
    engine::Dictionary* GetRuinNameDic() const;
    engine::Dictionary* GetRuinEventDic() const;
    engine::Array* GetvipLevelsDic() const;

    // --- other domains ---
    // PK and army records: the store takes the record (a refused one, for an id present, is deleted: false).
    bool InitPKDataList(int pkId, PKDataStruct* record);
    PKDataStruct* GetPKDataByPKID(int pkId) const;
    void ClearPKData();
    bool AddArmyDataToList(int armyId, CArmyDataClass* record);
    CArmyDataClass* GetArmyDataFromID(int armyId) const;
    // In ascending army id.
    std::vector<CArmyDataClass*> GetArmyListFromType(int armyType) const;
    void DeleteArmyData();
    void configAInitData(const AInitDataStr& data) { m_allianceStart = data; }
    void getAInitData(AInitDataStr& out) const { out = m_allianceStart; }
    void configALevelData(const std::vector<ALevelDataStr>& rows) { m_allianceLevels = rows; }
    void getALevelData(std::vector<ALevelDataStr>& out) const { out = m_allianceLevels; }
    // Row level - 1 for a level from 1 to the row count; the record untouched otherwise.
    void getALevelDataOne(int level, ALevelDataStr& out) const;
    void AddRechargeToAmount(int rechargeId, float amount) { m_recharge.emplace(rechargeId, amount); }
    float GetRechargeToAmount(int rechargeId) const;
    // Takes the record.
    void InitHonorList(HonorInfo* record);
    void ClearHonorList();
    int GetHonorSize() const { return static_cast<int>(m_honors.size()); }
    HonorInfo* GetHonorInfoBy(int position) const;
    HonorInfo* GetHonorInfoByID(int honorId) const;
    void InitWorldMapPos();
    std::vector<WorldMapCityStruct*> GetWorldCity(int kind) const;
    std::vector<WorldMapCityStruct*> GetWorldAllCity() const { return m_worldCities; }
    int CheckPosWorldCity(int x, int y) const;
    void setRouletteRewardConfig(int value, const std::string& name) { m_roulette[name] = value; }
    int getRouletteKeyCost(int keyCount) const;
    int getRouletteRefreshCost() const;
    void SetRuinLevel(int ruinId, int level) { m_ruinLevels.emplace(ruinId, level); }
    int GetLevelbyRuinid(int ruinId) const;
    void SetPlayArmyCount(int ruinId, int count) { m_ruinArmies.emplace(ruinId, count); }
    int GetArmyCountbyRuinid(int ruinId) const;
    void setGoodsUse(int goodsId, int value) { m_goodsUse.emplace(goodsId, value); }
    int getGoodsUse(int goodsId) const;
    void ClearProBuyList() { m_buyList.clear(); }
    void AddProBuyList(int goodsId, const ProBuyList& entry) { m_buyList.emplace(goodsId, entry); }
    std::map<int, ProBuyList>& GetProBuyList() { return m_buyList; }
    bool GetProIsCanBuy(int goodsId) const;
    bool GetProMapIsNotNull() const { return !m_buyList.empty(); }
    void AddPeerageDataNode(const PeerageStr& record) { m_peerage.emplace(record.id, record); }
    const std::map<int, PeerageStr>& GetPeerageDataList() const { return m_peerage; }
    bool GetPeerageDataWithIndex(int peerageId, PeerageStr& out) const;
    void setLordMaxLevel(int level) { m_lordMaxLevel = level; }
    int getLordMaxLevel() const { return m_lordMaxLevel; }
    CEventQuest* GetEventQuestManager() const { return m_eventQuests; }
    CQuest* GetQuestManager() const { return m_quests; }
    CMonarchQuest* GetMonarchQuestManager() const { return m_monarchQuests; }
    LocalPetDataManage* GetLocalPetDataManage() const { return m_petData; }
    void SetGiftid(int giftId) { m_giftIds.push_back(giftId); }
    void SetGiftnum(int number) { m_giftNumber = number; }
    int getgiftnum() const { return m_giftNumber; }
    int getgiftid(int) const { return 0; }
    // The picture stamp of a player's own head picture, kept for the process ("" when none was set); the other
    // picture-icon dates are not kept: those calls do nothing.
    void SetLocalAndRemoteDate(int playerId, const char* stamp) { m_pictureStamps[playerId] = stamp ? stamp : ""; }
    std::string GetLocalAndRemoteDate(int playerId) const {
        auto found = m_pictureStamps.find(playerId);
        return found == m_pictureStamps.end() ? std::string() : found->second;
    }
    void AddPicIconWithDate(int, const char*) {}
    void InitPicIconDic() {}
    void WriteBackPicIconDicToPlist() {}
    bool IfCanUpgradeFromServerThenWriteLocal(int) { return false; }

private:
    LocalDataManage();
    ~LocalDataManage();
    LocalDataManage(const LocalDataManage&) = delete;
    LocalDataManage& operator=(const LocalDataManage&) = delete;

    static std::vector<std::string> limitList(const LimitMap* row, int propertyId);
    engine::Dictionary* dictionary(int file) const;
    engine::Array* array(int file) const;
    std::string entryText(int file, int id, const char* field) const;
    const char* petText(int id, const char* field) const;
    std::string floorText(int file, int floor) const;
    std::string localizedFormat(const char* key, int value) const;

    static LocalDataManage* mIntance;

    ConfigKeyTable<BuildKey, PropertyMap> m_buildLimits;
    ConfigKeyTable<BuildKey, PropertyMap> m_properties;
    ConfigKeyTable<BuildKey, LimitMap> m_limits;
    ConfigKeyTable<T_PrimaryKey, PropertyMap> m_research;
    ConfigKeyTable<T_PrimaryKey, LimitMap> m_researchLimits;
    std::map<int, PropertyMap> m_items;
    std::map<int, PropertyMap> m_awards;
    std::map<int, PropertyMap> m_vip;
    std::map<int, std::string> m_pictureStamps;
    std::vector<GameIDRelateStruct*> m_relations;
    std::map<int, int> m_interiorMaxLevel;

    std::vector<engine::Object*> m_files; // the 29 dictionaries and arrays, one reference each

    std::map<int, PKDataStruct*> m_pk;
    std::map<int, CArmyDataClass*> m_armies;
    AInitDataStr m_allianceStart;
    std::vector<ALevelDataStr> m_allianceLevels;
    std::map<int, float> m_recharge;
    std::vector<HonorInfo*> m_honors;
    std::vector<WorldMapCityStruct*> m_worldCities;
    std::map<std::string, int> m_roulette;
    std::map<int, int> m_ruinLevels;
    std::map<int, int> m_ruinArmies;
    std::map<int, int> m_goodsUse;
    std::map<int, ProBuyList> m_buyList;
    std::map<int, PeerageStr> m_peerage;
    int m_lordMaxLevel = 0;
    std::vector<int> m_giftIds;
    int m_giftNumber = 0;

    CEventQuest* m_eventQuests = nullptr;
    CQuest* m_quests = nullptr;
    CMonarchQuest* m_monarchQuests = nullptr;
    LocalPetDataManage* m_petData = nullptr;
};
