// The golden-egg lottery's state (the hub's GetRechargeLotteryDataPointer): a property store with the ids
// 1001 to 1007. At its least here.
#pragma once

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class RechargeLotteryDataModule : public CSubDataProperty {};
