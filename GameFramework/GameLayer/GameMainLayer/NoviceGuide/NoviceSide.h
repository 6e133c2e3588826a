// The margin layer of the novice guide: four cover strips (CoverSubLayer) over the parts of the window outside
// the 480 × 320 design area (left, right, top, bottom; tags 0 to 3), so nothing there can be touched while the
// guide runs. A window without margins gives strips of no size. One instance at a time; the pointer does not
// own it (the scene it is added to does, at z 99) and is forgotten when the layer goes. Like the guide, it stands
// outside the rule of the window on top (OutsideWindowRule). Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

class CoverSubLayer;

class NoviceSide : public engine::Layer, public OutsideWindowRule {
public:
    static NoviceSide* mInstance;

    // Made on first use (engine create, autoreleased); not added to a scene.
    static NoviceSide* SharedInstance();
    // Closes the layer (with clean-up) and forgets it.
    static void DestroyInstance();
    // The instance exists and has a parent.
    static bool inScene();

    ENGINE_CREATE_FUNC(NoviceSide)
    ~NoviceSide() override;
    bool init() override;
    // 0 left, 1 right, 2 top, 3 bottom.
    CoverSubLayer* getStrip(int index) const;

private:
    CoverSubLayer* m_strips[4] = {nullptr, nullptr, nullptr, nullptr};
};
