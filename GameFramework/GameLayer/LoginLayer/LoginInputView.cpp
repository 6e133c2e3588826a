#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"

#include <string>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/LoginLayer/LoginFormCheck.h"
#include "GameFramework/GameLayer/LoginLayer/RegisterView.h"
#include "Platform/Android/JniCallJava.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

std::string textOf(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

engine::Sprite* placed(engine::Sprite* sprite, const engine::Point& anchor, const engine::Point& at) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    return sprite;
}

engine::TextFieldTTF* field(const char* placeholder, const engine::Point& at, engine::TextFieldDelegate* delegate) {
    engine::TextFieldTTF* text = engine::TextFieldTTF::create(localized(placeholder), engine::Size(180, 20),
                                                              engine::TextAlignment::Left, kFont, 14);
    text->setColor(engine::colors::black());
    text->setAnchorPoint(engine::Point(1, 1));
    text->setPosition(at);
    text->setDelegate(delegate);
    return text;
}

} // namespace

bool LoginInputView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void LoginInputView::initView() {
    setUpForm();
    m_activeField = nullptr;

    LoginNetModule* module = LoginNetModule::getSharedInstance();
    engine::Dictionary* server = module->GetTempSelectServer();
    engine::Dictionary* remembered = nullptr;
    if (server) {
        const engine::String* id = server->get<engine::String>("ID");
        remembered = module->GetUserNamePasswd(std::to_string(id ? id->intValue() : 0), textOf(server, "Ip"));
    }
    const engine::String* save = remembered ? remembered->get<engine::String>("SavePasswd") : nullptr;
    m_remember = save && save->boolValue();

    addChild(placed(stretchedFrame("login_loginBack.png", 314, 188), engine::Point(0, 0), engine::Point(0, 0)), 0);
    addChild(placed(stretchedFrame("login_user.png", 30, 42), engine::Point(0, 1), engine::Point(15, 150)), 1);
    addChild(placed(stretchedFrame("login_pwd.png", 32, 18), engine::Point(0, 1), engine::Point(15, 99)), 1);
    addChild(placed(stretchedFrame("login_textfield.png", 198, 26), engine::Point(1, 1), engine::Point(253, 143)), 1);
    addChild(placed(stretchedFrame("login_textfield.png", 198, 26), engine::Point(1, 1), engine::Point(253, 103)), 1);

    engine::Sprite* box = stretchedFrame("login_rmp.png", 17, 17);
    engine::Sprite* ticked = stretchedFrame("login_rmp.png", 17, 17);
    engine::Sprite* tick = stretchedFrame("login_rmp2.png", 13, 13);
    tick->setAnchorPoint(engine::Point(0, 0));
    tick->setPosition(engine::Point(2, 2));
    ticked->addChild(tick);
    m_rememberToggle =
        engine::MenuItemSprite::create(box, ticked, this, engine::menuSelector(&LoginInputView::isSavePwdClick));
    m_rememberToggle->setContentSize(engine::Size(17, 17));
    m_rememberToggle->setAnchorPoint(engine::Point(1, 1));
    m_rememberToggle->setPosition(engine::Point(75, 69));
    if (m_remember) m_rememberToggle->selected();

    m_accountField = field("输入Email帐号", engine::Point(240, 138), this);
    m_accountField->setMaxLength(kAccountMaxLength);
    addChild(m_accountField, 2);
    m_passwordField = field("输入密码", engine::Point(240, 98), this);
    m_passwordField->setSecureTextEntry(true);
    addChild(m_passwordField, 2);

    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(localized("记住密码"), engine::Size(180, 21),
                                                               engine::TextAlignment::Left, kFont, 13);
    label->setColor(kTitleColour);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(engine::Point(80, 70));
    addChild(label, 1);

    if (m_remember) {
        m_accountField->setString(textOf(remembered, "UserName"));
        const std::string stored = textOf(remembered, "Passwd");
        m_passwordField->setString(UnprotectPassword(stored));
        if (!m_passwordField->getString().empty()) {
            m_filledFrom = stored;
        } else {
            // The ticked box alone would promise a password that is not there.
            m_rememberNote = CCLabelTTFAutoResize::create(localized(kRememberNoteKey), engine::Size(284, 16),
                                                          engine::TextAlignment::Center, kFont, 11);
            m_rememberNote->setColor(kTitleColour);
            m_rememberNote->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_rememberNote->setPosition(engine::Point(157, 170));
            addChild(m_rememberNote, 1);
        }
    }

    auto button = [this](const char* title, float x, engine::SEL_Menu action) {
        CCMenuItemButton* item =
            CCMenuItemButton::itemFromFrameAndTitle("lg_button.png", "lg_buttonS.png", "lg_buttonS.png",
                                                    localized(title), 12, this, action, kTitleColour, kFont);
        item->setAnchorPoint(engine::Point(0.5f, 1));
        item->setScale(0.9f);
        item->setPosition(engine::Point(x, 47));
        return item;
    };
    m_registerButton = button("注册", 253, engine::menuSelector(&LoginInputView::registerBtnClick));
    m_loginButton = button("登录", 159, engine::menuSelector(&LoginInputView::loginBtnClick));
    m_exitButton = button("退出", 64, engine::menuSelector(&LoginInputView::exitBtnClick));
    engine::Menu* menu = engine::Menu::create(m_rememberToggle, m_registerButton, m_loginButton, m_exitButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 0);

    appearView();
}

