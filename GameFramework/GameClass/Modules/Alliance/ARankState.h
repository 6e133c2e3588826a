// The number of ranked alliances (answer 4108/28), from which the alliance list counts its pages.
#pragma once

struct ARankState {
    int mAllianceNum = 0;
};
