// The duel result popup (screen tag 24, z-order 15) that ends a duel's playback: won or lost, the honour gained
// (and the experience after a win) and, for the player and the opponent, the name and the counts of misses,
// critical hits, dodges and random events of the last duel. It claims every touch at -128; only its close button
// removes it. setPKResult may run again on an open popup and rewrites every text.
#pragma once

#include "Engine/LabelBMFont.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

class PKResultLayer : public engine::Layer {
public:
    static constexpr int kStatLabels = 10;
    static constexpr int kRows = 5;

    ENGINE_CREATE_FUNC(PKResultLayer)
    ~PKResultLayer() override;

    bool init() override;
    void initView();
    void setPKResult();
    void closeButtonCallBack(engine::Object* sender);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    // Label i: column i div 5 (0 the player), row i mod 5; null outside.
    CCLabelTTFAutoResize* getStatLabel(int index) const;
    CCLabelTTFAutoResize* getRewardLabel() const { return m_rewardCaption; }
    engine::LabelBMFont* getHonourValue() const { return m_honourValue; }
    engine::LabelBMFont* getExpValue() const { return m_expValue; }
    engine::Sprite* getExpIcon() const { return m_expIcon; }

private:
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_stats[kStatLabels] = {};
    CCLabelTTFAutoResize* m_rewardCaption = nullptr;
    engine::LabelBMFont* m_honourValue = nullptr;
    engine::LabelBMFont* m_expValue = nullptr;
    engine::Sprite* m_honourIcon = nullptr;
    engine::Sprite* m_expIcon = nullptr;
};
