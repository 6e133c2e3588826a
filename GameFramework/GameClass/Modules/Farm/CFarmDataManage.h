// The farm's soils and visits (a hub's GetFarmDataPointer). At its least here: the hub creates, clears and deletes it.
#pragma once

class CFarmDataManage {
public:
    CFarmDataManage() = default;
    ~CFarmDataManage() { ClearData(); }
    CFarmDataManage(const CFarmDataManage&) = delete;
    CFarmDataManage& operator=(const CFarmDataManage&) = delete;

    void ClearData() {}
};
