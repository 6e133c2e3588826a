/*
 * Builds the e-mail registration form, checks what was typed and hands the account to the login
 * module. okBtnClick checks the address and the first password, then leaves the comparison with
 * the confirmation to registerToServer, which starts the connection. Taps arrive in tappedAt,
 * which picks the field to focus; the text fields report back through the attach and detach calls,
 * and these slide the form up or back to the centre. Cancelling goes through disappear, which
 * calls the opener back and removes the form once it has slid away.
 */
#include "GameFramework/GameLayer/LoginLayer/RegisterView.h"

#include <string>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/LoginLayer/LoginFormCheck.h"
#include "Platform/Android/JniCallJava.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);
const float kFieldLeft = 60;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

engine::Sprite* placed(engine::Sprite* sprite, const engine::Point& anchor, const engine::Point& at) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return sprite;
}

} // namespace

RegisterView* RegisterView::creatRegisterView(engine::Object* target, engine::SEL_CallFuncO selector) {
    // init runs inside createWith, so the form is fully built before target and selector are
    // stored; initView must not rely on either.
    RegisterView* form = engine::createWith<RegisterView>([](RegisterView* view) { return view->init(); });
    if (!form) return nullptr;
    form->m_target = target;
    // The destructor gives this reference back, so the opener stays alive at least as long as the
    // form, even if its own scene lets go of it.
    if (target) target->retain();
    form->m_selector = selector;
    return form;
}

RegisterView::~RegisterView() {
    if (m_target) m_target->release();
}

bool RegisterView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void RegisterView::initView() {
    setUpForm();
    m_attachedField = nullptr;

    addChild(placed(stretchedFrame("login_loginBack.png", 314, 188), engine::Point(0, 0), engine::Point(0, 0)));
    struct Row {
        const char* icon;
        const char* placeholder;
        float top;
        engine::TextFieldTTF** field;
    };
    // Each top is the upper edge of a row, since icon, frame and text all hang from a top-left
    // anchor; the rows are 40 points apart. The last entry is the address of the member that
    // receives the field, so the loop fills all three members.
    const Row rows[] = {
        {"login_user.png", "输入Email帐号", 155, &m_emailField},
        {"login_pwd.png", "输入密码", 115, &m_passwordField},
        {"login_pwd.png", "输入密码", 75, &m_confirmField},
    };
    for (const Row& row : rows) {
        addChild(placed(stretchedFrame(row.icon, 30, 26), engine::Point(0, 1), engine::Point(22, row.top)));
        addChild(placed(stretchedFrame("login_textfield.png", 198, 26), engine::Point(0, 1),
                        engine::Point(kFieldLeft, row.top)));
        engine::TextFieldTTF* text = engine::TextFieldTTF::create(localized(row.placeholder), engine::Size(198, 26),
                                                                  engine::TextAlignment::Left, kFont, 14);
        text->setColor(engine::colors::black());
        text->setAnchorPoint(engine::Point(0, 1));
        text->setPosition(engine::Point(kFieldLeft, row.top));
        text->setDelegate(this);
        // Order 1 keeps the text above its frame, which is added at the default order.
        addChild(text, 1);
        *row.field = text;
    }
    m_passwordField->setSecureTextEntry(true);
    m_confirmField->setSecureTextEntry(true);

    auto button = [this](const char* title, float x, engine::SEL_Menu action) {
        CCMenuItemButton* item =
            CCMenuItemButton::itemFromFrameAndTitle("lg_button.png", "lg_buttonS.png", "lg_buttonS.png",
                                                    localized(title), 12, this, action, kTitleColour, kFont);
        const engine::Size& size = item->getContentSize();
        // Stretches the artwork to 85 × 25 points whatever its own size: a 170 × 50 image gets 0.5
        // on both axes. A size of zero leaves the scale alone instead of dividing by zero.
        if (size.width > 0) item->setScaleX(85 / size.width);
        if (size.height > 0) item->setScaleY(25 / size.height);
        item->setAnchorPoint(engine::Point(0, 1));
        item->setPosition(engine::Point(x, 45));
        return item;
    };
    m_okButton = button("确定", 65, engine::menuSelector(&RegisterView::okBtnClick));
    m_cancelButton = button("取消", 158, engine::menuSelector(&RegisterView::cancelBtnClick));
    engine::Menu* menu = engine::Menu::create(m_okButton, m_cancelButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    appearView();
}

void RegisterView::appearView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2), 0.4f);
}

void RegisterView::alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

