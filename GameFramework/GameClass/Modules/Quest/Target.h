// One quest target: what is measured (the kinds of TaskDataProvideModule::GetPropertyValue), the thing
// measured, its second parameter, and the value at which the target is met.
#pragma once

struct Target {
    int TargetType = 0;
    int TargetID = 0;
    int TargetParam = 0;
    int TargetNum = 0;
};
