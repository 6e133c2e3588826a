// One row of the arena's opponent table (435 × 40): the opponent's head (opening his profile), name, level, title
// with record and win rate, hit points, and the challenge button with its checks (cool-down, tickets) and the
// confirmation that sends the duel request. The row keeps a copy of the entry it shows, since a list answer frees
// the duel data's entries; the confirmation acts on the opponent and grade it asked about, and only while the duel
// list still holds him. The owner told of a challenge is the open arena window, looked up when it is told: the row
// may have left it.
#pragma once

#include <optional>

#include "Engine/TableViewCell.h"
#include "GameFramework/GameClass/Modules/Military/PlayerKillInfo.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

class CCMenuItemButton;

class PlayerKillTableCell : public engine::TableViewCell {
public:
    explicit PlayerKillTableCell(const char* identifier);
    ~PlayerKillTableCell() override;
    // A new autoreleased cell.
    static PlayerKillTableCell* create(const char* identifier);

    // Shows a copy of the entry (nothing for null).
    void setPlayerKillInfo(const PlayerKillInfo* info);
    void setContentByStruct(int) {}

    void selectButtonCallBack(engine::Object* sender);
    void pressAlertOK(engine::Object* sender);
    void pressAlertCancel(engine::Object*) {}
    void openTicketExchange(engine::Object* sender);
    void headButtonCallBack(engine::Object* sender);

    // 0 name, 1 level, 2 title and record, 3 hit points; null before the first fill.
    CCLabelTTFAutoResize* getLabel(int index) const;
    CCMenuItemButton* getHeadButton() const { return m_head; }
    CCMenuItemButton* getChallengeButton() const { return m_challenge; }

private:
    CCLabelTTFAutoResize* label(int index, float width, float x, float y);

    CCMenuItemButton* m_head = nullptr;
    engine::Node* m_headFrame = nullptr;
    CCLabelTTFAutoResize* m_labels[4] = {};
    CCMenuItemButton* m_challenge = nullptr;
    engine::Node* m_separator = nullptr;
    std::optional<PlayerKillInfo> m_info;
    // The opponent and grade the challenge question is about.
    int m_askedOpponent = 0;
    int m_askedGrade = 0;
};
