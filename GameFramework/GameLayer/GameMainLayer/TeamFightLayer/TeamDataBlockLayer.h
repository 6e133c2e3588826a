// One open team in the lobby's team list (420 × 35): the team's name, "current/maximum 人" and "战力: power" on
// one line, and its join button. Joining makes the same checks as the lobby's create button (no fight left today:
// the alert of 88006; already in a team: a log line) and otherwise stores the after-action 1, this team as the
// one to apply to and its category, and opens the deployment popup; the apply request goes out once the troops
// are deployed. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class TeamDataBlockLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TeamDataBlockLayer)
    bool init() override;

    void initView(const std::string& name, const engine::Point& point, int memberCount, int maxMemberCount,
                  const _MemberID& teamID, _TeamFightCate cate, int fightPower);
    void SetShowData(const std::string& name, int memberCount, int maxMemberCount, const _MemberID& teamID,
                     _TeamFightCate cate, int fightPower);
    void pdButtonPressed(engine::Object* sender);

    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_count; }
    CCLabelTTFAutoResize* getPowerLabel() const { return m_power; }
    CCMenuItemButton* getJoinButton() const { return m_join; }
    const _MemberID& getTeamID() const { return m_teamID; }
    _TeamFightCate getCate() const { return m_cate; }

private:
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_count = nullptr;
    CCLabelTTFAutoResize* m_power = nullptr;
    CCMenuItemButton* m_join = nullptr;
    _MemberID m_teamID;
    _TeamFightCate m_cate = TeamFightCate_33;
};
