// The ranking window's action popup (screen tag 68, z-order 99) beside a touched name: visit the player's farm,
// open his profile (both on the controller's next tick), send him a friend request, or close. Each button
// closes the popup first.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Layer.h"

class CCMenuItemButton;

class FriendInfoDialog : public engine::Layer {
public:
    static constexpr int kMenuPriority = -129;

    explicit FriendInfoDialog(const engine::Point& anchor);
    static FriendInfoDialog* create(const engine::Point& anchor);

    void SetUserID(int playerId) { m_userID = playerId; }
    int GetUserID() const { return m_userID; }
    const engine::Point& getAnchor() const { return m_anchorPoint; }
    CCMenuItemButton* getButton(int index) const { return index >= 0 && index < 4 ? m_buttons[index] : nullptr; }

    void ToFarm(engine::Object* sender = nullptr);
    void UserInfo(engine::Object* sender = nullptr);
    void AddFriend(engine::Object* sender = nullptr);
    void CloseDialog(engine::Object* sender = nullptr);

private:
    void initView();

    int m_userID = 0;
    engine::Point m_anchorPoint;
    CCMenuItemButton* m_buttons[4] = {};
};
