// The small modal menu shown next to a player named in the farm news: go to that player's farm, open the
// player's profile, ask for friendship, or close. While it is shown nothing below priority −130 receives
// touches; it closes only through its buttons.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Layer.h"

class CCMenuItemButton;

enum PlayerMenuCallerType : int {
    PlayerMenuCallerType_FarmNews = 0,
    PlayerMenuCallerType_Chat = 1,
};

class ccFarmMenu : public engine::Layer {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kZOrder = 3;

    ENGINE_CREATE_FUNC(ccFarmMenu)
    bool init() override;

    // Adds the menu to `parent` at z 3 about the player; the farm news places it at the point (parent's space).
    void ShowMenu(const engine::Point& point, engine::Node* parent, int playerId, PlayerMenuCallerType caller);
    void pressBtnEnterFarm(engine::Object* sender);
    void pressBtnInfo(engine::Object* sender);
    void pressBtnAddFriend(engine::Object* sender);
    void pressBTNLast(engine::Object* sender);
    // The private chat of the last button with caller type 1: closes the menu.
    void pressBTNChat();
    void closeFarmMenu();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCMenuItemButton* getEnterFarmButton() const { return m_enterFarm; }
    CCMenuItemButton* getInfoButton() const { return m_info; }
    CCMenuItemButton* getAddFriendButton() const { return m_addFriend; }
    CCMenuItemButton* getLastButton() const { return m_last; }
    int getPlayerId() const { return m_playerId; }

private:
    CCMenuItemButton* m_enterFarm = nullptr;
    CCMenuItemButton* m_info = nullptr;
    CCMenuItemButton* m_addFriend = nullptr;
    CCMenuItemButton* m_last = nullptr;
    engine::Node* m_parent = nullptr;
    int m_playerId = 0;
    PlayerMenuCallerType m_caller = PlayerMenuCallerType_FarmNews;
};
