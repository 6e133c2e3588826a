/*
 * Checks the geometry of a render texture and its count of drawing passes, each test with an
 * engine of its own. The size given in points is doubled in the texture's pixels, and a side of
 * zero or less gives null instead of a texture.
 */
#include <gtest/gtest.h>

#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

TEST(RenderTextureTest, HasItsSizeAndShowsItsPictureThroughACentredSprite) {
    EngineDriver driver; // content scale 2
    RenderTexture* texture = RenderTexture::create(31, 12);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(31, 12));
    EXPECT_EQ(texture->getAnchorPoint(), Point(0.5f, 0.5f));
    Sprite* sprite = texture->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), texture);
    EXPECT_EQ(sprite->getContentSize(), Size(31, 12));
    // The centre of 31 × 12: an odd width gives a half point, which is kept and not rounded.
    EXPECT_EQ(sprite->getPosition(), Point(15.5f, 6));
    EXPECT_EQ(sprite->getTexture()->getContentSizeInPixels(), Size(62, 24));
    EXPECT_EQ(RenderTexture::create(0, 12), nullptr);
    EXPECT_EQ(RenderTexture::create(5, -1), nullptr);
}

TEST(RenderTextureTest, CountsDrawingPassesUntilCleared) {
    EngineDriver driver;
    RenderTexture* texture = RenderTexture::create(10, 10);
    EXPECT_FALSE(texture->isDrawing());
    texture->end(); // not begun: nothing
    EXPECT_EQ(texture->passCount(), 0u);
    texture->begin();
    EXPECT_TRUE(texture->isDrawing());
    texture->begin(); // does not nest
    texture->end();
    EXPECT_FALSE(texture->isDrawing());
    texture->begin();
    texture->end();
    // The begin inside an open pass added nothing, so begin, begin, end is one pass and the later
    // begin, end the second.
    EXPECT_EQ(texture->passCount(), 2u);
    texture->clear(1, 1, 1, 0);
    EXPECT_EQ(texture->passCount(), 0u);
    EXPECT_EQ(texture->getClearColor().r, 1);
    EXPECT_EQ(texture->getClearColor().a, 0);
}

} // namespace
