/*
 * Checks the free functions of WholeDefine.h for layer animations, node geometry, text measurement
 * and set comparison. The animation tests start an EngineDriver, add a layer to its running scene
 * and advance time by hand, so positions and callbacks can be checked at exact moments. The other
 * tests call a helper on a few small objects and compare the result with a worked value. Several
 * helpers are also given null, which must end in no action or in a zero, false or empty result.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Set.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/EngineDriver.h"

using testing_support::EngineDriver;

namespace {

// Counts the callbacks and keeps the x position at the moment of the call, so a test can tell a
// callback at the end of the move from one that comes too early.
class ProbeLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ProbeLayer)
    void removeView() {
        ++calls;
        xAtCall = getPositionX();
    }
    int calls = 0;
    float xAtCall = 0;
};

TEST(LayerEnterAnimation, SlidesFromTheLeftToTheCentreInAThirdOfASecond) {
    EngineDriver driver; // 480 × 320 points
    engine::Scene* scene = driver.runScene();
    ProbeLayer* layer = ProbeLayer::create();
    scene->addChild(layer);

    LayerEnterAnimation(layer);
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // The start lies 300 points left of the window edge, at half of the height of 320. The target
    // is the centre, (240, 160).
    EXPECT_EQ(layer->getPosition(), engine::Point(-300, 160));

    // The slide is linear over 0.3 seconds, so after 0.15 the layer is half way, at (-300 + 240) /
    // 2 = -30. The second frame completes it.
    driver.frame(0.15);
    EXPECT_NEAR(layer->getPositionX(), (-300 + 240) / 2.0f, 0.01f);
    driver.frame(0.15);
    EXPECT_EQ(layer->getPosition(), engine::Point(240, 160));
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);

    LayerEnterAnimation(nullptr);
}

TEST(LayerExitAnimation, CallsBackOnceAfterLeavingOnTheRight) {
    EngineDriver driver;
    engine::Scene* scene = driver.runScene();
    ProbeLayer* layer = ProbeLayer::create();
    scene->addChild(layer);

    LayerExitAnimation(layer, engine::callfuncSelector(&ProbeLayer::removeView));
    // This stops just short of the 0.3 seconds of the move. The next 0.02 seconds pass its end, so
    // the callback has to fall between the two checks.
    driver.runFor(0.29, 0.01);
    EXPECT_EQ(layer->calls, 0);
    driver.runFor(0.02, 0.01);
    EXPECT_EQ(layer->calls, 1);
    EXPECT_FLOAT_EQ(layer->xAtCall, 480 + 300) << "called after the layer has left the window";
    EXPECT_EQ(layer->getPositionY(), 160);
    // Another second of frames shows that the finished action does not call again.
    driver.runFor(1);
    EXPECT_EQ(layer->calls, 1);

    LayerExitAnimation(nullptr, engine::callfuncSelector(&ProbeLayer::removeView));
}

TEST(GetObjectCCRect, IsPositionAndContentSizeWithoutTheAnchor) {
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    node->setContentSize(engine::Size(30, 40));
    // With this anchor the node's real lower left corner is (10 - 15, 20 - 20) = (-5, 0). The
    // expected origin stays (10, 20), so the result is not the area the node covers on screen.
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Rect rect = GetObjectCCRect(node);
    EXPECT_EQ(rect.origin, engine::Point(10, 20));
    EXPECT_EQ(rect.size, engine::Size(30, 40));
    EXPECT_EQ(GetObjectCCRect(nullptr).size, engine::Size(0, 0));
}

TEST(IsNodeInScrollViewVisibleRect, TestsTheAnchorPointAgainstTheViewEdgesIncluded) {
    EngineDriver driver;
    engine::Scene* scene = driver.runScene();
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(100, 50));
    view->setPosition(20, 30);
    scene->addChild(view);
    engine::Node* button = engine::Node::create();
    button->setContentSize(engine::Size(40, 40));
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The button is a child of the container, so its position is in container coordinates and
    // moves with the scroll offset.
    view->getContainer()->addChild(button);

    struct Case {
        float x, y;
        bool inside;
    };
    // The view is 100 by 50 points, and a point exactly on its edge or corner counts as inside. At
    // x = 100.5 much of the 40-point button would still overlap the view, but its anchor point is
    // outside and that decides.
    const Case cases[] = {{50, 25, true}, {100, 50, true}, {0, 0, true}, {100.5f, 25, false}, {50, -0.5f, false}};
    for (const Case& c : cases) {
        button->setPosition(c.x, c.y);
        EXPECT_EQ(IsNodeInScrollViewVisibleRect(view, button), c.inside) << c.x << ", " << c.y;
    }
    button->setPosition(50, 25);
    // The offset moves the anchor from y = 25 to 25 - 40 = -15, which is under the lower edge.
    view->setContentOffset(engine::Point(0, -40), false);
    EXPECT_FALSE(IsNodeInScrollViewVisibleRect(view, button)) << "scrolled out below the view";
    EXPECT_FALSE(IsNodeInScrollViewVisibleRect(nullptr, button));
    EXPECT_FALSE(IsNodeInScrollViewVisibleRect(view, nullptr));
}

TEST(GetStringHeight, IsTheHeightOfTheWrappedLabel) {
    // One line is 1.2 times the font size: 12 * 1.2 = 14.4. Two wrapped lines give 28.8, and three
    // lines at size 20 give 72.
    EXPECT_FLOAT_EQ(GetStringHeight("abcd", 100, 12), 14.4f);
    EXPECT_FLOAT_EQ(GetStringHeight("aaaa bbbb", 30, 12), 28.8f) << "wrapped at the width";
    EXPECT_FLOAT_EQ(GetStringHeight("a\nb\nc", 100, 20), 72);
}

TEST(SetHelpers, CompareByTheObjectsOwnEquality) {
    engine::Array* first = engine::Array::create();
    engine::Array* second = engine::Array::create();
    for (const char* id : {"101", "102"}) {
        first->addObject(engine::String::create(id));
        second->addObject(engine::String::create(id));
    }
    engine::Set* a = setWithArray(first);
    engine::Set* b = setWithArray(second);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_TRUE(isSetEqual(a, b)) << "equal texts in distinct objects";

    second->addObject(engine::String::create("103"));
    EXPECT_FALSE(isSetEqual(a, setWithArray(second))) << "different sizes";
    second->removeLastObject();
    // The second array now holds 101 and 104 against 101 and 102. The sizes match again, so only
    // comparing the elements can find the difference.
    second->replaceObjectAtIndex(1, engine::String::create("104"));
    EXPECT_FALSE(isSetEqual(a, setWithArray(second)));

    // A null array gives an empty set and not a null pointer, so it can be compared and counted
    // like any other.
    EXPECT_TRUE(isSetEqual(setWithArray(nullptr), setWithArray(engine::Array::create())));
    EXPECT_EQ(setWithArray(nullptr)->count(), 0u);
}

TEST(GetLabelLength, EstimatesFromTheBytes) {
    EXPECT_EQ(GetLabelLength("Ab", 20), 25) << "10 + 5 for the capital, 10 for the small letter";
    EXPECT_EQ(GetLabelLength("\xE5\x9F\x8E", 20), 20) << "one three-byte character";
    EXPECT_EQ(GetLabelLength("\xE5", 20), 20) << "a cut character ends the walk";
    EXPECT_EQ(GetLabelLength("", 20), 0);
    // At size 12 the small letter counts half the size, 6, the three-byte character the full 12,
    // and the capital three quarters, 9, which makes 27.
    EXPECT_EQ(GetLabelLength("a\xE5\x9F\x8E"
                             "Z",
                             12),
              6 + 12 + 9);
}

TEST(GetViewFitLength, ScalesByPointsPerPixel) {
    EngineDriver driver; // 480 points over 960 pixels
    EXPECT_FLOAT_EQ(GetViewFitLength(100), 100);
}

} // namespace
