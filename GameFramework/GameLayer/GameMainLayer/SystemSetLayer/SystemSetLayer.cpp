/*
 * Builds the settings popup and turns its taps into changes of program-wide state, Java calls and
 * further layers. init sets the frame names, then builds the widgets and the strip, whose cells
 * are all made first and afterwards shown by store channel and login type. A strip press comes
 * back through pressBtnCallBack, which checks window and drag before it picks the entry's action
 * by tag. OK, Cancel and close share one exit path that ends in removeView. Page addresses are
 * looked up at the press, and an empty one opens nothing.
 */
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"

#include <algorithm>

#include "BuildSecrets.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SingleItemCell.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLinks.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/MarketAPI.h"

using engine::Point;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color3B kBlack(0, 0, 0);
constexpr int kPasswordZ = 2;
// The strip's scroll view is asked before the cells' menus (-128), so that it sees every touch in its window
// and a drag that starts on a cell moves the strip and marks the touch as moved.
constexpr int kStripPriority = -129;

// Login types of the log-out.
constexpr int kMarketCentreLogin = 5;
constexpr int kFacebookLogin = 7;
constexpr int kGoogleLogin = 4;
constexpr int kAmazonLogin = 8;

// Password dialog modes.
constexpr int kChangeLoginPassword = 1;
constexpr int kChangeLock = 2;
constexpr int kSetLock = 3;

struct Cell {
    const char* title;
    const char* normal;
    const char* selected;
};
// The order is a rule: the index is the cell's tag and the Entry value that pressBtnCallBack
// switches on. An entry added in the middle here must go to the same place in the enum; the
// rankings, for example, are index 6 and kRank is 6.
const Cell kCells[SystemSetLayer::kCellCount] = {
    {"帮助", "userHelp.png", "userHelp_2.png"},
    {"用户反馈", "feedback.png", "feedback.png"},
    {"注销", "accountLoginOut.png", "accountLoginOut2.png"},
    {"账号绑定", "accountBind.png", "accountBind2.png"},
    {"安全锁", "erdai.png", "erdai2.png"},
    {"修改密码", "Passwd.png", "Passwd2.png"},
    {"排行", "googlerankn.png", "googleranks.png"},
    {"成就", "googleachievementn.png", "googleachievements.png"},
    {"Facebook", "FBLogo.png", "FBLogo.png"},
    {"Twitter", "Twitter_logo_blue.png", "Twitter_logo_blue.png"},
    {"Forum", "ForumN.png", "ForumS.png"},
    {"邀请", "invitation1.png", "invitation2.png"},
};

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

int market() {
    return MarketAPI::GetSharedInstance()->getMarketType();
}

// Login type 0 is enough by itself, so these entries can also appear in a channel outside the
// three, 524 included.
bool showsSocialEntries() {
    const int channel = market();
    return channel == 503 || channel == 522 || channel == 523 || login_type == 0;
}

bool bindsAccounts() {
    const int channel = market();
    return channel == 503 || channel == 522 || channel == 523 || channel == 524;
}

// The Java call's name tells only one of its uses: the Facebook, Twitter, privacy and licence
// pages go through it as well as the invite page.
void openInWebView(const std::string& url) {
    if (!url.empty()) JNI_ShowInviteCodeView(url.c_str());
}

void openOutside(const std::string& url) {
    if (!url.empty()) JNI_DownloadGame(url.c_str());
}

CCLabelTTFAutoResize* addLabel(engine::Node* parent, const char* key, const engine::Size& box,
                               engine::TextAlignment alignment, float size, const engine::Point& anchor,
                               const engine::Point& at, const engine::Color3B& colour, int z = 0) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(localized(key), box, alignment, kFont, size, true);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, z);
    return label;
}

CCMenuItemButton* titledButton(const char* normal, const char* selected, const char* title, engine::Object* target,
                               engine::SEL_Menu selector) {
    return CCMenuItemButton::itemFromFrameAndTitle(normal, selected, selected, title, 12, target, selector,
                                                   kTitleColour, kFont);
}

// Null has two meanings: no layer under the tag, or a layer of another type. pressBTNUpdatePasswd
// looks the tag up again to tell them apart.
UpdatePasswd* shownPasswordDialog() {
    return dynamic_cast<UpdatePasswd*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUpdatePasswd));
}

