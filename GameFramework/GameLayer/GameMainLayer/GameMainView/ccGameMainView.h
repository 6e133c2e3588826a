// The city main screen (screen tag 100, z-order 1 in the city scene), so far the container of its left and right
// panels, which the rest of the program reaches through the screen found under tag 100. The top and bottom bars
// and the effect row come with the main screen's feature. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class ccGameMainLeftView;
class ccGameMainRightView;

class ccGameMainView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ccGameMainView)
    bool init() override;

    // The panels (children of the screen, set once by init).
    ccGameMainLeftView* getLeftView() const { return m_leftView; }
    ccGameMainRightView* getRightView() const { return m_rightView; }

private:
    ccGameMainLeftView* m_leftView = nullptr;
    ccGameMainRightView* m_rightView = nullptr;
};
