// The player's duels (the hub's GetPlayerKillDataManagePointer): the duel list in the server's order, whose entry 0
// is the player's own standing, the age of that list in seconds (0 never asked for; counted up once a game second
// while not 0), the cool-down before the next duel (counted down to 0) and the last duel's result. Update runs
// once a game second while the city scene is shown. Rendering thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Military/PKBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/PlayerKillInfo.h"

class CPlayerKillDataManage {
public:
    CPlayerKillDataManage() : m_result(new PKBattleResult()) {}
    ~CPlayerKillDataManage() { ClearData(); }
    CPlayerKillDataManage(const CPlayerKillDataManage&) = delete;
    CPlayerKillDataManage& operator=(const CPlayerKillDataManage&) = delete;

    void ClearData() { ClearPKList(); }
    void ClearPKList() { m_list.clear(); }
    // The list takes the entry (nothing for null).
    void addPKListByInfo(PlayerKillInfo* info);
    int getPKListSize() const { return static_cast<int>(m_list.size()); }
    // The opponents: the list without its first (own) entry, in order; the entries stay the list's.
    std::vector<PlayerKillInfo*> getPKList() const;
    // The own standing (entry 0), null when the list is empty.
    PlayerKillInfo* getLordPKInfo() const { return m_list.empty() ? nullptr : m_list.front().get(); }
    // The ids of all entries, own entry included, whose profile the profile cache lacks, in order.
    std::vector<int> GetPKNotInitPlayerInfoList() const;
    // The first entry of the player, null when absent.
    PlayerKillInfo* getPKInfo(int playerId) const;
    // Frees and removes the first entry of the player: 1 when one went, 0 otherwise.
    int deletePKInfo(int playerId);
    // A duellist's cached profile name, "player%d" with the id without a profile.
    static std::string getPlayerName(int playerId);
    // The tickets a duel against the grade costs (its L_PKDATA row), 0 without a row.
    int getTicketCount(int grade) const;

    PKBattleResult* getBattleResult() const { return m_result.get(); }

    void Update();
    int getTimeCount() const { return m_age; }
    void resetTimeCount() { m_age = 1; }
    int getPKCD() const { return m_coolDown; }
    void setPKCD(int seconds) { m_coolDown = seconds; }
    bool isPKCDing() const { return m_coolDown != 0; }

private:
    std::vector<std::unique_ptr<PlayerKillInfo>> m_list;
    std::unique_ptr<PKBattleResult> m_result;
    int m_age = 0;
    int m_coolDown = 0;
};
