#include <gtest/gtest.h>

#include <string>

#include "Engine/Image.h"
#include "Engine/Texture2D.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;

namespace {

// The columns of row y that hold ink, as a string of '#' and '.'.
std::string row(const Image* image, unsigned int y) {
    std::string out;
    for (unsigned int x = 0; x < image->getWidth(); ++x)
        out += image->getPixel(x, y).a ? '#' : '.';
    return out;
}

TEST(ImageTextTest, ATextIsRenderedAsItsLinesAlignedInTheImage) {
    testing_support::EngineDriver driver;
    // Size 4: characters 2 wide, lines 4.8 high.
    Image* fitted = Image::createWithString("abc", 0, 0, ImageTextAlign::Center, "Arial", 4);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->getWidth(), 6u);
    EXPECT_EQ(fitted->getHeight(), 5u);
    EXPECT_EQ(row(fitted, 2), "######");

    struct Case {
        ImageTextAlign align;
        const char* ink;
    };
    const Case cases[] = {
        {ImageTextAlign::Left, "######...."},
        {ImageTextAlign::Center, "..######.."},
        {ImageTextAlign::Right, "....######"},
    };
    for (const Case& c : cases) {
        Image* boxed = Image::createWithString("abc", 10, 11, c.align, "Arial", 4);
        ASSERT_NE(boxed, nullptr);
        EXPECT_EQ(row(boxed, 5), c.ink);
        EXPECT_EQ(row(boxed, 0), ".........."); // the line is centred vertically
        EXPECT_EQ(row(boxed, 10), "..........");
    }
    // Two lines wrapped at the width.
    Image* wrapped = Image::createWithString("ab cd", 4, 0, ImageTextAlign::Left, "Arial", 4);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->getHeight(), 10u);

    testing_support::LogCapture log;
    EXPECT_EQ(Image::createWithString("", 0, 0, ImageTextAlign::Center, "Arial", 4), nullptr);
    EXPECT_EQ(Image::createWithString("abc", 0, 0, ImageTextAlign::Center, "Arial", 0), nullptr);
}

TEST(ImageTextTest, ATextureTakesAnImageInPlace) {
    testing_support::EngineDriver driver;
    Texture2D* texture = Texture2D::create("old", Size(8, 8));
    Image* image = Image::create(30, 20);
    EXPECT_TRUE(texture->initWithImage(image));
    EXPECT_EQ(texture->getImage(), image);
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(30, 20));
    EXPECT_EQ(texture->getContentSize(), Size(15, 10));
    EXPECT_FALSE(texture->initWithImage(nullptr));
    EXPECT_EQ(texture->getImage(), image);
}

} // namespace
