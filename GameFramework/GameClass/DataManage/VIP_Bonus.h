// The kinds of VIP bonus (GeneralDataManage::GetVipBonusData) and the VIP row property each reads.
#pragma once

enum VIP_Bonus : int {
    VIP_Bonus_BuildQueue = 0,    // 5014: extra buildings under construction at once
    VIP_Bonus_MoneyTree = 1,     // 1012: added to the money tree's output
    VIP_Bonus_Production = 2,    // 5258: production bonus in percent
    VIP_Bonus_PKCoolDown = 3,    // 5266: seconds off the duel cool-down
    VIP_Bonus_MarchTime = 4,     // 5267: minutes off a long march
    VIP_Bonus_RecruitGrowth = 5, // 5251: recruit growth bonus
    VIP_Bonus_SilverIncome = 6,  // 5012: silver income bonus in percent
    VIP_Bonus_BuildSpeed = 7,    // 5252: construction time reduction
};
