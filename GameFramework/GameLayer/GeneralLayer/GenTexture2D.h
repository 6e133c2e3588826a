// A texture made from a text: the engine renders the text into an image (of a given size in whole pixels, or
// as large as the text) at a whole point size, aligned centre (alignment 1), left (0) or right (any other
// value), vertically centred; the texture takes that image, and so does a second texture when one is given.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Texture2D.h"

class GenTexture2D : public engine::Texture2D {
public:
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, engine::Texture2D* twin);
    // False when the text cannot be rendered.
    bool initWithString(const std::string& text, const engine::Size& size, int alignment, const std::string& fontName,
                        float fontSize, engine::Texture2D* twin);
};
