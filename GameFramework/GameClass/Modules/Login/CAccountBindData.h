// The bound social account record (the hub's GetAccountBindData). At its least here: the hub creates and deletes it.
#pragma once

class CAccountBindData {
public:
    CAccountBindData() = default;
    CAccountBindData(const CAccountBindData&) = delete;
    CAccountBindData& operator=(const CAccountBindData&) = delete;
};
