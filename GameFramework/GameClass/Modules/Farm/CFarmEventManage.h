// Farm events (a hub's GetFarmEventPointer). At its least here: the hub creates, clears and deletes it.
#pragma once

class CFarmEventManage {
public:
    CFarmEventManage() = default;
    ~CFarmEventManage() { ClearData(); }
    CFarmEventManage(const CFarmEventManage&) = delete;
    CFarmEventManage& operator=(const CFarmEventManage&) = delete;

    void ClearData() {}
};
