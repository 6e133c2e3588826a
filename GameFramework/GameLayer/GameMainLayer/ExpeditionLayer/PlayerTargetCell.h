// A row of the expedition screens that lists a player to attack (the foe and declared-war lists of the target
// chooser, the wars tab of the window): level, name, coordinates, state and travel-time labels made on the
// first fill, a select and a scout button. Select loads the player's current profile first (busy indicator,
// profile-queue instance 1 with one id) and runs commitSelect on the answer; scout opens the spy popup. The
// row is the queue's delegate only while its request is out: it withdraws when it is destroyed or refilled for
// another player, and ignores an answer that is not for the player it shows. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/TableViewCell.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct PlayerInfo;

class PlayerTargetCell : public engine::TableViewCell, public PlayerInfoQueueInitDelegate {
public:
    // The x of each element (labels at y 20, buttons at y 19) and the name shown before the first fill.
    struct Layout {
        float level, name, coordinates, state, travel, scout, select;
        const char* blankName;
    };
    // The rows of the target chooser's foe and declared-war lists.
    static const Layout kChooserRow;

    PlayerTargetCell(const std::string& identifier, const Layout& layout);
    ~PlayerTargetCell() override;

    virtual void selectButtonCallBack(engine::Object* sender);
    void scoutButtonCallBack(engine::Object* sender);
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    // The checks and the action of the select button, once the profile answer is in.
    virtual void commitSelect() = 0;

    int getPlayerID() const { return m_playerId; }
    bool isWaitingForProfile() const { return m_waiting; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getCoordinatesLabel() const { return m_coordinates; }
    CCLabelTTFAutoResize* getStateLabel() const { return m_state; }
    CCLabelTTFAutoResize* getTravelLabel() const { return m_travel; }
    CCMenuItemButton* getSelectButton() const { return m_select; }
    CCMenuItemButton* getScoutButton() const { return m_scout; }

protected:
    // Makes the labels and the separator on the first fill.
    void createLabels();
    // The player shown from now on; a request out for another player is withdrawn.
    void setPlayer(int playerId);
    // Level, name, coordinates and travel time from the cached profile, which is returned; without it the name
    // shows "m%d" and the rest keeps what it showed.
    PlayerInfo* showProfile();
    // The player's profile when neither the own protection state nor the player's refuses an attack (each
    // refusal alerts or ends silently); null also while the profile is missing.
    PlayerInfo* attackableTarget() const;
    // The chooser's rows: the player becomes the window's target (tag 8, shown) and the chooser (tag 9) closes;
    // nothing without the own profile.
    void chooseAsTarget(const PlayerInfo& target);

    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_coordinates = nullptr;
    CCLabelTTFAutoResize* m_state = nullptr;
    CCLabelTTFAutoResize* m_travel = nullptr;
    CCMenuItemButton* m_select = nullptr;
    CCMenuItemButton* m_scout = nullptr;
    int m_playerId = 0;

private:
    void withdraw();

    Layout m_layout;
    bool m_waiting = false;
};
