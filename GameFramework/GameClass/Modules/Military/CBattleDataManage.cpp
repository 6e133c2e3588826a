/*
 * Owns the player's marches in three lists and finds them by other id, by other id plus begin
 * text, or by index. Records enter through the Add methods, which take ownership, and are deleted
 * here when a lookup removes them, when Update finds their stay over, or when a list is cleared.
 * Stage timing is left to BattleInfo; this class acts on the state it reports. Searches run from
 * the front, so among duplicates the oldest entry wins.
 */
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"

#include <algorithm>

#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"

CBattleDataManage::~CBattleDataManage() {
    DeleteAllInfo();
}

BattleInfo* CBattleDataManage::at(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

void CBattleDataManage::clear(List& list) {
    for (BattleInfo* march : list)
        delete march;
    list.clear();
}

std::vector<int> CBattleDataManage::ids(const List& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const BattleInfo* march : list)
        out.push_back(march->GetAttackPlayID());
    return out;
}

// CheckBattle compares the id before it parses the text, so the text is read just for marches with
// that id. An unreadable text finds nothing.
BattleInfo* CBattleDataManage::named(const List& list, int otherId, const char* beginText) {
    for (BattleInfo* march : list)
        if (march->CheckBattle(otherId, beginText)) return march;
    return nullptr;
}

void CBattleDataManage::Update() {
    for (auto it = m_own.begin(); it != m_own.end();) {
        BattleInfo* march = *it;
        march->Update();
        // Home marches of the other attack types stay listed until DeleteBattle or a clear removes
        // them.
        if (march->GetBattleState() == BattleStateHome && march->GetAttackType() == AttackSupport) {
            delete march;
            // erase returns the following element, so the loop must not advance as well, or a
            // march would miss its update.
            it = m_own.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_allies.begin(); it != m_allies.end();) {
        BattleInfo* army = *it;
        army->Update();
        // Tested after the update, so the pass that ends a garrison also deletes the army.
        if (army->GetBattleState() == BattleStateReturning) {
            delete army;
            it = m_allies.erase(it);
        } else {
            ++it;
        }
    }
}

void CBattleDataManage::AddNewBattleFromDB(BattleInfo* march) {
    // Null is kept out because the loops over the list dereference its entries unchecked.
    if (march) m_own.push_back(march);
}

void CBattleDataManage::RecallCaipaigner(int otherId, const char* beginText) {
    if (BattleInfo* march = named(m_own, otherId, beginText)) {
        // The begin date is untouched, so the recalled march is still found under the same text.
        march->SetBattleState(BattleStateReturning);
        march->SetRecallLeftTime();
    }
}

void CBattleDataManage::SetBattleBack(int otherId, const char* beginText) {
    if (BattleInfo* march = named(m_own, otherId, beginText)) {
        // Begin 10:00:00 with left time 600 returns from 10:10:00, and that is the text it answers
        // to afterwards. The left time stays, so the way back takes another 600 s.
        const CCDate arrival(static_cast<long>(march->GetDateBeginTime().time() + march->GetLeftTime()));
        march->SetBeginTime(BattleStateReturning, arrival);
    }
}

void CBattleDataManage::DeleteBattle(int otherId, const char* beginText) {
    for (auto it = m_own.begin(); it != m_own.end(); ++it) {
        BattleInfo* march = *it;
        // A support march is matched by id alone, whatever the text, since its begin date moves
        // when Update starts its garrison and its return.
        const bool support = march->GetAttackType() == AttackSupport && march->GetAttackPlayID() == otherId;
        if (!support && !march->CheckBattle(otherId, beginText)) continue;
        delete march;
        m_own.erase(it);
        // Leaving at once is required: the erase has invalidated the iterator.
        return;
    }
}

BattleInfo* CBattleDataManage::GetAllySupportBattle(int allyId) const {
    for (BattleInfo* march : m_own)
        if (march->GetAttackType() == AttackSupport && march->GetAttackPlayID() == allyId) return march;
    return nullptr;
}

void CBattleDataManage::AddNewPassiveBattleFromDB(BattleInfo* march) {
    if (march) m_passive.push_back(march);
}

void CBattleDataManage::DeletePassiveBattle(int otherId, const char* beginText) {
    auto found = std::find_if(m_passive.begin(), m_passive.end(),
                              [&](const BattleInfo* march) { return march->CheckBattle(otherId, beginText); });
    if (found == m_passive.end()) return;
    delete *found;
    m_passive.erase(found);
}

void CBattleDataManage::AddAllyDispatchFromDB(BattleInfo* army) {
    if (army) m_allies.push_back(army);
}

BattleInfo* CBattleDataManage::GetAllyBattleInfoByPlayer(int allyId) const {
    for (BattleInfo* army : m_allies)
        if (army->GetAttackPlayID() == allyId) return army;
    return nullptr;
}

bool CBattleDataManage::RemoveAllyDispatch(int allyId) {
    for (auto it = m_allies.begin(); it != m_allies.end(); ++it) {
        if ((*it)->GetAttackPlayID() != allyId) continue;
        delete *it;
        m_allies.erase(it);
        return true;
    }
    return false;
}

void CBattleDataManage::SetAllyGarrison(int allyId, const char* beginText, int state) {
    BattleInfo* army = GetAllyBattleInfoByPlayer(allyId);
    CCDate begin(0);
    // Without a readable date the army keeps its state too, so a bad text cannot restart a
    // garrison.
    if (!army || !ReadBeginDate(beginText, begin)) return;
    army->SetBeginTime(state, begin);
}

void CBattleDataManage::SetAllyGarrisonArmyCount(int allyId, const int* counts) {
    if (BattleInfo* army = GetAllyBattleInfoByPlayer(allyId)) army->SetArmyCount(counts);
}

void CBattleDataManage::DeleteAllInfo() {
    clear(m_own);
    clear(m_passive);
    clear(m_allies);
}
