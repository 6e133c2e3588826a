#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

// Logs its life-cycle calls into a shared journal.
struct Probe : Node {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    int* deaths = nullptr;
    static Probe* make(const std::string& name, std::vector<std::string>* journal = nullptr) {
        auto* p = new Probe();
        p->name = name;
        p->journal = journal;
        p->autorelease();
        return p;
    }
    ~Probe() override {
        if (deaths) ++*deaths;
    }
    void onEnter() override {
        if (journal) journal->push_back(name + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        if (journal) journal->push_back(name + ".exit");
        Node::onExit();
    }
    void tick(float) {}
};

std::vector<std::string> names(Node* parent) {
    std::vector<std::string> out;
    for (Object* o : *parent->getChildren())
        out.push_back(static_cast<Probe*>(o)->name);
    return out;
}

class NodeTest : public ::testing::Test {
protected:
    EngineDriver driver;
    Scene* scene = driver.runScene();
};

TEST_F(NodeTest, DefaultsOfANode) {
    Node* n = Node::create();
    EXPECT_EQ(n->getTag(), -1);
    EXPECT_EQ(n->getZOrder(), 0);
    EXPECT_EQ(n->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(n->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), Color3B(255, 255, 255));
    EXPECT_FALSE(n->isRunning());
    EXPECT_NE(n->getChildren(), nullptr);
    EXPECT_EQ(scene->getContentSize(), Size(480, 320));
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
}

TEST_F(NodeTest, ChildrenInZOrderThenArrivalAndTagLookupOfDirectChildrenOnly) {
    Node* parent = Node::create();
    parent->addChild(Probe::make("a"), 1);
    parent->addChild(Probe::make("b"), -1);
    parent->addChild(Probe::make("c"), 1, 7);
    parent->addChild(Probe::make("d"), 0);
    parent->addChild(Probe::make("e"), 1000);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c", "e"}));
    EXPECT_EQ(static_cast<Probe*>(parent->getChildByTag(7))->name, "c");
    Node* grandchild = Node::create();
    parent->getChildByTag(7)->addChild(grandchild, 0, 9);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    parent->reorderChild(parent->getChildByTag(7), -5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c", "b", "d", "a", "e"}));
}

TEST_F(NodeTest, AddingAChildThatHasAParentMovesItWithoutCleanup) {
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    Probe* child = Probe::make("c");
    first->addChild(child, 0, 5);
    child->runAction(MoveBy::create(1, Point(10, 0)));
    child->schedule(scheduleSelector(&Probe::tick), 1);
    second->addChild(child, 3);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), second);
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(child->getTag(), 5);
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, EnteringAndExitingWalkTheTreeParentFirst) {
    std::vector<std::string> journal;
    Probe* parent = Probe::make("p", &journal);
    parent->addChild(Probe::make("c1", &journal));
    parent->addChild(Probe::make("c2", &journal));
    scene->addChild(parent);
    EXPECT_TRUE(parent->getChildByTag(-1)->isRunning());
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.enter", "c1.enter", "c2.enter", "p.exit", "c1.exit", "c2.exit"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    RefPtr<Node> parent(Node::create());
    Probe* child = Probe::make("c");
    parent->addChild(child);
    scene->addChild(parent.get());
    child->runAction(MoveBy::create(1, Point(100, 0)));
    child->schedule(scheduleSelector(&Probe::tick), 0.1f);
    parent->runAction(MoveBy::create(1, Point(0, 100)));
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(child->getPositionX(), 50);
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_EQ(parent->numberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled(scheduleSelector(&Probe::tick)));
    // Added again, it works: new actions and schedules run.
    scene->addChild(parent.get());
    child->runAction(MoveBy::create(0.5, Point(10, 0)));
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(child->getPositionX(), 60);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndKeepsActions) {
    Node* n = Node::create();
    n->retain();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, Point(100, 0)));
    driver.frame(0.25);
    n->removeFromParentAndCleanup(false);
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);
    scene->addChild(n);
    driver.frame(0.25);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
    n->release();
}

