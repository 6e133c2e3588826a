// What the wheel's model calls on the open wheel screen when an answer of the server is handed over.
#pragma once

class RouletteRewardDelegate {
public:
    // Whether the screen asks for the list again when its free-key countdown runs out.
    virtual void setBoRefresh(bool refresh) = 0;
    virtual void showRewardList() = 0;
    // Runs the spin to the won prize.
    virtual void showReward() = 0;
    virtual void updataFreeTimes() = 0;
    virtual void showMessage(int code) = 0;
};
