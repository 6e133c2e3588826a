/*
 * Checks a text label that shrinks its font until the text fits its box, and the outline,
 * background blocks and foreground listener that go with it. Labels are created through the real
 * class, while the width questions it puts to the platform shell are answered and recorded by
 * ShellRecorder, so tests can compare both the resulting sizes and the number of measurements.
 * Setting a text drives most of the behaviour: it refits the font from the base size, puts the
 * label back at its base position and rebuilds an outline that is switched on. Outline tests share
 * one label held by a scene, because their timed steps run frames that drain the autorelease pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Array.h"
#include "Engine/LayerColor.h"
#include "Engine/NotificationCenter.h"
#include "Engine/RenderTexture.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace screen_test;
using engine::Point;
using engine::Size;
using testing_support::ShellRecorder;

namespace {

// The shell measures texts as their UTF-8 bytes times half the font size.
class CCLabelTTFAutoResizeTest : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NE(testing_support::JvmFixture::vm(), nullptr) << testing_support::JvmFixture::creationError();
        // The recorder is shared by the whole process, so calls left from an earlier test would be
        // counted by measures() and callsOf().
        ShellRecorder::clear();
        ShellRecorder::answer("GetWidth", "!bytes");
    }
    void TearDown() override { ShellRecorder::clear(); }

    // Counts the width questions since SetUp cleared the recorder; an unchanged count shows that a
    // step did no fitting.
    static std::size_t measures() { return ShellRecorder::callsOf("GetWidth").size(); }
    // The standard label: 120 × 20 at 14 points, fitting on.
    static CCLabelTTFAutoResize* standard(const std::string& text) {
        // The caller does not own the result: the autorelease pool holds it, so a test that runs a
        // frame or drains the pool must first retain the label or add it to a parent.
        return CCLabelTTFAutoResize::create(text, Size(120, 20), engine::TextAlignment::Center, "Times New Roman", 14,
                                            true);
    }
};

TEST_F(CCLabelTTFAutoResizeTest, ALongTextEndsAtTheLargestSizeThatFits) {
    struct Case {
        std::string text;
        float size;
        // The size that fitting starts from, which stays at 14 even when the font in use ends up
        // smaller.
        int base;
    };
    // Widths are bytes × size / 2 against a box of 120. The rows cover the limit itself, which
    // still fits, multi-byte text (27 bytes give 121.5 at 9, so 8 is the first to fit) and a text
    // that is still 500 wide at the lowest size.
    const Case cases[] = {
        {std::string(22, 'a'), 10, 14}, // 154 at 14, 121 at 11, 110 at 10
        {std::string(24, 'a'), 10, 14}, // exactly 120 at 10
        {"abc", 14, 14},
        {"一二三四五六七八九", 8, 14},   // 27 bytes: 189 at 14, 108 at 8
        {std::string(1000, 'a'), 1, 14}, // never below one point
        {"", 14, 0},                     // no changed text yet: nothing fitted, nothing recorded
    };
    for (const Case& c : cases) {
        CCLabelTTFAutoResize* label = standard(c.text);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getFontSize(), c.size) << c.text;
        EXPECT_EQ(label->getBaseFontSize(), c.base) << c.text;
        EXPECT_EQ(label->getContentSize(), Size(120, 20));
    }
}

TEST_F(CCLabelTTFAutoResizeTest, TheShellIsAskedForTheTextAtEachSize) {
    standard(std::string(22, 'a'));
    const auto calls = ShellRecorder::callsOf("GetWidth");
    // Sizes are tried downwards in steps of one and the search stops at the first fit, so a linear
    // walk from 14 to 10 costs five questions.
    ASSERT_EQ(calls.size(), 5u); // 14, 13, 12, 11, 10
    const std::string text = "\"" + std::string(22, 'a') + "\"";
    EXPECT_EQ(calls.front().line, "GetWidth(" + text + ", \"Times New Roman\", 14, 2, 20)");
    EXPECT_EQ(calls.back().line, "GetWidth(" + text + ", \"Times New Roman\", 10, 2, 20)");
}

TEST_F(CCLabelTTFAutoResizeTest, AShortTextGetsTheFullSizeBackAndARepeatedTextIsNotMeasured) {
    CCLabelTTFAutoResize* label = standard(std::string(22, 'a'));
    // Fitting starts again from the base of 14, not from the 10 left by the long text; 5 bytes at
    // 14 are only 35 wide.
    label->setString("short");
    EXPECT_FLOAT_EQ(label->getFontSize(), 14);
    const std::size_t before = measures();
    // The temporary 9 works as a marker: had the repeated text been fitted again, the size would
    // have gone back to 14.
    label->setFontSize(9, true);
    label->setString("short");
    EXPECT_EQ(measures(), before);
    EXPECT_FLOAT_EQ(label->getFontSize(), 9);
}

TEST_F(CCLabelTTFAutoResizeTest, WithFittingOffALongTextKeepsItsSize) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(std::string(40, 'a'), Size(120, 20), engine::TextAlignment::Left, "Arial", 14);
    EXPECT_FLOAT_EQ(label->getFontSize(), 14);
    EXPECT_FALSE(label->isAutoFontSize());
    EXPECT_EQ(measures(), 0u);
    label->setAutoFontSize(true);
    // The text has to differ from the current one, since a repeated text is not fitted. At 6
    // points it would be 123 wide, so 5 is the largest size that fits.
    label->setString(std::string(41, 'a'));
    EXPECT_FLOAT_EQ(label->getFontSize(), 5); // 41 × 2.5 = 102.5
}

TEST_F(CCLabelTTFAutoResizeTest, PermanentAndTemporaryFontSizes) {
    CCLabelTTFAutoResize* label = standard("abc");
    // With false the size becomes the new base, so later fittings start from 18; with true, as
    // further down, only the current size changes and the base is kept.
    label->setFontSize(18, false);
    label->setString("abcd");
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    label->setString(std::string(22, 'a'));
    EXPECT_FLOAT_EQ(label->getFontSize(), 10);
    label->setFontSize(10, true);
    EXPECT_EQ(label->getBaseFontSize(), 18);
    // Three bytes at 18 are 27 wide, so the full base size returns in spite of the temporary 10.
    label->setString("xyz");
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
}

TEST_F(CCLabelTTFAutoResizeTest, FittingPutsTheLabelBackAtItsBasePosition) {
    CCLabelTTFAutoResize* label = standard("abc");
    // With false the point is remembered as the base position; with true the label moves but the
    // remembered point stays.
    label->setPosition(Point(50, 60), false);
    label->setPosition(Point(7, 8), true);
    EXPECT_EQ(label->getPosition(), Point(7, 8));
    // The text fits at 14 without shrinking, so the return to the base position does not depend on
    // a change of size.
    label->setString("changed");
    EXPECT_EQ(label->getPosition(), Point(50, 60));
    // A plain move counts as a placement too.
    label->setPosition(Point(1, 2));
    label->setPosition(Point(3, 4), true);
    label->setString("again");
    EXPECT_EQ(label->getPosition(), Point(1, 2));
}

TEST_F(CCLabelTTFAutoResizeTest, ALabelNeverPlacedStaysWhereItIs) {
    CCLabelTTFAutoResize* label = standard("abc");
    label->setFontSize(12, false);
    label->setString("changed");
    // No base position has been recorded here, so fitting has nothing to put the label back to.
    EXPECT_EQ(label->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(label->getFontSize(), 12);
}

TEST_F(CCLabelTTFAutoResizeTest, ASizeNotAboveZeroIsRefused) {
    testing_support::LogCapture log;
    CCLabelTTFAutoResize* label = standard("abc");
    for (float size : {0.f, -3.f}) {
        // A refused size leaves both the current and the base size alone and logs once, hence two
        // messages for the two values.
        label->setFontSize(size, false);
        EXPECT_FLOAT_EQ(label->getFontSize(), 14);
        EXPECT_EQ(label->getBaseFontSize(), 14);
    }
    EXPECT_EQ(log.count("字号不能为0"), 2) << log.dump();
}

TEST_F(CCLabelTTFAutoResizeTest, TheCreatorsSetBoxAlignmentAndFitting) {
    CCLabelTTFAutoResize* a = CCLabelTTFAutoResize::create("t", "Arial", 10, Size(50, 20), engine::TextAlignment::Right,
                                                           engine::VerticalTextAlignment::Top);
    EXPECT_EQ(a->getDimensions(), Size(50, 20));
    EXPECT_EQ(a->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(a->getVerticalAlignment(), engine::VerticalTextAlignment::Top);
    EXPECT_FALSE(a->isAutoFontSize());
    CCLabelTTFAutoResize* b = CCLabelTTFAutoResize::create("t", "Arial", 10, engine::TextAlignment::Left);
    EXPECT_EQ(b->getDimensions(), Size(0, 0));
    EXPECT_EQ(b->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(b->getVerticalAlignment(), engine::VerticalTextAlignment::Center);
    CCLabelTTFAutoResize* c = CCLabelTTFAutoResize::create("text", "Arial", 10);
    // Without a box the content size follows the text: four letters at half of 10 points are 20
    // wide.
    EXPECT_EQ(c->getContentSize(), Size(20, 12));
    EXPECT_EQ(c->getString(), "text");
    EXPECT_TRUE(standard("x")->isAutoFontSize());
}

// Gives each test a label with fitting off, whose position, anchor, colour and scale all differ
// from the defaults, so that any of them left altered by drawing the outline shows up.
class OutlineTest : public CCLabelTTFAutoResizeTest {
protected:
    void SetUp() override {
        CCLabelTTFAutoResizeTest::SetUp();
        label = CCLabelTTFAutoResize::create("abcd", Size(120, 20), engine::TextAlignment::Center, "Arial", 14);
        label->setPosition(Point(100, 50), false);
        label->setAnchorPoint(Point(0, 1));
        label->setColor(engine::Color3B(10, 20, 30));
        label->setScale(2);
        // The scene keeps the label alive once frames drain the pool; the tests use the bare
        // pointer after that.
        scene->addChild(label);
    }
    CCLabelTTFAutoResize* label = nullptr;
};

TEST_F(OutlineTest, IsARenderTextureBehindTheTextWithTheLabelLeftAsItWas) {
    label->EnableInvertedShadow(0.5f, engine::Color3B(1, 1, 1));
    engine::RenderTexture* outline = label->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getParent(), label);
    EXPECT_EQ(outline->getZOrder(), -1);
    // The radius is the offset times the content scale: 1 point on every side.
    EXPECT_EQ(outline->getContentSize(), Size(122, 22));
    // The centre of the 120 × 20 box in the label's own coordinates, so the extra margin is spread
    // evenly around the text.
    EXPECT_EQ(outline->getPosition(), Point(60, 10));
    EXPECT_FALSE(outline->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(outline->passCount(), 1u);
    EXPECT_EQ(label->getOutlineColor(), engine::Color3B(1, 1, 1));
    EXPECT_EQ(label->getPosition(), Point(100, 50));
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(label->getScale(), 2);
    EXPECT_EQ(label->getBlendFunc().src, engine::BlendFunc().src);
    EXPECT_EQ(label->getBlendFunc().dst, engine::BlendFunc().dst);
}

TEST_F(OutlineTest, IsRebuiltAfterEverySetString) {
    label->EnableInvertedShadow(1, engine::Color3B(1, 2, 3));
    // Holding the old texture keeps its address from being reused, which makes the pointer
    // comparison reliable, and lets it be inspected after it has left the label.
    engine::RefPtr<engine::RenderTexture> first(label->getOutline());
    // The same text again: the shortcut for repeated texts skips measuring but must not skip the
    // rebuild.
    label->setString("abcd");
    ASSERT_NE(label->getOutline(), nullptr);
    EXPECT_NE(label->getOutline(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getClearColor().a, 0);
    // An offset of 1 gives a radius of 2, so 4 is added to each dimension; colour and offset are
    // kept from the enabling call.
    EXPECT_EQ(label->getOutline()->getContentSize(), Size(124, 24));
    EXPECT_EQ(label->getOutlineColor(), engine::Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(label->getOutlineOffset(), 1);
}

TEST_F(OutlineTest, IsRebuiltHalfASecondAfterComingBackToTheForeground) {
    label->EnableInvertedShadow(0.5f, engine::colors::black());
    engine::RefPtr<engine::RenderTexture> first(label->getOutline());
    engine::NotificationCenter::shared()->postNotification("event_come_to_foreground");
    // After 0.4 seconds the old outline must still be there; the next 0.1 completes the half
    // second.
    driver.runFor(0.4, 0.1);
    EXPECT_EQ(label->getOutline(), first.get());
    driver.runFor(0.1, 0.1);
    EXPECT_NE(label->getOutline(), first.get());
    engine::RefPtr<engine::RenderTexture> second(label->getOutline());
    driver.runFor(1, 0.1); // once only
    EXPECT_EQ(label->getOutline(), second.get());
}

TEST_F(OutlineTest, DisablingRemovesItAndWithoutOneNothingHappens) {
    // Disabling with no outline present must be harmless.
    label->DisableInvertedShadow();
    EXPECT_EQ(label->getChildrenCount(), 0u);
    label->EnableShadow(0);
    EXPECT_EQ(label->getOutline(), nullptr);
    // The foreground event only rebuilds an outline that exists; it must not create one.
    engine::NotificationCenter::shared()->postNotification("event_come_to_foreground");
    driver.runFor(1, 0.1);
    EXPECT_EQ(label->getOutline(), nullptr);
    label->EnableInvertedShadow(0.5f, engine::colors::black());
    label->DisableInvertedShadow();
    EXPECT_EQ(label->getOutline(), nullptr);
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

TEST_F(CCLabelTTFAutoResizeTest, ListensToTheForegroundForItsLifetime) {
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    const unsigned before = centre->observerCount();
    {
        engine::RefPtr<CCLabelTTFAutoResize> label(CCLabelTTFAutoResize::create("x", "Arial", 10));
        EXPECT_EQ(centre->observerCount(), before + 1);
        // Without this frame the pool's reference would keep the label, and its observer, alive
        // past the end of the block.
        driver.frame(); // drains the pool: the label now lives on the RefPtr alone
    }
    // The count can only fall back if the label is destroyed with the RefPtr, so being registered
    // must not keep the label alive.
    EXPECT_EQ(centre->observerCount(), before);
}

TEST_F(CCLabelTTFAutoResizeTest, BackgroundBlocksAreAddedBehindTheLabel) {
    CCLabelTTFAutoResize* label = standard("abc");
    label->setBackgroundColor(engine::Color3B(5, 6, 7));
    // A second call adds another block and does not replace the first. Without a given size the
    // block takes the label's content size, as the checks on the first one show.
    label->setBackgroundColor(engine::Color3B(8, 9, 10), 30, 40);
    ASSERT_EQ(label->getChildrenCount(), 2u);
    auto* first = dynamic_cast<engine::LayerColor*>(label->getChildren()->objectAtIndex(0));
    auto* second = dynamic_cast<engine::LayerColor*>(label->getChildren()->objectAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getContentSize(), Size(120, 20));
    EXPECT_EQ(first->getColor(), engine::Color3B(5, 6, 7));
    EXPECT_EQ(first->getOpacity(), 100);
    EXPECT_EQ(first->getBlendFunc().src, 775u);
    EXPECT_EQ(first->getBlendFunc().dst, 0u);
    EXPECT_EQ(second->getContentSize(), Size(30, 40));
    EXPECT_EQ(second->getPosition(), Point(0, 0));
}

TEST_F(CCLabelTTFAutoResizeTest, TheOutlineGoesWithTheLabel) {
    engine::RefPtr<engine::RenderTexture> outline;
    {
        CCLabelTTFAutoResize* label = standard("Ruin 1060");
        // This reference carries the label through the drain below, so that the release afterwards
        // is the one that destroys it.
        label->retain();
        label->EnableInvertedShadow(0.5f, engine::Color3B(0, 0, 0));
        for (unsigned int i = 0; i < label->getChildrenCount(); ++i)
            if (auto* texture = dynamic_cast<engine::RenderTexture*>(label->getChildren()->objectAtIndex(i)))
                outline.reset(texture);
        ASSERT_NE(outline.get(), nullptr);
        // Drained before the release so that no pending pool reference to the label or its outline
        // distorts the final count.
        engine::AutoreleasePool::shared().drain();
        label->release();
    }
    EXPECT_EQ(outline->retainCount(), 1u) << "only this test holds the outline of a label that is gone";
}

} // namespace
