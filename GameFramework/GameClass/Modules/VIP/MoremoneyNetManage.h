// The recharge net module (command group 4119): one instance for the process; the scene-data bootstrap registers it
// with the socket manager once the city's state has arrived, and the recharge screen registers it again (a repeated
// registration is ignored). Requests go to the own player id and never start the busy indicator (the caller does).
// Answers (4119 actions 2, 4, 6, 10, 12) fill the data manager it points at, the model hub's by default.
//
// 4119/2 and 4119/12: u8 result (1 = success); success: u16 count, then per entry i32 id, u8 type, f32 price,
// f32 amount and a string only for type 1; failure: u8 error. 4119/4: i32 validate key. 4119/6: u8 result, then
// i32 id or u8 error. 4119/10: u8 result, then i32 money or u8 error. A list is read whole before any of it is
// stored: one cut short (an entry missing or cut) stores nothing, is logged and is heard as a failure (error 0xff),
// like an answer that ends before its error byte.
#pragma once

#include <map>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CMoreMoneyDataManage;
class RechargeInfo;

class MoremoneyNetManage : public NetModuleBase {
public:
    // The module, created at the first call with the model hub's data manager.
    static MoremoneyNetManage* GetsharedInstance();
    static void DestroyInstance();
    MoremoneyNetManage();
    // Points the module at another data manager; null is ignored.
    void SetDataManagerPointer(CMoreMoneyDataManage* manager);
    // A data manager that goes away: the module, if any points at it, falls back to the model hub's.
    static void ForgetDataManager(CMoreMoneyDataManage* manager);

    void cmdHandle(CommandMessage* message) override;

    // 4119/1, the normal list; 4119/3, the validate key (both with an empty body).
    void GetRechargeInfoList();
    void GetValidateKey();
    // 4119/5 [i32 id]: exchange a package.
    void Recharge(int id);
    // 4119/11 [i32 number]: the extended list.
    void GetEXTRechargeInfoList(int number);

private:
    // Reads the entries of a list answer; false when the answer was a failure (its error then passed on).
    bool readList(CommandMessage* message, bool extended);
    void GetRechargeInfoListBack(CommandMessage* message);
    void GetEXTRechargeInfoListBack(CommandMessage* message);
    void GetValidateKeyBack(CommandMessage* message);
    void RechargeBack(CommandMessage* message);
    void RechargeCustomBack(CommandMessage* message);

    // The data manager answers fill: the one set, else the model hub's current one.
    CMoreMoneyDataManage* data() const;

    CMoreMoneyDataManage* m_data = nullptr;
};
