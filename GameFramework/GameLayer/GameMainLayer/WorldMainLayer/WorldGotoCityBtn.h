// The HUD's row of jump buttons (200 × 80 at the HUD's bottom-left corner): back to the city, the find-and-go
// dialog, the own city, and the saint-relic window (from lord level 50). The layer takes touches but handles none;
// its menu handles the buttons. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCMenuItemButton;

class WorldGotoCityBtn : public engine::Layer {
public:
    static constexpr int kRuinLevel = 50;

    ENGINE_CREATE_FUNC(WorldGotoCityBtn)
    bool init() override;

    void BtnGotoCityPressed(engine::Object* sender);
    void BtnlookforPressed(engine::Object* sender);
    void BtnSelfPressed(engine::Object* sender);
    void BtnRuinPressed(engine::Object* sender);

    CCMenuItemButton* getBackTownButton() const { return mBtnBackTown; }
    CCMenuItemButton* getLookforButton() const { return mBtnLookfor; }
    CCMenuItemButton* getOwnerCityButton() const { return mBtnOwnerCity; }
    CCMenuItemButton* getRuinButton() const { return mBtnRuin; }

private:
    CCMenuItemButton* mBtnBackTown = nullptr;
    CCMenuItemButton* mBtnLookfor = nullptr;
    CCMenuItemButton* mBtnOwnerCity = nullptr;
    CCMenuItemButton* mBtnRuin = nullptr;
};
