// The card-flip screen (screen tag 75, z-order 10), at its least: a screen the duel module opens on an offer and
// tells to show a flipped card (Refresh, counted here); the cards and their flip come with the rewards feature.
#pragma once

#include "Engine/Layer.h"

class CardsRewardsView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CardsRewardsView)

    virtual void Refresh() { ++m_refreshes; }
    int getRefreshCount() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};
