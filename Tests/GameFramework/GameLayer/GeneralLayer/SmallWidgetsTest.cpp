/*
 * Checks the small drawing helpers: the frame animation, the shadowed label, the text texture and
 * the filled fan. The animation tests register numbered sprite frames, seed the random source so
 * the start frame is known, and then sample which frame is displayed as the driver advances time.
 * The others compare positions, sizes, pixels or vertices with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Image.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GenTexture2D.h"
#include "GameFramework/GameLayer/GeneralLayer/ccDrawFunctions.h"
#include "GameFramework/GameLayer/GeneralLayer/ccLabelShadow.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

class SmallWidgetsTest : public ScreenFixture {
protected:
    // Registers frames 1 to last; a smaller last leaves the end of a requested range missing.
    static void addFrames(int last) {
        for (int i = 1; i <= last; ++i)
            addFrame("3_" + std::to_string(i) + ".png", 40, 40);
    }
    // Seeds the random source so that the next GetRandNum(1, 10) draws `start`.
    static void nextStartIs(int start) {
        // Tries seeds in turn until one draws the wanted number. The trial draw itself advances
        // the generator, so the seed is set again before returning.
        for (long seed = 0; seed < 10000; ++seed) {
            srand48(seed);
            if (GetRandNum(1, 10) == start) {
                srand48(seed);
                return;
            }
        }
        // FAIL returns from this helper only, so the calling test goes on and may report further
        // failures.
        FAIL() << "no seed draws " << start;
    }
    // The frame numbers shown in the middle of each ninth of a second, for `count` frames.
    std::vector<int> played(CCSpriteAnimationLayer* sprite, int count) {
        std::vector<int> numbers;
        // Half a step first, so that each sample falls in the middle of a frame's time and not on
        // a change, where rounding would decide.
        driver.frame(1.0 / 18);
        for (int k = 0; k < count; ++k) {
            numbers.push_back(shown(sprite));
            driver.frame(1.0 / 9);
        }
        return numbers;
    }
    // Finds the number by comparing the displayed frame with the cached ones by pointer. It gives
    // 0 when nothing is displayed and -1 for a frame outside 3_1 to 3_10.
    static int shown(CCSpriteAnimationLayer* sprite) {
        const engine::SpriteFrame* frame = sprite->displayFrame();
        if (!frame) return 0;
        for (int i = 1; i <= 10; ++i)
            if (engine::SpriteFrameCache::shared()->spriteFrameByName("3_" + std::to_string(i) + ".png") == frame)
                return i;
        return -1;
    }
};

TEST_F(SmallWidgetsTest, AnAnimationStartsAtItsRandomFrameAndWrapsAround) {
    addFrames(10);
    // Must come right before the creation, which draws the start frame; another draw in between
    // would shift it.
    nextStartIs(4);
    CCSpriteAnimationLayer* sprite = CCSpriteAnimationLayer::createAnimation("3_%d.png", 1.0f, 1, 10);
    EXPECT_EQ(shown(sprite), 4);
    scene->addChild(sprite);
    EXPECT_EQ(played(sprite, 12), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}));
}

TEST_F(SmallWidgetsTest, AnAnimationEndsItsRunAtTheFirstMissingFrame) {
    addFrames(6);
    nextStartIs(4);
    CCSpriteAnimationLayer* sprite = CCSpriteAnimationLayer::createAnimation("3_%d.png", 1.0f, 1, 10);
    scene->addChild(sprite);
    // Frames 7 to 10 don't exist, so the run from 4 stops after 6 and goes on with 1, and the loop
    // has six frames instead of ten.
    EXPECT_EQ(played(sprite, 8), (std::vector<int>{4, 5, 6, 1, 2, 3, 4, 5}));
}

TEST_F(SmallWidgetsTest, InitialisingAgainReplacesTheAnimation) {
    addFrames(10);
    CCSpriteAnimationLayer* running = CCSpriteAnimationLayer::createAnimation("3_%d.png", 1.0f, 1, 10);
    scene->addChild(running);
    // The sprite is already in the scene and playing, so the old action has to be stopped or two
    // would run together.
    running->initWithAnimation("3_%d.png", 1.0f, 1, 10);
    EXPECT_EQ(running->numberOfRunningActions(), 1u);

    CCSpriteAnimationLayer* waiting = CCSpriteAnimationLayer::createAnimation("3_%d.png", 1.0f, 1, 10);
    // Here the sprite has not entered the scene yet, so the second call must replace an animation
    // that is still waiting to start.
    waiting->initWithAnimation("3_%d.png", 1.0f, 1, 10);
    scene->addChild(waiting);
    EXPECT_EQ(waiting->numberOfRunningActions(), 1u);
}

TEST_F(SmallWidgetsTest, AnAnimationWithoutFramesPlaysNothing) {
    testing_support::LogCapture log;
    CCSpriteAnimationLayer* none = CCSpriteAnimationLayer::createAnimation("9_%d.png", 1.0f, 1, 10);
    scene->addChild(none);
    EXPECT_EQ(none->numberOfRunningActions(), 0u);
    addFrames(10);
    // The frame exists, but a range whose first and last numbers are equal counts as having no
    // frames and logs the same message.
    CCSpriteAnimationLayer* flat = CCSpriteAnimationLayer::createAnimation("3_%d.png", 1.0f, 5, 5);
    scene->addChild(flat);
    EXPECT_EQ(flat->numberOfRunningActions(), 0u);
    EXPECT_EQ(log.count("CCSpriteAnimationLayer: no frames"), 2);
    // Lets a few frames pass with both sprites in the scene and no action to drive them.
    driver.frames(3);
}

TEST_F(SmallWidgetsTest, FrameNamesFillTheFirstNumberOnly) {
    EXPECT_EQ(CCSpriteAnimationLayer::frameName("3_%d.png", 7), "3_7.png");
    // The first %d becomes 2, the second stays as text, and %% shrinks to a single %.
    EXPECT_EQ(CCSpriteAnimationLayer::frameName("q%d_%d%%.png", 2), "q2_%d%.png");
    // Other conversions are copied as they stand and not acted on, so a name containing %s or %n
    // reads no missing argument.
    EXPECT_EQ(CCSpriteAnimationLayer::frameName("%s_%n.png", 2), "%s_%n.png");
    EXPECT_EQ(CCSpriteAnimationLayer::frameName(nullptr, 2), "");
}

TEST_F(SmallWidgetsTest, AShadowLabelKeepsItsShadowBlackBehindTheText) {
    ccLabelShadow* label = ccLabelShadow::labelWithString("Gold", "Times New Roman", 14.7f);
    scene->addChild(label);
    EXPECT_EQ(label->getContentSize(), Size(1, 1));
    CCLabelTTFAutoResize* front = label->getLabel();
    CCLabelTTFAutoResize* shadow = label->getShadow();
    EXPECT_EQ(front->getPosition(), Point(0, 0));
    // One point to the right and one down; both labels share the lower left anchor, so this is the
    // whole offset.
    EXPECT_EQ(shadow->getPosition(), Point(1, -1));
    EXPECT_EQ(front->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(shadow->getAnchorPoint(), Point(0, 0));
    // The size is cut to a whole number: 14.7 gives 14, where rounding would give 15.
    EXPECT_EQ(front->getFontSize(), 14);
    EXPECT_EQ(label->getChildren()->lastObject(), front); // drawn above the shadow
    label->setColor(engine::Color3B(255, 200, 0));
    label->setString("Silver");
    EXPECT_EQ(front->getColor(), engine::Color3B(255, 200, 0));
    // The text goes to both labels but the colour to the front one alone.
    EXPECT_EQ(shadow->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(front->getString(), "Silver");
    EXPECT_EQ(shadow->getString(), "Silver");
    EXPECT_EQ(ccLabelShadow::labelWithString("x", "Arial")->getLabel()->getFontSize(), 12);
}

TEST_F(SmallWidgetsTest, ATextTextureTakesTheRenderedImageAndSoDoesItsTwin) {
    GenTexture2D texture;
    engine::Texture2D* twin = engine::Texture2D::create("twin", Size());
    ASSERT_TRUE(texture.initWithString("Hello", "Arial", 16.9f, twin));
    // The size 16.9 is cut to 16, and the line height of 19.2 is rounded up to 20 pixels.
    EXPECT_EQ(texture.getContentSizeInPixels(), Size(40, 20)); // five characters of 8 at size 16, one line of 19.2
    ASSERT_NE(texture.getImage(), nullptr);
    // The twin holds the very same image object, not an equal copy.
    EXPECT_EQ(twin->getImage(), texture.getImage());

    struct Case {
        int alignment;
        unsigned int firstInk;
    };
    // The text is 40 wide in a box of 100, so the ink starts at 30 when centred, 0 at the left and
    // 60 at the right. The value 7 is placed like 2.
    const Case cases[] = {{1, 30}, {0, 0}, {2, 60}, {7, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        GenTexture2D boxed;
        // The box width is cut as well, from 100.9 to 100.
        ASSERT_TRUE(boxed.initWithString("Hello", Size(100.9f, 40), c.alignment, "Arial", 16, nullptr));
        EXPECT_EQ(boxed.getContentSizeInPixels(), Size(100, 40));
        const engine::Image* image = boxed.getImage();
        unsigned int x = 0;
        // Walks along row 20, the middle of the 40-pixel height, to the first pixel that isn't
        // transparent. The bound makes a blank row end at 100 and fail the comparison.
        while (x < 100 && image->getPixel(x, 20).a == 0)
            ++x;
        EXPECT_EQ(x, c.firstInk);
    }
    testing_support::LogCapture log;
    GenTexture2D empty;
    EXPECT_FALSE(empty.initWithString("", "Arial", 16, nullptr));
}

TEST_F(SmallWidgetsTest, TheFilledFanWorksOutItsVerticesInPixels) {
    const std::vector<Point> fan = ccFilledFanVertices(Point(10, 20), 5, 0, 90, 2);
    ASSERT_EQ(fan.size(), 3u);
    // The centre comes first, doubled from points to pixels. After it come the rim points at 45
    // and 90 degrees, the last at (10, 25) in points and so (20, 50) here.
    EXPECT_EQ(fan[0], Point(20, 40));
    EXPECT_NEAR(fan[1].x, (10 + 5 * std::cos(M_PI / 4)) * 2, 1e-4);
    EXPECT_NEAR(fan[1].y, (20 + 5 * std::sin(M_PI / 4)) * 2, 1e-4);
    EXPECT_NEAR(fan[2].x, 20, 1e-4);
    EXPECT_NEAR(fan[2].y, 50, 1e-4);
}

} // namespace
