// One peerage rank (a row of L_PeerageInfo): its id and the honour a player must exceed to leave it.
#pragma once

struct PeerageStr {
    int id = 0;
    int val = 1;
};
