// The left panel of the city main screen: the activities and mail buttons (farm buttons, tags 0 and 1) with
// their count badges and a hidden free-gold button (tag 2); the campaign list of the events board; the read
// flags of the announcements; and the two decisions at city entry: whether the novice guide starts and whether
// the events board pops up by itself (at most once per process, 0.5 s after the first ask, only with entries and
// never while the guide runs).
//
// Campaign list: announcement key → entry dictionary of the texts "t", "c", "s" and "e"; an entry under an
// existing key replaces it. The web answer ("aN" entries of a JSON object) and the shell's campaign callback
// both write into it. The answer comes over plain HTTP from the selected server's web host, under the web
// services' path token (the build setting GAME_SECRET_WEB_PATH_TOKEN), and is read defensively: an
// empty, "[]" or "Found" body, a body that is not a JSON object with entries, an "aN" entry that is missing or
// not an object, and an entry missing one of its four texts are skipped (a log line names what was skipped).
//
// Read flags: the game settings keep "newsDataTyp", announcement key → decimal read type ("0" not read); after
// each answer it is rebuilt over the keys of the campaign list (stored values kept, new keys "0", keys no longer
// listed dropped) and saved. A panel destroyed while its request is out is no longer the request's delegate.
//
// Geometry: 480 × 320, anchor (0, 0.5) counted for the position, at (10, window height / 2); the panel takes
// no touches itself, its buttons take their own. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Framework/NetworkOperation/NetworkOperationDelegate.h"

namespace engine {
class Dictionary;
class Sprite;
} // namespace engine
class CCFarmBtn;
class CCLabelTTFAutoResize;

class ccGameMainLeftView : public engine::Layer, public NetworkOperationDelegate {
public:
    enum ButtonIndex { kActivities = 0, kMail = 1, kFreeGold = 2, kButtonCount = 3 };
    // The script after the web-service path token (a build setting).
    static constexpr const char* kAnnouncementScript = "/krvphp/GetAnnouncement.php?isstop=0";
    static constexpr const char* kReadFlagsKey = "newsDataTyp";
    static constexpr float kCampaignDelay = 0.5f;

    ENGINE_CREATE_FUNC(ccGameMainLeftView)
    ~ccGameMainLeftView() override;
    bool init() override;
    void initData();
    void initView();

    // Sends the announcement request: http://<LOGIN_WEBNAME>/<path token><kAnnouncementScript>; the address,
    // which holds the token, is not logged. Nothing is sent without a web host.
    void requestCamList();
    void operationDidFinish(NetworkOperation* operation) override;
    // Changes nothing but a log line.
    void operationDidFail(NetworkOperation* operation) override;

    // Keeps the entry (retained) under the key and logs "活动公告 返回".
    void setCampainData(engine::Dictionary* entry, const std::string& key);
    // The campaign list, never null after init.
    engine::Dictionary* ReturnCampaignList() const { return m_campaignList; }

    void STC_NewMail(int count) { setEmailNum(count); }
    // Below 1 hides the mail badge; otherwise the badge shows the count.
    void setEmailNum(int count);
    // Nothing while the activities button is hidden; otherwise shows the unread count on its badge when it is
    // 1 or more, and hides the badge when it is not.
    void updateNewsReadCountLab();
    void initNewsDataType();
    // Records the read type of an announcement; true when the stored flags changed (and were saved).
    bool setNewsReadType(const std::string& key, int type);
    // The stored flags that read as 0; 0 without stored flags.
    int getNewsReadCount() const;
    void showFreeGoldBtn();

    // Unless the novice guide runs, the events board's automatic popup is tried 0.5 s later, once per process.
    void ShowCampaingnWhenLogin();
    void showCampaignLater();
    void showCampaignNew();
    // When the novice guide is to run: sets the controller's hide-chat-window flag, puts the guide's margin strips
    // (z-order 99, no tag) and a new guide layer (z-order 106, its own tag 101) into the current scene in place of
    // any there are, lets the layer reset the steps of a new lord, and offers steps 0 and 13.
    static void ShowNoveceGuide();
    // Whether the automatic popup has been tried in this process; tests of a new run clear it.
    static bool hasTriedCampaignPopup() { return s_campaignPopupTried; }
    static void resetCampaignPopup() { s_campaignPopupTried = false; }

    void buttonCallBack(engine::Object* sender);

    CCFarmBtn* getButton(int index) const;
    engine::Sprite* getMailBadge() const { return m_mailBadge; }
    engine::Sprite* getNewsBadge() const { return m_newsBadge; }
    CCLabelTTFAutoResize* getMailCountLabel() const { return m_mailCount; }
    CCLabelTTFAutoResize* getNewsCountLabel() const { return m_newsCount; }
    engine::Dictionary* getNewsReadFlags() const { return m_readFlags; }
    int getUnreadNewsCount() const { return m_unreadNews; }

private:
    // Stores the entries of a parsed answer; false when the answer holds none.
    bool storeAnswer(const std::string& body);

    CCFarmBtn* m_buttons[kButtonCount] = {};
    engine::Sprite* m_mailBadge = nullptr;
    engine::Sprite* m_newsBadge = nullptr;
    CCLabelTTFAutoResize* m_mailCount = nullptr;
    CCLabelTTFAutoResize* m_newsCount = nullptr;
    int m_unreadNews = 0;
    engine::Dictionary* m_campaignList = nullptr;
    engine::Dictionary* m_readFlags = nullptr;
    // The announcement request while it is out (owned by the request queue).
    NetworkOperation* m_request = nullptr;

    static bool s_campaignPopupTried;
};
