#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"

#include <cstdio>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/AudioEngine.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/BoundedText.h"
#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"
#include "GameFramework/GameLayer/LoginLayer/ServerLoginView.h"
#include "GameFramework/GameLayer/LoginLayer/ServerState.h"
#include "Platform/Android/MarketAPI.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);
constexpr float kFrameDelay = 1.0f / 12;
constexpr int kEarthquakeTimes = 7;
constexpr float kQuakeStep = 0.03f;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

std::string textOf(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

int numberOf(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->intValue() : 0;
}

bool animatedLogoMarket(int market) {
    return market == 503 || market == 522 || market == 524;
}

// The market's login methods "0" … "n − 1" in order (entries that are no dictionary are skipped).
std::vector<engine::Dictionary*> loginMethods() {
    std::vector<engine::Dictionary*> methods;
    engine::Dictionary* all = MarketAPI::GetSharedInstance()->getMarketShowLoginType();
    const unsigned int count = all ? all->count() : 0;
    for (unsigned int i = 0; i < count; ++i)
        if (auto* entry = all->get<engine::Dictionary>(std::to_string(i))) methods.push_back(entry);
    return methods;
}

// An endless animation of the frames "<stem>1.png", "<stem>2.png", … up to the first that is missing.
void animate(engine::Sprite* sprite, const char* stem) {
    std::vector<engine::SpriteFrame*> frames;
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%d.png", stem, n);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name);
        if (!frame) break;
        frames.push_back(frame);
    }
    if (frames.empty()) return;
    sprite->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, kFrameDelay))));
}

} // namespace

LoginLayer::~LoginLayer() {
    leaveLoginModule();
}

bool LoginLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    return true;
}

void LoginLayer::initData() {
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    module->InitModule();
    m_storeSelectType = module->GetLoginType();
    const std::vector<engine::Dictionary*> methods = loginMethods();
    for (engine::Dictionary* method : methods)
        if (numberOf(method, "ID") == m_storeSelectType) return;
    if (!methods.empty()) m_storeSelectType = numberOf(methods.front(), "ID");
}

engine::Point LoginLayer::loginButtonHome() const {
    return engine::Point(30, engine::Director::shared()->getWinSize().height - 40);
}

void LoginLayer::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    playMp3("Sound_Android/background.ogg", "");

    setTouchEnabled(true);
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));

    m_background = engine::Sprite::create("Background/background.png");
    m_background->setPosition(engine::Point(win.width / 2, win.height / 2));
    const float pictureWidth = m_background->getContentSize().width;
    if (pictureWidth > 0) m_background->setScaleX(win.width / pictureWidth);
    addChild(m_background);

    if (animatedLogoMarket(market)) {
        showENLogo();
    } else {
        m_logo = engine::Sprite::createWithSpriteFrameName("login_logo.png");
        const engine::Size& size = m_logo->getContentSize();
        if (size.width > 0) m_logo->setScaleX(695 / size.width);
        if (size.height > 0) m_logo->setScaleY(346 / size.height);
        m_logo->setPosition(engine::Point(0, 0));
        m_logo->setOpacity(0);
        addChild(m_logo);
        engine::LabelTTF* notice = engine::LabelTTF::create(localized("抵制不良游戏,拒绝盗版游戏"), kFont, 12,
                                                            engine::Size(400, 20), engine::TextAlignment::Right);
        notice->setAnchorPoint(engine::Point(1, 0));
        notice->setPosition(engine::Point(win.width, 0));
        addChild(notice);
    }

    m_startButton = CCMenuItemButton::itemFromFrameAndTitle(
        "login_lgButton.png", "login_lgButton2.png", nullptr, localized("开始游戏"), 14, this,
        engine::menuSelector<LoginLayer>(&LoginLayer::pressLogin), kTitleColour, kFont);
    m_startButton->setAnchorPoint(engine::Point(0.5f, 0));
    m_startButton->setPosition(engine::Point(win.width / 2, win.height - 50));

    m_serverButton = CCMenuItemButton::itemFromFrameAndTitle(
        "lg_button.png", "lg_buttonS.png", nullptr, localized("选择服务器"), 12, this,
        engine::menuSelector<LoginLayer>(&LoginLayer::showHostsView), kTitleColour, kFont);
    m_serverButton->setAnchorPoint(engine::Point(1, 0));
    m_serverButton->setPosition(engine::Point(win.width - 30, win.height - 40));
    engine::Dictionary* last = LoginNetModule::getSharedInstance()->GetLastSelectServer();
    if (last && last->get<engine::String>("Name")) SetServerSlected(textOf(last, "Name"));

    m_dropDownButton = CCMenuItemButton::itemFromFrameAndTitle(
        "login_downN.png", "login_downS.png", "login_downN.png", nullptr, 0, this,
        engine::menuSelector(&LoginLayer::SelectLogin), kTitleColour, kFont);
    m_dropDownButton->setAnchorPoint(engine::Point(0, 0));
    m_dropDownButton->setPosition(engine::Point(134, win.height - 40));
    engine::Menu* dropDownMenu = engine::Menu::create(m_dropDownButton, nullptr);
    dropDownMenu->setPosition(engine::Point(0, 0));
    addChild(dropDownMenu);

    const std::vector<engine::Dictionary*> methods = loginMethods();
    for (engine::Dictionary* method : methods) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "lg_button.png", "lg_buttonS.png", "lg_button.png", textOf(method, "name").c_str(), 12, this,
            engine::menuSelector(&LoginLayer::SelectLogin), kTitleColour, kFont);
        if (!button) continue;
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(loginButtonHome());
        button->setVisible(false);
        button->setEnabled(false);
        dropDownMenu->addChild(button, 0, numberOf(method, "ID"));
        m_loginButtons.push_back(button);
        if (!m_selectedButton && button->getTag() == m_storeSelectType) m_selectedButton = button;
    }
    if (!m_selectedButton && !m_loginButtons.empty()) {
        m_selectedButton = m_loginButtons.front();
        m_storeSelectType = m_selectedButton->getTag();
    }
    if (m_selectedButton) {
        m_selectedButton->setVisible(true);
        m_selectedButton->setEnabled(true);
    }

    engine::Menu* menu = engine::Menu::create(m_startButton, m_serverButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);

    runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&LoginLayer::showLogo)),
                                       nullptr));

    const std::string version = "Ver " + BoundedText::cut(getGameVersion(), kMaxVersionBytes);
    m_versionLabel =
        CCLabelTTFAutoResize::create(version, engine::Size(60, 20), engine::TextAlignment::Center, kFont, 12);
    m_versionLabel->setColor(engine::colors::white());
    m_versionLabel->EnableInvertedShadow(0.5f, engine::colors::black());
    m_versionLabel->setAnchorPoint(engine::Point(0, 1));
    m_versionLabel->setPosition(engine::Point(0, getContentSize().height - 300));
    addChild(m_versionLabel);

    LoginNetModule* module = LoginNetModule::getSharedInstance();
    module->setLoginLayer(this);
    engine::AudioEngine::shared()->preloadEffect(kClick);
    module->RequestServerList(LoginNetModule::KIND_FIRST);

    if (m_loginButtons.size() <= 1) m_dropDownButton->setVisible(false);
}

