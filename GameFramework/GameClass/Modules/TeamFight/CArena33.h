// The arena of the three-player team fight: open (99900) while its time module's in-period flag is set, closed
// (99901) otherwise; only an open arena prepares and plays its rooms. It owns its time module.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/CArena.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArenaTimeModule.h"

class CArena33 : public CArena {
public:
    CArena33() = default;
    explicit CArena33(_TeamFightCate cate) : CArena(cate) {}
    ~CArena33() override;
    CArena33(const CArena33&) = delete;
    CArena33& operator=(const CArena33&) = delete;

    // A new arena copied from the given one, with its own copy of that arena's time module and a new logic.
    CArena* Clone(CArena* arena) override;
    // Keeps the office; creates the three-versus-three logic and the time module.
    void Init(CRegistrationOffice* office) override;
    void Update() override;

    void SetTimePeriod(const std::map<int, _timePeriod>& periods);
    void AddTimePeriod(const _timePeriod& period);
    CArenaTimeModule* GetTimeModule() const { return m_timeModule; }

private:
    CArena33(const CArena& other) : CArena(other) {}

    CArenaTimeModule* m_timeModule = nullptr;
};
