// An arena of a registration office. While open it draws pairs of complete teams from the office's complete list
// into dark rooms; a room whose two teams are both prepared moves to the ready list and is played by the fight
// logic. The arena owns the teams of its rooms until it hands them to the logic; then their members leave the
// office's member index, since the logic deletes them when it takes its next pair.
#pragma once

#include <list>
#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/DarkRoom.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CArenaLogic;
class CRegistrationOffice;

class CArena {
public:
    using TeamList = std::map<_MemberID, CTeam*>;

    CArena() = default;
    explicit CArena(_TeamFightCate cate) : m_cate(cate) {}
    virtual ~CArena();
    CArena& operator=(const CArena&) = delete;

    virtual CArena* Clone(CArena* arena) = 0;
    virtual void Init(CRegistrationOffice* office) = 0;
    // Prepares the rooms, then plays the ready ones.
    virtual void Update();
    // One new room from two teams of the complete list; nothing while it holds fewer than two.
    virtual void BeginFight(TeamList& completeList);
    // Draws the attacking and then the defending team out of the list into the room.
    virtual bool JudgeEnemy(TeamList& completeList, _DarkRoom& room);

    _TeamFightCate GetCate() const { return m_cate; }
    _BuildingState GetState() const { return m_state; }
    void SetState(_BuildingState state) { m_state = state; }
    // Both teams to 33306; the room joins the room list.
    void AddDarkRoom(const _DarkRoom& room);
    void DarkRoomReady(const _DarkRoom& room) { m_readyRooms.push_back(room); }
    const std::list<_DarkRoom>& GetDarkRooms() const { return m_rooms; }
    const std::list<_DarkRoom>& GetReadyRooms() const { return m_readyRooms; }
    // The arena owns the logic.
    void SetArenaLogic(CArenaLogic* logic);
    CArenaLogic* GetArenaLogic() const { return m_logic; }
    void SetOfficePoint(CRegistrationOffice* office) { m_office = office; }
    CRegistrationOffice* GetOfficePoint() const { return m_office; }

    // Rooms of both teams in 33306 ask for their data; rooms of both in 33308 move to the ready list.
    void PrepareDarkRoom();
    // Each ready room is played by the logic and leaves the list.
    void FightDarkRoom();
    // Asks for a room's data; nothing asks anyone yet.
    void RequestRoomData(const _DarkRoom& room);

protected:
    // Copies the category, state and office; no rooms and no logic.
    CArena(const CArena& other);

private:
    _TeamFightCate m_cate = TeamFightCate_None;
    _BuildingState m_state = BuildingState_Closed;
    std::list<_DarkRoom> m_rooms;
    std::list<_DarkRoom> m_readyRooms;
    CArenaLogic* m_logic = nullptr;
    CRegistrationOffice* m_office = nullptr;
};
