// The e-mail login form (screen tag 91, z 5 in the login scene), for login method 3, the game's own account.
// The player types an e-mail address and a password; a valid pair goes to the login module
// (LoginNetModule::ClickLogin(account, password, 3)) and the form stays open. The checks, each answered by a
// one-button alert that keeps both texts: a password that is empty ("密码不能为空"), an account that is no
// e-mail address (checkMail, "邮箱格式有误"), an account of 26 bytes or more ("账号必须是0到26位的数字和字符组合"),
// a password holding a space or a tab ("密码包含非法字符，请重新输入!").
// The form reads the remembered login of the chosen server (the "loginInfo" entry "%d--%s" of its "ID" and
// "Ip"): with "SavePasswd" on, the remember toggle is ticked and the fields show "UserName" and the clear form
// of the protected "Passwd" (the stored value stays protected; the key store is asked once). When there is none
// to show (the key store gives no key now, or the login that saved it could not keep it), the password field
// stays empty and a one-line note at the top says so (kRememberNoteKey); the toggle stays ticked, as the player
// chose it. While the password field holds the filled-in password unchanged, a login hands the module the
// stored text it came from. The toggle hands its state to the login module.
// The register button hides the form above the window and opens the registration form (z 3, no tag), which
// brings it back (registerOKClick); the exit button slides it out and removes it.
//
// Keyboard focus follows the text-entry rule (TextEntryTouch): a tap detaches the active field, then attaches
// the field under it; while a field is attached the form stands at (w / 2, h / 2 + 70). Touch: targeted at
// -128, swallowing every touch; its menu, registered later, is asked first. Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameLayer/LoginLayer/TextEntryLayer.h"

namespace engine {
class MenuItemSprite;
class TextFieldTTF;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class LoginInputView : public TextEntryLayer {
public:
    // The account field holds at most this many characters: the longest e-mail address the shell's check takes.
    static constexpr int kAccountMaxLength = 254;
    // The note shown when a remembered password cannot be filled in.
    static constexpr const char* kRememberNoteKey = "记住的密码无法读取,请重新输入";

    ENGINE_CREATE_FUNC(LoginInputView)
    bool init() override;
    void initView();

    // Slides to the window's centre in 0.3 s.
    void appearView();
    // Slides out above the window and removes the form.
    void disappear();
    // The registration form has left: back to the centre in 0.4 s, touches on.
    void registerOKClick(engine::Object* sender);

    void registerBtnClick(engine::Object* sender);
    void loginBtnClick(engine::Object* sender);
    void exitBtnClick(engine::Object* sender);
    void isSavePwdClick(engine::Object* sender);

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    // Every key is accepted; a change of the password field ends its filled-in state.
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* text, int length) override;

    static engine::Rect getRect(engine::Node* node) { return TextEntryTouch::fieldRect(node); }

    engine::TextFieldTTF* getAccountField() const { return m_accountField; }
    engine::TextFieldTTF* getPasswordField() const { return m_passwordField; }
    engine::TextFieldTTF* getActiveField() const { return m_activeField; }
    bool isRemember() const { return m_remember; }
    engine::MenuItemSprite* getRememberToggle() const { return m_rememberToggle; }
    CCMenuItemButton* getRegisterButton() const { return m_registerButton; }
    CCMenuItemButton* getLoginButton() const { return m_loginButton; }
    CCMenuItemButton* getExitButton() const { return m_exitButton; }
    // The note that the remembered password cannot be filled in, or null when none is shown.
    CCLabelTTFAutoResize* getRememberNote() const { return m_rememberNote; }

protected:
    // Detaches the active field, then attaches the field under the tap.
    void tappedAt(const engine::Point& location) override;

private:
    void slideTo(const engine::Point& at, float duration) { slide(this, at, duration); }
    void finishDisappear();

    engine::TextFieldTTF* m_accountField = nullptr;
    engine::TextFieldTTF* m_passwordField = nullptr;
    engine::TextFieldTTF* m_activeField = nullptr;
    bool m_remember = false;
    engine::MenuItemSprite* m_rememberToggle = nullptr;
    CCLabelTTFAutoResize* m_rememberNote = nullptr;
    // The stored "Passwd" text the password field was filled in from, while the field holds it unchanged.
    std::string m_filledFrom;
    CCMenuItemButton* m_registerButton = nullptr;
    CCMenuItemButton* m_loginButton = nullptr;
    CCMenuItemButton* m_exitButton = nullptr;
};
