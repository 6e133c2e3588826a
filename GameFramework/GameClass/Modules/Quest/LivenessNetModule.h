// The daily-liveness net module (command group 4129): one instance for the process; the city scene alone registers
// it with the socket manager. Requests carry the own player id as target and start the busy indicator.
//
//   1 snapshot (empty)      -> 2  u8 result; on 1: i32 liveness, i16 n, n x {i32 TaskID, i16 CurTimes,
//                                 i16 Liveness, i8 IsComplete, i16 NeedTimes}, i16 m, m x {i32 GiftID,
//                                 i16 NeedLiveness, i8 IsGeted, i16 k, k x {i32 goodid, i32 count}}
//   3 claim (i32 gift)      -> 4  u8 result; on 1 i32 gift, else i8 error (1 no gift, 2 claimed, 3 short)
//   push 5  i8 flag: 1 = every daily task is done (scene property 5231)
//
// The snapshot is read whole before the model is emptied: one cut short (a field missing, or a count past the bytes
// left or below zero) is logged and changes nothing; a whole one empties the model, then fills it on result 1.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class LivenessDataModule;

class LivenessNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kGroup = 4129;

    // The module, created at the first call.
    static LivenessNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_RequestLivenesData();
    void CTS_GetLivenessGift(int giftId);

    void STC_RequestLivenesDataBack(CommandMessage* message);
    void STC_GetLivenessGiftBack(CommandMessage* message);
    void STC_TotalTaskIsComplete(CommandMessage* message);

private:
    LivenessDataModule* m_data = nullptr;
};