// Does not look for a dialog already open, so callers check the tag first. The mode is set before
// the dialog is added.
void openPasswordDialog(const engine::Node* opener, int mode) {
    UpdatePasswd* dialog = UpdatePasswd::create();
    if (!dialog) return;
    dialog->initData(mode);
    GeneralLayerManager::getInstance()->AddLayerAbove(opener, dialog, kPasswordZ, kTagUpdatePasswd);
}

} // namespace

bool SystemSetLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setAnchorPoint(Point(0.5f, 0.5f));
    // With the anchor counted, setPosition places the middle of the 480 × 320 layer, so half the
    // window's height centres it vertically.
    ignoreAnchorPointForPosition(false);
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);
    setPosition(win.width, win.height / 2);
    // Must precede initView, whose switches are built from the two frame names set here.
    initData();
    initView();
    return true;
}

void SystemSetLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void SystemSetLayer::initData() {
    m_switchOffFrame = kSwitchOff;
    m_switchOnFrame = kSwitchOn;
}

void SystemSetLayer::initView() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setAnchorPoint(Point(0.5f, 0.5f));
    background->setPosition(240, 160);
    background->setScaleX(1.2f);
    background->setScaleY(1.3f);
    addChild(background);

    addLabel(this, "更多", engine::Size(100, 20), engine::TextAlignment::Center, 14, Point(0, 1), Point(188, 260),
             kTitleColour, 1);

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&SystemSetLayer::pressBTNClose));
    m_closeButton->setAnchorPoint(Point(0, 1));
    m_closeButton->setPosition(380, 264);

    // Both pictures start with the frame of the current setting. The two switches share one
    // selector, so btnFunction knows them only by their tags.
    const auto toggle = [this](bool on, int tag, const Point& at) {
        const char* frame = on ? m_switchOnFrame.c_str() : m_switchOffFrame.c_str();
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(frame, frame, nullptr, this,
                                                                   engine::menuSelector(&SystemSetLayer::btnFunction));
        button->setContentSize(engine::Size(30, 30));
        button->setTag(tag);
        button->setPosition(at);
        return button;
    };
    m_soundSwitch = toggle(isOpenSound, kSoundSwitchTag, Point(200, 165));
    m_musicSwitch = toggle(isOpenBGM, kMusicSwitchTag, Point(340, 165));
    addLabel(this, "音效", engine::Size(50, 25), engine::TextAlignment::Right, 12, Point(1, 0.5f), Point(185, 165),
             kBlack);
    addLabel(this, "背景音乐", engine::Size(50, 25), engine::TextAlignment::Right, 12, Point(1, 0.5f), Point(325, 165),
             kBlack);

    const auto link = [this](const char* title, float x, engine::SEL_Menu selector) {
        CCMenuItemButton* button = titledButton("chat_button.png", "chat_button2.png", title, this, selector);
        button->setTag(kLinkButtonTag);
        button->setAnchorPoint(Point(0.5f, 0.5f));
        button->setPosition(x, 130);
        return button;
    };
    m_websiteButton = link("Website", 140, engine::menuSelector(&SystemSetLayer::pressBtnLinkGame));
    m_privacyButton = link("Privacy", 240, engine::menuSelector(&SystemSetLayer::pressBtnLinkPirvacy));
    m_licenceButton = link("EULA", 340, engine::menuSelector(&SystemSetLayer::pressBtnLinkEULA));

    // Anchor y 1 makes 110 the top edge, so the 30-high buttons reach down to 80. Their x values,
    // 185 and 295, lie 55 to either side of the popup's middle, 240.
    const auto bottom = [this](const char* key, float x, engine::SEL_Menu selector) {
        CCMenuItemButton* button = titledButton("button.png", "button2.png", localized(key), this, selector);
        button->setAnchorPoint(Point(0.5f, 1));
        button->setContentSize(engine::Size(85, 30));
        button->setPosition(x, 110);
        return button;
    };
    m_okButton = bottom("确定", 185, engine::menuSelector(&SystemSetLayer::SurePressed));
    m_cancelButton = bottom("取消", 295, engine::menuSelector(&SystemSetLayer::CancelPressed));

    m_pageLeft = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                 engine::menuSelector(&SystemSetLayer::pageBtnPress));
    m_pageLeft->setAnchorPoint(Point(0.5f, 0.5f));
    m_pageLeft->setPosition(100, 205);
    m_pageRight = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                                  engine::menuSelector(&SystemSetLayer::pageBtnPress));
    m_pageRight->setAnchorPoint(Point(0.5f, 0.5f));
    m_pageRight->setPosition(380, 205);

    // The cells must exist before reloadScroll shows any of them, and so must the website button,
    // which it hides in channel 524.
    initScrollView();
    reloadScroll();

    // The null marks the end of the list, so a null button in the middle would cut off those after
    // it. The menu sits at y 1 and raises its buttons by one: the links set to 130 stand at 131.
    engine::Menu* menu =
        engine::Menu::create(m_closeButton, m_soundSwitch, m_musicSwitch, m_okButton, m_cancelButton, m_pageLeft,
                             m_pageRight, m_websiteButton, m_privacyButton, m_licenceButton, nullptr);
    menu->setPosition(0, 1);
    addChild(menu);
}

