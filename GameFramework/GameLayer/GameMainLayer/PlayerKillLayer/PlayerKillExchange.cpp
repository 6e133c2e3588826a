/*
 * Lets the player trade one of four city resources for arena tickets: a tapped icon picks the
 * resource, the box holds the amount, and a checked request goes to the storage module. initView
 * builds the nodes and redraw then writes the numbers into them, so that order has to stay. One
 * index, carried as the menu item's tag, ties together m_selected, kProperties, kIcons and
 * m_counts. The exchange deducts nothing locally; the numbers change when setResourceCanSwitch
 * reads the data managers again. Closing runs the exit animation first and removes the popup from
 * its callback.
 */
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"

#include <cstdlib>

#include "Engine/Director.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"

using player_kill::kClickSound;
using player_kill::kFont;
using player_kill::kLight;
using player_kill::localized;
using player_kill::TopLeftAt;

namespace {

constexpr int kMenuTag = 1000;
constexpr int kTicket = 26005;
constexpr int kAmountDigits = 4;
// Equal to the priority PlayerKillLayer opens this popup with. Lower numbers are served first and
// the popup claims all touches, so raising this one alone would leave the box without any.
constexpr int kBoxPriority = -138;
// Same order as kIcons: the index of a resource is also its button's tag and its count label.
const int kProperties[PlayerKillExchange::kResources] = {5003, 5004, 5002, 5001};
const char* const kIcons[PlayerKillExchange::kResources] = {"metal.png", "stone.png", "wood.png", "food.png"};

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key).c_str(), AlertTypeConfirm);
}

// Centres of the four buttons: x runs 142, 206, 270, 334.
engine::Point resourceAt(int index) {
    return engine::Point(142.0f + 64.0f * static_cast<float>(index), 186);
}

// The whole units of a resource the city holds.
int stockOf(int property) {
    // Without city data the stock counts as 0, so the popup shows zeros and refuses an exchange.
    const CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return city ? IntegerPart(city->GetPlayerProperty(property)) : 0;
}

} // namespace

PlayerKillExchange::~PlayerKillExchange() = default;

bool PlayerKillExchange::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    redraw();
    return true;
}

void PlayerKillExchange::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

bool PlayerKillExchange::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

// The menu is found by its tag and skipped while it does not exist. The opener sets the popup's
// priority before adding it, so the value passed on here is already the final one.
void PlayerKillExchange::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kMenuTag)))
        menu->setMenuTouchPri(getMenuTouchPriorty(), false);
}

void PlayerKillExchange::initView() {
    // Must agree with the highlight, which initView places on resource 0.
    m_selected = 0;
    city_build::CentreInWindow(this);
    setTouchEnabled(true);
    m_captionText = localized("资源可兑换战令数:(30000资源:1战令)");
    m_ownedPrefix = localized("当前全部战令:");

    player_kill::AddPopupBackground(this);

    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("兑换"), engine::Size(100, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kLight);
    TopLeftAt(title, 188, 257);
    addChild(title, 1);

    m_caption =
        CCLabelTTFAutoResize::create(m_captionText, engine::Size(270, 14), engine::TextAlignment::Left, kFont, 12);
    m_caption->setColor(engine::colors::black());
    TopLeftAt(m_caption, 119, 222);
    addChild(m_caption, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&PlayerKillExchange::closeButtonCallBack));
    TopLeftAt(close, 370, getContentSize().height - 56);
    CCMenuItemButton* exchange = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("兑换").c_str(), 12, this,
        engine::menuSelector(&PlayerKillExchange::exchangeButtonCallBack), kLight, kFont);
    TopLeftAt(exchange, 253, 149);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, exchange, nullptr);
    // With the menu at the origin its items share the popup's coordinates, so resourceAt serves
    // buttons, icons and highlight alike.
    menu->setPosition(0, 0);
    addChild(menu, 4, kMenuTag);

    for (int i = 0; i < kResources; ++i) {
        CCMenuItemButton* resource = CCMenuItemButton::itemFromFrame(
            "pk_resource.png", "pk_resource.png", nullptr, this,
            engine::menuSelector(&PlayerKillExchange::resButtonCallBack));
        resource->setPosition(resourceAt(i));
        // The tag is what resButtonCallBack reads back as the chosen resource.
        menu->addChild(resource, 2, i);

        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kIcons[i]);
        icon->setPosition(resourceAt(i));
        // Above the menu's 4, or the button picture would cover the icon.
        addChild(icon, 5);

        m_counts[i] = CCLabelTTFAutoResize::create("0", engine::Size(43, 14), engine::TextAlignment::Center, kFont, 12);
        m_counts[i]->setColor(engine::colors::black());
        m_counts[i]->setAnchorPoint(engine::Point(0.5f, 1));
        m_counts[i]->setPosition(141.0f + 64.0f * static_cast<float>(i), 169);
        addChild(m_counts[i], 2);
    }

    engine::Scale9Sprite* boxBackground = engine::Scale9Sprite::createWithSpriteFrameName("text_box.png");
    const engine::Size frame = boxBackground->getOriginalSize();
    // A border of 5 on each side keeps its shape while the middle stretches: a 30 × 20 frame would
    // leave a 20 × 10 centre.
    boxBackground->setCapInsets(engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    m_amount = engine::EditBox::create(engine::Size(80, 20), boxBackground);
    m_amount->setPosition(175, 140);
    m_amount->setDelegate(this);
    m_amount->setFont(kFont, 12);
    m_amount->setFontColor(kLight);
    m_amount->setTouchPriority(kBoxPriority);
    m_amount->setReturnType(engine::KeyboardReturnType::Done);
    m_amount->setInputMode(engine::EditBoxInputMode::PhoneNumber);
    m_amount->setText("1");
    addChild(m_amount);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(240, 113);
    line->setScaleX(11);
    addChild(line, 2);

    m_owned = CCLabelTTFAutoResize::create(m_ownedPrefix, engine::Size(170, 20), engine::TextAlignment::Left, kFont, 12);
    m_owned->setColor(engine::colors::black());
    TopLeftAt(m_owned, 180, 97);
    addChild(m_owned, 2);

    m_highlight = engine::Sprite::createWithSpriteFrameName("emperorLightFrame.png");
    m_highlight->setScale(0.8f);
    // The offset of -1, +1 is repeated in resButtonCallBack; change both together.
    m_highlight->setPosition(resourceAt(0).x - 1, resourceAt(0).y + 1);
    addChild(m_highlight, 5);
}

