// The beast show popup (screen tag 97, z 99), modal at -128: one war beast's panel, its base attributes, the
// soldiers it adds and its talents, with "继续召唤" and "分享" after a summon; or a beast kind from the atlas
// with its talents, description and ways to get it and no buttons. Display modes: 1 a beast record (the one
// handed in, else the pet manager's of the key), 2 a beast kind, 3 a record handed in for the popup to own.
//
// Ownership of a handed record: the popup deletes it (when replaced by another record, by initData, or with the
// popup) unless the player's pet manager held it when it was handed in; a record of the manager is never freed
// here, nor kept: the popup keeps its key and looks it up. A mode-1 key that nobody holds shows the panel and the
// labels empty. Rendering thread only.
#pragma once

#include <array>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
class PetSingleShowView;
class PetSummonView;
class WarMapView;

class PetSummonSingleShow : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kLordLevelForTallPanel = 34;
    static constexpr float kTallPanelDrop = 20;

    ENGINE_CREATE_FUNC(PetSummonSingleShow)
    ~PetSummonSingleShow() override;
    bool init() override;
    void initView();

    // Shows the beast of the key in the mode (see above); a record handed in before is let go.
    void initData(const ObjectID& key, int mode);
    // Keeps the record (deleting one kept before that the popup owned), shows it in the mode and fits the
    // layout to the lord level.
    void initDataWithPet(CPetData* pet, int style);
    void HiddleBtn(bool hidden);
    void HideZzjView(bool kindShown);
    void setSummonView(PetSummonView* view) { m_summonView = view; }
    void setMapView(WarMapView* view) { m_mapView = view; }
    PetSummonView* getSummonView() const { return m_summonView; }
    WarMapView* getMapView() const { return m_mapView; }

    void pressBtnSummoning(engine::Object* sender = nullptr);
    void pressBtnShare(engine::Object* sender = nullptr);
    void closeButtonPressed(engine::Object* sender = nullptr);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The record shown in modes 1 and 3 (the handed one, else the manager's), null otherwise.
    const CPetData* GetPetData() const;
    const ObjectID& GetPetKey() const { return m_key; }
    int GetShowStyle() const { return m_mode; }
    bool AreButtonsHidden() const { return m_buttonsHidden; }
    bool OwnsPetData() const { return m_pet && m_ownsPet; }
    PetSingleShowView* getPanel() const { return m_panel; }
    CCLabelTTFAutoResize* getAttributeLine(int k) const;
    CCLabelTTFAutoResize* getAttributeHeading() const { return m_attributeHeading; }
    CCLabelTTFAutoResize* getTroopsHeading() const { return m_troopsHeading; }
    CCLabelTTFAutoResize* getTroopsLabel() const { return m_troops; }
    CCLabelTTFAutoResize* getTalentHeading() const { return m_talentHeading; }
    CCLabelTTFAutoResize* getTalentLabel() const { return m_talents; }
    CCLabelTTFAutoResize* getDescriptionHeading() const { return m_descriptionHeading; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_description; }
    CCLabelTTFAutoResize* getWaysHeading() const { return m_waysHeading; }
    CCLabelTTFAutoResize* getWaysLabel() const { return m_ways; }
    CCMenuItemButton* getSummonButton() const { return m_summonButton; }
    CCMenuItemButton* getShareButton() const { return m_shareButton; }

private:
    void fill(const ObjectID& key, int mode);
    void fillRecord(CPetData* pet);
    void fillKind(int kind);
    void releasePet();
    void placeLabels(float drop);
    void showButtons();

    ObjectID m_key;
    int m_mode = 0;
    CPetData* m_pet = nullptr;
    bool m_ownsPet = false;
    bool m_handed = false;
    bool m_buttonsHidden = false;
    PetSummonView* m_summonView = nullptr;
    WarMapView* m_mapView = nullptr;

    PetSingleShowView* m_panel = nullptr;
    CCLabelTTFAutoResize* m_attributeHeading = nullptr;
    std::array<CCLabelTTFAutoResize*, 3> m_attributes{};
    CCLabelTTFAutoResize* m_troopsHeading = nullptr;
    CCLabelTTFAutoResize* m_troops = nullptr;
    CCLabelTTFAutoResize* m_talentHeading = nullptr;
    CCLabelTTFAutoResize* m_talents = nullptr;
    CCLabelTTFAutoResize* m_descriptionHeading = nullptr;
    CCLabelTTFAutoResize* m_description = nullptr;
    CCLabelTTFAutoResize* m_waysHeading = nullptr;
    CCLabelTTFAutoResize* m_ways = nullptr;
    CCMenuItemButton* m_summonButton = nullptr;
    CCMenuItemButton* m_shareButton = nullptr;
};
