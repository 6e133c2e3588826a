// The gold-mine investment (the hub's GetGoldIncomeDataPointer): a property store and whether an investment runs
// (the farm shows its gold-mine animation then). At its least here; deleted through its virtual destructor.
#pragma once

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class GoldIncomeDataModule : public CSubDataProperty {
public:
    GoldIncomeDataModule() = default;
    virtual ~GoldIncomeDataModule() = default;

    bool GetInMinIng() const { return m_inMining; }
    void SetInMinIng(bool mining) { m_inMining = mining; }

private:
    bool m_inMining = false;
};
