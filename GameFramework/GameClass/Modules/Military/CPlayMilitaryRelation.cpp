/*
 * Keeps the player's bookmarks and enemies, and the wars as maps of timers keyed by player id. A
 * declared war starts as a timer in the begin map. Once Update finds that timer over, the id moves
 * to the battle map with a fresh war timer, and it leaves that map when the second timer is over
 * too. The maps hold owned raw pointers, so an entry may only go together with a delete of its
 * timer.
 */
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"

#include <algorithm>
#include <climits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"

namespace {

// The three overloads let appendUncached walk plain id lists, the timer maps and the enemy map
// with the same loop.
int idOf(int id) {
    return id;
}
int idOf(const std::pair<const int, CBattleTimeClass*>& entry) {
    return entry.first;
}
int idOf(const std::pair<const int, int>& entry) {
    return entry.first;
}

} // namespace

CPlayMilitaryRelation::~CPlayMilitaryRelation() {
    m_collection.clear();
    m_enemies.clear();
    ClearAllData();
}

int CPlayMilitaryRelation::idAt(const std::vector<int>& ids, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return 0;
    return ids[static_cast<std::size_t>(index)];
}

void CPlayMilitaryRelation::removeFirst(std::vector<int>& ids, int playerId) {
    auto found = std::find(ids.begin(), ids.end(), playerId);
    if (found != ids.end()) ids.erase(found);
}

// Takes ownership of the timer in every case: when the player already has one, the held timer
// stays and the new one is deleted.
void CPlayMilitaryRelation::store(Timers& timers, int playerId, CBattleTimeClass* timer) {
    if (!timer) return;
    if (!timers.emplace(playerId, timer).second) delete timer;
}

// Steps through the map from its start, so an index is valid only until the next insert or erase.
// Out of range gives null and leaves playerId untouched.
CBattleTimeClass* CPlayMilitaryRelation::timerAt(const Timers& timers, int index, int& playerId) {
    if (index < 0 || static_cast<std::size_t>(index) >= timers.size()) return nullptr;
    auto it = std::next(timers.begin(), index);
    playerId = it->first;
    return it->second;
}

void CPlayMilitaryRelation::erase(Timers& timers, int playerId) {
    auto found = timers.find(playerId);
    if (found == timers.end()) return;
    delete found->second;
    timers.erase(found);
}

void CPlayMilitaryRelation::clear(Timers& timers) {
    for (auto& entry : timers)
        delete entry.second;
    timers.clear();
}

// Without a profile cache every id counts as missing. Nothing is removed or sorted, so the ids
// come out in the container's order.
template <class Ids> void CPlayMilitaryRelation::appendUncached(const Ids& ids, std::vector<int>& out) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    for (const auto& entry : ids) {
        const int id = idOf(entry);
        if (!profiles || !profiles->GetPlayInfo(id)) out.push_back(id);
    }
}

bool CPlayMilitaryRelation::checkPlayInCollection(int playerId) const {
    return std::find(m_collection.begin(), m_collection.end(), playerId) != m_collection.end();
}

std::vector<int> CPlayMilitaryRelation::GetUninitPlayerInfoCollectPlayer() const {
    std::vector<int> out;
    appendUncached(m_collection, out);
    return out;
}

void CPlayMilitaryRelation::AddEnemyPlayer(int playerId, int number) {
    auto inserted = m_enemies.emplace(playerId, number);
    if (inserted.second) return;
    // The server's numbers are added up; the sum is held within the int range.
    const long long sum = static_cast<long long>(inserted.first->second) + number;
    // A first number of 5 followed by 3 gives 8. INT_MAX followed by 1 stays INT_MAX, because the
    // sum is formed in long long before it is narrowed.
    inserted.first->second = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

bool CPlayMilitaryRelation::GetEnemyPlayID(int index, int& playerId, int& number) const {
    playerId = 0;
    number = 0;
    if (index < 0 || static_cast<std::size_t>(index) >= m_enemies.size()) return false;
    auto it = std::next(m_enemies.begin(), index);
    playerId = it->first;
    number = it->second;
    return true;
}

bool CPlayMilitaryRelation::GetEnemyInfoFromPlayID(int playerId, int& number) const {
    auto found = m_enemies.find(playerId);
    number = found == m_enemies.end() ? 0 : found->second;
    return found != m_enemies.end();
}

std::vector<int> CPlayMilitaryRelation::GetUninitPlayerInfoEnemyPlayer() const {
    std::vector<int> out;
    appendUncached(m_enemies, out);
    return out;
}

bool CPlayMilitaryRelation::AddBeginBattle(int playerId) {
    // Checked before the timer is created, since emplace on a held key would insert nothing and
    // leave the new timer without an owner.
    if (CheckPlayInBeginBattle(playerId)) return false;
    m_beginBattles.emplace(playerId,
                           new CBattleTimeClass(CCDate(GameSecondsNow()), CBattleTimeClass::kDeclarationSeconds));
    return true;
}

void CPlayMilitaryRelation::AddBattle(int playerId) {
    // A war already running keeps its timer; a second call does not start the time again.
    if (CheckPlayInBattle(playerId)) return;
    m_battles.emplace(playerId, new CBattleTimeClass(CCDate(GameSecondsNow()), CBattleTimeClass::kWarSeconds));
}

CBattleTimeClass* CPlayMilitaryRelation::GetBattleTimeClassFromPlayID(int playerId) const {
    auto found = m_battles.find(playerId);
    return found == m_battles.end() ? nullptr : found->second;
}

bool CPlayMilitaryRelation::CheckPassivityBattle(int playerId) const {
    return std::find(m_passivity.begin(), m_passivity.end(), playerId) != m_passivity.end();
}

// The three sources are appended one after another, so a player found in two of them is listed
// twice.
std::vector<int> CPlayMilitaryRelation::GetBattleNotInitPlayerInfoList() const {
    std::vector<int> out;
    appendUncached(m_beginBattles, out);
    appendUncached(m_battles, out);
    appendUncached(m_passivity, out);
    return out;
}

void CPlayMilitaryRelation::ClearAllData() {
    clear(m_beginBattles);
    clear(m_battles);
}

// The declarations go first, so a war that begins in this call already gets its first update from
// UpdateBattle.
void CPlayMilitaryRelation::Update() {
    UpdateBeginBattle();
    UpdateBattle();
}

void CPlayMilitaryRelation::UpdateBeginBattle() {
    for (auto& entry : m_beginBattles)
        entry.second->update();
    // State 1 marks a timer that is over. erase gives the next entry, so the iterator moves on by
    // itself only for entries that stay.
    for (auto it = m_beginBattles.begin(); it != m_beginBattles.end();) {
        if (it->second->GetState() != 1) {
            ++it;
            continue;
        }
        // Adds to the other map, which leaves this iteration valid, and must come before the erase
        // because it still needs the key.
        AddBattle(it->first);
        delete it->second;
        it = m_beginBattles.erase(it);
    }
}

void CPlayMilitaryRelation::UpdateBattle() {
    for (auto& entry : m_battles)
        entry.second->update();
    for (auto it = m_battles.begin(); it != m_battles.end();) {
        if (it->second->GetState() != 1) {
            ++it;
            continue;
        }
        delete it->second;
        it = m_battles.erase(it);
    }
}
