// The card-flip rewards of the player (the hub's GetCardsRewardDateManage). At its least here: created and
// deleted (through its virtual destructor) by the hub.
#pragma once

class CardsRewardDataManage {
public:
    CardsRewardDataManage() = default;
    virtual ~CardsRewardDataManage() = default;
};
