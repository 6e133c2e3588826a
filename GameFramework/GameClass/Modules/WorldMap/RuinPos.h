// The key of a ruin on the world map, copied by value; every field 0 until an answer fills it. The server sends
// `ruinKey` first with every ruin and expects it back unchanged in the status and attack requests.
#pragma once

struct RuinPos {
    int ruinKey = 0;
    int ruinID = 0; // the configuration id
    int x = 0;      // column, 0 to 299
    int y = 0;      // row, 0 to 299
};
