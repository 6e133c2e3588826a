// The option of a speed-up request, sent as a byte: finish now (the price of the remaining minutes) or one of the
// three fixed price points of SpeedValue.
#pragma once

enum SpeedUpType : int {
    SpeedUpType_Finish = 0,
    SpeedUpType_Point1 = 1,
    SpeedUpType_Point2 = 2,
    SpeedUpType_Point3 = 3,
};
