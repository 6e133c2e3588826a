/*
 * Moves pairs of teams from a complete list through waiting rooms to ready rooms and on to the
 * fight logic. BeginFight fills the waiting list; Update first promotes prepared rooms and then
 * plays the ready ones, so one call can take a room through both steps. The rooms hold plain team
 * pointers, so a room has to leave its list before the logic takes over its teams.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CArena.h"

#include <iterator>

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic.h"
#include "GameFramework/GameClass/Modules/TeamFight/CRegistrationOffice.h"

namespace {

void deleteRoomTeams(std::list<_DarkRoom>& rooms) {
    for (_DarkRoom& room : rooms) {
        delete room.atkTeam;
        // One team may stand on both sides; it is then deleted once.
        if (room.defTeam != room.atkTeam) delete room.defTeam;
    }
    rooms.clear();
}

} // namespace

CArena::CArena(const CArena& other) : m_cate(other.m_cate), m_state(other.m_state), m_office(other.m_office) {}

CArena::~CArena() {
    delete m_logic;
    deleteRoomTeams(m_rooms);
    deleteRoomTeams(m_readyRooms);
}

void CArena::SetArenaLogic(CArenaLogic* logic) {
    // Setting the present logic again must not delete it.
    if (logic == m_logic) return;
    delete m_logic;
    m_logic = logic;
}

void CArena::Update() {
    PrepareDarkRoom();
    FightDarkRoom();
}

void CArena::BeginFight(TeamList& completeList) {
    if (completeList.size() < 2) return;
    _DarkRoom room;
    if (JudgeEnemy(completeList, room)) AddDarkRoom(room);
}

bool CArena::JudgeEnemy(TeamList& completeList, _DarkRoom& room) {
    if (completeList.size() < 2) return false;
    CTeam* drawn[2] = {nullptr, nullptr};
    for (CTeam*& team : drawn) {
        // The size is read again for each draw, since the first one shrinks the list: of three
        // teams, the first index may be 0 to 2, the second 0 or 1.
        const int k = GetRandNum(0, static_cast<int>(completeList.size()));
        if (k < 0 || k >= static_cast<int>(completeList.size())) return false;
        auto at = std::next(completeList.begin(), k);
        // The pointer is taken before the entry goes, as removal invalidates the iterator.
        team = at->second;
        // Compared by address: the office's own list is changed through the office, another list
        // directly.
        if (m_office && &m_office->GetCompleteList() == &completeList)
            m_office->RmTeamCompletedList(team);
        else
            completeList.erase(at);
    }
    room.atkTeam = drawn[0];
    room.defTeam = drawn[1];
    return true;
}

void CArena::AddDarkRoom(const _DarkRoom& room) {
    if (room.atkTeam) room.atkTeam->SetState(TeamState_InDarkRoom);
    if (room.defTeam) room.defTeam->SetState(TeamState_InDarkRoom);
    m_rooms.push_back(room);
}

void CArena::PrepareDarkRoom() {
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        const int prepared = it->isPrepared();
        if (prepared == TeamState_Prepared) {
            // The ready list gets its copy before the erase destroys this entry.
            DarkRoomReady(*it);
            it = m_rooms.erase(it);
            continue;
        }
        if (prepared == TeamState_InDarkRoom) RequestRoomData(*it);
        ++it;
    }
}

void CArena::FightDarkRoom() {
    // Without a logic the ready rooms stay queued for a later call.
    if (!m_logic) return;
    while (!m_readyRooms.empty()) {
        // Copied and popped before the battle, so the destructor cannot delete teams that the
        // logic owns by then.
        _DarkRoom room = m_readyRooms.front();
        m_readyRooms.pop_front();
        if (m_office) {
            m_office->ForgetTeamMembers(room.atkTeam);
            m_office->ForgetTeamMembers(room.defTeam);
        }
        m_logic->BeginBattle(room.atkTeam, room.defTeam);
    }
}

void CArena::RequestRoomData(const _DarkRoom& /*room*/) {}
