/*
 * Taps PopupActiveAreaView areas and reads the outcome from the shared PopupMessageView bubble and
 * from the calls an Owner records. A tap inside an area is claimed, the bubble is filled, placed
 * in the host layer and shown, and then the delegate runs. A tap outside goes on to a probe of
 * lower precedence. The bubble outlives a single test, so the fixture resets it before and after,
 * and a test that changes more of its state has to extend that reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/LayerColor.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;

namespace {

// The owner of an area: records what the bubble looked like when the delegate ran.
class Owner : public engine::Object {
public:
    // The state is copied during the call, since looking at the bubble after the tap could not
    // tell whether the delegate ran before or after the pop.
    void popped(engine::Object* sender) {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        calls.push_back({sender, bubble->isShowing(), bubble->getParent()});
    }
    struct Call {
        engine::Object* sender;
        bool bubbleShowing;
        engine::Node* bubbleParent;
    };
    std::vector<Call> calls;
};

// The host layer is the node the bubble moves into. The probe at priority 0 comes after an area at
// -128, so its count shows the touches that no area claimed.
class MessageArea : public ScreenFixture {
protected:
    MessageArea() {
        resetBubble();
        host = engine::Layer::create();
        scene->addChild(host, 2);
        below = TouchProbe::create(0, true);
        scene->addChild(below);
    }
    // A derived destructor runs before its base's, so the bubble leaves the host before the base
    // fixture is torn down.
    ~MessageArea() override { resetBubble(); }
    static void resetBubble() {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        bubble->dismissAlertView();
        bubble->setDelayTime(PopupMessageView::kDefaultDelay);
    }
    static PopupMessageView* bubble() { return PopupMessageView::GetsharedInstance(); }
    PopupActiveAreaView* addArea(const char* text) {
        // The area covers x 145 to 200 and y 7 to 32; the taps in the tests below are chosen
        // around these edges.
        PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(Point(145, 7), engine::Size(55, 25));
        area->setMessage(text, host);
        area->setDelegate(&owner, engine::callfuncOSelector(&Owner::popped));
        host->addChild(area, 1);
        return area;
    }

    engine::Layer* host = nullptr;
    TouchProbe* below = nullptr;
    Owner owner;
};

TEST_F(MessageArea, ATouchInsidePopsTheBubbleInTheHostThenTellsTheOwner) {
    testing_support::LogCapture log;
    PopupActiveAreaView* area = addArea("Food");
    expectTargeted(area, -128, true);
    EXPECT_EQ(area->getCGPoint(), Point(145, 7));

    driver.tap(Point(170, 20));
    EXPECT_EQ(below->began, 0) << "claimed and swallowed";
    EXPECT_EQ(bubble()->getParent(), host);
    EXPECT_EQ(bubble()->getZOrder(), 5);
    // The bubble sits 5 points left of and 15 above the area's point: (145,7) gives (140,22), and
    // the moved point (200,100) further down gives (195,115).
    EXPECT_EQ(bubble()->getPosition(), Point(140, 22));
    EXPECT_EQ(bubble()->getLineLabel(0)->getString(), "Food");
    EXPECT_TRUE(bubble()->isShowing());
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].sender, area);
    EXPECT_TRUE(owner.calls[0].bubbleShowing) << "the delegate runs after the pop";
    EXPECT_EQ(owner.calls[0].bubbleParent, host);
    EXPECT_EQ(bubble()->getTrueParent(), host) << "kept inside the host for this showing";

    const std::vector<std::string> expected = {"---> begin PopupActiveAreaView::popUpMessage()", "popUpMessage = Food",
                                               "pLocation_.y = 7.000000",
                                               "---> end PopupActiveAreaView::popUpMessage()"};
    std::vector<std::string> seen;
    // Keeps the lines of the pop itself and drops other log output; "pUpMessage" occurs in the
    // begin, text and end lines, while the location line has to start with its name.
    for (const engine::LogLine& line : log.lines())
        if (line.text.find("pUpMessage") != std::string::npos || line.text.find("pLocation_") == 0)
            seen.push_back(line.text);
    EXPECT_EQ(seen, expected);

    // The bubble stays for 4 seconds, and the extra tenth takes the clock clearly past that limit.
    driver.runFor(4.1, 0.1);
    EXPECT_FALSE(bubble()->isShowing()) << "4 s";
}

TEST_F(MessageArea, ATouchJustOutsideReachesTheHandlersBehind) {
    addArea("Food");
    // One point left of the area's edge at 145; the next tap is one point above its top at 32.
    driver.tap(Point(144, 20));
    driver.tap(Point(170, 33));
    EXPECT_EQ(below->began, 2);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_FALSE(bubble()->isShowing());
}

TEST_F(MessageArea, LongMessagesAndMovedPoints) {
    PopupActiveAreaView* area = addArea("");
    area->setLongMessage(std::string(25, 'm'), host);
    // Moves the point the bubble is placed from, not the area, so the tap below still uses the old
    // frame. The long message also replaces the kind and text that addArea() set.
    area->setCGPoint(Point(200, 100));
    driver.tap(Point(170, 20));
    EXPECT_EQ(area->getMessageKind(), PopupActiveAreaView::kLongMessage);
    EXPECT_EQ(bubble()->getWrappedLabel()->getString(), std::string(25, 'm'));
    EXPECT_FLOAT_EQ(bubble()->getContentSize().width, 150);
    EXPECT_EQ(bubble()->getPosition(), Point(195, 115));
}

TEST_F(MessageArea, WithoutAHostTheBubbleStaysWhereItIs) {
    engine::Layer* elsewhere = engine::Layer::create();
    scene->addChild(elsewhere);
    elsewhere->addChild(bubble(), 9);
    PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(engine::Rect(10, 10, 20, 20));
    // With a null host the bubble keeps its parent and its z of 9, where a pop into a host would
    // give it z 5. It is still filled and shown.
    area->setMessage("Wood", nullptr);
    scene->addChild(area);
    driver.tap(Point(15, 15));
    EXPECT_EQ(bubble()->getParent(), elsewhere);
    EXPECT_EQ(bubble()->getZOrder(), 9);
    EXPECT_EQ(bubble()->getTrueParent(), nullptr);
    EXPECT_TRUE(bubble()->isShowing());
}

TEST_F(MessageArea, ColoursOfTheArea) {
    PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(Point(0, 0), engine::Size(30, 20));
    engine::LayerColor* layer = area->getColorLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getContentSize(), engine::Size(30, 20));

    area->setContentSize(engine::Size(40, 25));
    // This method and setBackGroundColor, with a capital G, are two different ones. The first
    // passes colour and alpha to the existing layer, so its opacity becomes 128.
    area->setBackgroundColor(engine::Color4B(10, 20, 30, 128));
    EXPECT_EQ(layer->getContentSize(), engine::Size(40, 25));
    EXPECT_EQ(layer->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 128);
    // The three-part colour carries no alpha, and the layer ends at opacity 1 out of 255 instead
    // of keeping 128.
    area->setBackGroundColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(layer->getOpacity(), 1);

    // The four-part overload adds a second colour layer in place of recolouring the first, which
    // is why the area has two children afterwards; the new one takes the area's current size of 40
    // × 25.
    area->setBackGroundColor(engine::Color4B(200, 0, 0, 255));
    ASSERT_EQ(area->getChildrenCount(), 2u);
    auto* second = static_cast<engine::LayerColor*>(area->getChildren()->objectAtIndex(1));
    EXPECT_EQ(second->getBlendFunc().src, 775u);
    EXPECT_EQ(second->getBlendFunc().dst, 0u);
    EXPECT_EQ(second->getContentSize(), engine::Size(40, 25));
}

} // namespace
