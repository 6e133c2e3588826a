// Where a window that opens by itself goes (zOrderOnTop, AddLayerOnTop): above every window of the current scene, at
// its own z-order when that lies higher, under the program-wide layers (z 104 and up), whatever stands outside the
// rule of the window on top; at the highest window's z-order it is drawn above that window. It carries the mark of a
// window that opened by itself while it stands as it was added; a window the player opens carries none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Layer.h"
#include "Engine/Object.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace {

using screen_test::ScreenFixture;

// A layer of a class outside the rule (a map, the guide, its side panel, the busy indicator).
class OutsideLayer : public engine::Layer, public OutsideWindowRule {
public:
    // Supplies the static create() that open() uses for the layers outside the rule.
    ENGINE_CREATE_FUNC(OutsideLayer)
};

// One layer to stand in the scene before the question is asked. A row may give the z-order alone,
// as {99} does, and outside then stays false, which makes it an ordinary window.
struct Open {
    int z;
    bool outside = false;
};

// Puts plain or outside layers into the fixture's current scene through the manager, and empties
// that scene again so that a table of cases can share it.
class WindowOnTop : public ScreenFixture {
protected:
    // The layer is added without a usable tag, since these tests hold on to the returned pointer
    // instead of looking it up.
    engine::Node* open(const Open& layer) {
        engine::Layer* made =
            layer.outside ? static_cast<engine::Layer*>(OutsideLayer::create()) : engine::Layer::create();
        manager()->AddLayerToCurScene(made, layer.z, engine::Node::kInvalidTag);
        return made;
    }
    // Index 0 is taken each time because a removal moves the later children down, and the count is
    // read again on each pass. Rows share one scene, so a window left behind at 99 would raise the
    // answer of the next row.
    void closeAll() {
        while (scene->getChildrenCount() > 0)
            static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0))->removeFromParentAndCleanup(true);
    }
};

// The expected answer is the larger of the asked z-order and the highest window that counts. With
// 1, 2, 99 and the layers from 104 to 107 open, asking for 2 gives 99. The layer at 105 is an
// ordinary one, so it is left out for its z-order alone, while the side panel at 99 is left out
// for its class.
TEST_F(WindowOnTop, GoesAboveEveryWindowAndUnderTheProgramWideLayers) {
    const struct {
        const char* name;
        std::vector<Open> open;
        int asked;
        int given;
    } cases[] = {
        {"nothing open", {}, 2, 2},
        {"the city screen and a screen at its own z-order", {{1}, {2}}, 2, 2},
        {"the city screen and a screen under its own z-order", {{1}, {2}}, 10, 10},
        {"a popup at 99 over a screen", {{1}, {2}, {99}}, 2, 99},
        {"a popup at 99 over a report of its own z-order", {{1}, {99}}, 10, 99},
        {"the level-up notice at 100", {{2}, {100}}, 99, 100},
        {"the tips layer, the alert, the guide and the busy indicator stay above",
         {{1}, {2}, {99}, {104, true}, {105}, {106, true}, {107, true}},
         2,
         99},
        {"an alert alone", {{1}, {105}}, 2, 2},
        {"the guide's side panel at 99 and the map stand outside the rule", {{0, true}, {1}, {2}, {99, true}}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Open& layer : c.open)
            open(layer);
        EXPECT_EQ(manager()->zOrderOnTop(c.asked), c.given);
        closeAll();
    }
}

// The layers are added in the order 99, 105, 2, so the order of adding alone can't produce the
// expected drawing order.
TEST_F(WindowOnTop, ItIsDrawnAboveTheHighestWindowAndUnderTheAlert) {
    const int alert = 105;
    engine::Node* backpack = open({99});
    engine::Node* shown = open({alert});
    engine::Node* screen = open({2});
    engine::Layer* report = engine::Layer::create();
    // It asks for 8 and gets 99, the same z-order as the backpack. Between equals the later one
    // has to come later in the child list, which the index comparison below checks.
    manager()->AddLayerOnTop(report, 8, 19);
    EXPECT_EQ(manager()->GetUILayerByTag(19), report);
    EXPECT_EQ(report->getZOrder(), 99);
    engine::Array* drawn = scene->getChildren();
    EXPECT_GT(drawn->indexOfObject(report), drawn->indexOfObject(backpack));
    EXPECT_GT(drawn->indexOfObject(report), drawn->indexOfObject(screen));
    EXPECT_LT(drawn->indexOfObject(report), drawn->indexOfObject(shown));
}

// Each row pairs a way of opening with what happens afterwards. The mark belongs to one stay in
// the scene, not to the layer object: the same object closed and added again by the plain call
// must come back without it.
TEST_F(WindowOnTop, ItCarriesTheMarkOfAWindowThatOpenedByItselfWhileItStandsAsItWasAdded) {
    enum class How { OnTop, ToTheScene, AboveAnother };
    enum class Then { Stays, Removed, AddedAgain, AnotherOnTop };
    const struct {
        const char* name;
        How how;
        Then then;
        bool marked;
    } cases[] = {
        {"opened by itself", How::OnTop, Then::Stays, true},
        {"opened by itself, with another after it", How::OnTop, Then::AnotherOnTop, true},
        {"opened by itself, then closed", How::OnTop, Then::Removed, false},
        {"opened by itself, closed, then opened by the player", How::OnTop, Then::AddedAgain, false},
        {"opened by the player", How::ToTheScene, Then::Stays, false},
        {"opened by the player from another window", How::AboveAnother, Then::Stays, false},
        {"opened by the player, with one that opened by itself after it", How::ToTheScene, Then::AnotherOnTop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* screen = open({2});
        // The test keeps its own reference because the window is asked about, and in one row added
        // again, after closeLayer has taken it out of the scene.
        engine::RefPtr<engine::Layer> window(engine::Layer::create());
        if (c.how == How::OnTop)
            manager()->AddLayerOnTop(window.get(), 8, 19);
        else if (c.how == How::ToTheScene)
            manager()->AddLayerToCurScene(window.get(), 8, 19);
        else
            manager()->AddLayerAbove(screen, window.get(), 8, 19);
        // The AddedAgain rows need the close as well, and it has to come before the second add.
        if (c.then == Then::Removed || c.then == Then::AddedAgain) manager()->closeLayer(window.get(), true);
        if (c.then == Then::AddedAgain) manager()->AddLayerToCurScene(window.get(), 8, 19);
        // The second window has its own tag, 20, and must neither take the mark from the first one
        // nor pass it to a window the player opened.
        if (c.then == Then::AnotherOnTop) manager()->AddLayerOnTop(engine::Layer::create(), 8, 20);
        EXPECT_EQ(GeneralLayerManager::openedByItself(window.get()), c.marked);
        EXPECT_FALSE(GeneralLayerManager::openedByItself(screen));
        closeAll();
    }
}

// The window at 99 is opened while there is still a scene. With that scene current, asking for 8
// would give 99, so the answer 8 shows that no window is consulted once the scene is unset.
TEST_F(WindowOnTop, WithoutASceneTheAskedZOrderIsGivenAndNothingIsAdded) {
    open({99});
    manager()->SetCurScene(nullptr);
    EXPECT_EQ(manager()->zOrderOnTop(8), 8);
    // No parent takes this layer, so the reference held here is what keeps it alive for the
    // checks.
    engine::RefPtr<engine::Layer> report(engine::Layer::create());
    manager()->AddLayerOnTop(report.get(), 8, 19);
    EXPECT_EQ(report->getParent(), nullptr);
    EXPECT_FALSE(GeneralLayerManager::openedByItself(report.get()));
}

} // namespace
