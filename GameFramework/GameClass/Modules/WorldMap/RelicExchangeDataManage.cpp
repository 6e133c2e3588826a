/*
 * Keeps the suits and their relic counts, and looks up the names and descriptions shown with them.
 * Exchanges work on the counts alone: GetExchangeCount tells how many full sets are owned, and
 * UseRelic takes one set away. Text lookups go to the configuration store and return copies, so a
 * result stays valid when the dictionaries are rebuilt.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"

#include <algorithm>
#include <climits>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

RelicExchangeDataManage* RelicExchangeDataManage::s_instance = nullptr;

RelicExchangeDataManage* RelicExchangeDataManage::GetSharedInstance() {
    if (!s_instance) {
        s_instance = new RelicExchangeDataManage();
        LocalDataManage* local = LocalDataManage::GetIntance();
        s_instance->m_describeDic = local->GetRelicDescribeDic();
        s_instance->m_suitNameDic = local->GetSuitNameDic();
    }
    return s_instance;
}

void RelicExchangeDataManage::DestroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// Returns a copy, so editing the result doesn't change the stored suit. Using find instead of
// operator[] keeps a query from adding an empty suit to the map.
std::vector<Single> RelicExchangeDataManage::GetRelicVec(int suitID) const {
    const auto suit = suitMap.find(suitID);
    return suit == suitMap.end() ? std::vector<Single>() : suit->second.relics;
}

std::vector<int> RelicExchangeDataManage::GetSuitUnitVec(int suitID) const {
    const auto suit = suitMap.find(suitID);
    return suit == suitMap.end() ? std::vector<int>() : suit->second.units;
}

// Counts 3, 1, 2 become 2, 0, 1, and the exchange count falls from 1 to 0. Nothing here checks
// that a full set is owned; that is for the caller to ask beforehand.
void RelicExchangeDataManage::UseRelic(int suitID) {
    const auto suit = suitMap.find(suitID);
    if (suit == suitMap.end()) return;
    // The lowest int stays as it is, since subtracting from it would overflow.
    for (Single& relic : suit->second.relics)
        relic.count = relic.count > INT_MIN ? relic.count - 1 : relic.count;
}

int RelicExchangeDataManage::GetExchangeCount(int suitID) const {
    const auto suit = suitMap.find(suitID);
    // The empty check must precede front(), which is undefined on an empty vector.
    if (suit == suitMap.end() || suit->second.relics.empty()) return 0;
    // Starts from a real count: starting from 0 would hide every positive minimum.
    int least = suit->second.relics.front().count;
    for (const Single& relic : suit->second.relics)
        least = std::min(least, relic.count);
    return least;
}

// Two steps, relic id to entry and then field to text; a miss at either one ends in an empty
// string.
std::string RelicExchangeDataManage::relicText(int relicID, const char* field) {
    m_describeDic = LocalDataManage::GetIntance()->GetRelicDescribeDic();
    engine::Dictionary* entry =
        m_describeDic ? m_describeDic->get<engine::Dictionary>(std::to_string(relicID)) : nullptr;
    const engine::String* text = entry ? entry->get<engine::String>(field) : nullptr;
    return text ? text->str() : std::string();
}

std::string RelicExchangeDataManage::GetRelicName(int relicID) {
    return relicText(relicID, "Name");
}

std::string RelicExchangeDataManage::GetRelicDescribe(int relicID) {
    return relicText(relicID, "Describe");
}

std::string RelicExchangeDataManage::GetSuitName(int suitID) {
    m_suitNameDic = LocalDataManage::GetIntance()->GetSuitNameDic();
    const engine::String* name = m_suitNameDic ? m_suitNameDic->get<engine::String>(std::to_string(suitID)) : nullptr;
    return name ? name->str() : std::string();
}
