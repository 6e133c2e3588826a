// The callbacks of the players-info answer (PlayerInfoModule's one delegate): the profiles have been cached, or
// they failed. Both do nothing by default.
#pragma once

class PlayerInfoDataInitDelegate {
public:
    virtual void PlayerInfoDataInitComplete() {}
    virtual void PlayerInfoDataInitError() {}

protected:
    ~PlayerInfoDataInitDelegate() = default;
};
