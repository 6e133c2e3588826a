// The gold-mine net module (command group 4131): one instance for the process; the farm and city scenes register it
// with the socket manager. It asks for the offered periods and amounts and the running investment, starts an
// investment, collects the day's gold, and after every mine block refreshes the open gold-mine screen (tag 87) and
// the farm map's mine animation. Every request starts the busy indicator and every answer stops it.
//
// 4131/1: no body. 4131/2: u8 result; result 1: i32 n, n × (i32 days, f32 rate), i32 m, m × i32 amount, the mine
// block. 4131/3: i32 days, i32 amount. 4131/4: u8 result; result 1: the mine block; otherwise u8 error (1-4).
// 4131/5: no body. 4131/6: u8 result; result 1: i32 gold collected, the mine block; otherwise u8 error (5, 6).
// The mine block: u8 in-mining flag; flag 1: i32 period, i32 gold in, i32 collected, i32 days left, i32 today's
// gold, u8 taken today (1). An answer is read whole before any of it is applied: one cut short (a field missing, a
// count past the bytes left or below zero) changes nothing and only stops the indicator.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class GoldIncomeDataModule;

class GoldIncomeNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static GoldIncomeNetModule* GetsharedInstance();
    static void DestroyInstance();
    GoldIncomeNetModule();

    void cmdHandle(CommandMessage* message) override;

    void CTS_RequestGoldIncome();
    void CTS_StartGoldIncome(int days, int amount);
    void CTS_GetGoldIncome();

private:
    void STC_RequestGoldIncomeBack(CommandMessage* message);
    void STC_StartGoldIncomeBack(CommandMessage* message);
    void STC_GetGoldIncomeBack(CommandMessage* message);
    struct MineBlock;
    // Reads the mine block; false when the body ends before it does.
    static bool readMineBlock(CommandMessage* message, MineBlock& block);
    // Stores a mine block in the data module, refreshes the screen and the mine animation, stops the indicator.
    void GetUpdateData(const MineBlock& block);

    GoldIncomeDataModule* m_data = nullptr;
};
