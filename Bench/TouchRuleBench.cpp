// One touch-down on empty space over 20 windows of 10 menus each (220 targeted handlers at -128), with the rule of
// the window on top (the screen manager's filter and cover count) and with neither, side by side in one run. The
// rule works out which windows are covered once a dispatch, so a touch-down stays linear in the handlers: the
// "rule" case should cost at most 3 × the "no rule" one (its counter "handlers asked" shows how many of the 220 it
// still asks). Each iteration times the down alone; the finger is lifted outside the timing:
//   build/Bench/bench_TouchRuleBench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>

#include "Bench/BenchDirector.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace engine;

namespace {

constexpr int kWindows = 20;
constexpr int kMenusPerWindow = 10;

// Counts the handlers a touch-down asks, whatever the filter answers.
int g_asked = 0;
TouchDispatcher::TargetedFilter g_rule = nullptr;
bool countedRule(TouchDelegate* delegate) {
    const bool reaches = g_rule(delegate);
    g_asked += reaches ? 1 : 0;
    return reaches;
}

class Target : public Object {
public:
    void pressed(Object*) {}
};

// Windows at z 2 to 21, each a screen layer with ten menus of one 60 × 25 button along its bottom rows; the touch
// goes down at (400, 300), away from every button.
void buildWindows(Target* target) {
    SpriteFrameCache::shared()->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 60, 25)),
                                               "button.png");
    for (int w = 0; w < kWindows; ++w) {
        CCPRTLayer* window = CCPRTLayer::create();
        for (int m = 0; m < kMenusPerWindow; ++m) {
            CCMenuItemButton* button =
                CCMenuItemButton::itemFromFrame("button.png", nullptr, nullptr, target, menuSelector(&Target::pressed));
            button->setPosition(Point(40.0f + 40 * m, 20.0f + 5 * w));
            window->addChild(CCMenuManage::menuWithItems(button, nullptr));
        }
        GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2 + w, -1);
    }
}

void BM_TouchDown(benchmark::State& state) {
    const bool rule = state.range(0) != 0;
    setLogToStderr(false);
    Director* director = bench::restartDirector();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    GeneralLayerManager::getInstance()->SetCurScene(scene);
    TouchDispatcher* dispatcher = director->getTouchDispatcher();
    const TouchDispatcher::TargetedFilter keptFilter = dispatcher->targetedFilter();
    const TouchDispatcher::CoverCount keptCount = dispatcher->coverCount();
    g_rule = keptFilter;
    dispatcher->setTargetedFilter(rule ? &countedRule : nullptr);
    dispatcher->setCoverCount(rule ? keptCount : nullptr);
    Target target;
    buildWindows(&target);
    const Point at = director->convertToUI(Point(400, 300));

    long long touches = 0;
    g_asked = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dispatcher->injectTouch(TouchPhase::Began, 0, at, 0);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        dispatcher->injectTouch(TouchPhase::Ended, 0, at, 0);
        ++touches;
    }
    state.counters["handlers"] = static_cast<double>(dispatcher->targetedOrder().size());
    if (rule && touches > 0) state.counters["handlers asked"] = static_cast<double>(g_asked) / touches;

    dispatcher->setTargetedFilter(keptFilter);
    dispatcher->setCoverCount(keptCount);
    GeneralLayerManager::destroyInstance();
    director->end();
    setLogToStderr(true);
}

} // namespace

BENCHMARK(BM_TouchDown)->ArgName("rule")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
