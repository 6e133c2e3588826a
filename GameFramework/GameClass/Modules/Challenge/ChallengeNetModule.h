// The net module of the two challenge instances: command group 4122 (the dungeon tower) and 4133 (the sky city),
// which share one body layout per action; the group alone picks the instance (ChallengeDataModule). It sends the
// enter, auto, give-up, begin and choose-level requests, stores the answers and the result pushed after each
// floor battle, moves the player's troops in and out of home, applies floor rewards and opens or refreshes the
// challenge screens. Five-value troop lists stand for arms classes 5102 + position.
//
// No scene registers the module: every request registers it (IntoDealNetCommand) just before it is sent;
// registering twice has no effect. Requests carry the own player id as target and tag 0.
//
// Answers are read whole before anything is applied: one whose fields or counts run past its bytes is logged
// and changes nothing (the handlers that end the busy indicator still end it). Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class ChallengeNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kTowerCommand = 4122;
    static constexpr unsigned short kSkyCityCommand = 4133;

    // The module, created at the first call.
    static ChallengeNetModule* GetsharedInstance();
    static void DestroyInstance();

    // `which` 1 is the sky city (group 4133), any other value the tower (4122).
    // Busy, then action 1 with an empty body.
    void CTS_EnterChallenge(int which);
    // Busy, then action 3: u8 the instance's auto flag.
    void CTS_SetAutoChallenge(int which);
    // Action 5: i16 the instance's current floor; the indicator is not started.
    void CTS_GiveupCurChallenge(int which);
    // Busy, then action 7: i16 the current floor, then an i32 per deployed entry in list order.
    void CTS_BeginChallenge(int which);
    // Action 11: i32 the current floor; the indicator is not started.
    void CTS_ChooseLevel(int which);

    // Groups 4122 and 4133, actions 2, 4, 6, 8, 10 and 12; everything else is ignored.
    void cmdHandle(CommandMessage* message) override;
    // 0 while a tower command is handled, 1 while a sky-city one is.
    int isSkyCity() const { return m_skyCity; }

private:
    void STC_EnterChallengeBack(CommandMessage* message);
    void STC_SetAutoChallengeBack(CommandMessage* message);
    void STC_GiveupCurChallengeBack(CommandMessage* message);
    void STC_BeginChallengeBack(CommandMessage* message);
    void STC_ChallengeResultBack(CommandMessage* message);
    void STC_ChooseLevelBack(CommandMessage* message);

    int m_skyCity = 0;
};
