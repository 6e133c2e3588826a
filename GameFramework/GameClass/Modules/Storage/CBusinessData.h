// The trade run (the hub's GetPlayBusinessDataPointer): the current run, which it owns, and whether it is under
// way. A run handed over counts its length down from its start time to the game time; one with nothing left is
// over, and its income is the server's. The trade feature counts a running run down once a game second; the run
// that reaches 0 pays 25 × P silver per city, P being property 5209 of the market's row (1006, 0, level). The
// current run stays after its end or cancellation, with its seconds as they stood. Distances are those between the
// world cells of the own profile and another player's (single precision, truncated; 0 while either profile is not
// cached), 180 s of travel each. Rendering thread only.
#pragma once

struct BusinessInfo;

// What CalcucateMoney computes: the income of one city, or (any other value) of the current run.
enum BusinessType : int {
    BusinessType_OneCity = 0,
    BusinessType_Run = 1,
};

class CBusinessData {
public:
    static constexpr int kMarketId = 1006;
    static constexpr int kIncomeProperty = 5209;
    static constexpr int kIncomeFactor = 25;
    static constexpr int kSecondsPerDistance = 180;

    CBusinessData() = default;
    ~CBusinessData() { ClearData(); }
    CBusinessData(const CBusinessData&) = delete;
    CBusinessData& operator=(const CBusinessData&) = delete;

    // Deletes the current run and ends the running.
    void ClearData();
    // No effect.
    void SetInitProperty() {}
    // Takes the run over (a run kept before is deleted) and subtracts the game time since its start from its
    // seconds; running unless nothing is left.
    void AddNewBusinessInfo(BusinessInfo* run);
    // The per-second step: a running run loses a second, and one that falls below 1 is paid (BusinessIncome).
    void Update();
    // The current run (running or not), or null.
    BusinessInfo* GetBusinessInfo() const { return m_run; }
    bool isBusinessing() const { return m_running; }
    // Ends the running; the run stays with its seconds.
    void CancelBusiness();
    // Ends the running and grants the silver.
    void BusinessIncome(int silver);
    // The lord has an action point and no run is under way.
    bool EnableBussiness() const;
    int TwoCityDistance(int playerId) const;
    int TwoCityCostTime(int playerId) const;
    // The current run's length from today's distances; 0 without a run or without the own profile.
    int CalcucateTime() const;
    int CalcucateMoney(BusinessType type) const;

private:
    BusinessInfo* m_run = nullptr;
    bool m_running = false;
};