void LoginLayer::pressLogin() {
    playWAV(kClick);
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    if (!module->checkVersion()) return;
    if (module->IsMaintain()) {
        module->showMaintain(0);
        return;
    }
    if (LOGIN_PORT == 0 || LOGIN_HOSTNAME.empty()) {
        showHostsView();
        return;
    }
    if (!module->IsServerAllRight(module->GetTempSelectServer())) return;
    const int method = getstoreSelectType();
    if (method == LoginNetModule::kMailLoginType) {
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        if (!screens->GetUILayerByTag(kTagLoginInputView)) {
            if (LoginInputView* form = LoginInputView::create()) {
                form->setTag(kTagLoginInputView);
                screens->AddLayerAbove(this, form, 5, -1);
            }
        }
    } else {
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        MarketAPI::GetSharedInstance()->openLoginInterface(method);
    }
    login_type = method;
}

void LoginLayer::showHostsView() {
    playWAV(kClick);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagServerLoginView)) return;
    ServerLoginView* popup = ServerLoginView::create();
    if (!popup) return;
    screens->AddLayerAbove(this, popup, 2, kTagServerLoginView);
    popup->GetServerInfo();
}

void LoginLayer::CheckVersionSuccess() {
    engine::Dictionary* last = LoginNetModule::getSharedInstance()->GetLastSelectServer();
    if (!last || last->count() == 0) {
        showHostsView();
        return;
    }
    SetServerSlected(textOf(last, "Name"));
    SetSingleSeverStatus(last);
}

void LoginLayer::SetServerSlected(const std::string& name) {
    if (m_serverButton) m_serverButton->setTitleString(name.c_str());
}

void LoginLayer::SetSingleSeverStatus(engine::Dictionary* server) {
    int state = numberOf(server, "Status");
    if (LoginNetModule::getSharedInstance()->IsMaintain()) {
        state = ServerState::Maintenance;
    } else if (numberOf(server, "isMaintain") == 1) {
        CCDate start, end, now;
        const std::string startText = textOf(server, "startTime");
        const std::string endText = textOf(server, "endTime");
        const std::string nowText = textOf(server, "serverTime");
        const long started = start.str_to_datetime(startText.c_str());
        const long ends = end.str_to_datetime(endText.c_str());
        const long serverTime = now.str_to_datetime(nowText.c_str());
        if (serverTime - started >= 1 && ends - serverTime >= 1) state = ServerState::Maintenance;
    }
    SetServerStatus(state);
}

void LoginLayer::SetServerStatus(int state) {
    if (!m_serverButton) return;
    const engine::Color3B colour = ServerState::colour(state);
    m_serverButton->setLabelColor(colour, colour);
    if (engine::Node* title = m_serverButton->getTitle()) title->setColor(colour);
}

