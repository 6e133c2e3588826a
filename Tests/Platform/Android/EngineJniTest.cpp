#include <gtest/gtest.h>

#include <string>

#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::JvmFixture;

namespace {

// Takes every touch and keeps what it saw.
struct Pad : Layer {
    std::vector<std::string> seen;
    Point last;
    bool ccTouchBegan(Touch* t, Event*) override {
        seen.push_back("began" + std::to_string(t->getID()));
        last = t->getLocation();
        return true;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        seen.push_back("moved" + std::to_string(t->getID()));
        last = t->getLocation();
    }
    void ccTouchEnded(Touch* t, Event*) override { seen.push_back("ended" + std::to_string(t->getID())); }
    void ccTouchCancelled(Touch* t, Event*) override { seen.push_back("cancelled" + std::to_string(t->getID())); }
    void registerWithTouchDispatcher() override {
        Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
};

class EngineJniTest : public JvmFixture {
protected:
    JNIEnv* e = nullptr;
    jclass renderer = nullptr;

    void SetUp() override {
        JvmFixture::SetUp();
        e = env();
        renderer = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) e->DeleteLocalRef(renderer);
    }
    jmethodID method(const char* name, const char* signature) {
        return JniHelper::getStaticMethodID(e, renderer, name, signature);
    }
    void call(const char* name) {
        e->CallStaticVoidMethod(renderer, method(name, "()V"));
        EXPECT_FALSE(takeException(e)) << name;
    }
    void touch(const char* name, int id, float x, float y) {
        e->CallStaticVoidMethod(renderer, method(name, "(IFF)V"), id, x, y);
        EXPECT_FALSE(takeException(e)) << name;
    }
    void touches(const char* name, std::initializer_list<int> ids, std::initializer_list<float> xs,
                 std::initializer_list<float> ys) {
        jintArray i = e->NewIntArray(static_cast<jsize>(ids.size()));
        jfloatArray x = e->NewFloatArray(static_cast<jsize>(xs.size()));
        jfloatArray y = e->NewFloatArray(static_cast<jsize>(ys.size()));
        e->SetIntArrayRegion(i, 0, static_cast<jsize>(ids.size()), std::data(ids));
        e->SetFloatArrayRegion(x, 0, static_cast<jsize>(xs.size()), std::data(xs));
        e->SetFloatArrayRegion(y, 0, static_cast<jsize>(ys.size()), std::data(ys));
        e->CallStaticVoidMethod(renderer, method(name, "([I[F[F)V"), i, x, y);
        EXPECT_FALSE(takeException(e)) << name;
        e->DeleteLocalRef(i);
        e->DeleteLocalRef(x);
        e->DeleteLocalRef(y);
    }
};

TEST_F(EngineJniTest, FramesPauseResumeAndTheSceneDumpGoThroughTheRenderer) {
    EngineDriver driver(960, 640);
    e->CallStaticVoidMethod(renderer, method("nativeInit", "(II)V"), 960, 640);
    EXPECT_EQ(GLView::shared()->getFrameSize(), Size(960, 640));
    driver.runScene();
    const unsigned int frames = Director::shared()->getTotalFrames();
    Clock::shared().advance(0.5);
    call("nativeRender");
    EXPECT_EQ(Director::shared()->getTotalFrames(), frames + 1);
    EXPECT_FLOAT_EQ(Director::shared()->getDeltaTime(), 0.5f);
    call("nativeOnPause");
    EXPECT_TRUE(Director::shared()->isPaused());
    call("nativeOnResume");
    EXPECT_FALSE(Director::shared()->isPaused());
    auto dump =
        static_cast<jstring>(e->CallStaticObjectMethod(renderer, method("nativeDumpScene", "()Ljava/lang/String;")));
    EXPECT_EQ(JniHelper::jstringToString(e, dump), "Scene tag=-1 z=0 pos=(0,0) size=(480,320) visible=1\n");
    e->DeleteLocalRef(dump);
}

TEST_F(EngineJniTest, TouchesInFramePixelsReachTheDispatcherInWindowPoints) {
    EngineDriver driver(800, 480); // fixed height: 1.5 pixels per point, 534 × 320 points
    Scene* scene = driver.runScene();
    auto* pad = new Pad();
    pad->init();
    pad->setTouchEnabled(true);
    pad->autorelease();
    scene->addChild(pad);
    touch("nativeTouchesBegin", 3, 400.25f, 480);
    EXPECT_NEAR(pad->last.x, 267.17f, 0.01f);
    EXPECT_NEAR(pad->last.y, 0, 0.01f);
    touches("nativeTouchesMove", {3}, {400.25f}, {240});
    EXPECT_NEAR(pad->last.y, 160, 0.01f);
    touches("nativeTouchesMove", {3, 4}, {1}, {1, 2}); // uneven arrays: only the first entry
    touches("nativeTouchesCancel", {}, {}, {});
    touch("nativeTouchesEnd", 3, 400, 240);
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"began3", "moved3", "moved3", "ended3"}));
    e->CallStaticVoidMethod(renderer, method("nativeTouchesMove", "([I[F[F)V"), nullptr, nullptr, nullptr);
    EXPECT_FALSE(takeException(e));
}

} // namespace
