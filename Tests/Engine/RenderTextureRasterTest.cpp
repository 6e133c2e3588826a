/*
 * Draws generated sprites and colour layers into render textures and compares the resulting pixels
 * exactly. What a node draws reaches a texture between begin() and end(), while clear() works
 * outside such a pass. One point is two pixels here, so positions and sizes double on their way
 * into the raster. Pixel lists run from the top row down, left to right, both when a sprite is
 * made and when a raster is read back. The last tests cover image bounds and the loss of the GL
 * context.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/GLState.h"
#include "Engine/Image.h"
#include "Engine/LayerColor.h"
#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

// A sprite of a generated image (rows from the top), of w × h pixels: w/2 × h/2 points at content scale 2.
Sprite* spriteOf(const std::vector<Color4B>& pixels, unsigned int w, unsigned int h) {
    Image* image = Image::create(w, h);
    // Pixel i goes to column i % w and row i / w: with w = 2, index 3 lands at (1, 1).
    for (unsigned int i = 0; i < pixels.size(); ++i)
        image->setPixel(i % w, i / w, pixels[i]);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithImage(image, "generated"));
    sprite->setAnchorPoint(Point(0, 0));
    return sprite;
}

std::vector<Color4B> pixelsOf(const Image* image) {
    std::vector<Color4B> out;
    for (unsigned int y = 0; y < image->getHeight(); ++y)
        for (unsigned int x = 0; x < image->getWidth(); ++x)
            out.push_back(image->getPixel(x, y));
    return out;
}

bool same(const std::vector<Color4B>& a, const std::vector<Color4B>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

class RenderTextureRasterTest : public ::testing::Test {
protected:
    EngineDriver driver; // content scale 2
};

TEST_F(RenderTextureRasterTest, ASpriteDrawnIntoItGivesBackItsPixels) {
    const std::vector<Color4B> drawn = {kRed, kGreen, kBlue, kWhite};
    Sprite* sprite = spriteOf(drawn, 2, 2);
    EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
    RenderTexture* texture = RenderTexture::create(1, 1);
    ASSERT_EQ(texture->getPixelsWide(), 2u);
    texture->begin();
    sprite->visit();
    texture->end();
    EXPECT_TRUE(same(pixelsOf(texture->getRaster()), drawn));
    Image* copy = texture->newImage();
    EXPECT_TRUE(same(pixelsOf(copy), drawn));
    EXPECT_TRUE(same(pixelsOf(texture->newImage(false)), {kBlue, kWhite, kRed, kGreen})); // GL rows, bottom first
    EXPECT_EQ(texture->passCount(), 1u);

    // The copy makes a texture of its own; a sprite of it draws the same picture again.
    RenderTexture* again = RenderTexture::create(1, 1);
    again->begin();
    Sprite* fromCopy = Sprite::createWithTexture(Texture2D::createWithImage(copy));
    fromCopy->setAnchorPoint(Point(0, 0));
    fromCopy->visit();
    again->end();
    EXPECT_TRUE(same(pixelsOf(again->getRaster()), drawn));
}

TEST_F(RenderTextureRasterTest, NodesArePlacedByTheirTransformsFromTheVisitedNode) {
    RenderTexture* texture = RenderTexture::create(3, 1); // 6 × 2 pixels
    texture->clear(0, 0, 0, 1);
    Node* parent = Node::create();
    parent->setPosition(Point(1, 0));
    Sprite* sprite = spriteOf({kRed, kRed, kRed, kRed}, 2, 2);
    sprite->setPosition(Point(1, 0));
    parent->addChild(sprite);
    texture->begin();
    parent->visit(); // the parent's offset counts: columns 4 and 5
    texture->end();
    const Color4B black(0, 0, 0, 255);
    EXPECT_TRUE(same(pixelsOf(texture->getRaster()), {black, black, black, black, kRed, kRed, black, black, black,
                                                      black, kRed, kRed}));
    texture->clear(0, 0, 0, 1);
    texture->begin();
    // The sprite now starts at column 1 × 2 = 2, against (1 + 1) × 2 = 4 with the parent's offset.
    sprite->visit(); // alone: only its own position
    texture->end();
    EXPECT_TRUE(same(pixelsOf(texture->getRaster()), {black, black, kRed, kRed, black, black, black, black, kRed,
                                                      kRed, black, black}));
    sprite->visit(); // outside a pass nothing is drawn
    // This clear wipes whatever the visit before it could have left, so the second visit is the
    // one that the check below tests.
    texture->clear(0, 0, 0, 1);
    sprite->visit();
    EXPECT_TRUE(same(pixelsOf(texture->getRaster()), std::vector<Color4B>(12, black)));
}

TEST_F(RenderTextureRasterTest, TintFlipsBlendingAndColourLayers) {
    RenderTexture* texture = RenderTexture::create(1, 1);
    texture->clear(0, 0, 1, 1); // blue
    // From left to right, the top row is half-transparent white and red, the bottom row green and
    // white; the flip swaps the two columns and leaves the rows.
    Sprite* half = spriteOf({Color4B(255, 255, 255, 128), kRed, kGreen, kWhite}, 2, 2);
    half->setFlipX(true);
    half->setColor(Color3B(255, 0, 255));
    texture->begin();
    half->visit();
    texture->end();
    // Fetched once and read again after the later clear and pass, so the texture has to go on
    // drawing into this same image.
    const Image* raster = texture->getRaster();
    // Flipped: the half-transparent white pixel lands top right, tinted magenta, over blue.
    EXPECT_TRUE(raster->getPixel(1, 0) == Color4B(128, 0, 255, 255));
    EXPECT_TRUE(raster->getPixel(0, 0) == Color4B(255, 0, 0, 255));
    EXPECT_TRUE(raster->getPixel(0, 1) == Color4B(255, 0, 255, 255)); // white tinted
    EXPECT_TRUE(raster->getPixel(1, 1) == Color4B(0, 0, 0, 255));     // green tinted to nothing

    // Half a point is one pixel wide, so the layer covers the left column only and the right one
    // stays clear.
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 0, 255), 0.5f, 1);
    layer->setOpacity(51);
    texture->clear(0, 0, 0, 0);
    texture->begin();
    layer->visit();
    texture->end();
    // Opacity 51 has taken the place of the colour's alpha: red and green are 255 × 51 / 255 = 51,
    // and 51 × 51 / 255 = 10.2 gives alpha 10.
    EXPECT_TRUE(raster->getPixel(0, 0) == Color4B(51, 51, 0, 10)); // 770 / 771 over transparent black, as GL
    EXPECT_TRUE(raster->getPixel(1, 0) == Color4B(0, 0, 0, 0));
}

TEST(ImageTest, BoundsAndRefusals) {
    // A zero side and a size of 25 million pixels are both refused with null.
    EXPECT_EQ(Image::create(0, 3), nullptr);
    EXPECT_EQ(Image::create(5000, 5000), nullptr);
    Image* image = Image::create(2, 1);
    image->setPixel(5, 0, kRed); // ignored
    EXPECT_TRUE(image->getPixel(9, 9) == Color4B());
    EXPECT_EQ(image->getDataLen(), 8u);
    EXPECT_EQ(Texture2D::createWithImage(nullptr), nullptr);
    EXPECT_EQ(Texture2D::createWithImage(image)->getContentSizeInPixels(), Size(2, 1));
    AutoreleasePool::shared().drain();
}

} // namespace

namespace {

TEST(RenderTextureContextLossTest, ALostContextEmptiesEveryRenderTexture) {
    EngineDriver driver;
    RenderTexture* texture = RenderTexture::create(1, 1);
    // The red fill gives the raster something to lose, so the empty pixel after the reload is a
    // real change.
    texture->clear(1, 0, 0, 1);
    texture->begin();
    texture->end();
    GLState::shared()->reloadAfterContextLoss();
    EXPECT_TRUE(texture->getRaster()->getPixel(0, 0) == Color4B());
    EXPECT_EQ(texture->passCount(), 0u);
}

} // namespace
