// The bridge's state before the city scene is entered, and its per-second fan-out: the background profile
// queue advances before the open screens refresh.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Clock.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

// Looks the queue up on each call instead of keeping a pointer, because SetUp and TearDown destroy
// the instance between tests.
PlayerInfoQueueDataManage* background() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Background);
}

// What the construction queue screen (tag 28, first of the per-second list) saw of the queue when refreshed.
std::vector<size_t> s_batchSeen;

void recordBatch(engine::Node*) {
    s_batchSeen.push_back(background()->GetBatch().size());
}

class CityBuildViewConnectTest : public ::testing::Test {
protected:
    // The singletons, the clock and s_batchSeen all outlive a test object, so each test starts by
    // resetting them; the exact vectors expected below depend on it.
    void SetUp() override {
        engine::Clock::shared().reset();
        CityBuildViewConnect::DestroyInstance();
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        GeneralLayerManager::destroyInstance();
        s_batchSeen.clear();
    }
    // Clears the tag 28 callback, then destroys the manager while the scene it was given is still
    // retained, and only then releases the scene.
    void TearDown() override {
        GeneralLayerManager::SetLayerUpdate(28, nullptr);
        GeneralLayerManager::destroyInstance();
        if (scene) scene->release();
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        CityBuildViewConnect::DestroyInstance();
    }
    // Stays null in a test that needs no scene, which is why TearDown checks it. A test that sets
    // it must also retain it, since TearDown releases it once.
    engine::Scene* scene = nullptr;
};

TEST_F(CityBuildViewConnectTest, BeforeTheCitySceneNothingIsChosen) {
    CityBuildViewConnect* bridge = CityBuildViewConnect::GetsharedInstance();
    EXPECT_EQ(bridge, CityBuildViewConnect::m_Intance);
    EXPECT_EQ(bridge->GetCurSceneCityIndex(), 0);
    EXPECT_EQ(bridge->GetCurBuildIndex(), 0);
    EXPECT_EQ(bridge->GetOpenBuildStruct(), nullptr);
    EXPECT_EQ(bridge->GetParentLayer(), nullptr);
    bridge->SetCurCityIndex(0);
    bridge->setIsInstitue(true);
    EXPECT_EQ(bridge->GetCurSceneCityIndex(), 0);
    CityBuildViewConnect::DestroyInstance();
    EXPECT_EQ(CityBuildViewConnect::m_Intance, nullptr);
}

TEST_F(CityBuildViewConnectTest, TheProfileQueueAdvancesBeforeTheScreensRefresh) {
    scene = engine::Scene::create();
    scene->retain();
    scene->addChild(engine::Node::create(), 2, 28);
    GeneralLayerManager::getInstance()->SetCurScene(scene);
    GeneralLayerManager::SetLayerUpdate(28, &recordBatch);

    // Four ids go in with 12 twice, and the batch taken later is 11, 12, 13, so the repeated id is
    // dropped and the recorded size is 3.
    background()->Feed({11, 12, 12, 13});
    CityBuildViewConnect::GetsharedInstance()->Update();
    // The clock has not moved yet, but the screen callback still runs and records an empty batch.
    // That 0 shows that refreshing the screens does not depend on the queue sending.
    EXPECT_EQ(s_batchSeen, (std::vector<size_t>{0})) << "the queue's first send waits a clock second";
    engine::Clock::shared().advance(1);
    CityBuildViewConnect::GetsharedInstance()->Update();
    EXPECT_EQ(s_batchSeen, (std::vector<size_t>{0, 3})) << "the batch was taken before the screen's refresh";
    EXPECT_EQ(background()->GetBatch(), (std::vector<int>{11, 12, 13}));
}

} // namespace
