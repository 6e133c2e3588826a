// The wheel of fortune's net module (command group 4123): one instance for the process; the wheel registers it with
// every request and the wheel screen makes it leave when it closes. Requests carry the own player id as target, an
// empty body and start the busy indicator: 1 the list, 3 a spin, 5 a renewal for gold.
//   4123/2 ← u8 result (0), list block, [i32 free-key countdown when 4 bytes are left, else 0]
//   4123/4 ← u8 result (0; 2, 3 errors), i32 prize id, i32 count, i32 index, i32 count, i32 unused, i32 keys used,
//            i32 new free keys
//   4123/6 ← u8 result (0; 1 no gold), list block, i32 gold spent, i32 free-key countdown
//   list block: i32 cooldown, i32 count, i16 n, n × (i32 id, i32 count, u8 won, i32 position), i32 free keys
// An answer is read whole before any of it is stored: one cut short anywhere (a list holding fewer entries than it
// announces or a negative count among them), or a spin whose index names no prize, is logged and dropped with the
// indicator stopped, leaving the wheel, the gold and the keys as they were. Rendering thread only.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

namespace engine {
class Dictionary;
}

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
    // Reads the list block into the data manager; false, with nothing stored, when it was cut short.
    bool getRewardList(CommandMessage* message);

    RouletteRewardNetModule();
    ~RouletteRewardNetModule() override;

private:
    // A list block as read, stored only once the answer around it proved whole.
    struct RewardList {
        int cooldown = 0;
        int count = 0;
        engine::Dictionary* prizes = nullptr; // autoreleased
        int freeKeys = 0;
    };
    // False when the block was cut short (logged where its entries fall short of their count).
    static bool readRewardList(CommandMessage* message, RewardList& block);
    void storeRewardList(const RewardList& block);

    RouletteRewardDataManage* m_data = nullptr;
};
