// The settings popup (screen tag 53, z 2), opened by the right panel's "more" entry. It holds the sound and
// music switches (the program-wide isOpenSound and isOpenBGM, which take effect at once), a horizontally
// scrolling strip of twelve entries of which the store channel and the login type choose the shown ones, three
// link buttons (website, privacy, licence), and OK, Cancel and close.
//
// Strip: cells 0 (help), 1 (feedback) and 2 (log-out) always; in store channels 503, 522 and 523, or with
// login type 0, also 3 (account binding) and 6 to 11 (rankings, achievements, Facebook, Twitter, forum, invite
// code) moved into the places of 4 to 9; in channel 524 the forum and the website button are hidden (the forum's
// place stays empty). Cells 4 (security lock) and 5 (login password) are built but never shown; their actions
// (setPassw, pressBTNUpdatePasswd) open the password dialog under tag 92, never a second one. A press is taken
// only when the button's anchor point lies in the strip's window and the strip was not dragged.
//
// Switches: a tap keeps both switches in the game settings at once ("sound", "BGMusic" as property-list booleans,
// the type the login scene reads), so the choice survives a restart and every way out of the game: the strip's
// log-out and the shell's, which leave without OK. Closing: OK, Cancel and close keep them again; none of them
// reverts the switches. The screen then slides out (0.3 s) and closes. Web addresses come from SystemSetLinks; the
// invite page's address holds the web-service path token (a build setting) and is never logged.
//
// Geometry: 480 × 320, anchor (0.5, 0.5) counted for the position; it slides in from x = -300 to the window's
// centre when it enters. Touch: one targeted handler at -128 that claims and swallows every touch. Rendering
// thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class ScrollView;
}
class CCMenuItemButton;
class SingleItemCell;

class SystemSetLayer : public engine::Layer {
public:
    static constexpr int kCellCount = 12;
    enum Entry {
        kHelp = 0,
        kFeedback,
        kLogOut,
        kAccountBind,
        kSecurityLock,
        kLoginPassword,
        kRank,
        kAchievements,
        kFacebook,
        kTwitter,
        kForum,
        kInviteCode,
    };
    static constexpr int kSoundSwitchTag = 0, kMusicSwitchTag = 1, kLinkButtonTag = 2;
    static constexpr float kCellStep = 66;
    static constexpr float kStripWidth = 250, kContainerWidth = 645, kStripHeight = 65;
    static constexpr float kPageDuration = 0.3f;
    static constexpr const char* kSwitchOff = "dobu_select.png";
    static constexpr const char* kSwitchOn = "dobu_select1.png";
    static constexpr const char* kMusic = "Sound_Android/background.ogg";
    // After the web-service path token.
    static constexpr const char* kInviteScript = "/krvphp/gameKeyActivityForFacebook.php?pid=";

    ENGINE_CREATE_FUNC(SystemSetLayer)
    bool init() override;
    void onEnter() override;
    void initData();
    void initView();
    void initScrollView();
    // Shows the cells of the store channel and the login type (above).
    void reloadScroll();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void btnFunction(engine::Object* sender);
    void SurePressed(engine::Object* sender = nullptr);
    void CancelPressed(engine::Object* sender = nullptr);
    void pressBTNClose(engine::Object* sender = nullptr);
    void pageBtnPress(engine::Object* sender);
    // A cell's press: dispatched on the sender's tag to the entry actions below.
    void pressBtnCallBack(engine::Object* sender);

    void pressBTNUserHelp();
    void pressFeedback();
    void pressBtnLoginOut();
    // The log-out alert's confirmation.
    void LoginOut(engine::Object* sender = nullptr);
    void pressBtnAccountBind();
    void setPassw();
    void pressBTNUpdatePasswd();
    void pressBtnRank();
    void pressBtnAch();
    void pressBtnFacebook();
    void pressBtnTwitter();
    void pressBtnForum();
    void pressBtnInviteCode();
    void pressBtnLinkGame(engine::Object* sender = nullptr);
    void pressBtnLinkPirvacy(engine::Object* sender = nullptr);
    void pressBtnLinkEULA(engine::Object* sender = nullptr);
    // Closes the screen (the end of the exit slide).
    void removeView();

    // The invite-code page of the player: http://<host>/<path token><kInviteScript><player id>; "" without a host.
    static std::string inviteCodeUrl(int playerId);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Layer* getContainer() const { return m_container; }
    SingleItemCell* getCell(int index) const;
    CCMenuItemButton* getSoundSwitch() const { return m_soundSwitch; }
    CCMenuItemButton* getMusicSwitch() const { return m_musicSwitch; }
    CCMenuItemButton* getPageLeft() const { return m_pageLeft; }
    CCMenuItemButton* getPageRight() const { return m_pageRight; }
    CCMenuItemButton* getWebsiteButton() const { return m_websiteButton; }
    CCMenuItemButton* getPrivacyButton() const { return m_privacyButton; }
    CCMenuItemButton* getLicenceButton() const { return m_licenceButton; }
    CCMenuItemButton* getOkButton() const { return m_okButton; }
    CCMenuItemButton* getCancelButton() const { return m_cancelButton; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }

private:
    // Stores both switches, then slides out and closes.
    void storeAndLeave();

    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_container = nullptr;
    CCMenuItemButton* m_soundSwitch = nullptr;
    CCMenuItemButton* m_musicSwitch = nullptr;
    std::string m_switchOffFrame;
    std::string m_switchOnFrame;
    CCMenuItemButton* m_pageLeft = nullptr;
    CCMenuItemButton* m_pageRight = nullptr;
    CCMenuItemButton* m_websiteButton = nullptr;
    CCMenuItemButton* m_privacyButton = nullptr;
    CCMenuItemButton* m_licenceButton = nullptr;
    SingleItemCell* m_cells[kCellCount] = {};
    // The OK, Cancel and close buttons.
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_cancelButton = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
};
