// The details panel of the suit exchange popup (135 × 171), empty until a unit is shown: the equipment's name (wrapped
// by DEGoodsNameChange, left-aligned for market type 519, centred otherwise, in its quality colour), its picture,
// the requirement "需要:Lv<level>,<peerage>" (red when the lord cannot wear it), attack, defence, intellect and
// stamina, and "兑换". The exchange checks, in order, that the suit allows an exchange ("兑换条件不足,无法兑换"),
// that the storage has room (else an alert whose "背包" opens the backpack), then asks "您确定要兑换一件%s吗?",
// whose OK sends 4124/3. Rendering thread only.
#pragma once

#include "Engine/LabelTTF.h"
#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class SaintEquipInfoView : public engine::Layer {
public:
    static constexpr int kMenuPriority = -131;

    ENGINE_CREATE_FUNC(SaintEquipInfoView)
    bool init() override;

    void showequipinfo(int unitID, int suitID);
    void exchangebtnclick(engine::Object* sender = nullptr);
    void exChangeEquip(engine::Object* sender = nullptr);
    void GotoBackPack(engine::Object* sender = nullptr);

    int getUnitID() const { return mUnitID; }
    int getSuitID() const { return mSuitID; }
    engine::Layer* getPanel() const { return mPanel; }
    engine::TextAlignment getNameAlignment() const { return mAlignment; }
    CCLabelTTFAutoResize* getNameLabel() const { return mName; }
    CCLabelTTFAutoResize* getRequirementLabel() const { return mRequirement; }
    CCMenuItemButton* getExchangeButton() const { return mExchange; }

private:
    int mUnitID = 0;
    int mSuitID = 0;
    engine::Layer* mPanel = nullptr;
    engine::TextAlignment mAlignment = engine::TextAlignment::Center;
    CCLabelTTFAutoResize* mName = nullptr;
    CCLabelTTFAutoResize* mRequirement = nullptr;
    CCMenuItemButton* mExchange = nullptr;
};
