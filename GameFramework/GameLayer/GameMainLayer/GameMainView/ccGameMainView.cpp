/*
 * Puts the city controls together from five panels and passes calls on to them. All five are
 * created before the first is added, so after a successful init the panel pointers are set and the
 * refresh uses them without checks. The screen manager is given a plain function that turns the
 * node it receives back into this screen and calls Update.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/BuffView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

// A null node, or one of another class, fails the cast and is ignored.
void refreshMainView(engine::Node* layer) {
    if (auto* view = dynamic_cast<ccGameMainView*>(layer)) view->Update();
}

} // namespace

const char* const ccGameMainView::kPreloadedEffects[9] = {
    "Sound_Android/research.ogg",  "Sound_Android/buy.ogg",      "Sound_Android/build.ogg",
    "Sound_Android/item_swap.ogg", "Sound_Android/level_up.ogg", "Sound_Android/use_buff.ogg",
    "Sound_Android/resource.ogg",  "Sound_Android/applaus.ogg",  "Sound_Android/yield.ogg",
};

bool ccGameMainView::init() {
    if (!Layer::init()) return false;
    // The static local makes the registration run once per program, when the first screen is
    // built. Later screens reuse it, because the function is handed a node and keeps no pointer to
    // a screen.
    static const bool refreshSet = GeneralLayerManager::SetLayerUpdate(kTagccGameMainView, &refreshMainView);
    (void)refreshSet;
    if (!initView()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(win);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    return true;
}

bool ccGameMainView::initView() {
    m_upView = ccGameMainUpView::create();
    m_downView = ccGameMainDownView::create();
    m_leftView = ccGameMainLeftView::create();
    m_rightView = ccGameMainRightView::create();
    m_buffView = BuffView::create();
    // A screen without one of its panels is not shown.
    if (!m_upView || !m_downView || !m_leftView || !m_rightView || !m_buffView) return false;
    addChild(m_upView, 0);
    addChild(m_downView, 0);
    addChild(m_leftView, 0);
    addChild(m_rightView, 0);
    // As a child of the top bar, the effect row moves and hides together with it.
    m_upView->addChild(m_buffView, 1);

    m_leftView->requestCamList();
    m_leftView->ShowCampaingnWhenLogin();
    engine::AudioEngine* audio = engine::AudioEngine::shared();
    for (const char* effect : kPreloadedEffects)
        audio->preloadEffect(effect);
    return true;
}

void ccGameMainView::Update() {
    m_upView->Update();
    m_rightView->Update();
    m_downView->Update();
    m_buffView->refreshBuff();
}

void ccGameMainView::StartTaskAlert(int flag) {
    if (m_downView) m_downView->StartTaskAlert(flag != 0);
}

void ccGameMainView::STC_NewMail(int count) {
    m_leftView->STC_NewMail(count);
}
