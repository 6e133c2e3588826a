// One recharge package the game server offers: its id (also the key of its L_RechargeInfo row), its kind
// (0 gold for silver, 1 gold bought through the store, 101-109 gold credit), its price and the amount it gives,
// and a text sent with store packages.
#pragma once

#include <string>

class RechargeInfo {
public:
    int id = 0;
    int type = 0;
    float price = 0;
    float amount = 0;
    std::string text;
};
