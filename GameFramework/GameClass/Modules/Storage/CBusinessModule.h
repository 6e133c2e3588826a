// The trade run's logic module for the city scene (ModuleManager::GetBusinessModule): forwards the per-second tick
// and the start, cancellation and end of a run to the hub's trade run. The trade run is looked up at each call,
// since the hub may rebuild its models while the module lives.
#pragma once

class CBusinessData;
struct BusinessInfo;

class CBusinessModule {
public:
    CBusinessModule() = default;
    ~CBusinessModule() {}
    CBusinessModule(const CBusinessModule&) = delete;
    CBusinessModule& operator=(const CBusinessModule&) = delete;

    void Update();
    // The run becomes current (it is taken over).
    void StartBusiness(BusinessInfo* run);
    void CancelBusiness();
    void BusinessEnd(int silver);

private:
    static CBusinessData* data();
};
