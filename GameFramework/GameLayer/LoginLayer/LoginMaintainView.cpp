/*
 * Builds the maintenance notice from a stored kind, time and message, and runs its count-down.
 * initData only stores the values, so initView has to follow it before they show. The scheduled
 * update lowers the time and rewrites the label, and reports to the login module once no time is
 * left. The refresh button sends the stored kind back to that module, while the close button
 * starts an exit animation that is given removeView as its callback.
 */
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

namespace {

const char* const kFont = "Times New Roman";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Size kMessageView(280, 90);

} // namespace

void LoginMaintainView::initData(int kind, int seconds, const std::string& message) {
    m_kind = kind;
    // A negative time counts as none left, so initView starts no timer for it.
    m_seconds = seconds < 0 ? 0 : seconds;
    m_message = message;
}

void LoginMaintainView::initView() {
    removeAllChildrenWithCleanup(true);
    // Stops the timer of an earlier build. With a new time of 0 no timer is started below, and a
    // leftover tick would clear the module's maintenance flag straight away.
    unschedule(engine::scheduleSelector(&LoginMaintainView::update));
    // Both pointers named children that have just been removed, and the notice holds no reference
    // of its own to them.
    m_countDown = nullptr;
    m_messageView = nullptr;
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);
    const engine::Size size = getContentSize();

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    frame->setPosition(engine::Point(size.width / 2, size.height / 2));
    frame->setScale(1.3f);
    addChild(frame);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&LoginMaintainView::pressBTNClose));
    close->setAnchorPoint(engine::Point(0, 0));
    close->setPosition(engine::Point(390, 230));
    engine::Menu* closeMenu = engine::Menu::create(close, nullptr);
    closeMenu->setPosition(engine::Point(0, 0));
    addChild(closeMenu);

    engine::LabelTTF* title =
        engine::LabelTTF::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString("维护公告", ""), kFont, 14);
    title->setColor(kTitleColour);
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    title->setPosition(engine::Point(size.width / 2, 250));
    addChild(title);

    // The width is fixed and the height left at 0, so the text wraps at 280 points and takes the
    // height it needs; that measured height then sizes the container.
    engine::LabelTTF* message = engine::LabelTTF::create(m_message, kFont, 12, engine::Size(kMessageView.width, 0),
                                                         engine::TextAlignment::Left);
    message->setColor(engine::colors::black());
    const float height = message->getContentSize().height;
    message->setAnchorPoint(engine::Point(0, 1));
    // With its top-left anchor at y = height, the label fills the container exactly from 0 up to
    // height.
    message->setPosition(engine::Point(0, height));
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kMessageView.width, height));
    container->addChild(message);
    m_messageView = engine::ScrollView::create(kMessageView, container);
    m_messageView->setDirection(engine::ScrollDirection::Vertical);
    // The view's rectangle is centred on (width / 2, height / 2 + 5).
    m_messageView->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // In the 480 × 320 layer this gives (100, 120), so the box covers x 100 to 380 and y 120 to
    // 210.
    m_messageView->setPosition(
        engine::Point(size.width / 2 - kMessageView.width / 2, size.height / 2 + 5 - kMessageView.height / 2));
    m_messageView->setTouchPriority(-129);
    // Lines the top of the text up with the top of the box. A text 200 points high gets the offset
    // 90 - 200 = -110, and one 30 points high gets 60, so a short text also starts at the top.
    m_messageView->setContentOffset(engine::Point(0, kMessageView.height - height));
    addChild(m_messageView);

    m_countDown = engine::LabelTTF::create("", kFont, 12, engine::Size(200, 20), engine::TextAlignment::Left);
    m_countDown->setColor(engine::colors::black());
    m_countDown->setAnchorPoint(engine::Point(0, 0));
    m_countDown->setPosition(engine::Point(100, 90));
    addChild(m_countDown);

    CCMenuItemButton* refresh = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button2.png",
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("刷新", ""), 12, this,
        engine::menuSelector(&LoginMaintainView::pressBTNUpdate), kTitleColour, kFont);
    refresh->setAnchorPoint(engine::Point(0, 1));
    refresh->setPosition(engine::Point(size.width / 2 + 40, 115));
    engine::Menu* refreshMenu = engine::Menu::create(refresh, nullptr);
    refreshMenu->setPosition(engine::Point(0, 0));
    addChild(refreshMenu);

    // The label stays empty until the first tick one second later, and that tick already shows the
    // time less one: 90 seconds first appear as 89.
    if (m_seconds >= 1) schedule(engine::scheduleSelector(&LoginMaintainView::update), 1);
}

void LoginMaintainView::update(float /*dt*/) {
    // Zero is shown for one tick before the flag is cleared. Starting from 2, the first tick shows
    // 1, the second shows 0 and the third calls setIsMainTain(false).
    if (m_seconds < 1) {
        LoginNetModule::getSharedInstance()->setIsMainTain(false);
        return;
    }
    --m_seconds;
    if (m_countDown)
        m_countDown->setString(std::string(CCLocalizedString::SharedIntance()->GetCCLocalizedString("剩余时间:", "")) +
                               ConvertSecondToTime(m_seconds));
}

void LoginMaintainView::pressBTNUpdate(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    LoginNetModule::getSharedInstance()->RefreshMaintain(m_kind);
}

void LoginMaintainView::pressBTNClose(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&LoginMaintainView::removeView));
}

void LoginMaintainView::removeView() {
    removeFromParentAndCleanup(true);
}

void LoginMaintainView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}
