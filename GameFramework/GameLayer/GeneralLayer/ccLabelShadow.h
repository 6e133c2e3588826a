// A text with a drop shadow: a layer of size 1 × 1 holding a black shadow label at (1, −1) under the front label
// at (0, 0), both anchored at their lower left corner. The text goes to both; the colour to the front only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;

class ccLabelShadow : public engine::Layer {
public:
    static constexpr float kDefaultFontSize = 12;

    ENGINE_CREATE_FUNC(ccLabelShadow)
    static ccLabelShadow* labelWithString(const std::string& text, const std::string& fontName);
    static ccLabelShadow* labelWithString(const std::string& text, const std::string& fontName, float fontSize);
    // The size is taken in whole points.
    bool initLabelShadow(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    void setColor(const engine::Color3B& colour) override;

    CCLabelTTFAutoResize* getLabel() const { return m_label; }
    CCLabelTTFAutoResize* getShadow() const { return m_shadow; }

private:
    CCLabelTTFAutoResize* m_label = nullptr;
    CCLabelTTFAutoResize* m_shadow = nullptr;
};
