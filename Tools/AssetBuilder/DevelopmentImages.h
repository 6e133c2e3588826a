// The development tree's pictures: no art ships with it, so the screens get stand-ins of the right sizes. One
// sprite sheet ("Image_General/UIImage/image1.plist", loaded at start-up) lists the frames the main road's
// screens show, with sizes in the sheet's pixels and no sheet image: the engine keeps the frames, buttons can be
// touched, and the snapshot renderer draws each as a placeholder labelled with its name. The few pictures the
// screens load as files are written as real PNG files of one colour. Painted PNG files (a colour a pixel) and
// format-2 frame strips serve the pictures drawn from code, such as the city map's (DevelopmentCityMap).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tools/AssetBuilder/PlistValue.h"

namespace assetbuilder {

// The sheet's path below the resource root and its contents.
std::pair<std::string, PlistValue> developmentSpriteSheet();

// The picture files: path below the resource root and the PNG bytes.
std::vector<std::pair<std::string, std::string>> developmentPictures();

// A PNG file of width × height pixels of one opaque colour; empty when a side is 0 or above 4096.
std::string solidPng(unsigned width, unsigned height, unsigned char r, unsigned char g, unsigned char b);

// A sprite sheet of the format-2 kind (frames as "{{x,y},{w,h}}" rectangles, no offset, not rotated): the named
// frames of width × height pixels side by side in one row, from the left; no texture file named.
PlistValue frameStrip(const std::vector<std::string>& names, int width, int height);

// One pixel of a painted picture, straight alpha.
struct Rgba {
    unsigned char r, g, b, a;
};
// A PNG file of width × height pixels (8-bit RGBA), each the colour `at` gives for its column and row (from the
// top left); empty when a side is 0 or above 4096.
std::string paintedPng(unsigned width, unsigned height, const std::function<Rgba(unsigned x, unsigned y)>& at);

} // namespace assetbuilder
