// Frames of a scene of 5,000 nodes (50 layers of 99 sprites, plus the layers and the scene) of which 500
// run actions (a move there and back, for ever), on the manual clock at 30 frames a second. Reports the
// time per frame.
#include <benchmark/benchmark.h>

#include "Bench/BenchDirector.h"
#include "Engine/ActionInterval.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"

using namespace engine;

namespace {

constexpr int kLayers = 50;
constexpr int kSpritesPerLayer = 99;
constexpr int kMoving = 500;

Scene* buildScene() {
    Scene* scene = Scene::create();
    int moving = 0;
    for (int l = 0; l < kLayers; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l);
        for (int s = 0; s < kSpritesPerLayer; ++s) {
            Sprite* sprite = Sprite::create();
            sprite->setContentSize(Size(16, 16));
            sprite->setPosition(static_cast<float>(s * 4), static_cast<float>(l * 6));
            layer->addChild(sprite, s % 3, s);
            if (moving < kMoving && s % 10 == 0) {
                auto* there = MoveBy::create(1.0f, Point(20, 0));
                sprite->runAction(RepeatForever::create(Sequence::create(there, there->reverse(), nullptr)));
                ++moving;
            }
        }
    }
    return scene;
}

void BM_Frame(benchmark::State& state) {
    setLogToStderr(false);
    Director* director = bench::restartDirector();
    director->runWithScene(buildScene());
    for (auto _ : state) {
        Clock::shared().advance(1.0 / 30);
        director->mainLoop();
    }
    state.counters["nodes"] = 1 + kLayers * (1 + kSpritesPerLayer);
    state.counters["actions"] = kMoving;
    director->end();
    setLogToStderr(true);
}

} // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
