// One building on one site of a city. Text fields are fixed buffers, always zero-terminated.
#pragma once

struct BuildStruct {
    int buildIndex = 0; // the site, also its key in the city's map
    int buildId = 0;
    short level = 0;
    int state = 0; // 1 while it is built or upgraded
    char startTime[26] = {};
    int duration = 0;
};
