#include "Engine/ImageInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "Engine/FileUtils.h"

namespace engine {
namespace {

// Reads exactly `size` bytes at `offset`; false when the file ends before.
bool readAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t size, std::uint64_t fileSize) {
    if (offset > fileSize || size > fileSize - offset) return false;
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned bigEndian16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}

// Signature, then the first chunk, which must be IHDR: length, type, width, height.
bool pngSize(std::ifstream& in, std::uint64_t fileSize, Size& out) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    if (!readAt(in, 0, head, sizeof head, fileSize)) return false;
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    std::uint32_t width = bigEndian32(head + 16), height = bigEndian32(head + 20);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    out = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// Start of image, then segments (marker, 16-bit length counting itself) up to a start-of-frame marker,
// whose body holds the precision, the height and the width.
bool jpegSize(std::ifstream& in, std::uint64_t fileSize, Size& out) {
    unsigned char b[2];
    if (!readAt(in, 0, b, 2, fileSize) || b[0] != 0xFF || b[1] != 0xD8) return false;
    std::uint64_t pos = 2;
    for (;;) {
        if (!readAt(in, pos, b, 1, fileSize) || b[0] != 0xFF) return false;
        // Any number of fill bytes may come before a marker.
        unsigned char marker = 0xFF;
        while (marker == 0xFF) {
            ++pos;
            if (!readAt(in, pos, &marker, 1, fileSize)) return false;
        }
        ++pos;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || marker == 0xDA) return false; // end of image or scan data before any frame
        if (!readAt(in, pos, b, 2, fileSize)) return false;
        unsigned length = bigEndian16(b);
        if (length < 2) return false;
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            if (length < 2 + sizeof frame || !readAt(in, pos + 2, frame, sizeof frame, fileSize)) return false;
            unsigned height = bigEndian16(frame + 1), width = bigEndian16(frame + 3);
            if (width == 0 || height == 0) return false;
            out = Size(static_cast<float>(width), static_cast<float>(height));
            return true;
        }
        pos += length;
    }
}

} // namespace

bool readImageSize(const std::string& fullPath, Size& out) {
    const std::string path = FileUtils::shared()->fullPathForFilename(fullPath);
    if (!FileUtils::shared()->isFileExist(path)) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff end = in.tellg();
    if (end <= 0) return false;
    std::uint64_t fileSize = static_cast<std::uint64_t>(end);
    unsigned char first = 0;
    if (!readAt(in, 0, &first, 1, fileSize)) return false;
    if (first == 0x89) return pngSize(in, fileSize, out);
    if (first == 0xFF) return jpegSize(in, fileSize, out);
    return false;
}

} // namespace engine
