// A text label. Its content size comes from the engine's text metric (Engine/TextMetrics.h) as soon as the
// text, font size or dimensions change: a 0 × 0 box is sized to the text, a width × 0 box wraps at that
// width with a free height, a full box keeps its size (the text wrapped at its width). Any font name is
// accepted and measures the same. Alignment: horizontal left 0, centre 1, right 2; vertical top, centre,
// bottom; both centre by default. A label is a sprite (anchor (0.5, 0.5), colour following opacity).
#pragma once

#include <string>
#include <vector>

#include "Engine/Sprite.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

class LabelTTF : public Sprite {
public:
    ENGINE_CREATE_FUNC(LabelTTF)
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    virtual void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    // Kept as given; the metric uses the whole points (truncated).
    virtual void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    virtual void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment alignment) { m_hAlignment = alignment; }
    TextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment) { m_vAlignment = alignment; }
    VerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }

    // The text as laid out in the label (wrapped at the box width when there is one).
    std::vector<std::string> getLines() const;
    // The size of the laid-out text itself (what a text texture would be).
    Size getTextSize() const;

    void dumpDetails(std::string& out) const override;

private:
    void relayout();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignment m_hAlignment = TextAlignment::Center;
    VerticalTextAlignment m_vAlignment = VerticalTextAlignment::Center;
};

} // namespace engine
