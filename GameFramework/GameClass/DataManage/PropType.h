// The goods classes of LocalDataManage::GetPropByType.
#pragma once

enum PropType : int {
    PropType_Gem = 0,
    PropType_Equip = 1,
    PropType_Goods = 2,
};
