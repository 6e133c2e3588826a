// The level record of a technology.
#pragma once

struct TechnicInfo {
    int level = 0;
};
