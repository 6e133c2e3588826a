// The first login screen (screen tag 34): background, logo, the chosen login method as a drop-down of the
// market's methods (MarketAPI::getMarketShowLoginType; each button tagged with its method's number), the chosen
// game server coloured by its state, the client version and the start button.
//
// Building (init: initData, then initView): the login module reloads the saved login state and the screen
// takes the last login method, falling back to the market's entry "0" when the market no longer offers it; it
// registers with the login module and asks for the server list. The module calls back CheckVersionSuccess
// after the first answer, pressLogin after a version check the start button asked for, showHostsView when the
// list asks for a server choice. The module's pointer to the screen names the screen only while it is in the
// scene: leaving the scene (or going away) clears it when it still names this screen, so a late answer never
// reaches a screen that is gone, and a screen built later takes its place.
//
// The start button goes through the version check, the maintenance notice, the server choice when no login
// server is set, and the chosen server's maintenance window; then method 3 opens the e-mail login form (tag 91,
// z 5, at most one) and any other method starts the platform login through the shell; login_type takes the
// method. The drop-down opens with the other methods 30 points apart below the chosen one and closes on a
// choice (no sounds). Server states colour the server title: 0 green, 1 yellow, 2 red, 3 grey, any other
// green; a maintenance announced for the service or the server's own window in force shows grey.
//
// Touch: targeted at -128, swallowing every touch its buttons don't take. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameLayer/LoginLayer/LoginModalLayer.h"

namespace engine {
class Dictionary;
class Menu;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class LoginLayer : public LoginModalLayer {
public:
    // The version label shows "Ver " and at most this many bytes of the version.
    static constexpr std::size_t kMaxVersionBytes = 15;
    // How far the drop-down puts each further method below the chosen one.
    static constexpr float kDropStep = 30;

    ENGINE_CREATE_FUNC(LoginLayer)
    ~LoginLayer() override;
    bool init() override;
    void initData();
    void initView();

    // The chosen login method (AccountType: 3 the e-mail account, every other value a platform login).
    virtual int getstoreSelectType() { return m_storeSelectType; }
    virtual void setstoreSelectType(int type) { m_storeSelectType = type; }

    // The start button's action; the login module repeats it after a version check that the press started.
    virtual void pressLogin();
    void pressLogin(engine::Object* /*sender*/) { pressLogin(); }
    // The server button's action: opens the server list popup (tag 42, z 2).
    virtual void showHostsView();
    void showHostsView(engine::Object* /*sender*/) { showHostsView(); }
    // The first server-list answer of the screen has been handled: shows the last server, or the server list.
    virtual void CheckVersionSuccess();
    void SetServerSlected(const std::string& name);
    void SetSingleSeverStatus(engine::Dictionary* server);
    void SetServerStatus(int state);
    // Opens and closes the drop-down.
    void SelectLogin(engine::Object* sender = nullptr);
    void chooseLogin(engine::Object* sender);
    // A row of the login-method list chose the method.
    void setLoginType(int type) { setstoreSelectType(type); }
    // The "name" of the market entry whose "ID" is the method ("" when none; the last when several).
    std::string GetLoginTypeNname(int type);

    // The logo animation.
    void showLogo();
    void showENLogo();
    void shakeScreen();
    void earthquake();
    void earthquakeEnded();
    // A close button at the layer's top-left corner, in its own menu at z 2.
    void addCloseBtn();
    void closeBtnPress(engine::Object* sender = nullptr);

    void onEnter() override;
    void onExit() override;

    const std::vector<CCMenuItemButton*>& getLoginButtons() const { return m_loginButtons; }
    CCMenuItemButton* getSelectedLoginButton() const { return m_selectedButton; }
    CCMenuItemButton* getDropDownButton() const { return m_dropDownButton; }
    CCMenuItemButton* getStartButton() const { return m_startButton; }
    CCMenuItemButton* getServerButton() const { return m_serverButton; }
    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getLogo() const { return m_logo; }
    CCLabelTTFAutoResize* getVersionLabel() const { return m_versionLabel; }

private:
    // Where every method button stands while the drop-down is closed.
    engine::Point loginButtonHome() const;
    // Clears the login module's pointer when it names this screen.
    void leaveLoginModule();

    int m_storeSelectType = 0;
    std::vector<CCMenuItemButton*> m_loginButtons; // children of the drop-down's menu
    CCMenuItemButton* m_selectedButton = nullptr;
    CCMenuItemButton* m_dropDownButton = nullptr;
    CCMenuItemButton* m_startButton = nullptr;
    CCMenuItemButton* m_serverButton = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_logo = nullptr;
    CCLabelTTFAutoResize* m_versionLabel = nullptr;
};
