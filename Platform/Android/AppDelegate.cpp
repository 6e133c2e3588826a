/*
 * Turns each new rendering surface into either the single launch or a restore of GL state, using
 * the director's GL view to tell which. On launch the surface size goes into the shared view, and
 * applicationDidFinishLaunching derives the resolution policy from it, brings up the modules and
 * starts the login scene. The background and foreground callbacks then pause and resume the
 * director and the music.
 */
#include "Platform/Android/AppDelegate.h"

#include <algorithm>

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/GLState.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/GameResourceModule.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"
#include "Platform/Android/MarketAPI.h"

using namespace engine;

namespace {
// Below this width / height the whole design width is shown, from it the whole design height.
constexpr float kFixedHeightRatio = 1.5f;
} // namespace

void AppDelegate::initRenderer(int width, int height) {
    Director* director = Director::shared();
    // A new surface may come on a new GL thread: what is posted from now on waits for this one.
    director->recordRenderingThread();
    // The view is handed to the director during launch, so a rejected size leaves it unset and the
    // next call can still launch.
    if (!director->getOpenGLView()) {
        if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
            log("AppDelegate::initRenderer: surface %d x %d ignored", width, height);
            return;
        }
        // Must precede run(), because launching reads this size to choose the resolution policy.
        GLView::shared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        static AppDelegate* application = new AppDelegate();
        application->run();
        return;
    }
    // GL state is rebuilt before the notification, so its observers run with the state already
    // reloaded.
    GLState::shared()->reloadAfterContextLoss();
    NotificationCenter::shared()->postNotification("event_come_to_foreground");
}

ResolutionPolicy AppDelegate::policyForFrame(float width, float height) {
    // The height test comes first and keeps the division from a zero height. 1024 x 768 gives 1.33
    // and fixed width; 800 x 480 gives 1.67 and fixed height, as does exactly 1.5.
    const bool fixedWidth = height > 0 && width / height < kFixedHeightRatio;
    return fixedWidth ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight;
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::shared();
    GLView* view = GLView::shared();
    director->setOpenGLView(view);
    const Size& frame = view->getFrameSize();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, policyForFrame(frame.width, frame.height));
    director->setContentScaleFactor(std::min(kResourceWidth / kDesignWidth, kResourceHeight / kDesignHeight));
    FileUtils::shared()->addSearchPath("Image_General/stretchImage");

    log("11111SHARED_MARKET_API->initMarket();");
    MarketAPI::GetSharedInstance()->initMarket();
    log("11111SHARED_LOCALIZEDSTRING->InitModule()");
    CCLocalizedString::SharedIntance()->InitModule();
    log("11111SHARED_GAMERECORDMODULE->InitModule()");
    GameRecordModule::SharedIntance()->InitModule();
    log("11111SHARE_GAMERESOURCE->InitModule()");
    GameResourceModule::SharedIntance()->InitModule();
    CGamePlayer::GetInstance();

    Scene* login = LoginManageScene::scene();
    GeneralLayerManager::getInstance()->SetCurScene(login);
    director->runWithScene(login);
    SocketManage::Instance()->startSchedule();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::shared()->pause();
    AudioEngine::shared()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::shared()->resume();
    AudioEngine::shared()->resumeBackgroundMusic();
}
