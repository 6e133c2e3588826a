/*
 * Builds the mailbox window and keeps one of its three tab layers in front. A tab change has two
 * steps: leaveCurrentTab hides the old layer and frees its button, then showTab makes the wanted
 * layer on first use, shows it and locks its button. Both work on m_currentLayer and
 * m_currentTabButton, so leaving must come before showing. Server answers come in through the
 * forwarding methods and are dropped when the tab they concern was not made yet. Closing runs an
 * exit animation first, and its callback does the clean-up.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"

#include <cstdio>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailWriteLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kMailboxCapacity = 200;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CCPlayerMailManager* mailStore() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetPlayerMailManagerPointer() : nullptr;
}

} // namespace

bool EmailLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// Order matters: the mail module is entered before the first tab has the store prepare its data,
// and the count label is made before initSystemMesLayer, which uses it without a null check.
void EmailLayer::initView() {
    MailNetModule::GetsharedInstance()->IntoDealNetCommand();
    setTouchEnabled(true);
    setContentSize(Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    const Size window = engine::Director::shared()->getWinSize();
    setPosition(Point(window.width / 2, window.height / 2));
    addChild(CBackImageLayer::create(), 0);

    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("邮件"), Size(100, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setAnchorPoint(Point(0, 1));
    title->setPosition(Point(188, 275));
    addChild(title, 1);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    frame->setPosition(Point(241, 115));
    frame->setScaleX(1.01f);
    frame->setScaleY(1.36f);
    addChild(frame, 0);

    CCMenuItemButton* close =
        CCMenuItemButton::itemFromFrameAndTitle("close.png", "close2.png", nullptr, nullptr, 0, this,
                                                engine::menuSelector(&EmailLayer::removeView),
                                                engine::Color3B(204, 205, 153), kFont);
    close->setPosition(Point(467, 262));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    const char* const titles[3] = {"消息", "收信", "写信"};
    const engine::Color3B tabColour(122, 94, 48), selectedColour(197, 197, 146);
    // The tag is the index plus one, which getTabButton and showTab rely on. The buttons stand 80
    // apart: x is 71, 151 and 231 for tags 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        m_tabButtons[i] = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(titles[i]), 12, this,
            engine::menuSelector(&EmailLayer::btnTabCallBack), tabColour, kFont);
        m_tabButtons[i]->setLabelColor(tabColour, selectedColour);
        m_tabButtons[i]->setPosition(Point(71 + 80 * static_cast<float>(i), 230));
        m_tabButtons[i]->setTag(i + 1);
        menu->addChild(m_tabButtons[i]);
    }
    menu->setPosition(Point(0, 0));
    addChild(menu, 5);

    m_countLabel = CCLabelTTFAutoResize::create("0/0", Size(50, 25), engine::TextAlignment::Right, kFont, 12);
    m_countLabel->setColor(engine::Color3B(0, 0, 0));
    m_countLabel->setAnchorPoint(Point(1, 0));
    m_countLabel->setPosition(Point(390, 215));
    addChild(m_countLabel, 3);

    // The first tab is opened by hand, as there is no earlier one to leave. The button ends in the
    // same state that showTab gives it.
    m_currentTabButton = m_tabButtons[0];
    m_currentTabButton->selected();
    m_currentTabButton->setIsEnabled(false);
    initSystemMesLayer();
    m_currentLayer = m_messageTab;
}

void EmailLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void EmailLayer::registerWithTouchDispatcher() {
    // Swallowing is on, so a touch claimed by ccTouchBegan goes no further. A control inside the
    // window that takes touches itself needs a priority ahead of -128.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

bool EmailLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

CCMenuItemButton* EmailLayer::getTabButton(int tag) const {
    return tag >= 1 && tag <= 3 ? m_tabButtons[tag - 1] : nullptr;
}

// Acts on the tab in front, or on the window itself while no tab is set. The value is stored too,
// so isCurrentLayerTouchEnabled returns what was last given here, not the layer's own state.
void EmailLayer::setCurrentLayerTouchEnable(bool enable) {
    m_currentTouchEnabled = enable;
    if (m_currentLayer)
        m_currentLayer->setTouchEnabled(enable);
    else
        setTouchEnabled(enable);
}

// ---- tabs ----

void EmailLayer::initSystemMesLayer() {
    if (!m_messageTab) {
        // The store is prepared before the tab is created, and only on the first visit; later
        // visits reuse the layer.
        if (CCPlayerMailManager* store = mailStore()) store->InitMessageData();
        m_messageTab = EmailMessageLayer::create();
        m_messageTab->setPosition(Point(240, 160));
        addChild(m_messageTab, 2);
    }
    m_countLabel->setVisible(true);
}

void EmailLayer::initPlayerMailLayer() {
    if (!m_mailTab) {
        if (CCPlayerMailManager* store = mailStore()) store->InitMailData();
        m_mailTab = EmailPlayerLayer::create();
        m_mailTab->setPosition(Point(-2, 0));
        addChild(m_mailTab, 2);
    }
    m_countLabel->setVisible(true);
}

void EmailLayer::initWriteMailLayer() {
    if (!m_writeTab) {
        m_writeTab = EmailWriteLayer::create();
        m_writeTab->setEmailLayer(this);
        m_writeTab->setPosition(Point(210, 150));
        addChild(m_writeTab, 2);
    }
    m_countLabel->setVisible(false);
}

// Touches go off on every tab that exists, not just the current one, so a hidden layer cannot
// react behind the next. The pointers are tested because tabs are made on demand.
void EmailLayer::leaveCurrentTab() {
    if (m_currentTabButton) {
        m_currentTabButton->unselected();
        m_currentTabButton->setIsEnabled(true);
    }
    if (m_currentLayer) m_currentLayer->setVisible(false);
    if (m_messageTab) m_messageTab->setTouchEnabled(false);
    if (m_mailTab) m_mailTab->setTouchEnabled(false);
    if (m_writeTab) m_writeTab->setTouchEnabled(false);
}

// Tag 1 falls under default, so m_currentLayer is set on every path before it is used below. The
// chosen button is disabled, so the open tab cannot be picked again until leaveCurrentTab enables
// it.
void EmailLayer::showTab(CCMenuItemButton* button) {
    switch (button->getTag()) {
    case 2:
        initPlayerMailLayer();
        m_currentLayer = m_mailTab;
        break;
    case 3:
        initWriteMailLayer();
        m_currentLayer = m_writeTab;
        break;
    default:
        initSystemMesLayer();
        m_currentLayer = m_messageTab;
        break;
    }
    m_currentTabButton = button;
    button->selected();
    button->setIsEnabled(false);
    m_currentLayer->setVisible(true);
    m_currentLayer->setTouchEnabled(true);
}

void EmailLayer::btnTabCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button || !getTabButton(button->getTag())) return;
    playWAV(kClick);
    leaveCurrentTab();
    showTab(button);
}

// Works from any tab, even the write tab itself, which is left and shown again. showTab has to run
// before the last call, as it creates m_writeTab on first use.
void EmailLayer::writeMail(unsigned int playerId, std::string title) {
    leaveCurrentTab();
    showTab(m_tabButtons[2]);
    m_writeTab->writeMail(playerId, title);
}

void EmailLayer::InitMailNums() {
    CCPlayerMailManager* store = mailStore();
    if (!store || !m_countLabel) return;
    m_mailTotal = store->GetMailSize();
    m_messageTotal = store->GetMessageSize();
    // Widened before adding, so two large totals cannot overflow int. With 12 mails and 30
    // messages the label reads "42/200".
    const long long sum = static_cast<long long>(m_mailTotal) + m_messageTotal;
    char text[48];
    std::snprintf(text, sizeof text, "%lld/%d", sum, kMailboxCapacity);
    m_countLabel->setString(text);
}

// ---- closing ----

void EmailLayer::removeView(engine::Object*) {
    // The flag is never cleared, so a second tap during the exit animation neither plays the sound
    // nor starts another close.
    if (m_closing) return;
    m_closing = true;
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&EmailLayer::closeButtonCallBack));
}

// Leaves the mail module entered in initView and gives up the touch delegate. closeLayer comes
// last, so no member is used once the manager has been told to close the layer.
void EmailLayer::closeButtonCallBack() {
    MailNetModule::GetsharedInstance()->LeaveNetCommand();
    CustomIndicator::sharedInstance()->StopRunning();
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// ---- forwarding ----

void EmailLayer::loadMesSuc() {
    if (m_messageTab) m_messageTab->loadMesSuc();
}

void EmailLayer::loadEmailSuc() {
    if (m_mailTab) m_mailTab->loadMesSuc();
}

void EmailLayer::MesLoadNumber() {
    if (m_messageTab) m_messageTab->MesLoadNumber();
}

void EmailLayer::EmailLoadNumber() {
    if (m_mailTab) m_mailTab->MesLoadNumber();
}

void EmailLayer::sendEmailSuc(bool sent) {
    if (m_writeTab) m_writeTab->sendEmailSuc(sent);
}

// Goes to the list in front only, and does nothing on the write tab. m_currentLayer is tested
// first because a null value would otherwise equal a tab that was not made yet.
void EmailLayer::STC_DeleteAll(int result) {
    if (m_currentLayer && m_currentLayer == m_messageTab)
        m_messageTab->STC_DeleteAll(result);
    else if (m_currentLayer && m_currentLayer == m_mailTab)
        m_mailTab->STC_DeleteAll(result);
}

void EmailLayer::setMesState(bool show) {
    if (m_messageTab) m_messageTab->setMesState(show);
}

void EmailLayer::setMailState(bool show) {
    if (m_mailTab) m_mailTab->setMesState(show);
}

void EmailLayer::setMesCMail(CMail* mail, int index) {
    if (m_messageTab) m_messageTab->setMesCMail(mail, index);
}

void EmailLayer::setMailCMail(CMail* mail, int index) {
    if (m_mailTab) m_mailTab->setMesCMail(mail, index);
}
