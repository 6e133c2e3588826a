// The blacksmith's equipment-sale tab. So far the shared pointer to the tab that the open blacksmith window
// shows (set while the tab is in the scene, null otherwise) and the sale of the chosen equipment, which opens
// the batch-sale popup (z 2, tag 93) unless that tag is taken. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class BSKsaleEquipView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BSKsaleEquipView)
    ~BSKsaleEquipView() override;

    // The tab in the scene, or null.
    static BSKsaleEquipView* getSharedInstance() { return bsk_instance; }
    static void destroyInstance() { bsk_instance = nullptr; }

    void onEnter() override;
    void onExit() override;
    void SaleEquip();
    // The window's hooks: the tab selected again, the once-a-second countdown, and the storage and city answers.
    void reloadLayer() {}
    void Update() {}
    void BuyEquipSuc() {}
    void SaleEquipSuc() {}
    void STC_RefeshEquipBack() {}

private:
    static BSKsaleEquipView* bsk_instance;
};
