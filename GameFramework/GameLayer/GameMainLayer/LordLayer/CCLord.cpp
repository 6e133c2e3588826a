/*
 * Runs the lord screen: it shows one of two tabs at a time, hands answers on to them and takes a
 * chosen head icon through question, request and answer. tabCallBack keeps the marked button,
 * m_shown and the share button in step. Either tab pointer can be null, the equipment tab until it
 * is first chosen, so calls on them are guarded. An icon sent by pressAlertOK waits in m_sentIcons
 * until a success or refusal removes the oldest, which relies on answers coming in the order of
 * the requests.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordEqui.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr int kHeadPhoto = 127;
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kTabIdle(122, 94, 48);
const engine::Color3B kTabChosen(197, 197, 146);
const Point kEquiShown(240, 160);
// The same x as the shown position but 1000 higher, far above the 320 high layout.
const Point kEquiHidden(240, 1160);

const char* localized(const char* key, const char* context) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, context);
}

} // namespace

CCLord::~CCLord() {
    // m_registered is set only after the base init succeeded, so a screen that failed before
    // registering does not take the net module's registration away.
    if (m_registered) LordDataNetModule::GetsharedInstance()->LeaveNetCommand();
}

bool CCLord::init() {
    if (!Layer::init()) return false;
    LordDataNetModule::GetsharedInstance()->IntoDealNetCommand();
    m_registered = true;

    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create());

    m_title = CCLabelTTFAutoResize::create(localized("君主", "CCLord----君主 标题"), engine::Size(80, 20),
                                           engine::TextAlignment::Center, kFont, 14);
    m_title->setColor(kCaption);
    m_title->setPosition(Point(235, 266));
    addChild(m_title, 1);

    m_closeButton = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                    engine::menuSelector(&CCLord::closeCallBack));
    m_closeButton->setPosition(Point(466, 264));

    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setPosition(Point(241, 115));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    addChild(bottom);

    m_attrButton = CCMenuItemButton::itemFromFrameAndTitle(
        "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized("属性", "CCLord----属性 tab页"), 12,
        this, engine::menuSelector(&CCLord::tabCallBack), kTabIdle, kFont);
    m_attrButton->setTag(kAttributesTab);
    m_attrButton->setPosition(Point(71, 230));
    m_equiButton = CCMenuItemButton::itemFromFrameAndTitle(
        "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized("装备", "CCLord----装备 tab页"), 12,
        this, engine::menuSelector(&CCLord::tabCallBack), kTabIdle, kFont);
    m_equiButton->setTag(kEquipmentTab);
    m_equiButton->setPosition(Point(151, 230));
    // Both buttons are marked here so that their colours and enabled states agree with
    // m_selectedButton from the start; tabCallBack changes only the button left and the button
    // chosen.
    markTab(m_equiButton, false);
    markTab(m_attrButton, true);
    m_selectedButton = m_attrButton;

    m_shareButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("分享装备", "CCLord----分享装备 按钮"), 12, this,
        engine::menuSelector(&CCLord::pressBTNShareEquip), kCaption, kFont);
    m_shareButton->setAnchorPoint(Point(0, 0));
    m_shareButton->setPosition(Point(285, 222));
    m_shareButton->setVisible(false);

    m_menu = CCMenuManage::menuWithItems(m_closeButton, m_attrButton, m_equiButton, m_shareButton, nullptr);
    m_menu->setPosition(Point(0, 0));
    m_menu->setMenuTouchPri(kTouchPriority, true);
    addChild(m_menu, 3);

    // If this tab cannot be made, the screen still opens: m_shown is then null, and the later uses
    // of both pointers check for that.
    m_attrTab = CCLordAttr::create();
    if (m_attrTab) addChild(m_attrTab, 2);
    m_shown = m_attrTab;
    return true;
}

void CCLord::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void CCLord::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The chosen tab's button is disabled, so tapping it again does not reach tabCallBack. Both label
// colours are set to the same value, so the text looks alike in either state of the button.
void CCLord::markTab(CCMenuItemButton* button, bool selected) {
    if (selected)
        button->selected();
    else
        button->unselected();
    button->setEnabled(!selected);
    const engine::Color3B& colour = selected ? kTabChosen : kTabIdle;
    button->setLabelColor(colour, colour);
}

void CCLord::closeCallBack(engine::Object*) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&CCLord::closed));
}

// Runs when the slide out has ended. Removal can destroy the screen, and the destructor then
// leaves the net module, so nothing may follow this call.
void CCLord::closed() {
    removeFromParentAndCleanup(true);
}

// Unmarks the old button and hides the old tab before choosing the new one; m_shown must still
// point at the old tab when it is hidden.
void CCLord::tabCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button) return;
    playWAV(kClickSound);
    if (m_selectedButton) markTab(m_selectedButton, false);
    m_selectedButton = button;
    if (m_shown) m_shown->setVisible(false);
    if (button->getTag() == kAttributesTab) {
        engine::log("CCLord ---> m_pTabAttr");
        m_shareButton->setVisible(false);
        // The tab is moved away as well as hidden, so the area over which it claims touches leaves
        // the screen too.
        if (m_equiTab) m_equiTab->setPosition(kEquiHidden);
        // DealEquipSuc tells only the equipment tab, so attributes changed by putting pieces on or
        // off are read again on the way back.
        if (m_attrTab) m_attrTab->ReloadProperty();
        m_shown = m_attrTab;
    } else {
        engine::log("CCLord ---> m_pTabEqui");
        // Made at the first choice and kept after that. If creation fails, the pointer stays null
        // and the next choice of this tab tries again; until then the share button shows but
        // pressBTNShareEquip returns at once.
        if (!m_equiTab && (m_equiTab = CCLordEqui::create())) {
            addChild(m_equiTab, 2);
            // The tab claims the touches over it at the menu's priority; registered after the menu it would be
            // asked first and take the close, tab and share buttons' taps. The menu registers again, after it.
            if (m_menu->isRunning()) m_menu->registerWithTouchDispatcher();
        }
        m_shareButton->setVisible(true);
        if (m_equiTab) m_equiTab->setPosition(kEquiShown);
        m_shown = m_equiTab;
    }
    markTab(button, true);
    if (m_shown) m_shown->setVisible(true);
}

void CCLord::pressBTNShareEquip(engine::Object*) {
    if (!m_equiTab) return;
    playWAV(kClickSound);
    m_equiTab->shareEquip();
}

void CCLord::initHeadViewAlertView(int icon) {
    m_chosenIcon = icon;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("使用当前选定的头像?", "EmperorHeadView----返回 的标签"), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&CCLord::pressAlertOK),
                                       engine::callfuncOSelector(&CCLord::pressAlertCancel));
}

void CCLord::pressAlertOK(engine::Object*) {
    // 0 is the starting value of m_chosenIcon and counts as no choice, so nothing is sent and the
    // indicator does not start.
    if (m_chosenIcon == 0) return;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    PlayerInfoModule::GetsharedInstance()->CTS_ModifyPlayerIcon(m_chosenIcon);
    // Queued by value, so a later choice that overwrites m_chosenIcon does not alter what this
    // request stands for.
    m_sentIcons.push_back(m_chosenIcon);
}

// The alert is given a method for each answer; cancelling sends nothing and leaves the remembered
// icon as it is.
void CCLord::pressAlertCancel(engine::Object*) {}

void CCLord::DealEquipSuc(bool removed) {
    // Kept even when the equipment tab has not been made yet, so the list holds each answer, shown
    // or not.
    m_equipAnswers.push_back(removed);
    if (m_equiTab) m_equiTab->DealEquipSuc(removed);
}

void CCLord::StoredEquipmentRemoved() {
    if (m_equiTab) m_equiTab->StoredEquipmentRemoved();
}

void CCLord::WornEquipmentChanged() {
    if (m_equiTab) m_equiTab->WornEquipmentChanged();
    // Reloads the attributes even while their tab is hidden, so it is up to date when shown.
    if (m_attrTab) m_attrTab->ReloadProperty();
}

void CCLord::AssignPropertySuc(int attribute) {
    m_assigned.push_back(attribute);
    if (m_attrTab) m_attrTab->AssignPropertySuc(attribute);
}

void CCLord::STC_ClearPropertyBack() {
    ++m_propertyClears;
    if (m_attrTab) m_attrTab->ReloadProperty();
}

void CCLord::STC_SetPlayerIconFailed() {
    // The check matters because pop_front on an empty deque is undefined, and a refusal may come
    // with no request waiting.
    if (!m_sentIcons.empty()) m_sentIcons.pop_front();
}

void CCLord::STC_SetPlayerIconSuc() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    // Without a cached own profile there is nothing to store the icon in.
    // The answer is the oldest request's; without one sent from this screen, the remembered icon.
    int icon = m_chosenIcon;
    // With icons 3 and then 5 sent, the first success stores 3 and leaves 5 waiting, even if the
    // picker has since set m_chosenIcon to 7.
    if (!m_sentIcons.empty()) {
        icon = m_sentIcons.front();
        m_sentIcons.pop_front();
    }
    if (PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr) own->headIcon = icon;
    // kHeadPhoto is stored in the profile like other values but is not passed on to the attributes
    // tab.
    if (icon != kHeadPhoto && m_attrTab) m_attrTab->setHeadImvSuc(icon);
    // Ends the indicator that pressAlertOK started, whether or not a profile was there to store
    // the icon in.
    CustomIndicator::sharedInstance()->StopRunning();
}
