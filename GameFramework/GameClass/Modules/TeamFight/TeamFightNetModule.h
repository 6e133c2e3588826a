// The net module of the team fights, command group 20483: it sends the deployment (ready to fight) and the medal
// shop's requests, and applies their answers and the fight pushes: troops leave home on an accepted deployment
// (and the pending create or apply request of the team goes out), come home when a member quits or the fight
// ends, the fight's prizes are granted, and the medal shop's offer and purchases are stored and granted.
// One instance, made on first use; the team-fight window registers it. Requests carry tag 0 and the player's id.
//
// Every answer is read whole before any of it is applied: a count the bytes left cannot hold, or a field read past
// the end, makes it a cut answer, which is logged and changes nothing (no troops move, no prize, no alert, the offer
// stays); a cut deployment or offer still stops the busy indicator. Troop entries name a row 0 to 4 (arms class
// 5102 + row), and an entry naming another row is skipped. Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class TeamFightDataModule;
class TeamFightPointRewardShopLayerDelegate;

class TeamFightNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 20483;

    static TeamFightNetModule* GetsharedInstance();
    static void DestroyInstance();
    // The instance when one was made, else null (makes none).
    static TeamFightNetModule* GetsharedInstanceIfMade();

    // Busy, then action 3: i16 n, then {i32 row, i32 count} per deployed entry in list order.
    void CTS_ReadyToFight();
    // Busy, then action 9 with an empty body.
    void CTS_RequestFightPointRewardList();
    // Busy, then action 11: i32 the offer entry id.
    void CTS_FightPointReward(int id);

    // Group 20483, actions 4, 6, 8, 10 and 12; everything else is ignored.
    void cmdHandle(CommandMessage* message) override;
    virtual TeamFightPointRewardShopLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(TeamFightPointRewardShopLayerDelegate* delegate) { m_delegate = delegate; }

private:
    void init();
    void STC_ReadyToFightBack(CommandMessage& message);
    void STC_PlayerQuitFightBack(CommandMessage& message);
    void STC_FightDataResultBack(CommandMessage& message);
    void STC_RequestFightPointRewardListBack(CommandMessage& message);
    void STC_FightPointRewardBack(CommandMessage& message);

    TeamFightPointRewardShopLayerDelegate* m_delegate = nullptr;
    TeamFightDataModule* m_data = nullptr;
};
