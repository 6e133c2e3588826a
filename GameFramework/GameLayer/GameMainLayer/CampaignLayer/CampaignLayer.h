// The events board (screen tag 51, z-order 2): it pages through the campaign list that the left panel of the
// city main screen (tag 100) keeps. So far it answers whether that list holds anything; the quests feature
// draws the board.
#pragma once

#include "Engine/Layer.h"

class CampaignLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CampaignLayer)

    // True when the city main screen is shown and its left panel's campaign list holds at least one entry.
    bool IfNodata();
};
