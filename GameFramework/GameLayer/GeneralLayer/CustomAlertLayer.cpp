/*
 * Runs the shared message box from its construction to its release. A message sets text and
 * buttons, restarts the pop-in and puts the alert on the scene if it is not there yet. A button
 * press ends in an answer, which empties the stored target and methods before it calls them, and
 * then in a close, either straight away or through the shrinking animation. Closing leaves the
 * touch dispatcher and the parent first and gives up the instance's own reference last.
 */
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

const engine::Size kDesign(480, 320);
const engine::Size kPanel(280, 125);
const engine::Size kLabelBox(240, 50);
const engine::Size kLongLabel(240, 65);
// The box spans y 50 to 100 in the panel. The long variant below starts 5 lower and is 15 taller,
// so it spans 45 to 110.
const engine::Point kLabelAt(20, 50);
const engine::Point kLongLabelAt(20, 45);
const engine::Color3B kTitleColour(204, 205, 153);
constexpr float kSpriteScale = 1.1f;
constexpr float kTitleSize = 12;
constexpr const char* kFont = "Times New Roman";
// The buttons' top edge sits this far below the panel's top.
constexpr float kButtonDrop = 78;
// Left edges, because the buttons are anchored at their top left corner; the pair stands 100
// apart.
constexpr float kConfirmX = 45;
constexpr float kCancelX = 145;
constexpr float kSingleConfirmX = 100;
constexpr float kPopIn = 0.2f;
constexpr float kPopOut = 0.3f;

// Builds a button whose title is looked up by `key` and whose press calls `action` on the alert.
// It starts hidden, since MessageTitleType decides which buttons a message shows. Null is passed
// on and makes init fail.
CCMenuItemButton* alertButton(CustomAlertLayer* alert, const char* key,
                              void (CustomAlertLayer::*action)(engine::Object*)) {
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""),
        kTitleSize, alert, engine::menuSelector(action), kTitleColour, kFont);
    if (!button) return nullptr;
    button->setAnchorPoint(engine::Point(0, 1));
    button->setVisible(false);
    return button;
}

} // namespace

CustomAlertLayer* CustomAlertLayer::s_instance = nullptr;

CustomAlertLayer* CustomAlertLayer::GetsharedInstance() {
    if (!s_instance) {
        auto* alert = new CustomAlertLayer();
        // A failed init leaves the shared pointer null, so the next call tries again from the
        // start.
        if (!alert->init()) {
            delete alert;
            return nullptr;
        }
        s_instance = alert; // the instance's own reference
    }
    return s_instance;
}

bool CustomAlertLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(kDesign);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);

    m_panel = engine::Layer::create();
    m_panel->setContentSize(kPanel);
    // The centre anchor makes the pop-in and the shrinking scale the panel about its middle.
    m_panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_panel->ignoreAnchorPointForPosition(false);
    m_panel->setPosition(kDesign.width / 2, kDesign.height / 2);
    addChild(m_panel);

    m_sprite = engine::Sprite::createWithSpriteFrameName("al_alert.png");
    m_sprite->setScale(kSpriteScale);
    m_sprite->setPosition(kPanel.width / 2, kPanel.height / 2);
    m_panel->addChild(m_sprite);

    m_label = CCLabelTTFAutoResize::create("", kFont, kTitleSize, kLabelBox, engine::TextAlignment::Center,
                                           engine::VerticalTextAlignment::Center);
    if (!m_label) return false;
    m_label->setColor(engine::colors::black());
    m_label->setAnchorPoint(engine::Point(0, 0));
    m_label->setPosition(kLabelAt, false);
    m_panel->addChild(m_label);

    m_confirm = alertButton(this, "确定", &CustomAlertLayer::BtnOKAction);
    m_cancel = alertButton(this, "取消", &CustomAlertLayer::BtnCancelAction);
    if (!m_confirm || !m_cancel) return false;
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_confirm, m_cancel, nullptr);
    menu->setPosition(0, 0);
    // Lower numbers are asked first. The alert swallows the touches it claims, so buttons behind
    // it in the order would get none.
    menu->setMenuTouchPri(kButtonPriority, false);
    m_panel->addChild(menu);
    return true;
}

