// The add-friend screen. At its least here: its player list, which is told when the platform friends' profiles
// arrive; initView registers the screen with the profile module, and the screen withdraws when it goes (only
// while it is still the one registered).
#pragma once

#include "Engine/Layer.h"

class PlayerListLayer;

class AddFriendLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AddFriendLayer)
    ~AddFriendLayer() override;

    bool init() override;
    void initView();
    PlayerListLayer* getPlayerList() const { return m_playerList; }

private:
    PlayerListLayer* m_playerList = nullptr;
};
