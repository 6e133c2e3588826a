// One frame of the world map (the scene with its base map, its pieces and the name labels of the cities it keeps)
// after 100 and after 12,000 cities were seen: blocks of 100 cities, each brought by a camera jump into it and its
// block answer (4113/8, the profiles already cached), every block far from the one before. The map keeps the labels
// of the blocks around the camera only, so the time per frame, the map's nodes ("map nodes") and the notification
// registrations stay flat across the sizes:
//   build/Bench/bench_WorldMapFrameBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "Bench/BenchDirector.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/WorldMapAssets.h"

using namespace engine;

namespace {

constexpr int kOwnPlayer = 501;
constexpr int kCitiesPerBlock = 100;

// The i-th block seen (i below 120): four rows of the world, seven blocks apart along a row, so that no block
// seen lies near the one before it.
std::pair<int, int> blockSeen(int i) {
    return {(i % 30) * 7 % 30, 2 + 7 * (i / 30)};
}

// The camera jumps into the block and its answer names a city (cached, with a name) on each of its cells.
void seeBlock(int bx, int by, int firstId) {
    ModuleManager::GetInstance()->GetWorldModule()->TransCameraToPlayer(bx * 10 + 5, by * 10 + 5);
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    CommandMessage answer(4113);
    answer.PutAction(8);
    answer.WriteInt(kCitiesPerBlock);
    for (int k = 0; k < kCitiesPerBlock; ++k) {
        PlayerInfo city;
        city.playerID = firstId + k;
        city.mName = "city " + std::to_string(city.playerID);
        city.cellX = bx * 10 + k / 10;
        city.cellY = by * 10 + k % 10;
        city.castleLevel = k % 15;
        profiles->AddPlayInfo(&city);
        answer.WriteInt(city.playerID);
        answer.WriteShort(static_cast<short>(city.cellX));
        answer.WriteShort(static_cast<short>(city.cellY));
    }
    WorldMapNetModule::GetSharedInstance()->cmdHandle(&answer);
}

void frame() {
    Clock::shared().advance(1.0 / 30);
    Director::shared()->mainLoop();
}

// A new world map scene that has seen `cities` cities; the world's grid and the profile cache start empty.
WorldMapLayer* worldMapAfter(long cities) {
    static const bool modules = [] {
        GeneralDataManage::GetIntance()->SetPlayID(kOwnPlayer);
        ModuleManager::GetInstance()->initModule();
        return true;
    }();
    benchmark::DoNotOptimize(modules);
    Director* director = bench::restartDirector();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    hub->GetWorldMapManage()->ResetWorldMapStatus();
    hub->GetPlayerInfoDataPointer()->DeleteAll();
    Scene* scene = WorldMapLayer::scene();
    GeneralLayerManager::getInstance()->SetCurScene(scene);
    director->runWithScene(scene);
    frame();
    auto* layer = dynamic_cast<WorldMapLayer*>(scene->getChildByTag(0));
    for (int i = 0; layer && i < cities / kCitiesPerBlock; ++i) {
        const std::pair<int, int> block = blockSeen(i);
        seeBlock(block.first, block.second, 1000000 + i * kCitiesPerBlock);
    }
    frame(); // the pool lets go of the labels taken off
    return layer;
}

void BM_WorldMapFrame(benchmark::State& state) {
    setLogToStderr(false);
    // The world's files, in temporary directories the engine reads for this run.
    testing_support::GameAssets assets;
    testing_support::writeWorldMapAssets(assets);
    WorldMapLayer* layer = worldMapAfter(state.range(0));
    if (layer && layer->GetTileMap()) {
        for (auto _ : state)
            frame();
        state.counters["map nodes"] = layer->GetTileMap()->getChildrenCount();
        state.counters["registrations"] = NotificationCenter::shared()->observerCount();
    } else {
        state.SkipWithError("the world map did not load");
    }
    // The scene goes, and its labels with their registrations.
    Director::shared()->end();
    setLogToStderr(true);
}

// Cities seen before the timed frames.
BENCHMARK(BM_WorldMapFrame)->Arg(100)->Arg(12000)->Unit(benchmark::kMicrosecond);

} // namespace
