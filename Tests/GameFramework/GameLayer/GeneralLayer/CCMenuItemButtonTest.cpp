/*
 * Checks a menu button that carries pictures for its states and an optional title, through what
 * its getters return and how it answers simulated touches. Tests build a button with one of the
 * static factories; those that need touches first put it in a menu on the fixture's scene and then
 * use the driver. The fixture's counter is the target of the callbacks, so a delivered tap shows
 * up as a count and a sender. Expected positions and scales follow from the sizes of the test
 * pictures and the width of the title.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Image.h"
#include "Engine/Texture2D.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;
using engine::Color3B;
using engine::Point;

namespace {

// Differs from black, the colour given by the factories that take none, so a colour that was not
// passed on shows up in the comparison.
const Color3B kTitleColour(204, 205, 153);

class CCMenuItemButtonTest : public ScreenFixture {
protected:
    // The selected picture is fixed and there is no disabled one, so a test that needs other
    // pictures calls a factory itself.
    CCMenuItemButton* titled(const char* normal, const char* title, float fontSize) {
        return CCMenuItemButton::itemFromFrameAndTitle(normal, "button2.png", nullptr, title, fontSize, &clicks,
                                                       engine::menuSelector(&TapCounter::tapped), kTitleColour,
                                                       "Times New Roman");
    }
    // Puts the button in a menu on the scene with its lower left corner at (100, 100).
    void show(CCMenuItemButton* b) {
        // A touch at (110, 110) then lands 10 points inside the corner on both axes; with a
        // centred anchor the corner would depend on the picture's size.
        b->setAnchorPoint(Point(0, 0));
        b->setPosition(100, 100);
        scene->addChild(CCMenuManage::menuWithItems(b, nullptr));
    }
    // GoogleTest builds a new fixture for each test, so no taps carry over from one to the next.
    TapCounter clicks;
};

TEST_F(CCMenuItemButtonTest, ATitleWiderThanTheImageIsScaledToItsWidth) {
    struct Case {
        const char* image;
        const char* title;
        // Width of the picture over width of the title when the title is wider, 100 / 200 = 0.5,
        // otherwise 1: the 80 point title is not stretched to 100.
        float scale;
    };
    // "wide.png" is 100 points wide; 20 letters at 20 points measure 200, 8 measure 80.
    const Case cases[] = {
        {"wide.png", "abcdefghijabcdefghij", 0.5f},
        {"wide.png", "abcdefgh", 1},
        // A picture of no width has nothing to fit into: the title stays as it is.
        {"nothing.png", "abcdefghijabcdefghij", 1},
    };
    for (const Case& c : cases) {
        CCMenuItemButton* b = titled(c.image, c.title, 20);
        ASSERT_NE(b, nullptr);
        auto* label = dynamic_cast<engine::LabelTTF*>(b->getTitle());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.title);
        EXPECT_FLOAT_EQ(label->getScale(), c.scale) << c.image << " " << c.title;
        EXPECT_EQ(label->getColor(), kTitleColour);
        EXPECT_EQ(label->getZOrder(), 1);
        EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    }
}

TEST_F(CCMenuItemButtonTest, TheTitleSitsAtTheCentreOfTheNormalImage) {
    CCMenuItemButton* b = titled("wide.png", "OK", 12);
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(b->getTitle()->getPosition(), Point(50, 20));
    // If the anchor point were ignored, (50, 20) would be the label's lower left corner and not
    // its middle.
    EXPECT_FALSE(b->getTitle()->isIgnoreAnchorPointForPosition());
    // The longer text changes the label's width, but its centre has to stay on the picture's
    // centre.
    b->setTitleString("Longer");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(b->getTitle())->getString(), "Longer");
    EXPECT_EQ(b->getTitle()->getPosition(), Point(50, 20));
}

TEST_F(CCMenuItemButtonTest, TheTitleColourFollowsPressAndRelease) {
    CCMenuItemButton* b = titled("button.png", "OK", 12);
    show(b);
    const Color3B normal(10, 20, 30);
    const Color3B pressed(200, 100, 0);
    b->setLabelColor(normal, pressed);
    EXPECT_EQ(b->getTitle()->getColor(), kTitleColour); // only from the next press
    // Until touchUp the button is held: pictures and title colour have switched, while the
    // callback has to wait for the release.
    driver.touchDown(Point(110, 110));
    EXPECT_EQ(b->getTitle()->getColor(), pressed);
    EXPECT_TRUE(b->getSelectedImage()->isVisible());
    EXPECT_FALSE(b->getNormalImage()->isVisible());
    EXPECT_EQ(clicks.taps, 0);
    driver.touchUp(Point(110, 110));
    EXPECT_EQ(b->getTitle()->getColor(), normal);
    EXPECT_TRUE(b->getNormalImage()->isVisible());
    EXPECT_EQ(clicks.taps, 1);
    EXPECT_EQ(clicks.last, b);
}

TEST_F(CCMenuItemButtonTest, FactoriesWithoutColourAreBlackAndUntitledButtonsIgnoreTitles) {
    CCMenuItemButton* plain = CCMenuItemButton::itemFromFrame("button.png", "button2.png", nullptr, &clicks,
                                                              engine::menuSelector(&TapCounter::tapped));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTitle(), nullptr);
    EXPECT_EQ(plain->getNormalLabelColor(), engine::colors::black());
    EXPECT_EQ(plain->getDisabledImage(), nullptr);
    // There is no label to change, and the call must not create one.
    plain->setTitleString("ignored");
    EXPECT_EQ(plain->getTitle(), nullptr);
    // The normal and the selected picture; the disabled one was null and adds no child, and a
    // title would make it 3.
    EXPECT_EQ(plain->getChildrenCount(), 2u);

    CCMenuItemButton* short1 = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "Go", 12, &clicks,
                                                                       engine::menuSelector(&TapCounter::tapped));
    // This overload takes no selected picture, so getSelectedImage is null for short2 but not for
    // short1.
    CCMenuItemButton* short2 = CCMenuItemButton::itemFromFrameAndTitle("button.png", "Go", 12, &clicks,
                                                                       engine::menuSelector(&TapCounter::tapped));
    for (CCMenuItemButton* b : {short1, short2}) {
        auto* label = static_cast<engine::LabelTTF*>(b->getTitle());
        EXPECT_EQ(label->getColor(), engine::colors::black());
        EXPECT_EQ(label->getFontName(), "Times New Roman");
    }
    EXPECT_NE(short1->getSelectedImage(), nullptr);
    EXPECT_EQ(short2->getSelectedImage(), nullptr);
}

TEST_F(CCMenuItemButtonTest, ATitleNodeIsColouredAndKeptUnscaled) {
    // At the first test's 10 points a letter these 30 letters would measure 300, yet a node handed
    // in by the caller keeps scale 1.
    engine::LabelTTF* node = engine::LabelTTF::create("abcdefghijabcdefghijabcdefghij", "Arial", 20);
    CCMenuItemButton* b = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "button.png", nullptr, nullptr, node, &clicks, engine::menuSelector(&TapCounter::tapped), kTitleColour);
    EXPECT_EQ(b->getTitle(), node);
    EXPECT_EQ(node->getColor(), kTitleColour);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    // A new title takes the old one's place.
    engine::LabelTTF* other = engine::LabelTTF::create("x", "Arial", 12);
    b->setTitle(other);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), b);
}

TEST_F(CCMenuItemButtonTest, DisablingShowsTheDisabledImageAndIgnoresTaps) {
    CCMenuItemButton* b =
        CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "close.png", "OK", 12, &clicks,
                                                engine::menuSelector(&TapCounter::tapped), kTitleColour, nullptr);
    show(b);
    b->setIsEnabled(false);
    EXPECT_TRUE(b->getDisabledImage()->isVisible());
    EXPECT_FALSE(b->getNormalImage()->isVisible());
    // Same point as the tap after enabling, so the enabled state alone decides whether the
    // callback runs.
    driver.tap(Point(110, 110));
    EXPECT_EQ(clicks.taps, 0);
    b->setIsEnabled(true);
    driver.tap(Point(110, 110));
    EXPECT_EQ(clicks.taps, 1);
}

TEST_F(CCMenuItemButtonTest, ImagesCanShowOtherFramesAndABackgroundColour) {
    CCMenuItemButton* b = titled("button.png", "OK", 12);
    b->setNormalSpriteImage("close.png");
    b->setSelectedSpriteImage("close2.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(b->getNormalImage())->getResourceName(), "close.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(b->getSelectedImage())->getResourceName(), "close2.png");
    // An unknown frame name leaves the present picture in place instead of clearing it.
    b->setNormalSpriteImage("no-such-frame.png");
    EXPECT_EQ(static_cast<engine::Sprite*>(b->getNormalImage())->getResourceName(), "close.png");

    // Counted first, so the check asks for exactly one new child whatever the button already
    // holds.
    const unsigned before = b->getChildrenCount();
    b->setBackGroundColor(engine::Color4B(10, 20, 30, 40));
    ASSERT_EQ(b->getChildrenCount(), before + 1);
    engine::LayerColor* layer = nullptr;
    for (engine::Object* o : *b->getChildren())
        if (auto* l = dynamic_cast<engine::LayerColor*>(o)) layer = l;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), b->getContentSize());
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getBlendFunc().src, 775u);
    EXPECT_EQ(layer->getBlendFunc().dst, 0u);
}

TEST_F(CCMenuItemButtonTest, AGreyCopyOfAFrameCanStandAsTheNormalImage) {
    // A 2 × 2 point frame of pure red on a texture with pixels (4 × 4 pixels at content scale 2).
    engine::Image* red = engine::Image::create(4, 4);
    red->fill(engine::Color4B(255, 0, 0, 255));
    // At content scale 2 the 2 × 2 point rectangle covers the whole 4 × 4 pixel image.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(engine::Texture2D::createWithImage(red), engine::Rect(0, 0, 2, 2));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, "red.png");

    CCMenuItemButton* b = titled("button.png", "OK", 12);
    engine::RefPtr<engine::Node> old(b->getNormalImage()); // kept alive so its address cannot come back
    b->setGraySpriteImage("red.png");
    auto* grey = dynamic_cast<engine::Sprite*>(b->getNormalImage());
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey, old.get());
    EXPECT_EQ(grey->getContentSize(), engine::Size(2, 2));
    // The button takes over the size of its new picture, and the title moves to the new centre, 2
    // / 2 = 1 on each axis.
    EXPECT_EQ(b->getContentSize(), engine::Size(2, 2));
    EXPECT_EQ(b->getTitle()->getPosition(), Point(1, 1));
    ASSERT_NE(grey->getTexture(), nullptr);
    ASSERT_NE(grey->getTexture()->getImage(), nullptr);
    // 0.2 × 255 of red alone.
    EXPECT_EQ(grey->getTexture()->getImage()->getPixel(1, 1), engine::Color4B(51, 51, 51, 255));
    // A null name is ignored and the grey picture stays.
    b->setGraySpriteImage(nullptr);
    EXPECT_EQ(b->getNormalImage(), grey);
}

} // namespace
