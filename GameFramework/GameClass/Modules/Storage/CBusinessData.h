// The trade run (the hub's GetPlayBusinessDataPointer). At its least here: the hub creates, clears and deletes it.
#pragma once

class CBusinessData {
public:
    CBusinessData() = default;
    ~CBusinessData() { ClearData(); }
    CBusinessData(const CBusinessData&) = delete;
    CBusinessData& operator=(const CBusinessData&) = delete;

    void ClearData() {}
    // No effect.
    void SetInitProperty() {}
};
