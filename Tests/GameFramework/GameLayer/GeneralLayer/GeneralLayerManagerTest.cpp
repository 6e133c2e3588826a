/*
 * Tests the manager that keeps the current scene, finds screens in it by tag, and refreshes a
 * fixed list of them in a fixed order. Small stub screens stand in for the listed ones and write
 * their names to a shared log, which the tests compare with the expected order. The refresh
 * functions are registered per tag and belong to the class, not to the instance, so the fixture
 * registers them before each test and clears them afterwards. Other tests cover tag ranges, calls
 * without a scene, and the order in which scenes are taken over and released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Layer.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;

namespace {

// The log of refreshes in call order, shared by the stubs; the fixture's constructor empties it
// for each test.
std::vector<std::string> refreshed;

// Stand-ins for the screens of the per-second list, each with the refresh operation the real one has.
class RecordingScreen : public engine::Layer {
protected:
    void record(const char* name) { refreshed.push_back(name); }
};

// Stringizing builds the logged name, for example "VIPLayer::Update". LISTED composes its name the
// same way, so the log and the table can be compared directly.
#define STUB_SCREEN(Class, Operation)                                                                                  \
    class Class : public RecordingScreen {                                                                             \
    public:                                                                                                            \
        ENGINE_CREATE_FUNC(Class)                                                                                      \
        void Operation() { record(#Class "::" #Operation); }                                                           \
    };

// The operation is a parameter because not all screens call it Update: CampaignLayer has
// UpdateTime.
STUB_SCREEN(MilitaryCenterLayer, Update)
STUB_SCREEN(DwellingsLayer, Update)
STUB_SCREEN(InstitueLayer, Update)
STUB_SCREEN(ccGameMainView, Update)
STUB_SCREEN(CityWallLayer, Update)
STUB_SCREEN(WarehouseLayer, Update)
STUB_SCREEN(MarketLayer, Update)
STUB_SCREEN(BarracksLayer, Update)
STUB_SCREEN(BlacksmithLayer, Update)
STUB_SCREEN(DoQuestView, Update)
STUB_SCREEN(GroupBuyLayer, Update)
STUB_SCREEN(ExpeditionLayer, Update)
STUB_SCREEN(AllianceLayer, Update)
STUB_SCREEN(PlayerKillLayer, Update)
STUB_SCREEN(VIPLayer, Update)
STUB_SCREEN(CampaignLayer, UpdateTime)
#undef STUB_SCREEN

// The farm screen's refresh is `update()`, beside the engine's update(dt).
class CCFarm : public RecordingScreen {
public:
    ENGINE_CREATE_FUNC(CCFarm)
    using engine::Layer::update;
    // A function named update declared here would hide the inherited update(dt); the
    // using-declaration keeps both callable.
    void update() { record("CCFarm::update"); }
};

// Turns a member function into a plain function that takes a node, which is the form the manager
// stores. The parameter type without arguments also picks the right one of CCFarm's two update
// functions.
template <class T, void (T::*Operation)()> void refresh(engine::Node* node) {
    // A node of another class under the tag gives a null cast and is passed over without a call.
    if (auto* screen = dynamic_cast<T*>(node)) engine::invokeSelector(screen, Operation);
}

// One row of the table: the tag, the refresh to register for it, a way to make the stub, and the
// name the stub logs.
struct ListedScreen {
    int tag;
    GeneralLayerManager::LayerUpdate update;
    engine::Layer* (*make)();
    const char* name;
};

// Each create() returns its own class, so this wrapper gives them one common signature that fits
// the make field.
template <class T> engine::Layer* makeScreen() {
    return T::create();
}

// Builds the row from a single class name, so that refresh, factory and logged name cannot drift
// apart.
#define LISTED(tag, Class, Operation)                                                                                  \
    { tag, &refresh<Class, &Class::Operation>, &makeScreen<Class>, #Class "::" #Operation }

// The 17 screens in the order of the refresh.
const ListedScreen kListed[] = {
    LISTED(kTagMilitaryCenterLayer, MilitaryCenterLayer, Update),
    LISTED(kTagDwellingsLayer, DwellingsLayer, Update),
    LISTED(kTagInstitueLayer, InstitueLayer, Update),
    LISTED(kTagccGameMainView, ccGameMainView, Update),
    LISTED(kTagCityWallLayer, CityWallLayer, Update),
    LISTED(kTagWarehouseLayer, WarehouseLayer, Update),
    LISTED(kTagMarketLayer, MarketLayer, Update),
    LISTED(kTagBarracksLayer, BarracksLayer, Update),
    LISTED(kTagBlacksmithLayer, BlacksmithLayer, Update),
    LISTED(kTagDoQuestView, DoQuestView, Update),
    LISTED(kTagGroupBuyLayer, GroupBuyLayer, Update),
    LISTED(kTagExpeditionLayer, ExpeditionLayer, Update),
    LISTED(kTagAllianceLayer, AllianceLayer, Update),
    LISTED(kTagPlayerKillLayer, PlayerKillLayer, Update),
    LISTED(kTagVIPLayer, VIPLayer, Update),
    LISTED(kTagCCFarm, CCFarm, update),
    LISTED(kTagCampaignLayer, CampaignLayer, UpdateTime),
};
#undef LISTED

// What nodes saw of the screen manager as they were freed: the current scene's tag, and the z-order of the screen
// under the shop's tag.
std::vector<std::string> seenWhileFreed;

// Looks at the manager from its destructor, which is how a test can observe the state while the
// old scene is being freed.
class FreedWitness : public engine::Node {
public:
    ENGINE_CREATE_FUNC(FreedWitness)
    ~FreedWitness() override {
        GeneralLayerManager* manager = GeneralLayerManager::getInstance();
        const engine::Scene* current = manager->getCurrScene();
        const engine::Node* shop = manager->GetUILayerByTag(kTagShopLayer);
        // Each freed witness adds two entries, first the scene and then the shop; the expected
        // lists follow that order.
        seenWhileFreed.push_back(current ? "scene " + std::to_string(current->getTag()) : "no scene");
        seenWhileFreed.push_back(shop ? "shop at z " + std::to_string(shop->getZOrder()) : "no shop");
    }
};

class GeneralLayerManagerTest : public ScreenFixture {
protected:
    // Registering anew for each test also undoes what a test before it has changed.
    GeneralLayerManagerTest() {
        refreshed.clear();
        for (const ListedScreen& s : kListed)
            GeneralLayerManager::SetLayerUpdate(s.tag, s.update);
    }
    // Null takes the registration back, so nothing from these stubs stays behind in the class-wide
    // list.
    ~GeneralLayerManagerTest() override {
        for (const ListedScreen& s : kListed)
            GeneralLayerManager::SetLayerUpdate(s.tag, nullptr);
    }

    // Adds a plain layer through the manager. The scene holds the lasting reference, so a test
    // that looks at the layer after its removal has to retain it first.
    engine::Layer* add(int tag, int z = 2) {
        engine::Layer* layer = engine::Layer::create();
        manager()->AddLayerToCurScene(layer, z, tag);
        return layer;
    }
};

// A lookup by tag returns the same object that was added, or null when the scene has no child with
// that tag.
TEST_F(GeneralLayerManagerTest, AddsScreensUnderTheirTagAndFindsThemAgain) {
    engine::Layer* alert = add(kTagCustomAlertLayer, 105);
    EXPECT_EQ(alert->getParent(), scene);
    EXPECT_EQ(alert->getZOrder(), 105);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagCustomAlertLayer), alert);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagShopLayer), nullptr);

    // Tag -1 keeps the tag the layer carries.
    engine::Layer* form = engine::Layer::create();
    form->setTag(kTagLoginInputView);
    manager()->AddLayerToCurScene(form, 5, -1);
    // 91 is the value of kTagLoginInputView, so the form is found under the tag it had before it
    // was added.
    EXPECT_EQ(manager()->GetUILayerByTag(91), form);
    EXPECT_EQ(form->getZOrder(), 5);
    EXPECT_EQ(form->getTag(), 91);
}

// A closed screen must not keep a running action, since the action would go on moving a layer that
// has left the scene.
TEST_F(GeneralLayerManagerTest, ClosingRemovesTheScreenAndStopsItsActions) {
    engine::Layer* shop = add(kTagShopLayer);
    shop->runAction(engine::MoveTo::create(1, engine::Point(10, 10)));
    // The extra reference lets the parent and the action count be read after the scene has dropped
    // the layer.
    shop->retain();
    manager()->closeLayer(shop, true);
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_EQ(shop->numberOfRunningActions(), 0u);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagShopLayer), nullptr);
    shop->release();
    // Closing null is allowed, so a caller can pass on the result of a lookup that found nothing.
    manager()->closeLayer(nullptr, true);
}

// One tag inside the range is enough, whatever else is in the scene. The pairs 1 and 2, 99 and 100
// pin down both ends; the main view lies outside, so the map under it counts as uncovered.
TEST_F(GeneralLayerManagerTest, MapIsCoveredOnlyByTagsTwoToNinetyNine) {
    struct Case {
        std::vector<int> tags;
        bool covered;
    };
    const Case cases[] = {
        {{}, false},
        {{kTagccGameMainView, -1}, false},
        {{kTagccGameMainView, -1, kTagCustomAlertLayer}, true},
        {{1}, false},
        {{2}, true},
        {{99}, true},
        {{100}, false},
        {{101, 0, 99999}, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the screens of the case before from being counted.
        engine::Scene* fresh = engine::Scene::create();
        manager()->SetCurScene(fresh);
        for (int tag : c.tags)
            add(tag);
        EXPECT_EQ(manager()->isMapCoveredUI(), c.covered) << "first tag " << (c.tags.empty() ? 0 : c.tags[0]);
    }
}

// The range includes both ends: 1 and 57 are switched, 58 is not. The excepted tag lies inside the
// range and still keeps its touch.
TEST_F(GeneralLayerManagerTest, BottomLayersOneToFiftySevenButTheExceptedOneAreSwitched) {
    const int tags[] = {1, 2, kTagAllianceLayer, 57, 58, kTagUseItemLayer, kTagccGameMainView};
    for (int tag : tags)
        add(tag)->setTouchEnabled(true);
    manager()->SetBottomLayerTouchAble(false, kTagAllianceLayer);
    for (int tag : tags) {
        auto* layer = static_cast<engine::Layer*>(manager()->GetUILayerByTag(tag));
        const bool expectOn = tag == kTagAllianceLayer || tag > 57;
        EXPECT_EQ(layer->isTouchEnabled(), expectOn) << "tag " << tag;
        // The layer's own flag and the dispatcher must agree; a flag turned off alone would leave
        // the layer receiving touches.
        EXPECT_EQ(dispatcher()->isRegistered(layer), expectOn) << "tag " << tag;
    }
    manager()->SetBottomLayerTouchAble(true, kTagAllianceLayer);
    for (int tag : tags)
        EXPECT_TRUE(dispatcher()->isRegistered(static_cast<engine::Layer*>(manager()->GetUILayerByTag(tag))));
}

// The loop counts down from kUpdateCount, so kListed needs as many rows as the manager's list and
// in the same order.
TEST_F(GeneralLayerManagerTest, UpdateRefreshesTheListedScreensInTheirOrder) {
    // Added in reverse, so that the order comes from the list and not from the scene.
    for (int i = GeneralLayerManager::kUpdateCount - 1; i >= 0; --i)
        manager()->AddLayerToCurScene(kListed[i].make(), 2, kListed[i].tag);
    add(kTagShopLayer); // not on the list
    manager()->Update();
    // All listed screens are present, so the log must equal the whole table; a skipped, repeated
    // or swapped refresh makes the vectors differ.
    std::vector<std::string> expected;
    for (const ListedScreen& s : kListed)
        expected.push_back(s.name);
    EXPECT_EQ(refreshed, expected);
}

// The main view is fourth in the list and the barracks eighth, so it comes first although it was
// added second.
TEST_F(GeneralLayerManagerTest, MainScreenIsRefreshedBeforeTheBarracks) {
    manager()->AddLayerToCurScene(BarracksLayer::create(), 2, kTagBarracksLayer);
    manager()->AddLayerToCurScene(ccGameMainView::create(), 1, kTagccGameMainView);
    manager()->Update();
    EXPECT_EQ(refreshed, (std::vector<std::string>{"ccGameMainView::Update", "BarracksLayer::Update"}));
}

// A main screen whose refresh closes the barracks.
class ClosingMainView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ClosingMainView)
    void Update() {
        // This class is not a RecordingScreen and therefore writes to the log itself.
        refreshed.push_back("ClosingMainView::Update");
        GeneralLayerManager* m = GeneralLayerManager::getInstance();
        // Removes a screen whose turn is still to come in the very Update call that is running.
        m->closeLayer(m->GetUILayerByTag(kTagBarracksLayer), true);
    }
};

// The manager has to look each screen up when its turn comes. Pointers collected before the loop
// would still include the barracks and refresh a closed screen.
TEST_F(GeneralLayerManagerTest, AScreenClosedByAnEarlierRefreshIsSkipped) {
    // Replaces the refresh that the fixture registered for this tag. That one casts to
    // ccGameMainView and would do nothing for a ClosingMainView.
    GeneralLayerManager::SetLayerUpdate(kTagccGameMainView, &refresh<ClosingMainView, &ClosingMainView::Update>);
    manager()->AddLayerToCurScene(BarracksLayer::create(), 2, kTagBarracksLayer);
    manager()->AddLayerToCurScene(ClosingMainView::create(), 1, kTagccGameMainView);
    manager()->Update();
    EXPECT_EQ(refreshed, std::vector<std::string>{"ClosingMainView::Update"});
    EXPECT_EQ(manager()->GetUILayerByTag(kTagBarracksLayer), nullptr);
}

// The return value says whether the tag belongs to the list; registering for the shop is refused.
TEST_F(GeneralLayerManagerTest, OnlyTagsOfTheListTakeARefresh) {
    EXPECT_FALSE(GeneralLayerManager::SetLayerUpdate(kTagShopLayer, &refresh<VIPLayer, &VIPLayer::Update>));
    EXPECT_TRUE(GeneralLayerManager::SetLayerUpdate(kTagVIPLayer, &refresh<VIPLayer, &VIPLayer::Update>));
    // The refreshes outlive the manager.
    GeneralLayerManager::destroyInstance();
    // A new manager starts without a scene, so the fixture's scene must be recorded again before
    // screens can be added.
    manager()->SetCurScene(scene);
    manager()->AddLayerToCurScene(VIPLayer::create(), 2, kTagVIPLayer);
    manager()->Update();
    EXPECT_EQ(refreshed, std::vector<std::string>{"VIPLayer::Update"});
}

// The barracks are still in the running scene, but the new manager has no scene recorded and so
// finds nothing. Adding, looking up, switching touch and updating must all cope with that.
TEST_F(GeneralLayerManagerTest, EverythingIsANoOpWithoutAScene) {
    manager()->AddLayerToCurScene(BarracksLayer::create(), 2, kTagBarracksLayer);
    GeneralLayerManager::destroyInstance();
    EXPECT_EQ(manager()->getCurrScene(), nullptr);
    engine::Layer* layer = engine::Layer::create();
    manager()->AddLayerToCurScene(layer, 2, kTagShopLayer);
    // A layer that could not be added stays without a parent; the caller gets no other sign.
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagShopLayer), nullptr);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagBarracksLayer), nullptr);
    EXPECT_FALSE(manager()->isMapCoveredUI());
    manager()->SetBottomLayerTouchAble(false, -1);
    manager()->Update();
    EXPECT_TRUE(refreshed.empty());
}

// Screens belong to their scene and are not carried over: after the switch the main view can no
// longer be found.
TEST_F(GeneralLayerManagerTest, ScreensLeaveWithTheirScene) {
    add(kTagccGameMainView, 1);
    engine::Scene* worldMap = engine::Scene::create();
    manager()->SetCurScene(worldMap);
    engine::Director::shared()->replaceScene(manager()->getCurrScene());
    // The replacement takes effect with the next frame, so the running scene is checked only after
    // one.
    driver.frame();
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), worldMap);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagccGameMainView), nullptr);
}

// Ending the director has to clear the recorded scene too, or later lookups would reach into a
// scene that is being shut down.
TEST_F(GeneralLayerManagerTest, AfterTheDirectorEndsThereIsNoSceneToFindOrFill) {
    manager()->AddLayerToCurScene(ccGameMainView::create(), 1, kTagccGameMainView);
    manager()->AddLayerToCurScene(BarracksLayer::create(), 2, kTagBarracksLayer);
    engine::Director::shared()->end();
    EXPECT_EQ(manager()->getCurrScene(), nullptr);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagccGameMainView), nullptr);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagBarracksLayer), nullptr);
    EXPECT_FALSE(manager()->isMapCoveredUI());
    manager()->SetBottomLayerTouchAble(false, -1);
    manager()->Update();
    EXPECT_TRUE(refreshed.empty());
    engine::Layer* late = engine::Layer::create();
    manager()->AddLayerToCurScene(late, 2, kTagShopLayer);
    EXPECT_EQ(late->getParent(), nullptr);

    // The next scene recorded takes screens again.
    engine::Scene* next = driver.runScene();
    // The new running scene is not picked up by itself; it has to be recorded before screens can
    // be added to it.
    manager()->SetCurScene(next);
    manager()->AddLayerToCurScene(BarracksLayer::create(), 2, kTagBarracksLayer);
    manager()->Update();
    EXPECT_EQ(refreshed, std::vector<std::string>{"BarracksLayer::Update"});
    EXPECT_TRUE(manager()->isMapCoveredUI());
}

// The new scene is recorded before the old one is let go: a node freed with the old scene finds the new scene and
// its screens (or none, when none is recorded).
TEST_F(GeneralLayerManagerTest, NodesFreedWithTheOldSceneFindTheNewOne) {
    // The tags 1 and 2 and the z-orders 5 and 7 differ between the scenes, so the strings show
    // which of them the witness saw. Had the old scene been released first, the witness would not
    // have found the new scene and its shop.
    const struct {
        const char* what;
        bool another;
        std::vector<std::string> seen;
    } cases[] = {
        {"another scene recorded", true, {"scene 2", "shop at z 7"}},
        {"no scene recorded", false, {"no scene", "no shop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Scene* old = engine::Scene::create();
        old->setTag(1);
        manager()->SetCurScene(old);
        add(kTagShopLayer, 5);
        manager()->AddLayerToCurScene(FreedWitness::create(), 1, kTagCustomAlertLayer);
        // The frame drains the autorelease pool. Without it the pool would still hold the old
        // scene, and the witness would not be freed inside SetCurScene.
        driver.frame(); // the manager holds the only reference to the old scene
        engine::Scene* next = nullptr;
        if (c.another) {
            next = engine::Scene::create();
            next->setTag(2);
            next->addChild(engine::Layer::create(), 7, kTagShopLayer);
        }
        // Emptied right before the switch, so that the comparison covers exactly what was freed
        // during this one call.
        seenWhileFreed.clear();
        manager()->SetCurScene(next);
        EXPECT_EQ(seenWhileFreed, c.seen);
        // Back to the fixture's scene, so that neither of the case's scenes stays recorded.
        manager()->SetCurScene(scene);
    }
}

TEST_F(GeneralLayerManagerTest, ARecordedSceneLastsUntilAnotherIsRecorded) {
    // Recorded, not yet run: the pool drained by a frame does not take it away.
    engine::Scene* pending = engine::Scene::create();
    manager()->SetCurScene(pending);
    engine::Layer* shop = add(kTagShopLayer);
    // Keeps the shop readable after its scene has been freed.
    shop->retain();
    driver.frame();
    EXPECT_EQ(manager()->GetUILayerByTag(kTagShopLayer), shop);
    // A new scene starts out with only the pool's reference, so the shop still having its parent
    // after the frame shows that the manager holds one of its own.
    EXPECT_EQ(shop->getParent(), pending);
    // Recording another lets it go, and its screens with it.
    manager()->SetCurScene(scene);
    // Freeing the scene detaches its children, so a retained screen is left without a parent and
    // not with a dangling one.
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_EQ(manager()->GetUILayerByTag(kTagShopLayer), nullptr);
    shop->release();
}

} // namespace
