// The farm screen (screen tag 40, z-order 1 in the farm scene), so far whether it shows the own farm or a visited
// player's (the farm feature draws it).
#pragma once

#include "Engine/Layer.h"

class CCFarm : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CCFarm)

    void switchToSelfFarm() { m_friendFarm = false; }
    void switchToFriendFarm() { m_friendFarm = true; }
    bool isFriendFarm() const { return m_friendFarm; }

private:
    bool m_friendFarm = false;
};
