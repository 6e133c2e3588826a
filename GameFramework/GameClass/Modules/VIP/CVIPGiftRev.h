// One gift pack a player has received.
#pragma once

struct CVIPGiftRev {
    int reserved = 0; // always 0 here
    int giftId = 0;
    unsigned int playerId = 0;
};
