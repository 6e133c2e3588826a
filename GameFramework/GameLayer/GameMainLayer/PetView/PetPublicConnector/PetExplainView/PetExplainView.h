// The popup of a building the lord's level does not open yet (screen tag 86, z 2): the building's name, a fixed
// explanation and three sample war beasts on their bases, closed by its close button. It reads no player data,
// sends nothing and swallows every touch beneath it. Rendering thread only.
#pragma once

#include <array>
#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PetSingleShowView;

class PetExplainView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kBeastStyle = 0x1010;

    ENGINE_CREATE_FUNC(PetExplainView)
    ~PetExplainView() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    // The background, the title and the wrapped text, and the close button.
    void initView(const std::string& title, const std::string& text);
    // The three sample beasts by kind id, left to right.
    void initData(int first, int second, int third);
    void closeBtnPressed(engine::Object* sender);

    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    const std::array<int, 3>& getBeasts() const { return m_beasts; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_titleLabel; }
    CCLabelTTFAutoResize* getTextLabel() const { return m_textLabel; }
    PetSingleShowView* getBeastPanel(int index) const;

private:
    std::string m_title;
    std::string m_text;
    std::array<int, 3> m_beasts{};
    std::array<PetSingleShowView*, 3> m_panels{};
    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_titleLabel = nullptr;
    CCLabelTTFAutoResize* m_textLabel = nullptr;
};
