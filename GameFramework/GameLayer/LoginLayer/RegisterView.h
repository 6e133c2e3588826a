// The registration form: a new account of the game's own e-mail type (login type 3) on the selected login
// server. Opened by the e-mail login form at z 3 without a screen tag; it starts above the window and slides
// in. OK checks what was typed, each refusal a one-button alert that keeps the texts: no e-mail address
// ("邮箱格式有误") or no password ("密码不能为空"), an e-mail of 26 bytes or more
// ("账号必须是0到26位的数字和字符组合"), a space or a tab in the password ("密码包含非法字符,请重新输入!"), then the
// confirmation: differing
// ("请检查密码是否一致") or empty ("密码不能为空"). A passing OK shows the busy indicator, registers the login module
// with the socket manager, hands it the account as the pending login of type 3, connects and marks the
// connection for the registration (SetRegisteInfoFlag); the form stays open for another try. Cancel slides it
// up, calls the return callback (the e-mail form comes back) and removes the form 0.6 s later.
//
// Keyboard focus follows the text-entry rule (TextEntryTouch); focusing the confirmation field lifts the form
// by 80 points, the other two by 50. Touch: targeted at -128, swallowing every touch. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/LoginLayer/TextEntryLayer.h"

namespace engine {
class Sprite;
class TextFieldTTF;
} // namespace engine
class CCMenuItemButton;

class RegisterView : public TextEntryLayer {
public:
    // The form with the return callback (target->selector(form), called once when the form leaves; the target
    // is held until then); null when it cannot be built.
    static RegisterView* creatRegisterView(engine::Object* target, engine::SEL_CallFuncO selector);
    ~RegisterView() override;
    bool init() override;
    void initView();

    void okBtnClick(engine::Object* sender);
    void cancelBtnClick(engine::Object* sender);
    void registerToServer();
    // Slides to the window's centre in 0.4 s.
    void appearView();
    void disappear();
    void removeRegisterView();

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;

    engine::TextFieldTTF* getConfirmField() const { return m_confirmField; }
    engine::TextFieldTTF* getEmailField() const { return m_emailField; }
    engine::TextFieldTTF* getPasswordField() const { return m_passwordField; }
    engine::TextFieldTTF* getAttachedField() const { return m_attachedField; }
    CCMenuItemButton* getOKButton() const { return m_okButton; }
    CCMenuItemButton* getCancelButton() const { return m_cancelButton; }

protected:
    // Focuses the field under the tap, or detaches the attached one.
    void tappedAt(const engine::Point& location) override;

private:
    void slideTo(const engine::Point& at, float duration) { slide(this, at, duration); }
    void alert(const char* key);
    // Attaches the field and detaches the other two.
    void focus(engine::TextFieldTTF* field);

    engine::Object* m_target = nullptr; // retained until the callback
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::TextFieldTTF* m_confirmField = nullptr;
    engine::TextFieldTTF* m_emailField = nullptr;
    engine::TextFieldTTF* m_passwordField = nullptr;
    engine::TextFieldTTF* m_attachedField = nullptr;
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_cancelButton = nullptr;
};
