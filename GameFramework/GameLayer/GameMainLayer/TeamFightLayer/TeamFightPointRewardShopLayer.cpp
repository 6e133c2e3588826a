/*
 * Builds the shop's detail panel hidden and later fills it with one chosen reward. The offer
 * answer of the team-fight net module creates the grid, which receives this layer through setShop.
 * The setters store a copy of a reward with its id and refresh sprites and numbers, and the
 * exchange works from that stored pair alone. A press of the button only opens alerts. The request
 * leaves from the OK callback, after the stored copy has been compared with the current offer.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightPointRewardShopLayer.h"

#include <map>
#include <string>

#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/MarketAPI.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
constexpr int kMedals = 5323;
// Index i names the same property here and in kPropertyCaptions, so the two arrays must keep one
// order: 5304 is shown beside "攻击:" and 5307 beside "体力:".
constexpr int kPropertyIds[TeamFightPointRewardShopLayer::kEquipProperties] = {5304, 5305, 5306, 5307};
const char* const kPropertyCaptions[TeamFightPointRewardShopLayer::kEquipProperties] = {
    "攻击:", "防御:", "智力:", "体力:"};
// The detail panel's centre line and the goods' place in it.
constexpr float kPanelX = 342;
// Used by the first sprites and by those setGoodsImages puts in their place, so a new choice does
// not shift the picture.
const engine::Point kGoodsAt(kPanelX, 168);

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Reads the property afresh on each call, so the label and the price check both see the current
// number. Without lord data the result is 0, which refuses every reward with a positive price.
int medalsHeld() {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(kMedals)) : 0;
}

} // namespace

// Takes the module's delegate slot before init has run, so an answer can find the labels still
// null; updatePoint tests for that. m_nameLeft has to be known here because initView picks the
// name's alignment from it.
TeamFightPointRewardShopLayer::TeamFightPointRewardShopLayer() {
    TeamFightNetModule::GetsharedInstance()->setDelegate(this);
    m_nameLeft = MarketAPI::GetSharedInstance()->getMarketType() == kLeftAlignedMarket;
}

// The module is looked up without making a new one, and the slot is cleared only while it still
// holds this layer. A shop created later has already put itself there and must stay registered.
TeamFightPointRewardShopLayer::~TeamFightPointRewardShopLayer() {
    TeamFightNetModule* module = TeamFightNetModule::GetsharedInstanceIfMade();
    if (module && module->getDelegate() == this) module->setDelegate(nullptr);
}

bool TeamFightPointRewardShopLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// Lays out every fixed part once. The panel's name, description, frame, image, property rows and
// button start hidden. Name, description and button are not shown again by this class; they are
// reached through the getters.
void TeamFightPointRewardShopLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor point honoured, setPosition places the middle of the layer, not its lower
    // left corner.
    ignoreAnchorPointForPosition(false);

    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 145, 196)) {
        // Half the frame's width of 145 is taken off the centre line: 342 - 72.5 = 269.5 is the
        // left edge.
        frame->setPosition(engine::Point(kPanelX - 72.5f, 30));
        addChild(frame, 0);
    }
    m_name = CCLabelTTFAutoResize::create(
        "", engine::Size(140, 0), m_nameLeft ? engine::TextAlignment::Left : engine::TextAlignment::Center, kFont, 11);
    m_name->setColor(kTextColour);
    // Pinned by its top edge, so a name that needs more lines grows downwards from y 222.
    m_name->setAnchorPoint(engine::Point(0.5f, 1));
    m_name->setPosition(engine::Point(kPanelX, 222));
    m_name->setVisible(false);
    addChild(m_name, 1);
    m_goodsFrame = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_goodsFrame->setPosition(kGoodsAt);
    m_goodsFrame->setVisible(false);
    addChild(m_goodsFrame, 1);
    m_goodsImage = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_goodsImage->setPosition(kGoodsAt);
    m_goodsImage->setVisible(false);
    addChild(m_goodsImage, 2);
    m_describe = CCLabelTTFAutoResize::create("", engine::Size(140, 40), engine::TextAlignment::Center, kFont, 10);
    m_describe->setColor(kTextColour);
    m_describe->setAnchorPoint(engine::Point(0.5f, 1));
    m_describe->setPosition(engine::Point(kPanelX, 140));
    m_describe->setVisible(false);
    addChild(m_describe, 1);
    for (int i = 0; i < kEquipProperties; ++i) {
        // Two columns and two rows: index 0 lands at (272, 88), 1 at (342, 88), 2 at (272, 70) and
        // 3 at (342, 70). A caption is 39 wide and its value starts at x + 40 with a width of 28,
        // so a pair ends at x + 68, just short of the next column.
        const float x = kPanelX - 70 + 70 * static_cast<float>(i % 2);
        const float y = 88 - 18 * static_cast<float>(i / 2);
        m_captions[i] = CCLabelTTFAutoResize::create(localized(kPropertyCaptions[i]), engine::Size(39, 14),
                                                     engine::TextAlignment::Right, kFont, 12, true);
        m_captions[i]->setColor(engine::Color3B(255, 255, 255));
        m_captions[i]->setAnchorPoint(engine::Point(0, 0.5f));
        m_captions[i]->setPosition(engine::Point(x, y));
        m_captions[i]->setVisible(false);
        addChild(m_captions[i], 1);
        m_values[i] =
            CCLabelTTFAutoResize::create("0", engine::Size(28, 14), engine::TextAlignment::Left, kFont, 12, true);
        m_values[i]->setColor(engine::Color3B(0, 255, 0));
        m_values[i]->setAnchorPoint(engine::Point(0, 0.5f));
        m_values[i]->setPosition(engine::Point(x + 40, y));
        m_values[i]->setVisible(false);
        addChild(m_values[i], 1);
    }
    m_exchange = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("兑换").c_str(), 12, this,
        engine::menuSelector(&TeamFightPointRewardShopLayer::btnPressed), kTextColour, kFont);
    m_exchange->setPosition(engine::Point(kPanelX, 46));
    m_exchange->setVisible(false);
    // The null pointer ends the variable argument list; without it the menu would read past the
    // last item.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_exchange, nullptr);
    // With the menu at the origin, the button's position is in the layer's own coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 3);

    m_pointCaption = CCLabelTTFAutoResize::create(localized("拥有勋章:"), engine::Size(100, 14),
                                                  engine::TextAlignment::Right, kFont, 12);
    m_pointCaption->setColor(kTextColour);
    m_pointCaption->setPosition(engine::Point(60, 22));
    addChild(m_pointCaption, 1);
    engine::Sprite* medal = engine::Sprite::createWithSpriteFrameName("fightPoint.png");
    medal->setScale(0.4f);
    medal->setPosition(engine::Point(120, 22));
    addChild(medal, 1);
    m_point = CCLabelTTFAutoResize::create("0", engine::Size(45, 16), engine::TextAlignment::Left, kFont, 12, true);
    m_point->setColor(kTextColour);
    m_point->setAnchorPoint(engine::Point(0, 0.5f));
    m_point->setPosition(engine::Point(130, 22));
    addChild(m_point, 1);
    // Replaces the "0" with the real balance, so it has to follow the creation of m_point.
    updatePoint();
}

void TeamFightPointRewardShopLayer::loadPointRewardListSuccess() {
    if (m_grid) return;
    m_grid = PointRewardScrollLayer::create();
    // A failed creation leaves m_grid null, so the next offer answer tries again.
    if (!m_grid) return;
    // The grid learns of the shop only after create has returned, so nothing it does during its
    // creation can rely on the shop.
    m_grid->setShop(this);
    m_grid->setPosition(engine::Point(0, 0));
    addChild(m_grid, 2);
}

void TeamFightPointRewardShopLayer::updatePoint() {
    if (m_point) m_point->setString(SeperateIntWithChar(medalsHeld()));
}

// The grid is told separately so that its own flag agrees with the tab's. It is null until the
// offer has arrived.
void TeamFightPointRewardShopLayer::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (m_grid) m_grid->setVisible(visible);
}

// Keeps a copy, not a reference into the offer map, so the choice outlives a replaced offer and
// can be compared with the new one. Reward and id must belong together.
void TeamFightPointRewardShopLayer::setPointReward(const PointReward& reward, int id) {
    m_chosen = reward;
    m_chosenId = id;
}

// Changes the numbers only; showing the rows is up to setEquipPropertyVisible. A null equipment
// leaves the former numbers in place.
void TeamFightPointRewardShopLayer::setEquipProperty(const CEquipInfo* equipment) {
    if (!equipment) return;
    for (int i = 0; i < kEquipProperties; ++i)
        m_values[i]->setString(CheckedFormat("%d", {equipment->GetEquipProperty(kPropertyIds[i], true)}));
}

void TeamFightPointRewardShopLayer::setEquipPropertyVisible(bool visible) {
    for (int i = 0; i < kEquipProperties; ++i) {
        m_captions[i]->setVisible(visible);
        m_values[i]->setVisible(visible);
    }
}

void TeamFightPointRewardShopLayer::setGoodsImages(int goodsId) {
    const std::string frame = GetGoodsBGImg(goodsId);
    // Removal drops the parent's hold on the sprite, so the member is given its successor straight
    // after and the old pointer is not used again.
    if (m_goodsFrame) m_goodsFrame->removeFromParentAndCleanup(true);
    m_goodsFrame = engine::Sprite::createWithSpriteFrameName(frame);
    m_goodsFrame->setPosition(kGoodsAt);
    addChild(m_goodsFrame, 1);
    if (m_goodsImage) m_goodsImage->removeFromParentAndCleanup(true);
    m_goodsImage = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(goodsId));
    m_goodsImage->setPosition(kGoodsAt);
    if (frame == "goods_bg.png") m_goodsImage->setScale(0.83f);
    addChild(m_goodsImage, 2);
}

// Each alert is opened and the method returns at once; the player's answer comes back later
// through the callback given to the alert.
void TeamFightPointRewardShopLayer::btnPressed(engine::Object*) {
    playWAV(kClick);
    const int medals = medalsHeld();
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // Without storage data this check is skipped and the press goes on to the medals.
    if (storage && storage->isStorageWillFull(m_chosen.goodsID, m_chosen.count)) {
        alert->MessageTitleType(localized("背包容量不足,请及时清理或扩充背包容量.").c_str(), AlertTypeConfirmCancel);
        alert->SetStrInYesNO(localized("背包").c_str(), localized("取消").c_str());
        alert->setDelegateOKMethCancelMeth(
            this, engine::callfuncOSelector(&TeamFightPointRewardShopLayer::GotoBackPack), nullptr);
        return;
    }
    // An exact balance is enough: with a price of 100, 100 medals go on to the question and 99
    // stop here.
    if (medals < m_chosen.price) {
        alert->MessageTitleType(localized("勋章不足.").c_str(), AlertTypeConfirm);
        return;
    }
    alert->MessageTitleType(localized("确定要使用勋章兑换吗?").c_str(), AlertTypeConfirmCancel);
    // No callback is given for cancel, so declining runs nothing in this class.
    alert->setDelegateOKMethCancelMeth(
        this, engine::callfuncOSelector(&TeamFightPointRewardShopLayer::alertOkButtonPressed), nullptr);
}

void TeamFightPointRewardShopLayer::alertOkButtonPressed(engine::Object*) {
    // The offer may have been replaced while the question was shown: the id must still name what it asked about.
    const std::map<int, PointReward>& offer = TeamFightDataModule::GetsharedInstance()->GetTeamFightPointRewardMap();
    const auto found = offer.find(m_chosenId);
    // The end test comes first because the iterator may not be read otherwise. If id 7 was asked
    // about at 50 medals and the new offer lists it at 60, the price differs and the exchange
    // stops.
    if (found == offer.end() || found->second.goodsID != m_chosen.goodsID || found->second.count != m_chosen.count ||
        found->second.price != m_chosen.price) {
        engine::log("TeamFightPointRewardShopLayer::alertOkButtonPressed: reward %d is no longer offered as asked, "
                    "nothing sent",
                    m_chosenId);
        return;
    }
    TeamFightNetModule* module = TeamFightNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    // The request carries the id alone, so the goods, count and price the player agreed to are
    // protected only by the comparison above.
    module->CTS_FightPointReward(m_chosenId);
}

// OK callback of the full-storage alert. The sender is not used, so a call without arguments works
// as well.
void TeamFightPointRewardShopLayer::GotoBackPack(engine::Object*) {
    playWAV("Sound_Android/resource.ogg");
    main_view::openScreen<BackPackLayer>(this, kTagBackPackLayer, 99);
}
