/*
 * Builds the column of buttons at the city's left edge with its mail and news badges, fetches the
 * announcements and starts either the login popup or the novice guide. An answer runs from
 * requestCamList through operationDidFinish to storeAnswer, which fills the campaign list;
 * initNewsDataType then matches the saved read flags to the keys of that list. The flags are kept
 * twice, in m_readFlags and in the saved game settings, and setNewsReadType updates both. At most
 * one request reports to the panel at a time, and m_request points to it only until it finishes or
 * fails.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"

#include "BuildSecrets.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCJson.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperation.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Dictionary;
using engine::Point;
using main_view::localized;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
// Each announcement must have all four of these fields as texts; storeAnswer copies them and
// ignores any others.
constexpr const char* kEntryTexts[4] = {"t", "c", "s", "e"};

struct PanelButton {
    const char* normal;
    const char* selected;
    const char* title;
};
// The position is both the index into m_buttons and the button's tag, so the rows must stay in
// step with kActivities, kMail and kFreeGold.
const PanelButton kButtons[ccGameMainLeftView::kButtonCount] = {
    {"farmInfo_1.png", "farmInfo_2.png", "活动"},
    {"main_right_mail.png", "main_right_mail2.png", "邮件"},
    {"Tapjoy.png", "Tapjoy2.png", "免费金币"},
};

// A badge on the button with its count label.
engine::Sprite* addBadge(engine::Node* button, const Point& at, CCLabelTTFAutoResize*& label) {
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("email_new_bg.png");
    badge->setAnchorPoint(Point(0, 0));
    badge->setPosition(at);
    button->addChild(badge);
    // The label is handed back through the reference parameter but belongs to the badge as its
    // child, so hiding the badge hides the count too.
    label = CCLabelTTFAutoResize::create("", engine::Size(50, 0), engine::TextAlignment::Center, "Times New Roman", 12);
    label->setColor(engine::colors::white());
    label->setPosition(Point(12, 12));
    badge->addChild(label);
    return badge;
}

// The decimal value of a stored flag; 0 for anything that is not a text.
int flagValue(engine::Object* value) {
    // The cast gives null for a missing value as well, so a flag that was never stored reads as 0,
    // which counts as unread.
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->intValue() : 0;
}

} // namespace

// Shared by all instances, so a panel built anew when the city is entered again still knows that
// the popup was tried.
bool ccGameMainLeftView::s_campaignPopupTried = false;

ccGameMainLeftView::~ccGameMainLeftView() {
    // The queue reports to its delegate later; a panel gone by then must not be told.
    if (m_request) m_request->setDelegate(nullptr);
    // Gives back the reference the panel got from new; entries stored in the dictionary go with it
    // unless held elsewhere.
    if (m_campaignList) m_campaignList->release();
    if (m_readFlags) m_readFlags->release();
}

bool ccGameMainLeftView::init() {
    if (!Layer::init()) return false;
    initData();
    initView();
    return true;
}

void ccGameMainLeftView::initData() {
    // Created with new, so the panel owns a reference until its destructor; a list that already
    // exists is kept with its entries.
    if (!m_campaignList) m_campaignList = new Dictionary();
}

void ccGameMainLeftView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(10, win.height / 2);

    for (int index = 0; index < kButtonCount; ++index) {
        const PanelButton& spec = kButtons[index];
        CCFarmBtn* button = CCFarmBtn::buttonWith(spec.normal, spec.selected, localized(spec.title), 12, this,
                                                  engine::menuSelector(&ccGameMainLeftView::buttonCallBack));
        button->setAnchorPoint(Point(0.5f, 0.5f));
        button->setButtonTag(index);
        // Places the buttons at y 180, 125 and 70; the activities button is then shifted to x 5
        // below.
        button->setPosition(10, 180 - 55 * static_cast<float>(index));
        addChild(button);
        m_buttons[index] = button;
    }
    m_buttons[kActivities]->setPosition(5, 180);
    // Hidden until showFreeGoldBtn is called.
    m_buttons[kFreeGold]->setVisible(false);

    m_mailBadge = addBadge(m_buttons[kMail], Point(-10, 20), m_mailCount);
    m_newsBadge = addBadge(m_buttons[kActivities], Point(-10, 30), m_newsCount);
    // These two calls set the starting state of the badges and use the badge and label pointers,
    // so they must follow both addBadge calls.
    setEmailNum(0);
    updateNewsReadCountLab();
}

CCFarmBtn* ccGameMainLeftView::getButton(int index) const {
    return index >= 0 && index < kButtonCount ? m_buttons[index] : nullptr;
}

void ccGameMainLeftView::requestCamList() {
    // One request out at a time: an earlier one still out is no longer reported here.
    if (m_request) m_request->setDelegate(nullptr);
    m_request = nullptr;
    // Without a web host the path token would stand where the host goes and go out as a name lookup; the board
    // keeps what it has, as after a failed request.
    if (LOGIN_WEBNAME.empty()) {
        engine::log("ccGameMainLeftView: no web host; the announcement is not asked for");
        return;
    }
    m_request =
        new NetworkOperation("http://" + LOGIN_WEBNAME + "/" + GAME_SECRET_WEB_PATH_TOKEN + kAnnouncementScript);
    // The delegate is set before the operation is queued, so its result cannot arrive without a
    // receiver.
    m_request->setDelegate(this);
    CCURLRequestManager::SharedInstance()->addNetworkOperation(m_request);
}

void ccGameMainLeftView::operationDidFinish(NetworkOperation* operation) {
    // Forgets the operation before its answer is used, so neither the destructor nor the next
    // request touches a finished one. An operation that is not the current one leaves the field
    // alone.
    if (operation == m_request) m_request = nullptr;
    if (!operation) return;
    // The read flags are rebuilt only after an accepted answer; otherwise list and flags stay as
    // they were.
    if (storeAnswer(operation->getResponse())) initNewsDataType();
}

void ccGameMainLeftView::operationDidFail(NetworkOperation* operation) {
    if (operation == m_request) m_request = nullptr;
    engine::log("请求公告失败");
}

bool ccGameMainLeftView::storeAnswer(const std::string& body) {
    // An empty body, an empty JSON array and any body containing "Found", such as a "Not Found"
    // page, count as no announcements. The search is case-sensitive and covers the whole body,
    // announcement texts included.
    if (body.empty() || body == "[]" || body.find("Found") != std::string::npos) return false;
    auto* answer = dynamic_cast<Dictionary*>(CCJson::JSONObjectWithString(body));
    if (!answer) {
        engine::log("ccGameMainLeftView: the announcement answer is not a JSON object; ignored");
        return false;
    }
    if (answer->count() == 0) return false;
    const unsigned int count = answer->count();
    // Keys are expected to run from a0 without gaps. With a0, a1 and a3 the count is 3, so a0, a1
    // and a2 are looked up: a2 is logged as missing and a3 is not reached.
    for (unsigned int i = 0; i < count; ++i) {
        const std::string key = "a" + std::to_string(i);
        auto* source = answer->get<Dictionary>(key);
        if (!source) {
            engine::log("ccGameMainLeftView: no announcement %s in the answer; skipped", key.c_str());
            continue;
        }
        // The texts are copied into a fresh dictionary, so the stored entry does not depend on the
        // parsed answer.
        Dictionary* entry = Dictionary::create();
        bool complete = true;
        for (const char* field : kEntryTexts) {
            auto* text = source->get<engine::String>(field);
            if (!text) {
                // One missing field drops the whole announcement, so entries stored here have all
                // four texts.
                complete = false;
                break;
            }
            entry->setObject(engine::String::create(text->getCString()), field);
        }
        if (!complete) {
            engine::log("ccGameMainLeftView: announcement %s lacks a text; skipped", key.c_str());
            continue;
        }
        setCampainData(entry, key);
    }
    // True means that a non-empty object was read, even if each of its entries was skipped.
    // Entries from earlier answers stay in the list unless the same key came again.
    return true;
}

void ccGameMainLeftView::setCampainData(Dictionary* entry, const std::string& key) {
    if (m_campaignList && entry) m_campaignList->setObject(entry, key);
    engine::log("活动公告 返回");
}

void ccGameMainLeftView::setEmailNum(int count) {
    if (count < 1) {
        // The label keeps its old number, which is not seen while the badge is hidden.
        m_mailBadge->setVisible(false);
        return;
    }
    m_mailCount->setString(std::to_string(count));
    m_mailBadge->setVisible(true);
}

void ccGameMainLeftView::updateNewsReadCountLab() {
    if (!m_buttons[kActivities]->isVisible()) return;
    const bool unread = m_unreadNews >= 1;
    if (unread) m_newsCount->setString(std::to_string(m_unreadNews));
    m_newsCount->setVisible(unread);
    m_newsBadge->setVisible(unread);
}

// Rebuilds the flags from the campaign list: a known key keeps its saved value, a new one starts
// at "0", and a saved key that is not in the list is dropped. With a0, a1 and a2 listed and only
// a0 saved as "1", the result is 1, 0, 0.
void ccGameMainLeftView::initNewsDataType() {
    if (m_readFlags) m_readFlags->release();
    m_readFlags = new Dictionary();
    GameRecordModule* records = GameRecordModule::SharedIntance();
    Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    auto* stored = settings->get<Dictionary>(kReadFlagsKey);
    Dictionary* rebuilt = Dictionary::create();
    for (const std::string& key : m_campaignList->keys()) {
        auto* kept = stored ? stored->get<engine::String>(key) : nullptr;
        engine::String* value = engine::String::create(kept ? kept->getCString() : "0");
        rebuilt->setObject(value, key);
        // Both dictionaries share this string object. That works because setNewsReadType puts a
        // new string in place instead of changing the old one.
        m_readFlags->setObject(value, key);
    }
    // Replaces the saved dictionary, which may be freed by this, so it has to come after the loop
    // that reads from it.
    settings->setObject(rebuilt, kReadFlagsKey);
    records->saveGameSettings();
}

// Returns true only when the saved flag changed as well. The flag in memory is set first and stays
// set even if there are no settings or the saved flag already has the value; the count and the
// file are then left alone.
bool ccGameMainLeftView::setNewsReadType(const std::string& key, int type) {
    if (!m_readFlags) return false;
    if (flagValue(m_readFlags->objectForKey(key)) == type) return false;
    m_readFlags->setObject(engine::String::create(std::to_string(type)), key);
    GameRecordModule* records = GameRecordModule::SharedIntance();
    Dictionary* settings = records->getGameSettings();
    auto* stored = settings ? settings->get<Dictionary>(kReadFlagsKey) : nullptr;
    if (!stored || flagValue(stored->objectForKey(key)) == type) return false;
    stored->setObject(engine::String::create(std::to_string(type)), key);
    if (m_unreadNews > 0) {
        --m_unreadNews;
        updateNewsReadCountLab();
    }
    records->saveGameSettings();
    return true;
}

// Counts in the saved settings, not in m_unreadNews or m_readFlags; without saved flags the result
// is 0.
int ccGameMainLeftView::getNewsReadCount() const {
    Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    auto* stored = settings ? settings->get<Dictionary>(kReadFlagsKey) : nullptr;
    if (!stored) return 0;
    int unread = 0;
    for (const std::string& key : stored->keys()) {
        engine::Object* value = stored->objectForKey(key);
        // The cast is needed besides flagValue, which returns 0 for a value that is not a text and
        // would make it count as unread.
        if (dynamic_cast<engine::String*>(value) && flagValue(value) == 0) ++unread;
    }
    return unread;
}

void ccGameMainLeftView::showFreeGoldBtn() {
    m_buttons[kFreeGold]->setVisible(true);
}

void ccGameMainLeftView::ShowCampaingnWhenLogin() {
    // The novice guide goes first. ShowNoveceGuide makes the opposite test, so for the same answer
    // only one of the two goes on.
    if (NoviceGuideCheck::getSharedInstance()->CheckCoverView()) return;
    engine::log("ShowCampaingnWhenLogin 没有新手引导");
    if (!s_campaignPopupTried) showCampaignLater();
}

void ccGameMainLeftView::showCampaignLater() {
    // The wait is an action of this panel, so the callback ends with the panel instead of reaching
    // one that is gone.
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(kCampaignDelay),
        engine::CallFunc::create(this, engine::callfuncSelector(&ccGameMainLeftView::showCampaignNew))));
}

void ccGameMainLeftView::showCampaignNew() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A board that is already open ends the call without marking the popup as tried.
    if (screens->GetUILayerByTag(kTagCampaignLayer)) return;
    CampaignLayer* board = CampaignLayer::create();
    // The board is shown when IfNodata returns true; otherwise it is not added to the scene.
    if (board && board->IfNodata()) screens->AddLayerAbove(this, board, 2, kTagCampaignLayer);
    // Set even when no board was shown, so later logins in the same run do not schedule the popup
    // again.
    s_campaignPopupTried = true;
}

void ccGameMainLeftView::ShowNoveceGuide() {
    if (!NoviceGuideCheck::getSharedInstance()->CheckCoverView()) return;
    CGamePlayer::GetInstance()->isHideChatWindow = true;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // Each singleton is destroyed before it is fetched again, so the guide starts with new objects
    // and not with those of an earlier scene.
    NoviceSide::DestroyInstance();
    screens->AddLayerToCurScene(NoviceSide::SharedInstance(), 99, -1);
    NoviceGuide::DestroyInstance();
    NoviceGuide* guide = NoviceGuide::GetInstance();
    screens->AddLayerToCurScene(guide, NoviceGuide::kSceneZOrder, -1);
    if (guide) guide->initWithSuperView();
    // The result is kept so that step 13 is tried whether or not step 0 started; a carried step is
    // resumed only when neither of them did.
    const bool started = NoviceGuide::canStartStep(0);
    if (!NoviceGuide::canStartStep(13) && !started && guide) guide->resumeCarriedStep();
}

void ccGameMainLeftView::buttonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->getTag() == kActivities)
        main_view::openScreen<CampaignLayer>(this, kTagCampaignLayer, 2);
    else if (button->getTag() == kMail)
        main_view::openScreen<EmailLayer>(this, kTagEmailLayer, 2);
}
