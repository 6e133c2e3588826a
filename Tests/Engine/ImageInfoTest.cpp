#include <gtest/gtest.h>

#include "Engine/ImageInfo.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ResourceDirs.h"

using engine::Size;
using testing_support::ResourceDirs;

namespace {

std::string be32(unsigned v) {
    return testing_support::bigEndian32(v);
}
std::string be16(unsigned v) {
    return {char(v >> 8), char(v)};
}

std::string png(unsigned width, unsigned height) {
    return testing_support::pngHeader(width, height);
}

std::string segment(unsigned char marker, const std::string& body) {
    return std::string{char(0xFF), char(marker)} + be16(unsigned(body.size()) + 2) + body;
}

std::string frame(unsigned width, unsigned height) {
    return std::string("\x08", 1) + be16(height) + be16(width) + "\x03";
}

const std::string kSoi("\xFF\xD8", 2);
const std::string kApp0 = segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
const std::string kTables = segment(0xDB, std::string(65, '\x01')) + segment(0xC4, std::string(30, '\x02'));

struct ImageCase {
    const char* what;
    std::string bytes;
    bool readable;
    Size size;
};

class ImageHeader : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageHeader, SizeComesFromTheHeaderOrNotAtAll) {
    const ImageCase& c = GetParam();
    ResourceDirs dirs;
    dirs.addResource("Image_General/Image/picture", c.bytes);
    Size size(-1, -1);
    EXPECT_EQ(engine::readImageSize("Image_General/Image/picture", size), c.readable) << c.what;
    if (c.readable) {
        EXPECT_EQ(size, c.size) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ImageInfo, ImageHeader,
    ::testing::Values(
        ImageCase{"png", png(480, 320), true, {480, 320}}, ImageCase{"png of one pixel", png(1, 1), true, {1, 1}},
        ImageCase{
            "baseline jpeg after tables", kSoi + kApp0 + kTables + segment(0xC0, frame(960, 640)), true, {960, 640}},
        ImageCase{"progressive jpeg", kSoi + kApp0 + segment(0xC2, frame(32, 48)), true, {32, 48}},
        ImageCase{"jpeg with fill bytes before a marker",
                  kSoi + "\xFF\xFF\xFF" + segment(0xC0, frame(7, 9)).substr(1),
                  true,
                  {7, 9}},
        ImageCase{"png cut inside IHDR", png(480, 320).substr(0, 20), false, {}},
        ImageCase{"png whose first chunk is not IHDR",
                  std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IDAT" + be32(4) + be32(4),
                  false,
                  {}},
        ImageCase{"png of zero width", png(0, 10), false, {}},
        ImageCase{"jpeg segment running past the end", kSoi + "\xFF\xE0" + be16(60000) + "short", false, {}},
        ImageCase{"jpeg segment length below two", kSoi + "\xFF\xE0" + be16(1) + std::string(20, '\0'), false, {}},
        ImageCase{"jpeg frame header cut short", kSoi + "\xFF\xC0" + be16(4) + "\x08\x01", false, {}},
        ImageCase{"jpeg ending before a frame", kSoi + kApp0 + "\xFF\xD9", false, {}},
        ImageCase{"jpeg with garbage between segments", kSoi + kApp0 + "xx" + segment(0xC0, frame(1, 1)), false, {}},
        ImageCase{"another format", "GIF89a\x10\x00\x10\x00", false, {}}, ImageCase{"empty", "", false, {}}));

TEST(ImageInfo, MissingFilesAndDirectoriesHaveNoSize) {
    ResourceDirs dirs;
    dirs.addResource("folder/a.png", png(2, 2));
    Size size;
    EXPECT_FALSE(engine::readImageSize("none.png", size));
    EXPECT_FALSE(engine::readImageSize(dirs.root() + "folder", size));
    EXPECT_TRUE(engine::readImageSize(dirs.root() + "folder/a.png", size));
    EXPECT_EQ(size, Size(2, 2));
}

} // namespace
