// What the tests of the city's building screens share: the city protocol's session (the city entered, its net
// modules registered, replies handed to the city module, requests read back from the shell's socket), the sprite
// frames the screens lay out with known sizes, a spy in the novice guide's place that records the steps offered,
// and helpers to find screens, tap nodes and read alerts and sounds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace city_screens {

constexpr const char* kClick = "Sound_Android/click.ogg";

// The novice guide as the screens see it: every offered step is recorded and none starts.
class StepSpy : public NoviceGuide {
public:
    bool init() override { return engine::Layer::init(); }
    bool startStep(int n) override {
        steps.push_back(n);
        return false;
    }
    std::vector<int> steps;
};

class CityScreensTest : public city_testing::CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        struct Frame {
            const char* name;
            float width, height;
        };
        const Frame frames[] = {
            {"button.png", 40, 20},         {"button2.png", 40, 20},        {"button_gray.png", 40, 20},
            {"close.png", 20, 20},          {"close2.png", 20, 20},         {"login_rmp.png", 10, 10},
            {"login_rmp2.png", 10, 10},     {"al_alert.png", 255, 115},     {"g_popupv.png", 300, 200},
            {"exp_line.png", 20, 2},        {"goldMoney.png", 12, 12},      {"volumeMoney.png", 12, 12},
            {"gameMoney.png", 12, 12},      {"metal.png", 16, 16},          {"stone.png", 16, 16},
            {"wood.png", 16, 16},           {"cons_residence.png", 50, 40}, {"cons_warehouse.png", 50, 40},
            {"cons_barracks.png", 50, 40},  {"cons_market.png", 50, 40},    {"cons_blacksmith.png", 50, 40},
            {"cons_institute.png", 50, 40}, {"alreadyBuild.png", 20, 10},   {"email_new_bg.png", 16, 16},
            {"navR.png", 20, 20},           {"navRGray.png", 20, 20},       {"navRD.png", 20, 20},
            {"navRDGray.png", 20, 20},      {"light.png", 60, 50},          {"background.png", 480, 320},
            {"arr_down_1.png", 10, 12},     {"arr_down_2.png", 10, 12},
        };
        for (const Frame& f : frames)
            screen_test::addFrame(f.name, f.width, f.height);
    }
    void TearDown() override {
        if (spy) {
            if (NoviceGuide::instance == spy) NoviceGuide::instance = nullptr;
            spy->release();
            spy = nullptr;
        }
        CityProtocolTest::TearDown();
    }

    // Enters the city (CityProtocolTest::enter) and puts the spy in the guide's place.
    void enterCity() {
        enter();
        spy = new StepSpy();
        spy->init();
        NoviceGuide::instance = spy;
    }
    const std::vector<int>& steps() const { return spy->steps; }
    // Whether the steps were offered in this order (others may come between).
    bool offered(const std::vector<int>& wanted) const {
        auto at = spy->steps.begin();
        for (int step : wanted) {
            at = std::find(at, spy->steps.end(), step);
            if (at == spy->steps.end()) return false;
            ++at;
        }
        return true;
    }

    static engine::Node* screen(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    template <class Screen> static Screen* screenAs(int tag) { return dynamic_cast<Screen*>(screen(tag)); }
    void tap(engine::Node* node) { driver->tap(screen_test::centreOf(node)); }
    static int clicks() {
        const std::vector<std::string> played = sounds();
        return static_cast<int>(std::count(played.begin(), played.end(), std::string(kClick)));
    }
    // Presses OK (or Cancel) of the open alert.
    void confirmAlert() { tap(CustomAlertLayer::sharedInstance()->getConfirmButton()); }
    void cancelAlert() { tap(CustomAlertLayer::sharedInstance()->getCancelButton()); }
    // The sent commands' names ("4104/5", …).
    static std::vector<std::string> sent() { return testing_support::sentCommandNames(); }
    static void forgetSent() {
        testing_support::ShellRecorder::clear();
        engine::AudioEngine::shared()->clearCalls();
    }

    StepSpy* spy = nullptr;
};

} // namespace city_screens
