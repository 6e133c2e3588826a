// The daily liveness of the player (the hub's GetLivenessDataPointer): the last snapshot the server sent of the
// day's tasks (their counts, points and completion), the current liveness and the gifts tied to liveness
// thresholds with their awards. Filled only by the snapshot answer; a claim changes only that gift's mark. The
// all-done state is property 5231 of the player's own city store, not kept here. Rendering thread only.
#pragma once

#include <climits>
#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

// One daily task today; the server's word decides completion.
struct OneLivenessTaskData {
    int TaskID = 0;
    int CurTimes = 0;
    int NeedTimes = 0;
    int Liveness = 0;
    bool IsComplete = false;
};

// One award of a gift: a goods id (or the money kinds 0, 1 and 6) and its count.
struct LivenessAward {
    int goodid = 0;
    int count = 0;
};

// One gift; its id is also a goods id, whose goods name names it.
struct OneLivenessGiftData {
    int GiftID = 0;
    int NeedLiveness = 0;
    bool IsGeted = false;
    std::vector<LivenessAward> Awards;
};

class LivenessDataModule : public CSubDataProperty {
public:
    LivenessDataModule() { ClearData(); }
    ~LivenessDataModule() { ClearData(); }

    // Liveness 0, no tasks, no gifts.
    void ClearData();
    void SetCurLiveness(int liveness) { m_curLiveness = liveness; }
    int GetCurLiveness() const { return m_curLiveness; }

    // An id already present keeps its first record.
    void AddLivenessTaskData(int id, const OneLivenessTaskData& task) { m_tasks.emplace(id, task); }
    std::map<int, OneLivenessTaskData>& GetLivenessTaskDataMap() { return m_tasks; }
    // A copy; an absent id is first inserted as a record of zeros.
    OneLivenessTaskData GetLivenessTaskData(int id) { return m_tasks[id]; }

    void AddLivenessGiftData(int id, const OneLivenessGiftData& gift) { m_gifts.emplace(id, gift); }
    std::map<int, OneLivenessGiftData>& GetLivenessGiftDataMap() { return m_gifts; }
    // A copy; an absent id is first inserted empty.
    OneLivenessGiftData GetLivenessGiftData(int id) { return m_gifts[id]; }
    // Marks a present gift claimed; an absent id changes nothing.
    void SetLivenessGiftIsGeted(int id);
    // NeedLiveness of the gift, -1 when absent.
    int GetNeedLivenessByGiftID(int id) const;
    // True when the gift exists, is not claimed and the liveness reaches its threshold (reason untouched);
    // otherwise false with reason 1 no such gift, 2 claimed, 3 liveness short, tested in that order.
    bool GetGiftIsCanGetByGiftID(int id, int& reason) const;
    // Replaces `out` by the gift's awards; an absent id leaves it as it was.
    void GetLivenessGiftAwardByGiftID(int id, std::vector<LivenessAward>& out) const;
    // The sum of the tasks' points.
    int GetMaxLiveness() const;

    // True when property 5231 of the player's own city store is 1 (every daily liveness task complete).
    bool GetTotalTaskIsComplete() const;

    CSubDataProperty& GetProperty() { return *this; }

private:
    int m_curLiveness = 0;
    std::map<int, OneLivenessGiftData> m_gifts;
    std::map<int, OneLivenessTaskData> m_tasks;
};
