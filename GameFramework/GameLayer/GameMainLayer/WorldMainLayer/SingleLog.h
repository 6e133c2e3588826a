// One row of the relic log (450 × 35): the event's time text at (20, 5) and its display text at (120, 5), both
// black, left-aligned and anchored at their lower left, over the separator line. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;

class SingleLog : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(SingleLog)
    bool init() override;

    void setdatelabel(std::string text);
    void settextlabel(std::string text);
    CCLabelTTFAutoResize* getDateLabel() const { return mDate; }
    CCLabelTTFAutoResize* getTextLabel() const { return mText; }

private:
    CCLabelTTFAutoResize* mDate = nullptr;
    CCLabelTTFAutoResize* mText = nullptr;
};
