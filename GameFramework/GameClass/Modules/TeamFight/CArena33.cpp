/*
 * Runs the arena by its time windows: each Update ticks the time module, brings the open or closed
 * state in line with the in-period flag, and then lets the base arena handle its rooms if it is
 * open. Init supplies the logic and the time module. The period setters create the module
 * themselves when needed, so windows set before Init survive it.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CArena33.h"

#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic33.h"

CArena33::~CArena33() {
    delete m_timeModule;
}

CArena* CArena33::Clone(CArena* arena) {
    if (!arena) return nullptr;
    auto* copy = new CArena33(*arena);
    auto* source = dynamic_cast<CArena33*>(arena);
    // A source of another arena type, or one without a time module, gives the copy a default
    // module.
    copy->m_timeModule =
        source && source->m_timeModule ? new CArenaTimeModule(*source->m_timeModule) : new CArenaTimeModule();
    auto* logic = new CArenaLogic33();
    logic->Init(FightLogicCate_33);
    copy->SetArenaLogic(logic);
    return copy;
}

void CArena33::Init(CRegistrationOffice* office) {
    SetOfficePoint(office);
    auto* logic = new CArenaLogic33();
    logic->Init(FightLogicCate_33);
    SetArenaLogic(logic);
    if (!m_timeModule) m_timeModule = new CArenaTimeModule();
}

void CArena33::Update() {
    if (!m_timeModule) return;
    m_timeModule->Update();
    const bool inPeriod = m_timeModule->GetInPeriod();
    if (inPeriod && GetState() == BuildingState_Closed)
        SetState(BuildingState_Open);
    else if (!inPeriod && GetState() == BuildingState_Open)
        SetState(BuildingState_Closed);
    if (GetState() == BuildingState_Open) CArena::Update();
}

void CArena33::SetTimePeriod(const std::map<int, _timePeriod>& periods) {
    if (!m_timeModule) m_timeModule = new CArenaTimeModule();
    m_timeModule->SetTimePeriod(periods);
}

void CArena33::AddTimePeriod(const _timePeriod& period) {
    if (!m_timeModule) m_timeModule = new CArenaTimeModule();
    m_timeModule->AddTimePeriod(period);
}