CCLabelTTFAutoResize* PlayerKillExchange::getCountLabel(int index) const {
    return index >= 0 && index < kResources ? m_counts[index] : nullptr;
}

void PlayerKillExchange::setResourceCanSwitch() {
    ++m_recounts;
    redraw();
}

// Integer division drops the part that does not buy a whole ticket: a stock of 95000 shows 3.
// Missing storage data shows 0 tickets owned.
void PlayerKillExchange::redraw() {
    m_ownedPrefix = localized("当前全部战令:");
    for (int i = 0; i < kResources; ++i)
        m_counts[i]->setString(CheckedFormat("%d", {stockOf(kProperties[i]) / kUnitsPerTicket}));
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    m_owned->setString(CheckedFormat("%s%d", {m_ownedPrefix, storage ? storage->GetGoodCount(kTicket) : 0}));
}

void PlayerKillExchange::resButtonCallBack(engine::Object* button) {
    playWAV(kClickSound);
    auto* pressed = dynamic_cast<engine::Node*>(button);
    // Keeps m_selected within 0 to 3, which exchangeButtonCallBack relies on when it indexes
    // kProperties unchecked.
    if (!pressed || pressed->getTag() < 0 || pressed->getTag() >= kResources) return;
    m_highlight->setPosition(pressed->getPosition().x - 1, pressed->getPosition().y + 1);
    m_selected = pressed->getTag();
}

void PlayerKillExchange::exchangeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    const int property = kProperties[m_selected];
    // Read again at the press rather than taken from the label, which may be older than the stock.
    const int stock = stockOf(property);
    // The box holds at most four digits, so the amount fits an int.
    const int amount = static_cast<int>(std::strtol(m_amount->getText(), nullptr, 10));
    // Empty text or text without leading digits parses to 0 and ends here as well.
    if (amount <= 0) {
        alert("请输入购买数量");
        return;
    }
    // Divides as redraw does, so the limit equals the number on show: with 95000 in stock 3 passes
    // and 4 is refused.
    if (amount > stock / kUnitsPerTicket) {
        alert("资源不足,不能兑换.");
        return;
    }
    // The amount sent is in tickets, not resource units. The popup stays open for another
    // exchange.
    StorageNetModule::GetsharedInstance()->CTS_RechargePKTicket(property, amount);
}

void PlayerKillExchange::closeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&PlayerKillExchange::removeview));
}

void PlayerKillExchange::removeview() {
    // May release the last reference to this popup, so no member may be touched after it.
    removeFromParentAndCleanup(true);
}

// Writes the filtered text back at each change; the keyboard mode alone does not limit the length,
// and the int conversion of the amount depends on that limit.
void PlayerKillExchange::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box) box->setText(filteringString(text, kAmountDigits, true));
}