void LoginInputView::appearView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2), 0.3f);
}

void LoginInputView::disappear() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    stopActionByTag(kSlideActionTag);
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, engine::Point(win.width / 2, win.height * 1.6f)), engine::DelayTime::create(0.4f),
        engine::CallFunc::create(this, engine::callfuncSelector(&LoginInputView::finishDisappear)), nullptr));
}

void LoginInputView::finishDisappear() {
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
}

void LoginInputView::registerOKClick(engine::Object* /*sender*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2), 0.4f);
    setTouchEnabled(true);
}

void LoginInputView::registerBtnClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    const engine::Size win = engine::Director::shared()->getWinSize();
    if (m_activeField) {
        m_activeField->detachWithIME();
        m_activeField = nullptr;
    }
    slideTo(engine::Point(win.width / 2, win.height * 2), 0.3f);
    setTouchEnabled(false);
    if (RegisterView* form =
            RegisterView::creatRegisterView(this, engine::callfuncOSelector(&LoginInputView::registerOKClick)))
        GeneralLayerManager::getInstance()->AddLayerAbove(this, form, 3, -1);
}

void LoginInputView::loginBtnClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    const std::string account = m_accountField->getString();
    const std::string password = m_passwordField->getString();
    const char* refusal = nullptr;
    if (checkMail(account.c_str()) && !password.empty()) {
        if (!LoginFormCheck::accountFits(account))
            refusal = LoginFormCheck::kAccountTooLong;
        else if (LoginFormCheck::hasBlank(password))
            refusal = "密码包含非法字符，请重新输入!";
    } else {
        refusal = password.empty() ? LoginFormCheck::kPasswordEmpty : LoginFormCheck::kNotAnEmail;
    }
    if (refusal) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(refusal), AlertTypeConfirm);
        return;
    }
    LoginNetModule::getSharedInstance()->ClickLogin(account, password, LoginNetModule::kMailLoginType, m_filledFrom);
}

void LoginInputView::exitBtnClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    disappear();
}

void LoginInputView::isSavePwdClick(engine::Object* /*sender*/) {
    playWAV(kClick);
    m_remember = !m_remember;
    if (m_remember)
        m_rememberToggle->selected();
    else
        m_rememberToggle->unselected();
    LoginNetModule::getSharedInstance()->SetRememberPassword(m_remember);
}

bool LoginInputView::onTextFieldAttachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2 + 70), 0.3f);
    return false;
}

bool LoginInputView::onTextFieldDetachWithIME(engine::TextFieldTTF* /*field*/) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    slideTo(engine::Point(win.width / 2, win.height / 2), 0.3f);
    return false;
}

bool LoginInputView::onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) {
    // The return key changes no text.
    if (field == m_passwordField && !(length == 1 && text[0] == '\n')) m_filledFrom.clear();
    return false;
}

bool LoginInputView::onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* /*text*/, int /*length*/) {
    if (field == m_passwordField) m_filledFrom.clear();
    return false;
}

void LoginInputView::tappedAt(const engine::Point& location) {
    const engine::Point at = convertToNodeSpace(location);
    if (m_activeField) {
        m_activeField->detachWithIME();
        m_activeField = nullptr;
    }
    if (getRect(m_accountField).containsPoint(at)) {
        if (m_accountField->attachWithIME()) m_activeField = m_accountField;
    } else if (getRect(m_passwordField).containsPoint(at)) {
        if (m_passwordField->attachWithIME()) m_activeField = m_passwordField;
    }
}
