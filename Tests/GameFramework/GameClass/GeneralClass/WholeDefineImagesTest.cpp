/*
 * Checks how numeric ids turn into picture names, background frames and name colours, and how a
 * sprite is redrawn lighter or grey. The name and colour tests are tables of id and expected
 * result, with rows on both sides of a rule's edge and ids that match no rule. Some lookups log a
 * refused id, so those tests open a log capture before the calls. The sprite tests need an engine
 * driver first, build a tiny picture with known pixels, and compare the redrawn picture pixel by
 * pixel with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "Engine/Image.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/Texture2D.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using testing_support::EngineDriver;
using testing_support::LogCapture;

namespace {

TEST(GoodsPictures, NamesByIdRules) {
    // Several ids share a picture: 29001 and 29005 give the same name, 6312 and 7312 both give
    // eq_312, and 9312 takes the one of 8312. The small ids 0 and 1 stand for 5005 and 5027. An id
    // without a picture gives an empty name. The suffix is not applied everywhere: 47001 and 56001
    // stay .jpg although .png is asked for.
    const std::pair<int, const char*> cases[] = {
        {25500, "25101.png"},
        {25501, "25102.png"},
        {25502, "25103.png"},
        {29001, "29001.png"},
        {29005, "29001.png"},
        {29006, "29006.png"},
        {21650, "petEquipSingleBG.png"},
        {21312, "21312.png"},
        {2, "2.png"},
        {5005, "5005.png"},
        {5006, "5006.png"},
        {5027, "5027.png"},
        {0, "5005.png"},
        {1, "5027.png"},
        {5303, "exp_img.png"},
        {5323, "fightPoint.png"},
        {47001, "47001.jpg"},
        {56001, "56001.jpg"},
        {3000, ""},
        {6000, ""},
        {-7, ""},
        {6712, "eq_8712.png"},
        {7312, "eq_312.png"},
        {6312, "eq_312.png"},
        {8312, "eq_8312.png"},
        {80001, "eq_80001.png"},
        {95001, "eq_95001.png"},
        {9312, "eq_8312.png"},
        {12345, ""},
        {45000, ""},
    };
    LogCapture log;
    for (const auto& c : cases)
        EXPECT_EQ(GetGoodsImgBySuffix(c.first, ".png"), c.second) << c.first;
    EXPECT_EQ(GetGoodsImgBySuffix(7312, ".jpg"), "eq_312.jpg");
}

TEST(GoodsPictures, PngOnlyWhileItsFrameIsLoaded) {
    EngineDriver driver;
    EXPECT_EQ(GetGoodsImg(8312), "eq_8312.jpg");
    // Only the frame's name matters to the lookup, so a frame without a texture is enough. The
    // same id gives .jpg before this call and .png after it, so the cache has to be asked on each
    // lookup and the answer must not be remembered.
    engine::SpriteFrameCache::shared()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 10, 10)), "eq_8312.png");
    EXPECT_EQ(GetGoodsImg(8312), "eq_8312.png");
    EXPECT_EQ(GetGoodsImg(47001), "47001.jpg");
    EXPECT_EQ(GetGoodsImg(3000), "");
}

TEST(GoodsPictures, FrameBehindTheIcon) {
    LogCapture log;
    // Equipment takes its background from the quality digit: 8312 gives eq_color_8 and 95001 gives
    // eq_color_9. 5005 and 5027 use their own picture as background, and ids that fit no rule give
    // an empty name.
    const std::pair<int, const char*> cases[] = {
        {21301, "goods_bg.png"},
        {99, "goods_bg.png"},
        {5005, "5005.png"},
        {5027, "5027.png"},
        {5303, "goods_bg.png"},
        {5323, "goods_bg.png"},
        {8312, "eq_color_8.png"},
        {6712, "eq_color_6.png"},
        {95001, "eq_color_9.png"},
        {3000, ""},
        {12345, ""},
        {123456, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetGoodsBGImg(c.first), c.second) << c.first;
    // An id above 6000 that does not decode leaves the decoder's line.
    EXPECT_TRUE(log.hasLine("SplitEquitmentID Input Error EquitID = 123456\n"));
}

TEST(NameColours, ByQualityWithTheirFallbacks) {
    LogCapture log;
    using engine::Color3B;
    // The leading digit is the quality, and 6, 7, 8 and 9 each have a colour. A quality without
    // one (5312) and an id that does not decode (123) both fall back to white.
    EXPECT_EQ(GetEquipNameColor(6712), Color3B(50, 182, 21));
    EXPECT_EQ(GetEquipNameColor(7312), Color3B(75, 155, 255));
    EXPECT_EQ(GetEquipNameColor(8312), Color3B(179, 77, 251));
    EXPECT_EQ(GetEquipNameColor(95001), Color3B(255, 127, 0));
    EXPECT_EQ(GetEquipNameColor(5312), Color3B(255, 255, 255));
    EXPECT_EQ(GetEquipNameColor(123), Color3B(255, 255, 255));

    // For pets the second digit counts, so 47001 has quality 7. The fallback here is the green of
    // quality 6, not white.
    EXPECT_EQ(GetPetNameColor(47001), Color3B(75, 155, 255));
    EXPECT_EQ(GetPetNameColor(49001), Color3B(255, 127, 0));
    EXPECT_EQ(GetPetNameColor(123), Color3B(50, 182, 21));
    // Pet equipment carries its quality in the third digit: 8 in 21801. The 1 in 21101 has no
    // colour of its own and gives green.
    EXPECT_EQ(GetPetEquipColor(21801), Color3B(179, 77, 251));
    EXPECT_EQ(GetPetEquipColor(21101), Color3B(50, 182, 21));
}

TEST(Portraits, HeadsRuinsAndPets) {
    // Three runs of tags: 1 to 18 are used as they are, 19 to 39 are shifted by 13982 (19 gives
    // 14001), and 40 to 57 by 14061 (40 gives 14101). Any tag outside them gives EP0.jpg.
    const std::pair<int, const char*> heads[] = {
        {1, "EP1.jpg"},      {18, "EP18.jpg"}, {19, "EP14001.jpg"}, {39, "EP14021.jpg"}, {40, "EP14101.jpg"},
        {57, "EP14118.jpg"}, {0, "EP0.jpg"},   {58, "EP0.jpg"},     {-3, "EP0.jpg"},
    };
    for (const auto& h : heads)
        EXPECT_EQ(GetIconImvByTag(h.first), h.second) << h.first;

    // Tags 0 and 8 are the ends of the valid range; one step past either end gives an empty name.
    EXPECT_EQ(GetRuinImvByTag(0), "EP14019.jpg");
    EXPECT_EQ(GetRuinImvByTag(8), "EP14201.jpg");
    EXPECT_EQ(GetRuinImvByTag(-1), "");
    EXPECT_EQ(GetRuinImvByTag(9), "");

    LogCapture log;
    EXPECT_EQ(GetPetIcon(47001), "47001.jpg");
    EXPECT_EQ(GetPetIcon(4700), "");
    EXPECT_TRUE(log.hasLine("GetPetIcon Input Error PetID = 4700\n"));
    // With its minus sign this id is five characters long, so a check that merely counted the
    // characters of its text would accept it.
    EXPECT_EQ(GetPetIcon(-1234), "");
    EXPECT_EQ(GetPetAnimation(47001), "PetAnimation_47001");
    EXPECT_EQ(GetPetAnimation(470011), "");
    EXPECT_TRUE(log.hasLine("GetPetAnimation Input Error PetID = 470011\n"));
}

TEST(Portraits, StarsAndHdNames) {
    // The result is two to the power of the argument: 3 gives 8. A negative argument gives 0, and
    // 40, whose power does not fit, is held at the largest int.
    EXPECT_EQ(ConvertToOneStar(0), 1);
    EXPECT_EQ(ConvertToOneStar(3), 8);
    EXPECT_EQ(ConvertToOneStar(-1), 0);
    EXPECT_EQ(ConvertToOneStar(40), 2147483647);

    EXPECT_EQ(GetiPadTextTure("Image_General/Image/b_progress.png"), "Image_General/Image/b_progress.png");
    // A single comma with text after it becomes "-hd."; a name with no comma, with two, or with
    // nothing after the comma comes back unchanged.
    EXPECT_EQ(GetiPadTextTure("CityMap,tmx"), "CityMap-hd.tmx");
    EXPECT_EQ(GetiPadTextTure("a,b,c"), "a,b,c");
    EXPECT_EQ(GetiPadTextTure("a,"), "a,");
}

// A 2 × 2 pixel sprite (1 × 1 point at content scale 2) of a generated picture, rows from the top.
engine::Sprite* pictureSprite(const engine::Color4B (&pixels)[4]) {
    engine::Image* image = engine::Image::create(2, 2);
    // i runs along the rows: i = 2 is x 0, y 1, the start of the second row.
    for (unsigned int i = 0; i < 4; ++i)
        image->setPixel(i % 2, i / 2, pixels[i]);
    return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image, "picture"));
}

std::vector<engine::Color4B> pixelsOf(engine::Sprite* sprite) {
    std::vector<engine::Color4B> out;
    const engine::Image* image = sprite && sprite->getTexture() ? sprite->getTexture()->getImage() : nullptr;
    // A missing sprite, texture or image gives an empty list, so a comparison fails with a message
    // instead of crashing the test.
    if (!image) return out;
    // Rows on the outside, so the order matches the pixel lists written in the tests.
    for (unsigned int y = 0; y < image->getHeight(); ++y)
        for (unsigned int x = 0; x < image->getWidth(); ++x)
            out.push_back(image->getPixel(x, y));
    return out;
}

TEST(GreyAndLightSprites, RedrawnPixelByPixel) {
    EngineDriver driver;
    using engine::Color4B;
    // The first pixel overflows when lightened (210 + 50), white stays at the top, and the last
    // one shows what happens to a fully transparent pixel.
    const Color4B picture[4] = {{210, 100, 0, 255}, {255, 255, 255, 255}, {10, 20, 30, 255}, {0, 0, 0, 0}};
    engine::Sprite* sprite = pictureSprite(picture);
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));

    engine::Sprite* lighter = graylightWithCCSprite(sprite, true);
    ASSERT_NE(lighter, nullptr);
    EXPECT_NE(lighter, sprite);
    EXPECT_EQ(lighter->getContentSize(), engine::Size(1, 1));
    // Lightening adds 50 to red, green and blue and holds the sum at 255: 210 becomes 255, 100
    // becomes 150. Alpha is left alone, so the transparent pixel stays transparent.
    const std::vector<Color4B> light = {{255, 150, 50, 255}, {255, 255, 255, 255}, {60, 70, 80, 255}, {50, 50, 50, 0}};
    EXPECT_EQ(pixelsOf(lighter), light);

    // 0.2 × 210 + 0.4 × 100 = 82; 0.2 × 10 + 0.4 × 20 + 0.3 × 30 = 19; white: 229.5 truncated.
    const std::vector<Color4B> grey = {{82, 82, 82, 255}, {229, 229, 229, 255}, {19, 19, 19, 255}, {0, 0, 0, 0}};
    EXPECT_EQ(pixelsOf(graylightWithCCSprite(sprite, false)), grey);

    // The given sprite keeps its anchor and its picture.
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(pixelsOf(sprite), std::vector<Color4B>(std::begin(picture), std::end(picture)));
}

TEST(GreyAndLightSprites, NothingToDrawGivesAnEmptySprite) {
    EngineDriver driver;
    LogCapture log;
    // An unknown frame name gives a sprite object without a texture and with size 0 x 0.
    engine::Sprite* missing = engine::Sprite::createWithSpriteFrameName("no_such_frame.png");
    engine::Sprite* grey = graylightWithCCSprite(missing, false);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getTexture(), nullptr);
    EXPECT_TRUE(log.contains("graylightWithCCSprite: cannot draw a sprite of 0 x 0"));
    // A null sprite gives null, while a sprite with nothing to draw gives an empty sprite; callers
    // have to tell the two apart.
    EXPECT_EQ(graylightWithCCSprite(nullptr, true), nullptr);
}

} // namespace
