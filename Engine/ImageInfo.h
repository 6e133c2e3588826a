// The pixel size of a PNG or JPEG file, read from its header without decoding the image. Reads are bounded:
// the PNG header is 24 bytes, and a JPEG is walked segment by segment up to its first frame header, never
// past the end of the file. Anything else (a missing file, another format, a truncated or inconsistent
// header, a zero size) gives false.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {

// A relative path is resolved through FileUtils.
bool readImageSize(const std::string& fullPath, Size& out);

} // namespace engine
