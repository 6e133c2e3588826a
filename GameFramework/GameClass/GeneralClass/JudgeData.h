// The layout hook the maps pass their sizes, offsets and coordinates through: it gives the value back unchanged
// (the category and the bounds are accepted and not applied). One definition for the farm, city and world maps.
#pragma once

enum JudgeCate : int {
    JudgeCate_Size = 0,
    JudgeCate_Offset = 1,
    JudgeCate_Point = 2,
};

template <typename T> T JudgeData(T value, JudgeCate /*category*/, T /*lower*/, T /*upper*/) {
    return value;
}
