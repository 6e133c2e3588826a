// The daily liveness of the player (the hub's GetLivenessDataPointer): a property store of its own. At its
// least here, with the completion question the main screen asks.
#pragma once

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class LivenessDataModule {
public:
    // True when property 5231 of the player's own city store is 1 (every daily liveness task complete).
    bool GetTotalTaskIsComplete() const;

    CSubDataProperty& GetProperty() { return m_property; }

private:
    CSubDataProperty m_property;
};
