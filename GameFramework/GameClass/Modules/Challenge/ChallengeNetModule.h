// The net module of the two challenge instances: command group 4122 (the dungeon tower) and 4133 (the sky city),
// which share one body layout per action. At its least here: the enter request and the end of its answer's busy
// indicator; the instances' data, the other requests and the challenge screens come with the challenge feature.
//
// No scene registers the module: each caller registers it (IntoDealNetCommand) just before it sends; registering
// twice has no effect. Requests carry the own player id as target. Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class ChallengeNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kTowerCommand = 4122;
    static constexpr unsigned short kSkyCityCommand = 4133;

    // The module, created at the first call.
    static ChallengeNetModule* GetsharedInstance();
    static void DestroyInstance();

    // Busy, then action 1 with an empty body: group 4133 for 1 (the sky city), 4122 for any other value.
    void CTS_EnterChallenge(int which);
    // Groups 4122 and 4133: the enter answer (action 2) is logged and stops the busy indicator.
    void cmdHandle(CommandMessage* message) override;
    // 0 while a tower command is handled, 1 while a sky-city one is.
    int isSkyCity() const { return m_skyCity; }

private:
    int m_skyCity = 0;
};
