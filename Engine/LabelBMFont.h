// A label in a bitmap font (".fnt" file). Headless it is a TTF label measured by the engine's one text metric
// at kFontSize points whatever the font file says (the file is not read); the file name is kept as its font
// name. Text, colour, opacity, anchor and scale behave as a TTF label's; a width wraps the text.
#pragma once

#include <string>

#include "Engine/LabelTTF.h"

namespace engine {

class LabelBMFont : public LabelTTF {
public:
    static constexpr float kFontSize = 12;

    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width,
                               TextAlignment alignment = TextAlignment::Left);
    bool initWithString(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment);

    const std::string& getFntFile() const { return getFontName(); }
    void setWidth(float width);
};

} // namespace engine
