// The alliance's war record (answer 4108/30).
#pragma once

struct AWarInfo {
    int mWarPoint = 0;
    int mAttack = 0;
    int mDefence = 0;
};