void LoginLayer::SelectLogin(engine::Object* /*sender*/) {
    const engine::Point home = loginButtonHome();
    int k = 0;
    for (CCMenuItemButton* button : m_loginButtons) {
        if (button == m_selectedButton) continue;
        ++k;
        button->setVisible(true);
        button->setEnabled(true);
        button->setTarget(this, engine::menuSelector(&LoginLayer::chooseLogin));
        button->stopAllActions();
        button->setPosition(home);
        button->runAction(engine::MoveTo::create(0.1f, engine::Point(home.x, home.y - kDropStep * k)));
    }
    if (m_selectedButton) {
        m_selectedButton->setPosition(home);
        m_selectedButton->setTarget(this, engine::menuSelector(&LoginLayer::chooseLogin));
    }
    if (m_dropDownButton) m_dropDownButton->setEnabled(false);
}

void LoginLayer::chooseLogin(engine::Object* sender) {
    auto* chosen = dynamic_cast<CCMenuItemButton*>(sender);
    if (!chosen) return;
    m_selectedButton = chosen;
    chosen->setTarget(this, engine::menuSelector(&LoginLayer::SelectLogin));
    if (m_dropDownButton) m_dropDownButton->setEnabled(true);
    const engine::Point home = loginButtonHome();
    for (CCMenuItemButton* button : m_loginButtons) {
        // A drop that is still under way must not carry the button off again.
        button->stopAllActions();
        button->setVisible(false);
        button->setEnabled(false);
        button->setPosition(home);
    }
    chosen->setVisible(true);
    chosen->setEnabled(true);
    setstoreSelectType(chosen->getTag());
}

std::string LoginLayer::GetLoginTypeNname(int type) {
    std::string name;
    for (engine::Dictionary* method : loginMethods())
        if (numberOf(method, "ID") == type) name = textOf(method, "name");
    return name;
}

void LoginLayer::showLogo() {
    if (animatedLogoMarket(MarketAPI::GetSharedInstance()->getMarketType()) || !m_logo) return;
    const engine::Size win = engine::Director::shared()->getWinSize();
    m_logo->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1, engine::Point(win.width / 2, win.height / 2)),
                              engine::ScaleTo::create(1, 1), engine::FadeIn::create(1), nullptr),
        engine::CallFunc::create(this, engine::callfuncSelector(&LoginLayer::shakeScreen)), nullptr));
}

void LoginLayer::showENLogo() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    m_logo = engine::Sprite::createWithSpriteFrameName("logo1.png");
    m_logo->setAnchorPoint(engine::Point(1, 0));
    m_logo->setPosition(engine::Point(win.width / 2 + 40, win.height / 2 + 15 + (win.height - 320) / 2));
    addChild(m_logo, 1);
    animate(m_logo, "logo");
    if (!m_background) return;
    const engine::Size size = m_background->getContentSize();
    engine::Sprite* knight = engine::Sprite::createWithSpriteFrameName("knight1.png");
    knight->setAnchorPoint(engine::Point(0, 0.5f));
    knight->setPosition(engine::Point(size.width / 2 - 25, size.height / 2 + 20));
    m_background->addChild(knight);
    animate(knight, "knight");
    engine::Sprite* dragon = engine::Sprite::createWithSpriteFrameName("dragon1.png");
    dragon->setAnchorPoint(engine::Point(0, 0.5f));
    dragon->setPosition(engine::Point(0, size.height / 2 - 39));
    m_background->addChild(dragon);
    animate(dragon, "dragon");
}

void LoginLayer::shakeScreen() {
    earthquake();
}

void LoginLayer::earthquake() {
    engine::FiniteTimeAction* shake = engine::Sequence::create(engine::ScaleTo::create(kQuakeStep, 1.01f),
                                                               engine::RotateTo::create(kQuakeStep, -0.2f),
                                                               engine::RotateTo::create(kQuakeStep, 0.2f), nullptr);
    runAction(engine::Sequence::create(
        engine::Repeat::create(shake, kEarthquakeTimes),
        engine::CallFunc::create(this, engine::callfuncSelector(&LoginLayer::earthquakeEnded)), nullptr));
}

void LoginLayer::earthquakeEnded() {
    runAction(engine::Spawn::create(engine::RotateTo::create(kQuakeStep, 0), engine::ScaleTo::create(kQuakeStep, 1),
                                    nullptr));
}

void LoginLayer::addCloseBtn() {
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&LoginLayer::closeBtnPress));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(0, getContentSize().height));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

void LoginLayer::closeBtnPress(engine::Object* /*sender*/) {
    playWAV(kClick);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void LoginLayer::onEnter() {
    engine::Layer::onEnter();
    LoginNetModule::getSharedInstance()->setLoginLayer(this);
}

void LoginLayer::onExit() {
    leaveLoginModule();
    engine::Layer::onExit();
}

void LoginLayer::leaveLoginModule() {
    LoginNetModule* module = LoginNetModule::existingInstance();
    if (module && module->getLoginLayer() == this) module->setLoginLayer(nullptr);
}
