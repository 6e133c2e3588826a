// One row of the arena's opponent table (435 × 40): the opponent's head (opening his profile), name, level, title
// with record and win rate, hit points, and the challenge button with its checks (cool-down, tickets) and the
// confirmation that sends the duel request. The entry and the owning window are not owned.
#pragma once

#include "Engine/TableViewCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

struct PlayerKillInfo;
class PlayerKillLayer;
class CCMenuItemButton;

class PlayerKillTableCell : public engine::TableViewCell {
public:
    explicit PlayerKillTableCell(const char* identifier);
    ~PlayerKillTableCell() override;
    // A new autoreleased cell.
    static PlayerKillTableCell* create(const char* identifier);

    void setPlayerKillLayer(PlayerKillLayer* layer) { m_owner = layer; }
    void setPlayerKillInfo(PlayerKillInfo* info);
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
    PlayerKillInfo* m_info = nullptr;
    PlayerKillLayer* m_owner = nullptr;
};
