/*
 * Drives the game's native entry points through JNI and then checks the engine's shared objects
 * for what launch left in them. Each surface size goes through initRenderer into nativeInit, and
 * the results are read back from the director, the GL view, the log and the audio call record.
 * Whether a surface counts as the first depends on the director having no GL view, so tests that
 * need a first surface end the director and detach its view beforehand. Because these singletons
 * outlive a test, the order of resetting, calling and checking matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/GLState.h"
#include "Engine/GLView.h"
#include "Engine/ImageInfo.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "Platform/Android/AppDelegate.h"
#include "Platform/Android/JniEntry.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/PlistValue.h"

using namespace engine;
using namespace testing_support;
using assetbuilder::PlistValue;

namespace {

// Counts the notifications it is sent.
class ForegroundObserver : public Object {
public:
    int heard = 0;
    void onForeground(Object*) { ++heard; }
};

class StartUpTest : public GameSession {
protected:
    // Calls the static nativeInit(int, int) the way the Java renderer does. The ASSERT leaves only
    // this helper when the class is missing, so the calling test carries on and fails at its own
    // checks.
    void initRenderer(int width, int height) {
        JNIEnv* e = env();
        jclass renderer = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
        ASSERT_NE(renderer, nullptr);
        e->CallStaticVoidMethod(renderer, JniHelper::getStaticMethodID(e, renderer, "nativeInit", "(II)V"), width,
                                height);
        // Checked straight after the call, since JNI allows very few calls while a Java exception
        // is pending.
        EXPECT_FALSE(takeException(e));
        e->DeleteLocalRef(renderer);
    }
};

TEST_F(StartUpTest, TheLoadHookReportsJniOneFour) {
    // JNI_OnLoad returns the JNI version the library needs, with the major number in the high half
    // and the minor in the low half: 0x00010004 is 1.4. The VM pointer it was given must be
    // readable afterwards through GetGameJavaVM.
    EXPECT_EQ(JNI_OnLoad(vm(), nullptr), 0x00010004);
    EXPECT_EQ(GetGameJavaVM(), vm());
}

TEST(StartUpPolicy, FramesNarrowerThanThreeToTwoShowTheWholeDesignWidth) {
    // The boundary is width / height = 1.5, and the boundary itself belongs to FixedHeight: 960 /
    // 640 is exactly 1.5, while 959 / 640 is about 1.498 and gives FixedWidth. A height of zero
    // must also give FixedHeight.
    const struct {
        float width, height;
        ResolutionPolicy policy;
    } cases[] = {{800, 480, ResolutionPolicy::FixedHeight}, {1024, 768, ResolutionPolicy::FixedWidth},
                 {960, 640, ResolutionPolicy::FixedHeight}, {480, 320, ResolutionPolicy::FixedHeight},
                 {959, 640, ResolutionPolicy::FixedWidth},  {800, 0, ResolutionPolicy::FixedHeight}};
    for (const auto& c : cases)
        EXPECT_EQ(AppDelegate::policyForFrame(c.width, c.height), c.policy) << c.width << " x " << c.height;
}

// The application launches once per process, so the first and the later surfaces are one test.
TEST_F(StartUpTest, TheFirstSurfaceLaunchesTheGameAndALaterOneOnlyRebuildsTheGlState) {
    PlistValue settings = PlistValue::dictionary();
    settings.set("sound", PlistValue::boolean(true));
    settings.set("BGMusic", PlistValue::boolean(false));
    assets->writeWritable("GameSetting.plist", settings);
    GameRecordModule::DestoryIntance();
    // Both switches start as the opposite of what the settings file holds, so the checks on them
    // further down pass only if launch really changed them.
    isOpenSound = false;
    isOpenBGM = true;
    Director* director = Director::shared();
    // Without a view on the director, the next surface is handled as the first one of a process.
    director->end();
    director->setOpenGLView(nullptr);

    initRenderer(800, 480);

    GLView* view = GLView::shared();
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(view->getFrameSize(), Size(800, 480));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2);
    const std::vector<std::string> paths = FileUtils::shared()->getSearchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Image_General/stretchImage/"), paths.end());
    // The store bridge comes first: the market type decides every per-language path read after it.
    std::vector<std::string> steps;
    // rfind with position 0 is a starts-with test. The prefix stops before the D, so it matches
    // both the SHARED_ and the SHARE_ lines, and an extra or reordered step fails the comparison
    // below.
    for (const engine::LogLine& line : log->lines())
        if (line.text.rfind("11111SHARE", 0) == 0) steps.push_back(line.text);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "11111SHARED_MARKET_API->initMarket();", "11111SHARED_LOCALIZEDSTRING->InitModule()",
                         "11111SHARED_GAMERECORDMODULE->InitModule()", "11111SHARE_GAMERESOURCE->InitModule()"}));
    EXPECT_EQ(ShellRecorder::callsOf("getMarketType").size(), 1u);
    // The login scene runs, with its root layer and the first login screen, after the sound switches were read.
    Scene* running = director->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->getCurrScene(), running);
    Node* root = running->getChildByTag(kTagLoginManageScene);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getZOrder(), 1);
    Node* login = running->getChildByTag(kTagLoginLayer);
    // The cast gives null both for a missing child and for a child of another type, so one
    // assertion covers both.
    ASSERT_NE(dynamic_cast<LoginLayer*>(login), nullptr);
    EXPECT_EQ(login->getZOrder(), 2);
    EXPECT_TRUE(isOpenSound);
    EXPECT_FALSE(isOpenBGM);
    // The login screen preloads the click sound (music is off); then the root layer plays the logo sound.
    const AudioEngine::Record click{AudioEngine::Call::PreloadEffect, "Sound_Android/click.ogg", false};
    const AudioEngine::Record logo{AudioEngine::Call::PlayEffect, "Sound_Android/show_logo.ogg", false};
    // The whole call list is compared, so any music call made during launch would fail here too.
    EXPECT_EQ(AudioEngine::shared()->calls(), (std::vector<AudioEngine::Record>{click, logo}));
    EXPECT_TRUE(
        director->getScheduler()->isScheduled(scheduleSelector(&SocketManage::handleLoop), SocketManage::Instance()));

    // A new surface after the GL context was lost.
    auto* observer = new ForegroundObserver();
    NotificationCenter::shared()->addObserver(observer, callfuncOSelector(&ForegroundObserver::onForeground),
                                              "event_come_to_foreground", nullptr);
    // The count is taken just before the second surface, so the check is on the increase and not
    // on an absolute number.
    const unsigned int reloads = GLState::shared()->reloadCount();
    initRenderer(800, 480);
    EXPECT_EQ(observer->heard, 1);
    EXPECT_EQ(GLState::shared()->reloadCount(), reloads + 1);
    EXPECT_EQ(director->getRunningScene(), running);
    // The same running scene with none waiting shows that the second surface did not launch the
    // game again; the log, not cleared since the first surface, must still hold a single
    // initMarket line.
    EXPECT_EQ(director->getNextScene(), nullptr);
    EXPECT_EQ(log->count("11111SHARED_MARKET_API->initMarket();"), 1);
    // Unregistered before the reference is given up, so no later notification can be sent to a
    // destroyed observer.
    NotificationCenter::shared()->removeAllObservers(observer);
    observer->release();

    // Background and foreground pause and resume the frame loop and the music, and nothing else.
    AudioEngine::shared()->clearCalls();
    Application::shared()->applicationDidEnterBackground();
    EXPECT_TRUE(director->isPaused());
    Application::shared()->applicationWillEnterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(director->getRunningScene(), running);
    const std::vector<AudioEngine::Record> music{{AudioEngine::Call::PauseBackgroundMusic, "", false},
                                                 {AudioEngine::Call::ResumeBackgroundMusic, "", false}};
    EXPECT_EQ(AudioEngine::shared()->calls(), music);
}

// A first surface is taken only with both sides from 1 to 8192 pixels; the screen picture is then the frame.
// Each case starts with no GL view, as a new process would (the game launches once per process, so the picture
// is taken of a scene of its own once the director has the view, as launch gives it).
TEST_F(StartUpTest, AFirstSurfaceBeyondTheSideBoundIsIgnoredAsOneWithoutSize) {
    Director* director = Director::shared();
    GLView* view = GLView::shared();
    TempDir dir;
    const Size before(480, 320);
    // Values on each side of both limits: 0 and 1 at the bottom, 8192 and 8193 at the top, with -1
    // and INT_MAX as extremes.
    const int sides[] = {0, -1, 1, 8192, 8193, INT_MAX};
    for (const int side : sides)
        for (const bool wide : {true, false}) {
            // Only one side varies and the other stays valid, so the outcome rests on that side
            // alone: 8193 is tried as 8193 x 640 and as 960 x 8193.
            const int width = wide ? side : 960, height = wide ? 640 : side;
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            const bool taken = side >= 1 && side <= 8192;
            director->end();
            director->setOpenGLView(nullptr);
            // A known earlier size makes an ignored surface visible: the frame must still be 480 x
            // 320 afterwards.
            view->setFrameSize(before.width, before.height);
            // Cleared for each case, so that hasLine sees only what this surface logged.
            log->clear();
            initRenderer(width, height);
            const std::string ignored = "AppDelegate::initRenderer: surface " + std::to_string(width) + " x " +
                                        std::to_string(height) + " ignored";
            EXPECT_EQ(log->hasLine(ignored), !taken);
            const Size frame = taken ? Size(static_cast<float>(width), static_cast<float>(height)) : before;
            EXPECT_EQ(view->getFrameSize(), frame);

            director->setOpenGLView(view);
            driver->runScene();
            JNIEnv* e = env();
            jclass renderer = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
            ASSERT_NE(renderer, nullptr);
            jstring path = JniHelper::newJavaString(e, dir.file("shot.png"));
            const jboolean shot = e->CallStaticBooleanMethod(
                renderer, JniHelper::getStaticMethodID(e, renderer, "nativeScreenshot", "(Ljava/lang/String;)Z"), path);
            EXPECT_FALSE(takeException(e));
            // Local references made outside a Java call are not freed until the thread detaches,
            // so the loop releases its own each time round.
            e->DeleteLocalRef(path);
            e->DeleteLocalRef(renderer);
            ASSERT_TRUE(shot);
            // The size is read back from the written file, so the check covers the picture itself:
            // 8192 x 640 for a taken surface of that size, 480 x 320 for an ignored one.
            Size picture;
            ASSERT_TRUE(readImageSize(dir.file("shot.png"), picture));
            EXPECT_EQ(picture, frame);
        }
}

} // namespace
