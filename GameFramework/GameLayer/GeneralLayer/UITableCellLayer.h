// The touchable cell of a cell grid: a layer that claims every touch at priority −201 without swallowing, and
// reports a touch that ends inside its own rectangle to its grid (which decides whether it was a tap). Whoever
// makes a cell fills in its index and grid. `selected` and `unselected` are the highlight hooks.
#pragma once

#include "Engine/Layer.h"

class UITableLayer;

class UITableCellLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -201;

    UITableCellLayer();
    ENGINE_CREATE_FUNC(UITableCellLayer)
    static UITableCellLayer* layerWithSize(const engine::Size& size);

    virtual void selected() {}
    virtual void unselected() {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int m_nIndex = -1;
    UITableLayer* m_pTableLayer = nullptr; // not retained
};
