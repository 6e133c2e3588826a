// The listener of the recharge data manager (the recharge screen): hears when a list or the validate key has
// arrived, with the answer's error code (0 on success). Every call has an empty default.
#pragma once

class MoreMoneyDataManageDelegate {
public:
    virtual ~MoreMoneyDataManageDelegate() = default;
    virtual void GetRechargeInfoListComplete(unsigned char /*error*/) {}
    virtual void GetRechargeInfoExtListComplete(unsigned char /*error*/) {}
    virtual void GetValidateKeyComplete(unsigned char /*error*/) {}
};