void SystemSetLayer::initScrollView() {
    m_container = engine::Layer::create();
    m_container->setContentSize(engine::Size(kContainerWidth, kStripHeight));
    m_container->setTouchEnabled(true);
    m_container->setAnchorPoint(Point(0, 0));
    m_container->setPosition(0, 0);

    // A 250-wide window over a 645-wide container: at rest the container's x runs from 0 (first
    // entries) to 250 - 645 = -395 (last ones), the limits pageBtnPress keeps.
    m_scrollView = engine::ScrollView::create(engine::Size(kStripWidth, kStripHeight), m_container);
    m_scrollView->setAnchorPoint(Point(0, 0));
    m_scrollView->setContentOffset(Point(0, 0));
    m_scrollView->setPosition(115, 168);
    m_scrollView->setTouchPriority(kStripPriority);
    m_scrollView->setTouchEnabled(true);
    m_scrollView->setDirection(engine::ScrollDirection::Horizontal);
    m_scrollView->setBounceable(true);
    addChild(m_scrollView, 1);

    // Every entry gets a cell, even those that stay hidden, so m_cells has no gaps afterwards.
    // Each starts at the place of its own index, cell 3 at 66 * 3 = 198, until reloadScroll moves
    // some.
    for (int i = 0; i < kCellCount; ++i) {
        SingleItemCell* cell = SingleItemCell::create();
        cell->setParent(this);
        cell->setBtnTag(i);
        cell->setBtnImg(kCells[i].normal, kCells[i].selected, nullptr);
        cell->setLabTitle(localized(kCells[i].title), kBlack);
        cell->setPosition(kCellStep * static_cast<float>(i), -1);
        cell->setVisible(false);
        m_container->addChild(cell, 2);
        m_cells[i] = cell;
    }
}

// Builds on the state initScrollView leaves, with all cells hidden. Apart from the forum it hides
// no cell, so a second call after a change of login type would not take entries away.
void SystemSetLayer::reloadScroll() {
    for (int i : {kHelp, kFeedback, kLogOut})
        m_cells[i]->setVisible(true);
    if (showsSocialEntries()) {
        m_cells[kAccountBind]->setVisible(true);
        // Two places to the left, to close the gap of the unshown cells 4 and 5: the rankings go
        // from 396 to 264, the invite code from 726 to 594.
        for (int i = kRank; i <= kInviteCode; ++i) {
            m_cells[i]->setVisible(true);
            m_cells[i]->setPosition(kCellStep * static_cast<float>(i - 2), -1);
        }
        m_cells[kFacebook]->setBtnScale(0.75f);
        m_cells[kTwitter]->setBtnScale(0.75f);
    }
    // Comes last, because the block above may just have shown the forum, as it does in channel 524
    // with login type 0.
    if (market() == 524) {
        m_cells[kForum]->setVisible(false);
        m_websiteButton->setVisible(false);
    }
}

void SystemSetLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

// ---- switches and closing ----

void SystemSetLayer::btnFunction(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button) return;
    playWAV(kClickSound);
    if (button->getTag() == kSoundSwitchTag) {
        isOpenSound = !isOpenSound;
        button->setNormalSpriteImage(isOpenSound ? m_switchOnFrame.c_str() : m_switchOffFrame.c_str());
    } else if (button->getTag() == kMusicSwitchTag) {
        isOpenBGM = !isOpenBGM;
        // Music starts or stops right here, whereas the sound switch changes only the flag and its
        // picture.
        if (isOpenBGM) {
            button->setNormalSpriteImage(m_switchOnFrame.c_str());
            playMp3(kMusic, "mp3");
        } else {
            button->setNormalSpriteImage(m_switchOffFrame.c_str());
            stopBGMusic();
        }
    } else {
        return;
    }
    // Kept at once: a log-out (the strip's entry, or the shell's while the screen is open) leaves without OK.
    writeSoundData(isOpenSound);
}

