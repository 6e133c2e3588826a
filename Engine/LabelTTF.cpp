#include "Engine/LabelTTF.h"

#include "Engine/NodeDump.h"
#include "Engine/TextMetrics.h"

namespace engine {
namespace {

LabelTTF* make(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
               TextAlignment h, VerticalTextAlignment v) {
    auto* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, h, v)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return make(text, fontName, fontSize, Size(), TextAlignment::Center, VerticalTextAlignment::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment hAlignment) {
    return make(text, fontName, fontSize, dimensions, hAlignment, VerticalTextAlignment::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    return make(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

bool LabelTTF::init() {
    return initWithString("", "Times New Roman", 12, Size(), TextAlignment::Center, VerticalTextAlignment::Center);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    if (!Sprite::init()) return false;
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    relayout();
    return true;
}

void LabelTTF::relayout() {
    setContentSize(TextMetrics::labelSize(m_text, m_fontSize, m_dimensions));
}

void LabelTTF::setString(const std::string& text) {
    m_text = text;
    relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
    m_fontName = fontName;
}

void LabelTTF::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    relayout();
}

std::vector<std::string> LabelTTF::getLines() const {
    return TextMetrics::layout(m_text, TextMetrics::wholeSize(m_fontSize), m_dimensions.width);
}

Size LabelTTF::getTextSize() const {
    return TextMetrics::textSize(m_text, TextMetrics::wholeSize(m_fontSize), m_dimensions.width);
}

void LabelTTF::dumpDetails(std::string& out) const {
    out += " text=" + NodeDump::quote(m_text);
}

} // namespace engine
