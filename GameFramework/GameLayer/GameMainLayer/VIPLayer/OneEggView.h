// One egg of the golden-egg screen: the egg picture as a button (the same picture in every state, so a press shows
// no change), a sprite over it that plays the breaking animation, its kind (gold or jade) and its owner screen.
// A tap on an egg with a hammer of its kind left sends the smash; on one without, it plays the fail sound, shakes
// and shows how much is still missing for the next hammer. A shake started while another runs starts again from
// the resting position. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Layer.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}
class CCFallOffShake;
class GoldenEggView;

class OneEggView : public engine::Layer {
public:
    static constexpr float kShakeSeconds = 1.0f;
    static constexpr float kShakeStrength = 4.0f;
    static constexpr int kBreakFrames = 17;
    static constexpr float kBreakUnits = 0.7f;
    static constexpr float kBreakUnitSeconds = 0.1f;

    ENGINE_CREATE_FUNC(OneEggView)
    ~OneEggView() override;
    bool init() override;

    void setEggType(int kind, GoldenEggView* owner);
    // Builds the egg and the smash sprite for the kind and the content size set before.
    void initView();
    void setMyTouchEnable(bool enabled) { m_touchEnabled = enabled; }
    void setDValue(int missing) { m_missing = missing; }

    void eggBtnPressed(engine::Object* sender = nullptr);
    void shakeView();
    // Plays the breaking animation once on the smash sprite.
    void brokenEggSuc();
    // The message bubble with the text, on the owner screen.
    void SetPopMessageView(const std::string& text);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    int getEggType() const { return m_kind; }
    bool getMyTouchEnable() const { return m_touchEnabled; }
    int getDValue() const { return m_missing; }
    engine::MenuItemSprite* getEggButton() const { return m_button; }
    engine::Sprite* getSmashSprite() const { return m_smash; }
    const engine::Point& getRestPosition() const { return m_rest; }

private:
    engine::MenuItemSprite* m_button = nullptr;
    engine::Sprite* m_smash = nullptr;
    int m_kind = 1;
    GoldenEggView* m_owner = nullptr;
    CCFallOffShake* m_shake = nullptr; // retained while held
    engine::Point m_rest;
    bool m_touchEnabled = false;
    int m_missing = 0;
};
