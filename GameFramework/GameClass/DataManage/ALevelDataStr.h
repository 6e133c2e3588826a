// One alliance level (a row of L_AllianceLevelData).
#pragma once

struct ALevelDataStr {
    int AllianceLevel = 0;
    int Construction = 0;
    int WelfareCC = 0;
    int WelfareGE = 0;
    int WFProperty = 0;
    int RAddRate = 0;
    int MMax = 0;
    int CntrCost = 0;
    int TradeCityNum = 0;
    int Dispatch = 0;
    int LordRank = 0;
};