// removeView is the slide's end callback; closing the layer here instead would cut the slide off.
void SystemSetLayer::storeAndLeave() {
    writeSoundData(isOpenSound);
    LayerExitAnimation(this, engine::callfuncSelector(&SystemSetLayer::removeView));
}

void SystemSetLayer::SurePressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    storeAndLeave();
}

// Differs from OK only in stopping the music when its switch is off.
void SystemSetLayer::CancelPressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    if (!isOpenBGM) stopBGMusic();
    storeAndLeave();
}

void SystemSetLayer::pressBTNClose(engine::Object* sender) {
    CancelPressed(sender);
}

void SystemSetLayer::removeView() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// ---- the strip ----

void SystemSetLayer::pageBtnPress(engine::Object* sender) {
    playWAV(kClickSound);
    const Point at = m_container->getPosition();
    // This is -395, where the strip's right end is in view. Paging right from 0 gives -66, -132
    // and so on to -330, then -395 rather than -396; paging left from there gives -329 and so on
    // to -65, then 0 instead of 1.
    const float last = kStripWidth - kContainerWidth;
    float x = at.x;
    if (sender == m_pageLeft) {
        if (at.x >= 0) return;
        x = std::min(at.x + kCellStep, 0.0f);
    } else if (sender == m_pageRight) {
        if (at.x <= last) return;
        x = std::max(at.x - kCellStep, last);
    } else {
        return;
    }
    // Ends a slide still running, so that two do not pull at the container at once. The target was
    // counted from where that slide had got to: a second tap to the right with the first halfway,
    // at -33, ends at -99, not -132.
    m_container->stopAllActions();
    m_container->runAction(engine::MoveTo::create(kPageDuration, Point(x, at.y)));
}

// The scroll view is found by climbing from the button, not taken from m_scrollView. The button
// must therefore stay exactly four levels below it; with any other nesting the cast fails and the
// press is dropped.
void SystemSetLayer::pressBtnCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The button's menu, its cell, the container, then the scroll view.
    engine::Node* ancestor = button;
    for (int up = 0; up < 4 && ancestor; ++up)
        ancestor = ancestor->getParent();
    auto* strip = dynamic_cast<engine::ScrollView*>(ancestor);
    if (!strip || !IsNodeInScrollViewVisibleRect(strip, button) || strip->isTouchMoved()) return;
    switch (button->getTag()) {
    case kHelp:
        pressBTNUserHelp();
        break;
    case kFeedback:
        pressFeedback();
        break;
    case kLogOut:
        pressBtnLoginOut();
        break;
    case kAccountBind:
        pressBtnAccountBind();
        break;
    case kSecurityLock:
        setPassw();
        break;
    case kLoginPassword:
        pressBTNUpdatePasswd();
        break;
    case kRank:
        pressBtnRank();
        break;
    case kAchievements:
        pressBtnAch();
        break;
    case kFacebook:
        pressBtnFacebook();
        break;
    case kTwitter:
        pressBtnTwitter();
        break;
    case kForum:
        pressBtnForum();
        break;
    case kInviteCode:
        pressBtnInviteCode();
        break;
    default:
        break;
    }
}

// ---- entry actions ----

void SystemSetLayer::pressBTNUserHelp() {
    playWAV(kClickSound);
    showUserHelpView();
}

void SystemSetLayer::pressFeedback() {
    playWAV(kClickSound);
    FeedBack(GeneralDataManage::GetIntance()->GetPlayID());
}

// Login type 5 goes to the market centre and skips both the alert and LoginOut. For the others the
// log-out waits for the alert's OK; no cancel selector is given, so cancelling calls nothing of
// this screen.
void SystemSetLayer::pressBtnLoginOut() {
    playWAV(kClickSound);
    if (login_type == kMarketCentreLogin) {
        MarketAPI::GetSharedInstance()->openMarketCenter();
        return;
    }
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("注销将回到游戏登陆页面,是否注销?"), AlertTypeConfirmCancel);
    alert->SetStrInYesNO(localized("注销"), localized("取消"));
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&SystemSetLayer::LoginOut), nullptr);
}

