// The golden-egg net module (command group 4130): one instance for the process; the city scene registers it with the
// socket manager. It asks for the event state, smashes eggs, applies the prizes and refreshes the open golden-egg
// screen (tag 76). Every request starts the busy indicator and every answer stops it.
//
// 4130/1: no body. 4130/2: u8 result; result 1: seven i32 for the properties 1001 to 1007; otherwise u8 error
// (1 "the event is not open"). 4130/3: i32 EggType. 4130/4: u8 result; result 1: i32 EggType used, i32 prize
// flag, and when the flag is not 0 i32 prize id and i32 prize count; otherwise u8 error (2 no gold hammer, 3 no
// jade hammer). A success answer cut short is applied nowhere.
#pragma once

#include <map>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class RechargeLotteryDataModule;

class RechargeLotteryNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static RechargeLotteryNetModule* GetsharedInstance();
    static void DestroyInstance();
    RechargeLotteryNetModule();

    void cmdHandle(CommandMessage* message) override;

    // The event state.
    void CTS_RequestRechargeLottery();
    // Smashes one egg of the kind with a hammer of that kind.
    void CTS_StartRechargeLottery(int eggType);

    // The prize of the last smash the open screen was told of (goods id to count).
    const std::map<int, int>& getPrizeMap() const { return m_prizes; }

private:
    void STC_RequestRechargeLotteryBack(CommandMessage* message);
    void STC_StartRechargeLotteryBack(CommandMessage* message);
    // Grants a prize to the local stores by its goods class: money and ordinary goods as they are, one piece of
    // an equipment; beasts, war souls, fragments and class 11 are left to the server's own state.
    static void applyPrize(int id, int count);

    RechargeLotteryDataModule* m_data = nullptr;
    std::map<int, int> m_prizes;
};
