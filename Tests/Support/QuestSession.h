// The quest tests' session: a city screen session (CityScreenSession) whose configuration holds growth, event
// and lord quests (L_Task, L_EventTask, L_MonarchTask, malformed list texts among them), whose "Quest.plist"
// holds their texts and prize entries, with a property description for an event target, the quest screen's
// pictures as sprite frames, and a lord of level 10 with 50 action points (their cap). The game time is the session's,
// 2014-03-05 10:00:00 (UTC). Records are handed to the own hub's quest manager as the protocol would.
#pragma once

#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "Tests/Support/CityScreenSession.h"

namespace testing_support {

class QuestSession : public CityScreenSession {
protected:
    // Growth quests: 301 goods 26001 × 10 → 500 silver and equipment 6101; 302 two targets (5001 ≥ 100 and the
    // hidden 6/5009) → goods 26001 × 3; 303 target 0/5009 → 10 silver; 304 no target → goods 26002; 305 → 1
    // silver and equipment 6102; 306 a malformed list (one target kept).
    // Event quests (window 2014-03-01 00:00:00 to 2014-03-10 23:59:59 unless said): 101 hand in 26001 × 5
    // (PrizeType 0) → 300 silver and 26003 × 2, texts 7; 102 no target, PrizeType 2 → 100 silver, texts 7; 103
    // ended 2014-03-04 23:59:59, texts 8; 104 ending 2014-03-05 23:59:59, texts 8; 105 no texts.
    // Lord quests: 201 level 5, 10 points, 600 s, cool-down 300 → 1000 silver; 202 level 5, 10 points, 600 s →
    // 5 gold; 203 level 20; 204 level 5, 100 points.
    std::vector<assetbuilder::ConfigTable> extraTables() const override;
    void addNames(assetbuilder::PlistValue& names) const override;
    void SetUp() override;

    PlayerEventQuest* holdEvent(int EID, int claimed = 0);
    PlayerQuest* holdGrowth(int TID, QuestStatus status);
    PlayerMonarchQuest* holdLord(int MID, MonarchQuestStatus status, const char* start = kGameTimeText,
                                 int sped = 0);
    void setLord(int id, double value);
    double lord(int id) const;
    int goods(int id) const;
    // A command of group 4109 from the server, dispatched at the next socket tick (0.5 s).
    void answer(unsigned short action, const BodyWriter& write = {});
    // The body of a successful speed-up answer (4109/17).
    static BodyWriter speedUpAnswer(int MID, int seconds, int cost, int moneyType);
    // The same command handed to the quest module at once, read back from its wire bytes (no time passes).
    void handle(unsigned short action, const BodyWriter& write = {});

    CQuestManager* quests = nullptr;
};

} // namespace testing_support
