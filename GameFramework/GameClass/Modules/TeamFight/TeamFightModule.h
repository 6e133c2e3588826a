// The net module of the team protocol, command group 20481: it owns the player's team model (CTeamModuleData),
// the team control (CCreateTeamControl) and the office manager of the dormant matchmaking model, and hands every
// received command of the group to the control. One instance, made on first use. The team-fight window
// registers it when it opens. Rendering thread only.
#pragma once

#include "Engine/Object.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"

class CCreateTeamControl;
class COfficeManager;
class CTeamCreateModule;
class CTeamModuleData;

class TeamFightModule : public engine::Object, public virtual CmdHandleDelegate {
public:
    static TeamFightModule* GetsharedInstance();
    static void DestroyInstance();
    // The instance when one was made, else null (makes none).
    static TeamFightModule* GetsharedInstanceIfMade();

    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;
    // Group 20481 goes to the team control; everything else is ignored.
    void cmdHandle(CommandMessage* message) override;

    CCreateTeamControl* GetCreateTeamControl() const { return m_control; }
    CTeamModuleData* GetTeamModuleData() const { return m_model; }

private:
    TeamFightModule() = default;
    ~TeamFightModule() override;
    void init();

    COfficeManager* m_offices = nullptr;
    CTeamModuleData* m_model = nullptr;
    CCreateTeamControl* m_control = nullptr;
    CTeamCreateModule* m_factory = nullptr;
};