// Turns the alert to a new message, whether or not one is showing. The callbacks go first, so an
// answer meant for the old question cannot be given to the new one.
void CustomAlertLayer::MessageTitleType(const char* text, int type) {
    clearCallbacks();
    // Null text becomes an empty message.
    const std::string message = text ? text : "";
    m_label->setString(message);
    m_type = static_cast<Alert_Type>(type);
    // 125 − 78 puts the buttons' top edge at y 47, below the label box.
    const float buttonsTop = m_panel->getContentSize().height - kButtonDrop;
    if (m_type == AlertTypeConfirmCancel) {
        m_confirm->setPosition(kConfirmX, buttonsTop);
        m_cancel->setPosition(kCancelX, buttonsTop);
        m_confirm->setVisible(true);
        m_cancel->setVisible(true);
    } else {
        m_confirm->setPosition(kSingleConfirmX, buttonsTop);
        m_confirm->setVisible(true);
        m_cancel->setVisible(false);
    }
    // size() counts bytes, not characters: in UTF-8, 34 Chinese characters of three bytes make 102
    // and already count as long.
    if (message.size() > kLongText) {
        // The text stays laid out in the 240 × 50 box; only the label's place and size change.
        m_label->setPosition(kLongLabelAt, false);
        m_label->setContentSize(kLongLabel);
    }
    showAlertView();
    // An alert already on the scene under its tag is not added a second time; it only gets the new
    // text and a fresh pop-in.
    GeneralLayerManager* manager = GeneralLayerManager::getInstance();
    // A message opens by itself (an answer, a refusal, a question): the novice guide stands aside for it.
    if (!manager->GetUILayerByTag(kTag)) manager->AddLayerOnTop(this, kZOrder, kTag);
}

void CustomAlertLayer::setDelegateOKMethCancelMeth(engine::Object* target, engine::SEL_CallFuncO okMethod,
                                                   engine::SEL_CallFuncO cancelMethod) {
    // Replaces the earlier target. A null target or a null method is allowed: the button then
    // closes the alert without calling anything.
    m_target.reset(target);
    m_okMethod = okMethod;
    m_cancelMethod = cancelMethod;
}

void CustomAlertLayer::SetStrInYesNO(const char* yes, const char* no) {
    if (yes) m_confirm->setTitleString(yes);
    if (no) m_cancel->setTitleString(no);
}

// Restarts the pop-in from a tenth of the size. Stopping the panel's actions also drops a pending
// shrink together with the close at its end.
void CustomAlertLayer::showAlertView() {
    m_panel->stopAllActions();
    m_panel->setScale(0.1f);
    m_panel->runAction(engine::ScaleTo::create(kPopIn, 1.0f));
}

// Stopping first means a second press during the shrinking starts it anew instead of queuing a
// second close. The alert stays on the scene until the sequence reaches its last step.
void CustomAlertLayer::dismissAlertView() {
    m_panel->stopAllActions();
    m_panel->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kPopOut, 0),
        engine::CallFunc::create(this, engine::callfuncSelector(&CustomAlertLayer::closeAfterDismiss)), nullptr));
}

// Adapts the close, which takes a sender, to the argument-free callback of the sequence.
void CustomAlertLayer::closeAfterDismiss() {
    closeButtonCallBack(this);
}

void CustomAlertLayer::clearCallbacks() {
    m_target.reset();
    m_okMethod = nullptr;
    m_cancelMethod = nullptr;
}

// The method comes by value, so clearing the member it was read from does not change it.
void CustomAlertLayer::answer(engine::SEL_CallFuncO method) {
    // This copy holds the target through the call, as clearCallbacks may let its last other
    // reference go.
    const engine::RefPtr<engine::Object> target = m_target;
    // Has to precede the call: a callback that asks a new question stores its own target and
    // methods, and clearing afterwards would wipe them.
    clearCallbacks();
    if (target && method) engine::invokeSelector(target.get(), method, this);
}

void CustomAlertLayer::closeButtonCallBack(engine::Object*) {
    clearCallbacks();
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    removeFromParentAndCleanup(true);
    // Comes last because the instance's own reference keeps the object alive while its parent lets
    // it go. The comparison spares a newer shared instance when an already forgotten alert closes.
    if (s_instance == this) forget();
}

void CustomAlertLayer::DestroyInstance() {
    forget();
}

void CustomAlertLayer::forget() {
    // Makes a second call harmless: once the pointer is null there is no reference left to hand
    // over.
    if (!s_instance) return;
    s_instance->clearCallbacks();
    // Released at the end of the frame: the caller may still be running on the instance.
    s_instance->autorelease();
    s_instance = nullptr;
}

void CustomAlertLayer::BtnOKAction(engine::Object*) {
    // The callback may close or forget the alert; this reference keeps its members valid until the
    // method ends.
    engine::RefPtr<CustomAlertLayer> keep(this);
    playWAV(kClickSound);
    answer(m_okMethod);
    NoviceGuide::canStartStep(kGuideStep);
    // Read only after the answer, since the callback is what sets it. A callback that shows a
    // further message without setting it would see that message shrink away with the old one.
    if (!m_keepOpen) dismissAlertView();
    // The request holds for one press; the next confirm closes the alert unless it is asked again.
    m_keepOpen = false;
}

void CustomAlertLayer::BtnCancelAction(engine::Object*) {
    engine::RefPtr<CustomAlertLayer> keep(this);
    // Runs before the close, which would clear the method and its target. m_keepOpen has no say on
    // this path.
    answer(m_cancelMethod);
    closeButtonCallBack(this);
    playWAV(kClickSound);
}

// Swallowing, together with a ccTouchBegan that claims what it is offered, keeps touches from the
// layers behind the alert.
void CustomAlertLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
