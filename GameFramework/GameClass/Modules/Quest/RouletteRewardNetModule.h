// The wheel of fortune's net module (command group 4123): one instance for the process; the wheel registers it with
// every request and the wheel screen makes it leave when it closes. Requests carry the own player id as target, an
// empty body and start the busy indicator: 1 the list, 3 a spin, 5 a renewal for gold.
//   4123/2 ← u8 result (0), list block, [i32 free-key countdown when 4 bytes are left, else 0]
//   4123/4 ← u8 result (0; 2, 3 errors), i32 prize id, i32 count, i32 index, i32 count, i32 unused, i32 keys used,
//            i32 new free keys
//   4123/6 ← u8 result (0; 1 no gold), list block, i32 gold spent, i32 free-key countdown
//   list block: i32 cooldown, i32 count, i16 n, n × (i32 id, i32 count, u8 won, i32 position), i32 free keys
// The entries stop at the message's error flag or where the bytes left cannot hold another one (logged). An
// answer cut short elsewhere, or a spin whose index names no prize, is logged and dropped with the indicator
// stopped. Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RouletteRewardDataManage;

class RouletteRewardNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4123;

    static RouletteRewardNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_RequestRouletteRewardList();
    void CTS_GetRouletteReward();
    void CTS_RefreshRouletteRewardList();

    void STC_RequestRouletteRewardListBack(CommandMessage* message);
    void STC_GetRouletteRewardBack(CommandMessage* message);
    void STC_RefreshRouletteRewardListBack(CommandMessage* message);
    // Reads the list block into the data manager; false when it was cut short before its free-key count.
    bool getRewardList(CommandMessage* message);

    RouletteRewardNetModule();
    ~RouletteRewardNetModule() override;

private:
    RouletteRewardDataManage* m_data = nullptr;
};
