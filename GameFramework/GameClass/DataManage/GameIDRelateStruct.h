// A relation between property ids (a row of L_GameIDProperty): two comma lists, each a count first and then
// that many ids, of the main ids and of the ids they affect. Fixed 32-byte texts, always zero-terminated.
#pragma once

struct GameIDRelateStruct {
    char MainGameID[32] = {};
    char AffectGameID[32] = {};
};
