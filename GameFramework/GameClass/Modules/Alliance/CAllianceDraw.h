// The process-wide alliance lottery store: the cost of the lottery per alliance level and the prize rows per
// level, filled from the configuration at every login and never destroyed by the game. It owns its records;
// the add operations take every record handed to them, keep the first cost of a level and the first prize of
// a (level, id), delete a record they refuse and answer whether they kept it (so a second login's load adds
// nothing twice). Rendering thread only.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/CAllianceDrawConsume.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDrawPrize.h"

class CAllianceDraw {
public:
    static CAllianceDraw* GetIntance();
    static void DestoryIntance();

    bool AddLevelConsumeToList(CAllianceDrawConsume* record);
    bool AddDrawPrizeToList(CAllianceDrawPrize* record);
    // The first prize row of that level with that id; null when none.
    CAllianceDrawPrize* GetDrawPrize(int level, int id) const;
    // The prize rows of a level (empty when none).
    std::vector<CAllianceDrawPrize*> GetDrawPrizeList(int level) const;
    // The consume of the cost row of that level; 0 when none.
    int GetLevelConsume(int level) const;
    int GetLevelConsumeCount() const { return static_cast<int>(m_consumes.size()); }

    // Grants the items of the first prize row of that level with that id, in order, through the hub's
    // TaskDataProvideModule::HandlePrize: types 0, 1, 2, 3 and 6 as (type, count), equipment (4) as (4, id), any
    // other type as (id, count). False when the level offers no such prize.
    bool SendDrawPrize(int level, int id);
    // The outcome of a draw (answer 4108/150): success, the lottery level, the prize id and a number not used.
    // A success grants the prize first; then an open alliance window (tag 16) hears of the outcome. The last
    // outcome is kept.
    void DrawBack(bool success, int level, int id, int extra);
    struct DrawOutcome {
        int calls = 0;
        bool success = false;
        int level = 0;
        int id = 0;
        int extra = 0;
    };
    const DrawOutcome& LastDrawBack() const { return m_lastDraw; }

private:
    CAllianceDraw() = default;
    ~CAllianceDraw();

    std::vector<CAllianceDrawConsume*> m_consumes; // in the order added
    std::map<int, CAllianceDrawConsume*> m_consumeByLevel;
    std::map<int, std::vector<CAllianceDrawPrize*>> m_prizes; // per level, in the order added
    std::map<std::pair<int, int>, CAllianceDrawPrize*> m_prizeByLevelAndId;
    DrawOutcome m_lastDraw;
};