void SystemSetLayer::LoginOut(engine::Object* /*sender*/) {
    // Leaving the game takes this screen with the city scene: nothing of it is used afterwards.
    const int type = login_type;
    CGamePlayer::GetInstance()->LeaveGameToLogin();
    // Works on the copy taken before leaving, so it does not matter what leaving does to
    // login_type. Types not listed get no provider call.
    switch (type) {
    case kFacebookLogin:
        JNI_LogoutFacebook();
        break;
    case kGoogleLogin:
        JNI_LOGOUT_GOOGLE_ACCOUNT();
        break;
    case kAmazonLogin:
        JNI_LOGOUT_AMAZON_ACCOUNT();
        break;
    default:
        break;
    }
}

// The request goes out only in the four channels of bindsAccounts, which include 524 and take no
// account of the login type.
void SystemSetLayer::pressBtnAccountBind() {
    playWAV(kClickSound);
    if (bindsAccounts()) CityBuildingNetModule::GetsharedInstance()->CTS_RequestFriendFacebook();
}

// Any layer under the tag, a login-password dialog included, keeps this one from opening. Missing
// storage counts like an empty password and gives mode 3; a password already set gives mode 2.
void SystemSetLayer::setPassw() {
    playWAV(kClickSound);
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUpdatePasswd)) return;
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    const bool lockSet = storage && !storage->getSellPassword().empty();
    openPasswordDialog(this, lockSet ? kChangeLock : kSetLock);
}

// Three cases: an open password dialog is switched to mode 1, whatever mode it was in; another
// kind of layer under the tag is left alone; with the tag free a new dialog opens.
void SystemSetLayer::pressBTNUpdatePasswd() {
    playWAV(kClickSound);
    if (UpdatePasswd* shown = shownPasswordDialog()) {
        shown->initData(kChangeLoginPassword);
        return;
    }
    if (!GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUpdatePasswd))
        openPasswordDialog(this, kChangeLoginPassword);
}

void SystemSetLayer::pressBtnRank() {
    playWAV(kClickSound);
    JNI_OPEN_GOOGLE_RANK();
}

void SystemSetLayer::pressBtnAch() {
    playWAV(kClickSound);
    JNI_OPEN_GOOGLE_ACHIEVEMENTS();
}

void SystemSetLayer::pressBtnFacebook() {
    playWAV(kClickSound);
    openInWebView(SystemSetLinks::address(SystemSetLinks::kFacebookPage));
}

void SystemSetLayer::pressBtnTwitter() {
    playWAV(kClickSound);
    openInWebView(SystemSetLinks::address(SystemSetLinks::kTwitterPage));
}

void SystemSetLayer::pressBtnForum() {
    playWAV(kClickSound);
    // The channel is asked at each press: 523 gets the community forum, the others the general
    // one.
    openOutside(SystemSetLinks::address(market() == 523 ? SystemSetLinks::kCommunityForum : SystemSetLinks::kForum));
}

void SystemSetLayer::pressBtnInviteCode() {
    playWAV(kClickSound);
    openInWebView(inviteCodeUrl(GeneralDataManage::GetIntance()->GetPlayID()));
}

// kInviteScript brings its own leading slash, so none is added after the token. For player 42 the
// address ends in pid=42. The empty result is dropped by openInWebView.
std::string SystemSetLayer::inviteCodeUrl(int playerId) {
    const std::string host = SystemSetLinks::address(SystemSetLinks::kInviteCodeHost);
    if (host.empty()) return std::string();
    return "http://" + host + "/" + GAME_SECRET_WEB_PATH_TOKEN + kInviteScript + std::to_string(playerId);
}

// ---- link buttons ----

void SystemSetLayer::pressBtnLinkGame(engine::Object* /*sender*/) {
    // The three link buttons open their page without the click sound that the strip's entries
    // play.
    openOutside(SystemSetLinks::address(SystemSetLinks::kWebsite));
}

void SystemSetLayer::pressBtnLinkPirvacy(engine::Object* /*sender*/) {
    openInWebView(SystemSetLinks::address(market() == 524 ? SystemSetLinks::kPrivacy524 : SystemSetLinks::kPrivacy));
}

void SystemSetLayer::pressBtnLinkEULA(engine::Object* /*sender*/) {
    openInWebView(SystemSetLinks::address(market() == 524 ? SystemSetLinks::kLicence524 : SystemSetLinks::kLicence));
}

// Indexes outside 0 to 11, such as -1 or 12, give null, and so does any index before
// initScrollView has filled the array.
SingleItemCell* SystemSetLayer::getCell(int index) const {
    return index >= 0 && index < kCellCount ? m_cells[index] : nullptr;
}