void RegisterView::okBtnClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    const std::string email = m_emailField->getString();
    const std::string password = m_passwordField->getString();
    engine::log("RegisterView::okBtnClick account=%s", email.c_str());
    // The empty password wins when both are wrong: "abc" without a password brings the password
    // alert, and "abc" with a password brings the e-mail alert.
    if (!checkMail(email.c_str()) || password.empty()) {
        alert(password.empty() ? LoginFormCheck::kPasswordEmpty : LoginFormCheck::kNotAnEmail);
        return;
    }
    if (!LoginFormCheck::accountFits(email)) {
        alert(LoginFormCheck::kAccountTooLong);
        return;
    }
    if (LoginFormCheck::hasBlank(password)) {
        alert("密码包含非法字符,请重新输入!");
        return;
    }
    // The confirmation has not been looked at yet; registerToServer compares it and may still
    // refuse.
    registerToServer();
}

void RegisterView::registerToServer() {
    const std::string email = m_emailField->getString();
    const std::string password = m_passwordField->getString();
    const std::string confirmation = m_confirmField->getString();
    // With the password "abc", the confirmation "abc" registers, "abd" brings the mismatch alert,
    // and an empty one brings the empty-password alert. The password is tested again here because
    // this method is public and can be called without okBtnClick.
    if (!password.empty() && password == confirmation) {
        CustomIndicator::sharedInstance()->StartRunningWithTextAndBackGround(localized("帐号注册中..."));
        LoginNetModule* module = LoginNetModule::getSharedInstance();
        module->IntoDealNetCommand();
        // The account is stored before the connection is started, and the registration mark is set
        // after it because it applies to the connection just requested.
        module->SetLoginInfoWithType(email, password, LoginNetModule::kMailLoginType);
        module->connectToLoginServer();
        module->SetRegisteInfoFlag();
    } else if (!password.empty() && !confirmation.empty()) {
        alert("请检查密码是否一致");
    } else {
        alert(LoginFormCheck::kPasswordEmpty);
    }
}

void RegisterView::cancelBtnClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    disappear();
}

void RegisterView::disappear() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    // Stops a tagged slide that may still be running, such as the one from a focus change, so that
    // it does not work against the move out of the window.
    stopActionByTag(kSlideActionTag);
    runAction(engine::MoveTo::create(0.4f, engine::Point(win.width / 2, win.height * 2)));
    // The callback runs once: the form is on its way out.
    engine::RefPtr<engine::Object> target(m_target);
    // The local reference above keeps the opener alive during the call, whatever the callback
    // releases. Clearing the member before the call means that a second disappear, even one made
    // from inside the callback, finds no selector and does not call the opener again.
    const engine::SEL_CallFuncO selector = m_selector;
    m_selector = nullptr;
    // The opener is called at once, while this form is still sliding out. Without a target or a
    // selector only the call is skipped; the form is removed all the same.
    if (target && selector) engine::invokeSelector(target.get(), selector, this);
    // The wait is 0.2 s longer than the 0.4 s slide, so the form is already out of sight when it
    // is removed.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.6f),
        engine::CallFunc::create(this, engine::callfuncSelector(&RegisterView::removeRegisterView)), nullptr));
}

void RegisterView::removeRegisterView() {
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
}

// The other fields are detached first because a detach slides the form to the centre and an attach
// lifts it; in this order the lift is the last slide requested. m_attachedField changes only when
// the field accepts the keyboard.
void RegisterView::focus(engine::TextFieldTTF* field) {
    for (engine::TextFieldTTF* other : {m_emailField, m_passwordField, m_confirmField})
        if (other != field) other->detachWithIME();
    if (field->attachWithIME()) m_attachedField = field;
}

void RegisterView::tappedAt(const engine::Point& location) {
    // The fields are children of the form, so the tap is converted to the form's own coordinates;
    // this keeps the hit test right while the form is lifted.
    const engine::Point at = convertToNodeSpace(location);
    for (engine::TextFieldTTF* field : {m_emailField, m_passwordField, m_confirmField}) {
        if (TextEntryTouch::fieldRect(field).containsPoint(at)) {
            focus(field);
            return;
        }
    }
    // The tap hit none of the fields, so it closes the keyboard if one of them had it.
    if (m_attachedField) {
        m_attachedField->detachWithIME();
        m_attachedField = nullptr;
    }
}

bool RegisterView::onTextFieldAttachWithIME(engine::TextFieldTTF* field) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    // The confirmation field is the lowest row and needs the larger lift. In a 480 × 320 window
    // the form's target is (240, 240) for it and (240, 210) for the other two.
    const float lift = field == m_confirmField ? 80 : 50;
    slideTo(engine::Point(win.width / 2, win.height / 2 + lift), 0.3f);
    // Returning false lets the field go on and take the keyboard; true would refuse it.
    return false;
}

bool RegisterView::onTextFieldDetachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2), 0.3f);
    return false;
}
