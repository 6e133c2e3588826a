// The gold-mine investment (the hub's GetGoldIncomeDataPointer): a property store. At its least here;
// deleted through its virtual destructor.
#pragma once

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class GoldIncomeDataModule : public CSubDataProperty {
public:
    GoldIncomeDataModule() = default;
    virtual ~GoldIncomeDataModule() = default;
};
