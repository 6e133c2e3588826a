// The saints' suits the server sent (suit id to SuitInfo, ascending by id; a later list replaces suits by id and
// keeps the others), their exchange counts, and the texts of relics and suits: "RelicDescribe.plist" (decimal relic
// id to a dictionary of "Name" and "Describe") and "SuitName.plist" (decimal suit id to the name). Every lookup
// takes its dictionary afresh from the configuration store, which is rebuilt at each login while this singleton
// lives on. A relic or suit without an entry, or an entry without the text, gives "". A suit id the map does not
// hold reads as a suit without relics or units; its exchange count, like that of a suit without relics, is 0.
// Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/WorldMap/SuitInfo.h"

namespace engine {
class Dictionary;
}

class RelicExchangeDataManage {
public:
    // Created on first use and kept for the process.
    static RelicExchangeDataManage* GetSharedInstance();
    static void DestroyInstance();

    void AddSuitInfo(int suitID, const SuitInfo& suit) { suitMap[suitID] = suit; }
    const std::map<int, SuitInfo>& GetSuitMap() const { return suitMap; }
    bool HasSuit(int suitID) const { return suitMap.count(suitID) != 0; }
    std::vector<Single> GetRelicVec(int suitID) const;
    std::vector<int> GetSuitUnitVec(int suitID) const;
    // One fewer of every relic of the suit (counts may go below 0); nothing for a suit the map lacks.
    void UseRelic(int suitID);
    // The smallest owned count over the suit's relics.
    int GetExchangeCount(int suitID) const;

    std::string GetRelicName(int relicID);
    std::string GetRelicDescribe(int relicID);
    std::string GetSuitName(int suitID);

private:
    RelicExchangeDataManage() = default;
    std::string relicText(int relicID, const char* field);

    static RelicExchangeDataManage* s_instance;
    std::map<int, SuitInfo> suitMap;
    engine::Dictionary* m_describeDic = nullptr; // owned by the configuration store
    engine::Dictionary* m_suitNameDic = nullptr; // owned by the configuration store
};
