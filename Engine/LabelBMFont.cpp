#include "Engine/LabelBMFont.h"

#include "Engine/CreateWith.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, 0, TextAlignment::Left);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    return createWith<LabelBMFont>([&](LabelBMFont* l) { return l->initWithString(text, fntFile, width, alignment); });
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    return LabelTTF::initWithString(text, fntFile, kFontSize, Size(width > 0 ? width : 0, 0), alignment,
                                    VerticalTextAlignment::Center);
}

void LabelBMFont::setWidth(float width) {
    setDimensions(Size(width > 0 ? width : 0, 0));
}

} // namespace engine
