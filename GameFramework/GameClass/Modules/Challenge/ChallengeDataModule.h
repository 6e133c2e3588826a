// The client's copy of a floor challenge the server sends, in two instances of one class: the dungeon tower
// (command group 4122) and the sky city (4133). The challenge net module writes the server's values; the climb
// screens write the deployed troops, the chosen start floor and the auto wish before the matching request.
// Five-value troop lists stand for arms classes 5102 + position. Rendering thread only; nothing is validated.
#pragma once

#include <vector>

// An (id, count) pair: a deployed or reported troop count by position, or a reward (id, amount).
struct Single {
    int id = 0;
    int count = 0;
    Single() = default;
    Single(int anId, int aCount) : id(anId), count(aCount) {}
};

// The report of one floor battle: floor, won, troops that fought and were lost by position, rewards.
class CChallengeResultData {
public:
    CChallengeResultData() = default;
    CChallengeResultData(const CChallengeResultData&) = default;
    CChallengeResultData& operator=(const CChallengeResultData&) = default;
    virtual ~CChallengeResultData() = default;

    CChallengeResultData* Init() { return this; }
    short GetLevel() const { return m_level; }
    void SetLevel(short level) { m_level = level; }
    bool GetResult() const { return m_result; }
    void SetResult(bool won) { m_result = won; }
    void AddFightArmy(const Single& entry) { m_fight.push_back(entry); }
    void AddLoseArmy(const Single& entry) { m_lost.push_back(entry); }
    void AddRewardObj(const Single& entry) { m_rewards.push_back(entry); }
    const std::vector<Single>& GetFightArmy() const { return m_fight; }
    const std::vector<Single>& GetLoseArmy() const { return m_lost; }
    const std::vector<Single>& GetReword() const { return m_rewards; }

private:
    short m_level = 0;
    bool m_result = true;
    std::vector<Single> m_fight;
    std::vector<Single> m_lost;
    std::vector<Single> m_rewards;
};

class ChallengeDataModule {
public:
    // The tower instance and the sky city instance, each made on first use.
    static ChallengeDataModule* GetsharedInstance();
    static ChallengeDataModule* GetPetsharedInstance();
    static void DestroyInstance();
    static void PetDestroyInstance();

    void SetFreeChallCount(short n) { m_freeUsed = n; }
    short GetFreeChallCount() const { return m_freeUsed; }
    void SetMaxFreeChallCount(short n) { m_freeAllowed = n; }
    short GetMaxFreeChallCount() const { return m_freeAllowed; }
    void SetPropChallCount(short n) { m_itemUsed = n; }
    short GetPropChallCount() const { return m_itemUsed; }
    void SetMaxPropChallCount(short n) { m_itemAllowed = n; }
    short GetMaxPropChallCount() const { return m_itemAllowed; }
    void SetAutoChallenge(bool on) { m_auto = on; }
    bool GetAutoChallenge() const { return m_auto; }
    void SetCurMaxFloor(short floor) { m_record = floor; }
    short GetCurMaxFloor() const { return m_record; }
    void SetCurChallFloor(short floor) { m_current = floor; }
    short GetCurChallFloor() const { return m_current; }
    void SetMaxChallCount(short floor) { m_top = floor; }
    short GetMaxChallCount() const { return m_top; }
    void SetLastTime(int seconds) { m_lastTime = seconds; }
    int GetLastTime() const { return m_lastTime; }

    const std::vector<Single>& GetDeployArmy() const { return m_deployed; }
    void AddDeployArmy(const Single& entry) { m_deployed.push_back(entry); }
    void ClearDeployArmy() { m_deployed.clear(); }
    void SetDeployArmy(const std::vector<Single>& list) { m_deployed = list; }
    const std::vector<Single>& GetOffsetArmy() const { return m_offset; }
    void AddOffsetArmy(const Single& entry) { m_offset.push_back(entry); }
    void ClearOffsetArmy() { m_offset.clear(); }

    const std::vector<CChallengeResultData>& GetChallResultDataList() const { return m_results; }
    void AddChallResultData(const CChallengeResultData& report) { m_results.push_back(report); }
    // Before `position` (0: at the front); a position past the end appends.
    void InsertChallResultData(const CChallengeResultData& report, int position);
    void ClearResultData() { m_results.clear(); }
    // False with `out` untouched when the list is empty or the index lies outside it.
    bool GetResultDataWithIndex(int index, CChallengeResultData& out) const;
    // The sky city keeps one report per floor: an earlier report of the floor goes, the new one is appended.
    void InsertPetChallResultData(const CChallengeResultData& report);
    bool GetPetResultDataWithLevel(int level, CChallengeResultData& out) const;
    // Whether the results hold a won report of the top floor: the climb is over (the net module gives it up on
    // its own), until the give-up answer empties the results.
    bool TopFloorWon() const;
    // The highest floor that may be chosen: the current floor while the record is 1, else record + 1; 1 for a
    // record below 1; never above 50.
    int getUnLockLevel() const;

private:
    short m_freeUsed = 0;
    short m_freeAllowed = 0;
    short m_itemUsed = 0;
    short m_itemAllowed = 0;
    bool m_auto = false;
    short m_record = 1;
    short m_current = 1;
    short m_top = 50;
    int m_lastTime = 0;
    std::vector<Single> m_deployed;
    std::vector<Single> m_offset;
    std::vector<CChallengeResultData> m_results;
};
