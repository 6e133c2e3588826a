// The limits of one player-kill grade (a row of L_PKDATA).
#pragma once

struct PKDataStruct {
    int PKCount = 0;
    int PKUse = 0;
    int PKMinCount = 0;
};
