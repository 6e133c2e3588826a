// One running work timer of the city: a building's construction or upgrade (kind 0: building id, city index,
// site), a research (kind 1: group, technology) or a wall defence (kind 2: defence kind, count), with its
// start text and the seconds remaining.
#pragma once

struct TimeStruct {
    int kind = 0;
    int firstId = 0;
    int secondId = 0;
    int thirdId = 0;
    int level = 0;
    int count = 0;
    char startTime[26] = {};
    int remaining = 0;
};
