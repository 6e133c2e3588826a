// The altar's sacrifice tab: a main beast (any owned one) and up to nine idle beasts as materials, paid in gold
// (the start mode) or silver. The tab previews the level reached, the experience gained and the cost, warns by a
// toast when the level stops at the cap or a material wears war souls, and sends the sacrifice. On
// "SACRIFICE_PET_BACK" it plays the sacrifice frames, the sound a second later, and rolls the level and the
// experience up frame by frame to the beast's new figures. A destroyed tab stops observing, unschedules its
// timers and leaves the shown pick list without it. Rendering thread only.
#pragma once

#include <array>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PetSingleShowView;
namespace engine {
class Sprite;
}

class WarSacrificeView : public engine::Layer, public PetScrollViewDelegate, public PetSelectListDelegate {
public:
    static constexpr int kGoldMode = 1;
    static constexpr int kSilverMode = 0;
    static constexpr int kMaterialMax = 9;
    static constexpr int kMaterialStyle = 0x10011;
    static constexpr int kShowStyle = 0x10011;
    static constexpr float kToastSeconds = 3;
    static constexpr float kFrameSeconds = 0.25f;
    static constexpr int kMostFrames = 100;

    ENGINE_CREATE_FUNC(WarSacrificeView)
    WarSacrificeView();
    ~WarSacrificeView() override;
    bool init() override;
    void selectedSingleData(PetIconSingleInfo&, int) override {}
    void checkSingleData(PetIconSingleInfo& info, int index) override;
    void uncheckSingleData(PetIconSingleInfo& info, int index) override;
    void selectPetDataDid(std::vector<ObjectID> keys) override;

    void initView();
    void updateData();
    void HideLeftView(bool hide);
    void pressBtnSelectWar(engine::Object* sender = nullptr);
    void pressBtnSelectGold(engine::Object* sender = nullptr);
    void pressBtnSelectGame(engine::Object* sender = nullptr);
    void selectedAll(engine::Object* sender = nullptr);
    void pressBtnSacrific(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void SacrificBack(engine::Object* sender = nullptr);
    // Redraws the preview; whether the level stops at the cap (false without materials).
    bool initData();
    void initWithObjectID(ObjectID key);
    void stopValueUpdate();
    void updateExpValue(float dt);
    void updateLevelValue(float dt);
    void SoundAnimationPlay(float dt);
    void runPetSacrificeAnimation();

    // One roll-up step toward the target: (target - shown) / 15, at least `least`.
    static int RollUpStep(int target, int shown, int least);
    // The toast of a check: the war-soul text, the cap text, both ("%s\n%s", cap first) or "" for none.
    static std::string CheckToast(bool wearsSouls, bool capped);

    int getMode() const { return m_mode; }
    int getCost() const { return m_cost; }
    bool isRollingUp() const { return m_rolling != 0; }
    int getShownExp() const { return m_shownExp; }
    int getShownLevel() const { return m_shownLevel; }
    const ObjectID& getMainKey() const { return m_main; }
    const std::vector<ObjectID>& getMaterials() const { return m_materials; }
    PetScrollView* getGrid() const { return m_grid; }
    PetSingleShowView* getShow() const { return m_show; }
    engine::Sprite* getPlaceholder() const { return m_placeholder; }
    CCMenuItemButton* getSacrificeButton() const { return m_sacrifice; }
    CCMenuItemButton* getMainButton() const { return m_mainButton; }
    CCMenuItemButton* getAllButton() const { return m_all; }
    CCMenuItemButton* getModeButton(int mode) const { return mode == kGoldMode ? m_goldToggle : m_silverToggle; }
    engine::Sprite* getCheckMark(int mode) const { return mode == kGoldMode ? m_goldCheck : m_silverCheck; }
    engine::Sprite* getCostIcon(int mode) const { return mode == kGoldMode ? m_goldIcon : m_silverIcon; }
    CCLabelTTFAutoResize* getLevelCaption() const { return m_levelCaption; }
    CCLabelTTFAutoResize* getExpCaption() const { return m_expCaption; }
    CCLabelTTFAutoResize* getLevelValue() const { return m_levelValue; }
    CCLabelTTFAutoResize* getExpValue() const { return m_expValue; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_amount; }
    engine::Sprite* getAnimationSprite() const { return m_animation; }

private:
    void offerMaterials();
    void showMode();
    const CPetData* mainPet() const;

    ObjectID m_main;
    std::vector<ObjectID> m_materials;
    int m_mode = kGoldMode;
    int m_cost = 0;
    int m_rolling = 0;
    int m_shownExp = 0;
    int m_shownLevel = 0;

    std::vector<engine::Node*> m_details;
    engine::Sprite* m_placeholder = nullptr;
    PetSingleShowView* m_show = nullptr;
    PetScrollView* m_grid = nullptr;
    CCMenuItemButton* m_goldToggle = nullptr;
    CCMenuItemButton* m_silverToggle = nullptr;
    engine::Sprite* m_goldCheck = nullptr;
    engine::Sprite* m_silverCheck = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Sprite* m_silverIcon = nullptr;
    CCLabelTTFAutoResize* m_levelCaption = nullptr;
    CCLabelTTFAutoResize* m_expCaption = nullptr;
    CCLabelTTFAutoResize* m_levelValue = nullptr;
    CCLabelTTFAutoResize* m_expValue = nullptr;
    CCLabelTTFAutoResize* m_amount = nullptr;
    CCMenuItemButton* m_sacrifice = nullptr;
    CCMenuItemButton* m_mainButton = nullptr;
    CCMenuItemButton* m_all = nullptr;
    engine::Sprite* m_animation = nullptr;
};
