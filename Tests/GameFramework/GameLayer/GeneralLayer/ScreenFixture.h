// What the screen-framework tests share: a headless engine with a running scene recorded as the screen
// manager's current scene, the sprite frames the widgets use (with known sizes, in points), picture files
// below a temporary resource root, and a touch probe that records which touches reach it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/SoundRecording.h"

namespace screen_test {

inline std::string be32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG signature and header of the size in pixels: all the engine reads of an image.
inline std::string png(unsigned width, unsigned height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\0\0\0", 5) + be32(0);
}

inline void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// Counts the calls of a button callback and keeps the last sender.
class TapCounter : public engine::Object {
public:
    void tapped(engine::Object* sender) {
        ++taps;
        last = sender;
    }
    int taps = 0;
    engine::Object* last = nullptr;
};

// The centre of a node in GL points.
inline engine::Point centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// Expects the handler registered as a targeted one at the priority, swallowing or not.
inline void expectTargetedHandler(engine::TouchDelegate* handler, int priority, bool swallows) {
    int actualPriority = 0;
    bool actualSwallows = false;
    ASSERT_TRUE(
        engine::Director::shared()->getTouchDispatcher()->findTargeted(handler, &actualPriority, &actualSwallows));
    EXPECT_EQ(actualPriority, priority);
    EXPECT_EQ(actualSwallows, swallows);
}

// A targeted handler at a priority that claims every touch (swallowing or not) and counts what reaches it. It stands
// outside the rule of the window on top, so that it sees exactly what priorities and swallowing leave it.
class TouchProbe : public engine::Layer, public OutsideWindowRule {
public:
    static TouchProbe* create(int priority, bool swallows) {
        auto* probe = new TouchProbe();
        probe->init();
        probe->m_priority = priority;
        probe->m_swallows = swallows;
        probe->setTouchEnabled(true);
        probe->autorelease();
        return probe;
    }
    void registerWithTouchDispatcher() override {
        engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, m_swallows);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    int began = 0;
    int ended = 0;

private:
    int m_priority = 0;
    bool m_swallows = false;
};

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        struct Frame {
            const char* name;
            float width, height;
        };
        const Frame frames[] = {
            {"button.png", 60, 25},     {"button2.png", 60, 25},      {"al_alert.png", 255, 115},
            {"loading0.png", 40, 40},   {"loading1.png", 40, 40},     {"loading2.png", 40, 40},
            {"close.png", 30, 30},      {"close2.png", 30, 30},       {"login_rmp.png", 20, 20},
            {"login_rmp2.png", 20, 20}, {"background.png", 480, 320}, {"wide.png", 100, 40},
        };
        for (const Frame& f : frames)
            addFrame(f.name, f.width, f.height);
        // Pictures are made for the 960 × 640 resources: pixels are twice the points.
        dirs.addResource("box.png", png(60, 60));
        dirs.addResource("Background/background.png", png(960, 640));
        scene = driver.runScene();
        manager()->SetCurScene(scene);
    }
    ~ScreenFixture() override { GeneralLayerManager::destroyInstance(); }

    static GeneralLayerManager* manager() { return GeneralLayerManager::getInstance(); }
    static engine::TouchDispatcher* dispatcher() { return engine::Director::shared()->getTouchDispatcher(); }
    // A screen's button ("button.png" in a menu at -128) centred at the point, counting its taps.
    engine::Node* addScreenButton(TapCounter& counter, const engine::Point& at) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrame("button.png", nullptr, nullptr, &counter,
                                                                   engine::menuSelector(&TapCounter::tapped));
        button->setPosition(at);
        scene->addChild(CCMenuManage::menuWithItems(button, nullptr));
        return button;
    }
    // Expects the handler registered as a targeted one at the priority, swallowing or not.
    static void expectTargeted(engine::TouchDelegate* handler, int priority, bool swallows) {
        expectTargetedHandler(handler, priority, swallows);
    }

    testing_support::ResourceDirs dirs;
    testing_support::EngineDriver driver;
    testing_support::SoundRecording soundRecording;
    engine::Scene* scene = nullptr;
};

} // namespace screen_test
