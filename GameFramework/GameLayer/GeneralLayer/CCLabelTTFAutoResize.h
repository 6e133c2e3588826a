// The program's text label: the engine's TTF label with
// - fitting: with auto font size on, each changed text starts from the base font size and is shrunk point by
//   point (never below 1) until GetStringWidth(text, content height, size) is at most the box width; the
//   label goes back to its base position first. The base size and position are recorded at the first fitting
//   and by every setFontSize / setPosition that is not temporary; the temporary forms last until the next
//   changed text. A text equal to the last one is not measured again.
// - an outline (the inverted shadow): 12 copies of the text in the outline colour, offset by
//   offset × content scale in every direction, drawn into a render texture behind the text at z -1; rebuilt
//   after every setString and 0.5 s after "event_come_to_foreground" (render textures lose their content
//   with the GL context);
// - translucent colour blocks behind it (setBackgroundColor).
// A font size not above 0 is refused with the log line of the assertion "字号不能为0". Rendering thread only.
#pragma once

#include <string>

#include "Engine/LabelTTF.h"

namespace engine {
class RenderTexture;
}

class CCLabelTTFAutoResize : public engine::LabelTTF {
public:
    CCLabelTTFAutoResize();
    ~CCLabelTTFAutoResize() override;
    ENGINE_CREATE_FUNC(CCLabelTTFAutoResize)

    static CCLabelTTFAutoResize* create(const std::string& text, const std::string& fontName, float fontSize,
                                        const engine::Size& box, engine::TextAlignment hAlign,
                                        engine::VerticalTextAlignment vAlign);
    // The standard label: vertically centred, fitting as asked (on before the first text, so it is fitted).
    static CCLabelTTFAutoResize* create(const std::string& text, const engine::Size& box, engine::TextAlignment hAlign,
                                        const std::string& fontName, float fontSize, bool autoFontSize);
    static CCLabelTTFAutoResize* create(const std::string& text, const engine::Size& box, engine::TextAlignment hAlign,
                                        const std::string& fontName, float fontSize);
    // No box: the label takes the text's size.
    static CCLabelTTFAutoResize* create(const std::string& text, const std::string& fontName, float fontSize,
                                        engine::TextAlignment hAlign);
    static CCLabelTTFAutoResize* create(const std::string& text, const std::string& fontName, float fontSize);

    bool initWithText(const std::string& text, const std::string& fontName, float fontSize, const engine::Size& box,
                      engine::TextAlignment hAlign, engine::VerticalTextAlignment vAlign, bool autoFontSize);

    void setString(const std::string& text) override;
    void setAutoFontSize(bool on) { m_autoFontSize = on; }
    bool isAutoFontSize() const { return m_autoFontSize; }
    // Unless temporary, also the size each new text starts from.
    void setFontSize(float size, bool temporary);
    void setFontSize(float size) override { setFontSize(size, false); }
    // Unless temporary, also the position fitting and outline drawing come back to.
    void setPosition(const engine::Point& point, bool temporary);
    void setPosition(const engine::Point& point) override { setPosition(point, false); }
    using engine::LabelTTF::setPosition;
    int getBaseFontSize() const { return m_baseFontSize; }
    const engine::Point& getBasePosition() const { return m_basePosition; }

    // The label's own text colour (the outline has its own).
    void setColor(const engine::Color3B& colour) override { setShadowColor(colour); }
    void setShadowColor(const engine::Color3B& colour);

    void EnableInvertedShadow(float offset, const engine::Color3B& colour);
    void DisableInvertedShadow();
    // Rebuilds a shown outline with its offset and colour.
    void EnableShadow(float dt);
    virtual void listenToForeground(engine::Object* sender = nullptr);
    engine::RenderTexture* getOutline() const { return m_outline; }
    float getOutlineOffset() const { return m_outlineOffset; }
    const engine::Color3B& getOutlineColor() const { return m_outlineColor; }

    // A colour layer of the label's content size (or the given size) at the label's origin, alpha 100,
    // blended one-minus-destination-colour / zero. Each call adds one.
    void setBackgroundColor(const engine::Color3B& colour);
    void setBackgroundColor(const engine::Color3B& colour, float width, float height);

    // The fitting (above).
    void updateFontSize();

    static constexpr const char* kForegroundNotification = "event_come_to_foreground";
    static constexpr float kForegroundDelay = 0.5f;

private:
    engine::RenderTexture* m_outline = nullptr;
    engine::Color3B m_outlineColor;
    float m_outlineOffset = 0.5f;
    bool m_autoFontSize = false;
    int m_baseFontSize = 0;
    std::string m_lastText;
    engine::Point m_basePosition{-1, -1};
    bool m_hasBasePosition = false;
};
