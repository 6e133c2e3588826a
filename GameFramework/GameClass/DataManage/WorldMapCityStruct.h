// One city of the world map: its kind (1, 2 or 3) and its cell.
#pragma once

struct WorldMapCityStruct {
    int kind = 0;
    int x = 0;
    int y = 0;
};
