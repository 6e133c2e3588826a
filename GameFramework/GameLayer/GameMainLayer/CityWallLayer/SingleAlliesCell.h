// One row of the wall garrison screen's allied list (420 × 33): the allied player's name from the profile cache,
// the army's state ("出征", "战争", "回程", "到达", "盟军驻守" for 0 to 4), its time left counting down once a
// second, and two buttons usable only for an army stationed in the city (state 4): details (the allied army popup,
// tag 58, z 2) and withdraw (4110/30, no question). The row keeps the allied player's id, not the army record,
// which the next ally answer deletes: the details press looks the army up in the ally list and opens nothing when
// it has gone. Refilling a recycled row replaces its countdown. Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"

class BattleInfo;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class SingleAlliesCell : public engine::TableViewCell {
public:
    static constexpr int kPopupTag = 58;
    static constexpr int kPopupZ = 2;

    // The identifier is not used.
    explicit SingleAlliesCell(const std::string& identifier);
    ~SingleAlliesCell() override;
    // A new row with its first texts and both buttons disabled, autoreleased.
    static SingleAlliesCell* create();
    bool init() override;

    // Fills the row from an allied army; null changes nothing, an army of player 0 only forgets the countdown.
    void setContentByStruct(BattleInfo* army);
    // The one-second tick of the countdown.
    void Update(float dt = 0);
    void cellBtnPressed(engine::Object* sender);

    int getPlayerId() const { return m_playerId; }
    int getSecondsLeft() const { return m_secondsLeft; }
    bool isTicking() const { return m_ticking; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getStateLabel() const { return m_state; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    CCMenuItemButton* getDetailsButton() const { return m_details; }
    CCMenuItemButton* getWithdrawButton() const { return m_withdraw; }

private:
    void stopTicking();

    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_state = nullptr;
    CCLabelTTFAutoResize* m_time = nullptr;
    CCMenuItemButton* m_details = nullptr;
    CCMenuItemButton* m_withdraw = nullptr;
    int m_secondsLeft = 0;
    int m_playerId = 0;
    bool m_ticking = false;
};
