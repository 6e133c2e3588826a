// The lobby of the team-fight window (480 × 320, centred on its point): the list of open teams to join (one
// TeamDataBlockLayer each) or the members of the player's team (one MemberDataBlockLayer each, at most three,
// one per place in a team), the player's state, today's fight count against the maximum, and the count-down to
// the fight once the team is complete. Its buttons refresh the list (20481/22), create a team (through the
// deployment popup), leave the team (20481/11) and, for the captain during the count-down, start the fight
// (20481/30). Every request uses the fight category 50001.
//
// The team control drives it as its TeamStateLayerDelegate; the profile queue of type 1 tells it when the member
// profiles it asked for (4114/20, one batch) are cached. Blocks are made on demand and kept for reuse; the
// engine children own them. Leaving, the lobby gives up the profile queue's and the team control's delegate
// slots it still holds, so neither calls it after it is gone. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamStateLayerDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class MemberDataBlockLayer;
class TeamDataBlockLayer;
namespace engine {
class ScrollView;
}

class TeamStateLayer : public engine::Layer, public virtual TeamStateLayerDelegate, public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kMemberSlots = 3;
    static constexpr int kFirstMemberTag = 20000;
    static constexpr float kTeamRow = 30;
    static constexpr float kMemberRow = 44;

    ENGINE_CREATE_FUNC(TeamStateLayer)
    ~TeamStateLayer() override;
    bool init() override;
    void initView();

    // --- what the team control tells ---
    void ShowTeamListView(const std::list<_TeamData>& teams) override;
    void ShowTeamMemberView(const std::vector<_MemberData>& members) override;
    void ShowTime(_TeamState state, int seconds) override;
    void SetState(_MemberState state) override;
    void SetFightCount(int fought, int maximum) override;
    void showTeamFightBegin(unsigned long seconds) override;

    // --- the profile queue ---
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;

    // --- buttons and the count-down ---
    void btnActionRefreshTeam(engine::Object* sender);
    void btnActionCreateTeam(engine::Object* sender);
    void btnActionLeaveTeam(engine::Object* sender);
    void btnActionStart(engine::Object* sender);
    void updateTime(float dt);

    void SetTeamID(const _MemberID& id) { m_teamID = id; }
    void initScroll() {}
    void initScrollData() {}
    void initScrollView() {}

    // The checks of the create and join buttons: no fight left today shows the alert of 88006, a current team
    // logs; otherwise the after-action, the team to apply to (join only) and the category are stored and the
    // deployment popup opens (tag 65, z 2 or above the window of opener). True when it opened.
    static bool openDeployment(const engine::Node* opener, AfterAction action, const _MemberID& team,
                               _TeamFightCate cate);

    engine::ScrollView* getTeamList() const { return m_teamList; }
    engine::ScrollView* getMemberList() const { return m_memberList; }
    CCMenuItemButton* getRefreshButton() const { return m_refresh; }
    CCMenuItemButton* getCreateButton() const { return m_create; }
    CCMenuItemButton* getLeaveButton() const { return m_leave; }
    CCMenuItemButton* getStartButton() const { return m_start; }
    CCLabelTTFAutoResize* getStateLabel() const { return m_stateLabel; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }
    CCLabelTTFAutoResize* getCountDownLabel() const { return m_countDown; }
    int getSecondsLeft() const { return m_seconds; }
    bool isTimerRunning() const { return m_timerRunning; }
    const std::vector<TeamDataBlockLayer*>& getTeamBlocks() const { return m_teamBlocks; }
    const std::vector<MemberDataBlockLayer*>& getMemberBlocks() const { return m_memberBlocks; }
    bool isProfileRequestOutstanding() const { return m_waitingProfiles; }
    const std::vector<int>& getWaitingIds() const { return m_waitingIds; }

private:
    void stopTimer();
    void showCountDown(const char* separator);
    void leaveSlots();

    engine::ScrollView* m_teamList = nullptr;
    engine::ScrollView* m_memberList = nullptr;
    CCMenuItemButton* m_refresh = nullptr;
    CCMenuItemButton* m_create = nullptr;
    CCMenuItemButton* m_leave = nullptr;
    CCMenuItemButton* m_start = nullptr;
    CCLabelTTFAutoResize* m_stateLabel = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    CCLabelTTFAutoResize* m_notice = nullptr;
    CCLabelTTFAutoResize* m_countDown = nullptr;
    int m_seconds = 0;
    bool m_timerRunning = false;
    _MemberID m_teamID;
    std::vector<TeamDataBlockLayer*> m_teamBlocks;
    std::vector<MemberDataBlockLayer*> m_memberBlocks;
    bool m_waitingProfiles = false;
    std::vector<int> m_waitingTags;
    std::vector<int> m_waitingIds;
    MemberDataBlockLayer* m_slots[kMemberSlots] = {};
};
