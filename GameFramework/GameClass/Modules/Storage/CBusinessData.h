// The trade run (the hub's GetPlayBusinessDataPointer): the run under way, if any, which it owns. A run handed
// over counts its duration down from its start time to the game time; one with nothing left is over. The trade
// feature counts it down once a game second. Rendering thread only.
#pragma once

struct BusinessInfo;

class CBusinessData {
public:
    CBusinessData() = default;
    ~CBusinessData() { ClearData(); }
    CBusinessData(const CBusinessData&) = delete;
    CBusinessData& operator=(const CBusinessData&) = delete;

    // Forgets the run.
    void ClearData();
    // No effect.
    void SetInitProperty() {}
    // Takes the run over (a run kept before goes) and subtracts the game time since its start from its duration.
    void AddNewBusinessInfo(BusinessInfo* run);
    // The run under way (with seconds left), or null.
    const BusinessInfo* GetBusinessInfo() const { return m_running ? m_run : nullptr; }
    bool IsRunning() const { return m_running; }

private:
    BusinessInfo* m_run = nullptr;
    bool m_running = false;
};
