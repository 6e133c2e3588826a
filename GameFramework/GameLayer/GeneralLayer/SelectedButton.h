// A radio-style option: a box ("login_rmp.png") with a check mark ("login_rmp2.png", scale 1.3, shown while
// selected) followed by a title. A touch that begins inside an unselected, visible button is claimed (and
// swallowed) and runs `activate()` at once: the callback sees the button still unselected, then the button
// toggles. A selected or hidden button claims nothing, so the touch goes on to later handlers. Code unselects
// it again (the owner's callback keeps a group exclusive). The touch priority (default -128) is set by the
// owner from its own registration. Plays no sound.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class LayerColor;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;

class SelectedButton : public engine::Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    // Content size 1 × 1, anchor (0.5, 0.5) counting for its position, at the window's centre, touch on.
    ENGINE_CREATE_FUNC(SelectedButton)
    bool init() override;
    static SelectedButton* buttonWithTitle(const engine::Size& size, const char* title, float fontSize,
                                           engine::Object* target, engine::SEL_Menu selector,
                                           const engine::Color3B& colour, const char* fontName);
    void initWith(const engine::Size& size, const char* title, float fontSize, engine::Object* target,
                  engine::SEL_Menu selector, const engine::Color3B& colour, const char* fontName);

    // In effect at the next registration.
    void setTouchPriporty(int priority) { m_touchPriority = priority; }
    int getTouchPriporty() const { return m_touchPriority; }
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Calls the callback with the button (when a target is set), then toggles the selection.
    void activate();
    void selected();
    void unselected();
    bool isSelected() const { return m_selected; }

    void setTitleString(const char* text);
    // Empty when there is no title.
    std::string getTitleString() const;
    // The background takes the colour's RGB and its alpha as opacity.
    void setBackgroundColor(const engine::Color4B& colour);

    engine::Sprite* getBoxSprite() const { return m_box; }
    engine::Sprite* getCheckSprite() const { return m_check; }
    CCLabelTTFAutoResize* getTitle() const { return m_title; }
    engine::LayerColor* getBackground() const { return m_background; }

private:
    int m_touchPriority = kDefaultTouchPriority;
    bool m_selected = false;
    engine::LayerColor* m_background = nullptr;
    engine::Sprite* m_box = nullptr;
    engine::Sprite* m_check = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_Menu m_selector = nullptr;
};
