/*
 * Checks how sprites, sprite frames, animations, menu items, nine-slice sprites and batch nodes
 * behave with generated resources. A test registers plists and PNG data through ResourceDirs,
 * loads them by way of the shared frame and texture caches, and reads the results back from the
 * nodes. Files give sizes in pixels and the engine runs at content scale 2, so sizes read from
 * files come back halved, while rects passed in code are already in points. Animations advance
 * when a test calls driver.frame(), which also empties the autorelease pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/MenuItemImage.h"
#include "Engine/MenuItemLabel.h"
#include "Engine/LabelTTF.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatchNode.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::LogCapture;
using testing_support::ResourceDirs;

namespace {

// Width and height are pixels, so png(40, 40) makes a node of 20 × 20 points.
std::string png(unsigned width, unsigned height) {
    return testing_support::pngHeader(width, height);
}

// The body lands directly inside the root dict, so it must be a run of key and value pairs.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

// The rect and source size are pasted in as given, in pixels, which lets a caller write a
// malformed frame on purpose.
std::string frame2(const std::string& name, const std::string& rect, const std::string& source, bool rotated) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><" + (rotated ? "true" : "false") +
           "/><key>sourceSize</key><string>" + source + "</string></dict>";
}

// A format-2 sheet "ui.plist" with its texture "ui.png".
std::string uiSheet() {
    // Two of the four frames are good. "broken.png" has a size that is not a pair of numbers and
    // "negative.png" has a width of -5, so each is skipped with its own log line.
    return plist("<key>frames</key><dict>" + frame2("button.png", "{{0,0},{100,60}}", "{100,64}", false) +
                 frame2("button2.png", "{{100,0},{100,60}}", "{100,60}", true) +
                 frame2("broken.png", "{{0,0},{oops}}", "{1,1}", false) +
                 frame2("negative.png", "{{0,0},{-5,10}}", "{1,1}", false) +
                 "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                 "<key>textureFileName</key><string>ui.png</string></dict>");
}

class SpriteTest : public ::testing::Test {
protected:
    // Members are built in declaration order, and the scene's initializer calls the driver, so the
    // driver must stay declared above the scene.
    ResourceDirs dirs;
    EngineDriver driver;
    Scene* scene = driver.runScene(); // the driver empties the frame and texture caches
};

TEST_F(SpriteTest, SheetFramesCarryTheirSizesInPoints) {
    LogCapture logs;
    dirs.addResource("Image_General/ui.plist", uiSheet());
    dirs.addResource("Image_General/ui.png", png(256, 128));
    SpriteFrameCache* cache = SpriteFrameCache::shared();
    cache->addSpriteFramesWithFile("Image_General/ui.plist");
    EXPECT_EQ(cache->count(), 2u);
    EXPECT_EQ(logs.count("skipping the malformed frame"), 2);
    SpriteFrame* button = cache->spriteFrameByName("button.png");
    ASSERT_NE(button, nullptr);
    // The frame rect of 100 × 60 pixels becomes 50 × 30 points, and the source size of 100 × 64
    // becomes 50 × 32.
    EXPECT_EQ(button->getRect(), Rect(0, 0, 50, 30));
    EXPECT_EQ(button->getOriginalSize(), Size(50, 32));
    ASSERT_NE(button->getTexture(), nullptr);
    EXPECT_EQ(button->getTexture()->getContentSize(), Size(128, 64));
    EXPECT_TRUE(cache->spriteFrameByName("button2.png")->isRotated());
    EXPECT_EQ(cache->spriteFrameByName("absent.png"), nullptr);

    Sprite* sprite = Sprite::createWithSpriteFrameName("button.png");
    // The sprite takes the frame's original size, not its rect: the height is 32, where the rect
    // has 30.
    EXPECT_EQ(sprite->getContentSize(), Size(50, 32));
    EXPECT_EQ(sprite->getResourceName(), "button.png");
    sprite->setPosition(240, 160);
    sprite->setScale(2);
    // Changing the frame replaces the size and the resource name but leaves position and scale
    // alone. The content size does not include the scale, so it reads 50 × 30 even at scale 2.
    sprite->setDisplayFrame(cache->spriteFrameByName("button2.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(50, 30));
    EXPECT_EQ(sprite->getPosition(), Point(240, 160));
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getResourceName(), "button2.png");

    // Removal goes by the plist's path and takes out the frames that came from it, so a lookup by
    // frame name then gives null.
    cache->removeSpriteFramesFromFile("Image_General/ui.plist");
    EXPECT_EQ(cache->spriteFrameByName("button.png"), nullptr);
    EXPECT_EQ(sprite->displayFrame()->getName(), "button2.png"); // the sprite keeps its frame
}

TEST_F(SpriteTest, AMissingFrameOrFileStillMakesANamedNodeLoggedOnce) {
    LogCapture logs;
    // The same absent name is asked for twice, to show that the second request adds no further log
    // line.
    Sprite* a = Sprite::createWithSpriteFrameName("EP1001.jpg");
    Sprite* b = Sprite::createWithSpriteFrameName("EP1001.jpg");
    Sprite* c = Sprite::create("Image_General/Image/nothing.png");
    for (Sprite* s : {a, b, c}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        // A missing resource is told by this flag and a zero size, not by a null pointer, so
        // callers can go on placing the node.
        EXPECT_TRUE(s->isResourceMissing());
    }
    EXPECT_EQ(a->getResourceName(), "EP1001.jpg");
    EXPECT_EQ(c->getResourceName(), "Image_General/Image/nothing.png");
    EXPECT_EQ(logs.count("EP1001.jpg"), 1);
    EXPECT_EQ(logs.count("nothing.png"), 1);
}

TEST_F(SpriteTest, SpritesFromFilesTakeTheImageSizeInPoints) {
    dirs.addResource("background.png", png(960, 640));
    Sprite* whole = Sprite::create("background.png");
    EXPECT_EQ(whole->getContentSize(), Size(480, 320));
    EXPECT_FALSE(whole->isResourceMissing());
    // This rect is in points, unlike the file's pixel size, so 32 × 32 is kept and not halved.
    Sprite* part = Sprite::create("background.png", Rect(0, 0, 32, 32));
    EXPECT_EQ(part->getContentSize(), Size(32, 32));
    EXPECT_EQ(part->getTexture(), whole->getTexture()); // one texture per path
    // The cache lets go of its textures; sprites keep theirs.
    scene->addChild(whole);
    scene->addChild(part);
    // The scene now holds both sprites, so they outlive the pool being emptied below. This RefPtr
    // keeps the texture readable after the cache drops it and accounts for one of the references
    // counted.
    RefPtr<Texture2D> held(whole->getTexture());
    driver.frame();                     // the pool lets go of its references
    EXPECT_EQ(held->retainCount(), 4u); // cache, two sprites, this test
    TextureCache::shared()->removeAllTextures();
    // Only the cache's reference went: 4 - 1 leaves the two sprites and this test.
    EXPECT_EQ(held->retainCount(), 3u);
    EXPECT_EQ(TextureCache::shared()->count(), 0u);
}

TEST_F(SpriteTest, SheetsWithoutTheirImageAndOtherFormats) {
    // Format 0 with numbers, no metadata (the texture would be "old.png", absent here).
    dirs.addResource("old.plist", plist("<key>frames</key><dict><key>logo1.png</key><dict>"
                                        "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                                        "<key>width</key><integer>40</integer><key>height</key><integer>20</integer>"
                                        "</dict></dict>"));
    // Format 3 with an alias.
    dirs.addResource("new.plist",
                     plist("<key>frames</key><dict><key>tree.png</key><dict><key>aliases</key><array>"
                           "<string>tree_alias.png</string></array><key>spriteOffset</key><string>{0,0}</string>"
                           "<key>spriteSourceSize</key><string>{64,64}</string><key>textureRect</key>"
                           "<string>{{0,0},{60,62}}</string><key>textureRotated</key><false/></dict></dict>"
                           "<key>metadata</key><dict><key>format</key><integer>3</integer></dict>"));
    // The XML stops in the middle of an element, so this sheet must add no frames and leave a log
    // line naming it.
    dirs.addResource("broken.plist", "<plist><dict><key>frames");
    LogCapture logs;
    SpriteFrameCache* cache = SpriteFrameCache::shared();
    cache->addSpriteFramesWithFile("old.plist");
    cache->addSpriteFramesWithFile("new.plist");
    cache->addSpriteFramesWithFile("broken.plist");
    cache->addSpriteFramesWithFile("missing.plist");
    ASSERT_NE(cache->spriteFrameByName("logo1.png"), nullptr);
    // Format 0 here gives no separate source size, so the original size comes from the width and
    // height: 40 × 20 pixels make 20 × 10 points.
    EXPECT_EQ(cache->spriteFrameByName("logo1.png")->getOriginalSize(), Size(20, 10));
    // Without its image a frame is still registered and keeps its size; just the texture is null.
    EXPECT_EQ(cache->spriteFrameByName("logo1.png")->getTexture(), nullptr);
    ASSERT_NE(cache->spriteFrameByName("tree_alias.png"), nullptr);
    // The alias carries the size from spriteSourceSize, 64 × 64 pixels, and not the 60 × 62 of
    // textureRect.
    EXPECT_EQ(cache->spriteFrameByName("tree_alias.png")->getOriginalSize(), Size(32, 32));
    // An alias counts as an entry of its own: "logo1.png", "tree.png" and "tree_alias.png" make
    // three, and the two failed files add nothing.
    EXPECT_EQ(cache->count(), 3u);
    EXPECT_TRUE(logs.contains("broken.plist"));
    EXPECT_TRUE(logs.contains("missing.plist"));
}

// Puts a sprite showing "logo0.png" in the scene and prepares an animation of "logo1.png" to
// "logo3.png". The starting frame is left out of the animation, so a test can tell a restored
// sprite from one that stopped on an animation frame.
struct AnimationFixture : SpriteTest {
    Sprite* sprite = nullptr;
    Animation* animation = nullptr;
    void SetUp() override {
        SpriteFrameCache* cache = SpriteFrameCache::shared();
        for (int i = 0; i <= 3; ++i) {
            // The width grows with the index, from 10 to 13 points, so a frame can also be
            // recognised by its size. No texture is needed for that.
            SpriteFrame* f = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 10.0f + i, 10));
            cache->addSpriteFrame(f, "logo" + std::to_string(i) + ".png");
        }
        sprite = Sprite::createWithSpriteFrameName("logo0.png");
        scene->addChild(sprite);
        animation = Animation::create();
        for (int i = 1; i <= 3; ++i)
            animation->addSpriteFrame(cache->spriteFrameByName("logo" + std::to_string(i) + ".png"));
        // Three frames of 0.1 seconds make one pass 0.3 seconds long.
        animation->setDelayPerUnit(0.1f);
    }
    // The resource name follows the displayed frame, so it tells which frame is on screen.
    std::string shown() const { return sprite->getResourceName(); }
};

TEST_F(AnimationFixture, FramesChangeAtTheirMomentsAndTheLastStays) {
    sprite->runAction(Animate::create(animation));
    driver.frame(0.05);
    EXPECT_EQ(shown(), "logo1.png");
    // The total is now 0.1 seconds, exactly the end of the first frame. The next frame is shown at
    // that moment, not one step later.
    driver.frame(0.05);
    EXPECT_EQ(shown(), "logo2.png");
    driver.frame(0.1);
    EXPECT_EQ(shown(), "logo3.png");
    driver.frame(0.1);
    // At 0.3 seconds the action is over and has left the sprite. Nothing asked for the original
    // frame back, so the last one stays, with its width of 10 + 3.
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), "logo3.png");
    EXPECT_EQ(sprite->getContentSize(), Size(13, 10));
}

TEST_F(AnimationFixture, RestoringTheOriginalFrameAndLoopsAndDelayUnits) {
    animation->setRestoreOriginalFrame(true);
    animation->setLoops(2);
    Animate* animate = Animate::create(animation);
    // The duration covers the loops: 3 frames × 0.1 seconds × 2 loops.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    // One pass takes 0.3 seconds, so 0.35 is 0.05 into the second pass, where its first frame
    // shows.
    driver.frame(0.35); // into the second loop
    EXPECT_EQ(shown(), "logo1.png");
    // The total of 0.65 seconds is past the end at 0.6, and the frame shown before the action
    // started comes back.
    driver.frame(0.3);
    EXPECT_EQ(shown(), "logo0.png");

    Animation* units = Animation::create();
    // The last argument is the number of delay units the frame lasts. With units of 0.5 seconds
    // the frames take 1.5 and 0.5 seconds, 2.0 in all.
    units->addSpriteFrame(SpriteFrameCache::shared()->spriteFrameByName("logo1.png"), 3);
    units->addSpriteFrame(SpriteFrameCache::shared()->spriteFrameByName("logo2.png"), 1);
    units->setDelayPerUnit(0.5f);
    EXPECT_FLOAT_EQ(units->getDuration(), 2.0f);
    sprite->runAction(Animate::create(units));
    // At 1.4 seconds the first frame has 0.1 left; the next step reaches 1.5 and brings the
    // second.
    driver.frame(1.4);
    EXPECT_EQ(shown(), "logo1.png");
    driver.frame(0.1);
    EXPECT_EQ(shown(), "logo2.png");
}

TEST_F(SpriteTest, ImageAndLabelMenuItems) {
    dirs.addResource("close.png", png(40, 40));
    // "close2.png" is not registered. The item is still made, takes its size from the normal
    // image, and has a selected image marked as missing.
    MenuItemImage* image = MenuItemImage::create("close.png", "close2.png");
    EXPECT_EQ(image->getContentSize(), Size(20, 20));
    EXPECT_TRUE(static_cast<Sprite*>(image->getSelectedImage())->isResourceMissing());

    LabelTTF* text = LabelTTF::create("▼", "Times New Roman", 12);
    MenuItemLabel* item = MenuItemLabel::create(text);
    // At font size 12 the single symbol measures 12 wide and 12 × 1.2 = 14.4 high. The two letters
    // set next also come to 12, so the item's size stays the same.
    EXPECT_EQ(item->getContentSize(), Size(12, 14.4f));
    item->setString("ab");
    EXPECT_EQ(item->getContentSize(), Size(12, 14.4f));
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    // The colour is set before disabling because enabling must bring back this colour, not a
    // default one. Disabling paints the label itself grey.
    text->setColor(Color3B(10, 20, 30));
    item->setEnabled(false);
    EXPECT_EQ(text->getColor(), Color3B(126, 126, 126));
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B(10, 20, 30));
}

} // namespace

namespace {

TEST_F(SpriteTest, NineSliceSpritesTakeTheirPreferredSizeAndBatchNodesTheirTexture) {
    dirs.addResource("Image_General/stretchImage/g_notice.png", png(32, 32));
    Scale9Sprite* bubble = Scale9Sprite::create("Image_General/stretchImage/g_notice.png");
    EXPECT_EQ(bubble->getContentSize(), Size(16, 16));
    // With no insets given, the middle third of the image is the stretching part: 16 points / 3
    // for the origin as well as the size.
    EXPECT_EQ(bubble->getCapInsets(), Rect(16.0f / 3, 16.0f / 3, 16.0f / 3, 16.0f / 3));
    // The preferred size becomes the content size, while the original size goes on describing the
    // image.
    bubble->setPreferredSize(Size(215, 40));
    EXPECT_EQ(bubble->getContentSize(), Size(215, 40));
    EXPECT_EQ(bubble->getOriginalSize(), Size(16, 16));
    std::string details;
    bubble->dumpDetails(details);
    EXPECT_EQ(details, " file=\"Image_General/stretchImage/g_notice.png\"");

    LogCapture quiet;
    // The frame is absent, yet the node is made with size zero and keeps the insets and preferred
    // size it is given.
    Scale9Sprite* missing = Scale9Sprite::createWithSpriteFrameName("text_box.png", Rect(5, 5, 1, 1));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    missing->setPreferredSize(Size(50, 20));
    EXPECT_EQ(missing->getPreferredSize(), Size(50, 20));
    EXPECT_EQ(missing->getCapInsets(), Rect(5, 5, 1, 1));

    SpriteBatchNode* batch = SpriteBatchNode::create("Image_General/stretchImage/g_notice.png", 9);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 9u);
    // The child is made from the batch's own texture, with a rect in points.
    batch->addChild(Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 5, 5)));
    EXPECT_EQ(static_cast<Sprite*>(batch->getChildren()->objectAtIndex(0))->getContentSize(), Size(5, 5));
    // Unlike a sprite, a batch node is not made at all without its image, so callers must check
    // for null.
    EXPECT_EQ(SpriteBatchNode::create("absent.png", 9), nullptr);
}

} // namespace
