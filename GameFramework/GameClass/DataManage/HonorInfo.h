// One entry of the honour exchange list, sent by the server: its id, its honour cost and the equipment it gives.
#pragma once

struct HonorInfo {
    int honorId = 0;
    int honorCost = 0;
    int equipId = 0;
};
