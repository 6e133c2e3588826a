// The development tree's pictures: no art ships with it, so the screens get stand-ins of the right sizes. One
// sprite sheet ("Image_General/UIImage/image1.plist", loaded at start-up) lists the frames the main road's
// screens show, with sizes in the sheet's pixels and no sheet image: the engine keeps the frames, buttons can be
// touched, and the snapshot renderer draws each as a placeholder labelled with its name. The few pictures the
// screens load as files are written as real PNG files of one colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tools/AssetBuilder/PlistValue.h"

namespace assetbuilder {

// The sheet's path below the resource root and its contents.
std::pair<std::string, PlistValue> developmentSpriteSheet();

// The picture files: path below the resource root and the PNG bytes.
std::vector<std::pair<std::string, std::string>> developmentPictures();

// A PNG file of width × height pixels of one opaque colour (8-bit RGB); empty when a side is 0 or above 4096.
std::string solidPng(unsigned width, unsigned height, unsigned char r, unsigned char g, unsigned char b);

} // namespace assetbuilder
