// The timed item effects (the hub's GetProTimerPointer). At its least here: the hub creates, clears and deletes it.
#pragma once

class CPropertyTimerModule {
public:
    CPropertyTimerModule() = default;
    ~CPropertyTimerModule() { ClearData(); }
    CPropertyTimerModule(const CPropertyTimerModule&) = delete;
    CPropertyTimerModule& operator=(const CPropertyTimerModule&) = delete;

    void ClearData() {}
};
