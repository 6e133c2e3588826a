// The friends screen (screen tag 15, z-order 2).
// So far only the screen itself, which its opener creates and adds, and the outcomes the friends store and the
// gift module tell it (nothing to show yet); its feature builds its content.
#pragma once

#include "Engine/Layer.h"

class FriendLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(FriendLayer)

    // The add-friend answer (0 or the server's error code).
    virtual void STC_laodAddFriendBack(unsigned char /*result*/) {}
    // A friend removed, or (with 1) a friend request accepted.
    virtual void STC_DeleteFrriendBack(unsigned char /*result*/) {}
    // The neighbours answer.
    virtual void STC_loadNeighorBack(unsigned char /*result*/) {}
    // The friends already given an action point today have arrived.
    virtual void STC_laodSendFriendBack() {}
    // An action point was given to the friend whose tile asked.
    virtual void sendPlayerSuccess() {}
};
