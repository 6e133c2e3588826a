/*
 * Answers whether a player is VIP, at what level, for how long and whether a gift pack can be
 * claimed, from records kept by player id. RefreshVIP empties both maps before asking for new
 * data, so until records are added again the queries answer false or 0. Levels and packs come from
 * CVIPLocalDataManage, looked up by the player's points at each call. A claim goes out through
 * VIPNetModule, and a pack counts as received only once its record has been added here.
 */
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"

void CVIPManager::ClearData() {
    m_players.DelAll();
    for (m_received.ToFirst(); !m_received.isEndItr(); m_received.Next()) {
        GiftList* list = m_received.CurItem();
        // The lists hold plain pointers, so the records go first, then the list itself; the map is
        // emptied last because the walk still needs its entries.
        for (CVIPGiftRev* record : *list)
            delete record;
        delete list;
    }
    m_received.ClearAll();
}

void CVIPManager::RefreshVIP() {
    ClearData();
    VIPNetModule::GetsharedInstance()->GetVIPInfo();
}

bool CVIPManager::AddVIPPlayer(CVIPPlayer* record) {
    if (!record) return false;
    // A known player is updated in place, so the stored record keeps its address. The argument
    // must be a separate object, never the stored record itself, because it is deleted after the
    // copy.
    if (CVIPPlayer* known = m_players.GetFromMap(record->playerId)) {
        *known = *record;
        delete record;
    } else {
        m_players.AddToMap(record->playerId, record);
    }
    return true;
}

bool CVIPManager::AddVIPGiftList(CVIPGiftRev* record) {
    if (!record) return false;
    GiftList* list = m_received.GetFromMap(record->playerId);
    if (!list) {
        list = new GiftList();
        m_received.AddToMap(record->playerId, list);
    }
    // Duplicates are not filtered; IsGetVIPGift stops at the first match, so a repeated record
    // does not change its answer.
    list->push_back(record);
    return true;
}

bool CVIPManager::IsVIP(unsigned int playerId) const {
    const CVIPPlayer* player = m_players.GetFromMap(playerId);
    return player && player->isVip == 1;
}

int CVIPManager::GetVIPLevel(unsigned int playerId) const {
    const CVIPPlayer* player = m_players.GetFromMap(playerId);
    return player ? CVIPLocalDataManage::GetIntance()->GetVIPLevel(player->vipPoints) : 0;
}

int CVIPManager::VIPPoint(unsigned int playerId) const {
    const CVIPPlayer* player = m_players.GetFromMap(playerId);
    return player ? player->vipPoints : 0;
}

long CVIPManager::VIPRestTime(unsigned int playerId) const {
    if (!IsVIP(playerId)) return 0;
    // IsVIP has already shown that the record exists, so the pointer is not null here.
    const CVIPPlayer* player = m_players.GetFromMap(playerId);
    CCDate end;
    const long endTime = end.str_to_datetime(player->endTime);
    return endTime - GeneralDataManage::GetIntance()->GetRemoteSystemTime()->time();
}

bool CVIPManager::IsCanGetVIPGift(unsigned int playerId) const {
    if (!IsVIP(playerId)) return false;
    const CVIPGift* pack = CVIPLocalDataManage::GetIntance()->GetVIPGiftNow(VIPPoint(playerId));
    return pack && !IsGetVIPGift(pack->ID, playerId);
}

bool CVIPManager::GetVIPGift(unsigned int playerId) const {
    if (!IsCanGetVIPGift(playerId)) return false;
    // The successful check guarantees a current pack for the same points, so its ID can be read
    // without a null test. The true result tells only that the claim was sent, not that it was
    // granted.
    const CVIPGift* pack = CVIPLocalDataManage::GetIntance()->GetVIPGiftNow(VIPPoint(playerId));
    VIPNetModule::GetsharedInstance()->GetVIPGift(pack->ID);
    return true;
}

bool CVIPManager::IsGetVIPGift(int giftId, unsigned int playerId) const {
    const CVIPGift* pack = CVIPLocalDataManage::GetIntance()->GetVIPGiftNow(VIPPoint(playerId));
    // A pack other than the current one gives false even if its record is in the list: with pack 3
    // current, asking about a received pack 2 answers false.
    if (!pack || pack->ID != giftId) return false;
    const GiftList* list = m_received.GetFromMap(playerId);
    if (!list) return false;
    for (const CVIPGiftRev* record : *list)
        if (record->giftId == giftId && record->playerId == playerId) return true;
    return false;
}
