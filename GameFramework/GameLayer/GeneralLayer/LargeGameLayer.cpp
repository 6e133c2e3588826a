/*
 * Builds a fixed-size screen of sample widgets and hangs it into a backdrop layer that it creates
 * itself. The two hold each other: the screen retains the backdrop, and the backdrop retains the
 * screen as its child. cleanup breaks this ring, so the screen has to be cleaned up when it
 * leaves, and the destructor covers an init that stopped before the ring was closed.
 */
#include "GameFramework/GameLayer/GeneralLayer/LargeGameLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/BackgroundLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPageIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

constexpr const char* kSwordFrame = "exp_sword_s.png";
constexpr const char* kTrackPicture = "Image_General/stretchImage/g_notice.png";

} // namespace

LargeGameLayer::~LargeGameLayer() {
    if (m_backgroundLayer) m_backgroundLayer->release();
}

bool LargeGameLayer::init() {
    if (!engine::Layer::init()) return false;
    m_backgroundLayer = BackgroundLayer::create();
    if (!m_backgroundLayer) return false;
    // The member outlives this call, so it needs its own reference; cleanup or the destructor
    // gives it back.
    m_backgroundLayer->retain();

    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size& window = m_backgroundLayer->getContentSize();
    // The backdrop becomes the parent further down, so half its size is the centre in the screen's
    // parent coordinates. With the anchor in the middle, the screen is centred there.
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);

    addChild(CBackImageLayer::create(), 0);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrameAndTitle(
        "close.png", "close2.png", nullptr, 10, this, engine::menuSelector(&LargeGameLayer::closeButtonCallBack));
    if (close) close->setPosition(engine::Point(466, 261));
    // The list ends at the first null, so a close button that could not be created just leaves an
    // empty menu.
    engine::Menu* menu = engine::Menu::menuWithItems(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);

    m_backgroundLayer->addChild(this);

    engine::Sprite* sword = engine::Sprite::createWithSpriteFrameName(kSwordFrame);
    sword->setPosition(engine::Point(200, 200));
    // The sword shares the point (200, 200) with the slider; z-order 4 against 3 draws it on top.
    addChild(sword, 4);

    CCSlider* slider =
        CCSlider::sliderFromFrame(kSwordFrame, kTrackPicture, 30, this,
                                  engine::menuSelector(&LargeGameLayer::sliderTouched), engine::Size(200, 100));
    if (slider) {
        slider->setPosition(engine::Point(200, 200));
        addChild(slider, 3);
    }

    CCPageIndicator* indicator = CCPageIndicator::create(engine::Rect(100, 600, 120, 30), true, 3, 1);
    indicator->setPosition(engine::Point(240, 160));
    addChild(indicator, 3);

    if (DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(kTrackPicture, 200, 100)) {
        box->setPosition(engine::Point(100, 200));
        addChild(box);
    }
    return true;
}

void LargeGameLayer::cleanup() {
    engine::Layer::cleanup();
    if (m_backgroundLayer) {
        BackgroundLayer* background = m_backgroundLayer;
        // The member is emptied before the release, because releasing the backdrop may destroy it
        // and with it the last reference to this screen. The destructor then finds null and does
        // not release a second time.
        m_backgroundLayer = nullptr;
        background->release();
    }
}

void LargeGameLayer::closeButtonCallBack(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void LargeGameLayer::sliderTouched(engine::Object*) {
    engine::log("slider");
}

void LargeGameLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
