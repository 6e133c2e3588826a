// The synthesised-beast popup (screen tag 98, z 99), modal at -128: the beast a synthesis made, with its panel,
// base attributes, soldiers and talents, "继续合成" (the synthesis tab synthesises the chosen fragment again) and
// "分享". While it is open a further success plays its animation here, and the tab then refills it with the
// newer beast. Closing slides it out and clears the tab's pointer to it. Rendering thread only.
#pragma once

#include <array>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PetSingleShowView;
class WarSyntheticView;
namespace engine {
class Sprite;
}

class WarSynTheticSingleShow : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kCloseMenuTag = 1000;

    ENGINE_CREATE_FUNC(WarSynTheticSingleShow)
    bool init() override;
    void initView();
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void setPatherView(WarSyntheticView* tab) { m_tab = tab; }
    WarSyntheticView* getPatherView() const { return m_tab; }
    // Shows the pet manager's beast of the key (the panel and the labels empty when it holds none).
    void initData(const ObjectID& key);
    void pressBtnSynthetic(engine::Object* sender = nullptr);
    void pressBtnShare(engine::Object* sender = nullptr);
    void AnmitionWithAfterSynthetic();
    void initSyntheticSucAnimation();
    void ShowAnimationAfter();
    void closeCallBack(engine::Object* sender = nullptr);
    void disappear();

    const ObjectID& getPetKey() const { return m_key; }
    PetSingleShowView* getPanel() const { return m_panel; }
    engine::Sprite* getAnimationSprite() const { return m_animation; }
    CCLabelTTFAutoResize* getAttributeLine(int k) const;
    CCLabelTTFAutoResize* getTroopsLabel() const { return m_troops; }
    CCLabelTTFAutoResize* getTalentLabel() const { return m_talents; }
    CCMenuItemButton* getSyntheticButton() const { return m_synthetic; }
    CCMenuItemButton* getShareButton() const { return m_share; }

private:
    ObjectID m_key;
    WarSyntheticView* m_tab = nullptr;
    PetSingleShowView* m_panel = nullptr;
    engine::Sprite* m_animation = nullptr;
    std::array<CCLabelTTFAutoResize*, 3> m_attributes{};
    CCLabelTTFAutoResize* m_troops = nullptr;
    CCLabelTTFAutoResize* m_talents = nullptr;
    CCMenuItemButton* m_synthetic = nullptr;
    CCMenuItemButton* m_share = nullptr;
};