TEST_F(NodeTest, RemovingReleasesTheChildAndUnknownTagsAreLogged) {
    int deaths = 0;
    Probe* p = Probe::make("p");
    p->deaths = &deaths;
    scene->addChild(p, 0, 3);
    driver.frame(); // the pool lets go of its reference
    scene->removeChildByTag(3, true);
    EXPECT_EQ(deaths, 1);
    scene->removeChildByTag(3, true); // nothing there: a log line, no crash
}

TEST_F(NodeTest, ANodeCannotBecomeItsOwnDescendant) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    b->addChild(a);
    a->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

struct GeometryCase {
    const char* name;
    Point position;
    Point anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Rect expectedBox;
};

class NodeGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(NodeGeometryTest, BoundingBoxInTheParentSpace) {
    EngineDriver driver;
    const GeometryCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->ignoreAnchorPointForPosition(c.ignoreAnchor);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    Rect box = n->boundingBox();
    EXPECT_NEAR(box.origin.x, c.expectedBox.origin.x, 1e-3) << c.name;
    EXPECT_NEAR(box.origin.y, c.expectedBox.origin.y, 1e-3) << c.name;
    EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-3) << c.name;
    EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeGeometryTest,
    ::testing::Values(GeometryCase{"plain", {10, 20}, {0, 0}, false, 1, 1, 0, {10, 20, 100, 50}},
                      GeometryCase{"centred anchor", {240, 160}, {0.5f, 0.5f}, false, 1, 1, 0, {190, 135, 100, 50}},
                      GeometryCase{"anchor ignored", {240, 160}, {0.5f, 0.5f}, true, 1, 1, 0, {240, 160, 100, 50}},
                      GeometryCase{
                          "scaled about the anchor", {0, 0}, {0.5f, 0.5f}, false, 2, 0.5f, 0, {-100, -12.5f, 200, 25}},
                      GeometryCase{"mirrored", {0, 0}, {0, 0}, false, -1, 1, 0, {-100, 0, 100, 50}},
                      GeometryCase{"quarter turn clockwise", {0, 0}, {0, 0}, false, 1, 1, 90, {0, -100, 50, 100}}));

TEST_F(NodeTest, SpaceConversionsThroughScaledAndRotatedParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(20, 0);
    child->setRotation(90);
    parent->addChild(child);
    scene->addChild(parent);
    Point world = child->convertToWorldSpace(Point(10, 5));
    // (10, 5) in the child is 5 right and 0 up of its anchor; turned clockwise that is 5 down; ×2, + (140, 100).
    EXPECT_NEAR(world.x, 140, 1e-4);
    EXPECT_NEAR(world.y, 90, 1e-4);
    Point back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    Point ar = child->convertToNodeSpaceAR(world);
    EXPECT_NEAR(ar.x, 5, 1e-4);
    EXPECT_NEAR(ar.y, 0, 1e-4);
    // A node scaled to 0 maps back without dividing by zero.
    parent->setScale(0);
    Point degenerate = child->convertToNodeSpace(Point(1, 1));
    EXPECT_TRUE(degenerate.x == degenerate.x);
}

TEST_F(NodeTest, OpacityCascadesFromAncestorsThatCascade) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    Node* leaf = Node::create();
    outer->addChild(inner);
    inner->addChild(leaf);
    outer->setOpacity(128);
    inner->setOpacity(255);
    leaf->setOpacity(200);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200); // plain nodes do not cascade
    outer->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
    leaf->setColor(Color3B(200, 100, 0));
    leaf->setOpacityModifyRGB(true);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(78, 39, 0));
}

TEST_F(NodeTest, UserObjectIsRetainedWhileSet) {
    Node* n = Node::create();
    Node* payload = Node::create();
    n->setUserObject(payload);
    EXPECT_EQ(payload->retainCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(payload->retainCount(), 1u);
}

} // namespace
