/*
 * Turns a goods id, a kept piece or an honour entry into a slot made of child nodes. The setGoodID
 * forms that take a type store their data first and end in buildSlot, which picks the parts by
 * m_goodType. Later changes go through the one-argument setGoodID, setEquipInfo, setGemID and
 * refreshCount, which alter existing parts and create none. Pointers to parts a kind does not use
 * stay null, so the later methods test them before use. Selection is one frame sprite, shown and
 * hidden rather than rebuilt.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"

#include <iterator>
#include <string>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using engine::Point;

namespace {

// The parts share one z order, so those added later draw on top: the background goes in before the
// icon, and the icon before counts, prices and frames. showLighten uses 3 to lie above them all.
constexpr int kZ = 2;
const engine::Color3B kPriceColour(204, 205, 153);

// Without a storage object the count is 0, so the slot still draws and shows "0".
int storageCount(int goodsId) {
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage ? storage->GetGoodCount(goodsId) : 0;
}

int itemValue(int goodsId, int property) {
    return IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(goodsId, property));
}

engine::Sprite* frameSprite(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(name);
}

// When the cache has no frame of that name, the sprite keeps the picture it had.
void setPicture(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

} // namespace

// No parts are made yet, because the layout depends on the kind, which arrives with setGoodID or
// setGoodType.
bool BKSingleGoods::init() {
    return CCPRTLayer::init();
}

// A picture 92 wide fitted to 46 gets scale 0.5. The content size does not include the node's own
// scale, so a second call gives the same result. The check also avoids a division by zero.
void BKSingleGoods::scaleToWidth(engine::Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(width / own);
}

void BKSingleGoods::setGoodID(int goodsId, GoodType type) {
    m_goodsId = goodsId;
    m_goodType = type;
    buildSlot();
}

void BKSingleGoods::setGoodID(const blacksmith_tab::KeptPiece& piece, GoodType type, int count) {
    // The count is stored before buildSlot because addCountLabel writes m_count into the label.
    // Gem, item and item-use kinds replace it with the storage count while building.
    m_count = count;
    m_piece = piece;
    // The id comes from value(), not find(), so it does not depend on the holder still having the
    // piece. An empty KeptPiece gives id 0.
    m_goodsId = piece.value() ? piece.value()->GetEquipID() : 0;
    m_goodType = type;
    buildSlot();
}

void BKSingleGoods::setGoodID(const CEquipInfo* equipment, GoodType type, int count) {
    setGoodID(equipment ? blacksmith_tab::KeptPiece(*equipment, false) : blacksmith_tab::KeptPiece(), type, count);
}

// Keeps the count the slot already has, which is 0 on a fresh slot.
void BKSingleGoods::setGoodID(const CEquipInfo* equipment, GoodType type) {
    setGoodID(equipment, type, m_count);
}

// Only the pointer is kept, so the entry must outlive any use of getHonorInfo. The price text is
// written once in buildSlot and does not follow later changes of the entry.
void BKSingleGoods::setGoodID(HonorInfo* honour, GoodType type) {
    m_honour = honour;
    m_goodType = type;
    m_goodsId = honour ? honour->equipId : 0;
    buildSlot();
}

void BKSingleGoods::onButton(engine::Object*) {
    pressBTN();
}

void BKSingleGoods::addButton(const std::string& background, float x, float y) {
    auto* item = CCMenuItemButton::itemFromFrame(background.c_str(), nullptr, nullptr, this,
                                                 engine::menuSelector(&BKSingleGoods::onButton));
    item->setScale(1.17f);
    item->setPosition(Point(x, y));
    m_button = item;
    CCMenuManage* menu = CCMenuManage::menuWithItems(item, nullptr);
    // With the menu at the slot's origin, the button's position is valid in the slot's coordinates
    // too; showLighten relies on this when it places the frame on the button.
    menu->setPosition(Point(0, 0));
    menu->followMenuTouchPri(0, false);
    addChild(menu, kZ, kMenuTag);
}

// Needs m_goodsId for the picture and m_goodType for the scale, so both must be set before.
engine::Sprite* BKSingleGoods::addIcon(float x, float y) {
    m_icon = frameSprite(GetGoodsImg(m_goodsId));
    m_icon->setPosition(Point(x, y));
    scaleIcon();
    addChild(m_icon, kZ);
    return m_icon;
}

// The label comes back empty, with the default anchor and colour. Callers set anchor, colour and
// text afterwards.
CCLabelTTFAutoResize* BKSingleGoods::addLabel(const Point& at, float width, engine::TextAlignment align, float size,
                                              bool fit) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create("", engine::Size(width, 20), align, "Times New Roman", size, fit);
    label->setPosition(at);
    addChild(label, kZ);
    return label;
}

// Run after addIcon, since the x position comes from the icon's unscaled width. For a picture 48
// wide, the right-aligned label has its top right corner at x 42, and the other its top centre at
// x 29.
void BKSingleGoods::addCountLabel(bool rightAligned) {
    const float iconWidth = m_icon->getContentSize().width;
    if (rightAligned) {
        m_countLabel = addLabel(Point(iconWidth - 6, 38), 42, engine::TextAlignment::Right, 12, true);
        m_countLabel->setAnchorPoint(Point(1, 1));
    } else {
        m_countLabel = addLabel(Point(iconWidth / 2 + 5, 20), 42, engine::TextAlignment::Left, 12, true);
        m_countLabel->setAnchorPoint(Point(0.5f, 1));
    }
    m_countLabel->setColor(engine::Color3B(255, 255, 255));
    m_countLabel->setString(std::to_string(m_count));
}

// Two layouts: the shop form stacks gold above vouchers in the caption colour, the other puts them
// side by side in smaller black text.
void BKSingleGoods::addPriceRows(bool shop) {
    const int gold = itemValue(m_goodsId, 5006);
    const int vouchers = itemValue(m_goodsId, 5027);
    const float fontSize = shop ? 12 : 10;
    const float width = shop ? 43 : 35;
    const engine::Color3B colour = shop ? kPriceColour : engine::Color3B(0, 0, 0);
    m_goldIcon = frameSprite("goldMoney.png");
    m_goldIcon->setPosition(shop ? Point(15, 22) : Point(5, 11));
    addChild(m_goldIcon, kZ);
    m_goldLabel = addLabel(shop ? Point(23, 14) : Point(15, 0), width, engine::TextAlignment::Left, fontSize, false);
    m_goldLabel->setAnchorPoint(Point(0, 0));
    m_goldLabel->setColor(colour);
    m_goldLabel->setString(std::to_string(gold));
    // A voucher price of 0 leaves this row out and its two pointers null, while the gold row is
    // drawn even for 0.
    if (vouchers != 0) {
        m_voucherIcon = frameSprite("volumeMoney.png");
        m_voucherIcon->setPosition(shop ? Point(15, 8) : Point(38, 10));
        m_voucherIcon->setScale(0.9f);
        addChild(m_voucherIcon, kZ);
        m_voucherLabel =
            addLabel(shop ? Point(23, 0) : Point(46, 0), width, engine::TextAlignment::Left, fontSize, false);
        m_voucherLabel->setAnchorPoint(Point(0, 0));
        m_voucherLabel->setColor(colour);
        m_voucherLabel->setString(std::to_string(vouchers));
    }
    // For this one id the item-use form hides the price parts after building them. The voucher
    // parts may not exist, hence the test in the loop.
    if (!shop && m_goodsId == 20125) {
        for (engine::Node* node : {static_cast<engine::Node*>(m_goldIcon), static_cast<engine::Node*>(m_goldLabel),
                                   static_cast<engine::Node*>(m_voucherIcon),
                                   static_cast<engine::Node*>(m_voucherLabel)})
            if (node) node->setVisible(false);
    }
}

BKSingleGoods::IconRule BKSingleGoods::iconRule(GoodType type) {
    // By kind, in the order of the kinds' values.
    static const IconRule kRules[] = {
        {1.15f, false},    // 0 smithy offer
        {1.15f, false},    // 1 piece or stack
        {46, true},        // 2 gem
        {0.44444f, false}, // 3 small gem
        {22.5814f, true},  // 4 middle-sized gem
        {46, true},        // 5 gem the piece can take
        {0.9f, false},     // 6 goods
        {0.9f, false},     // 7 domestic offer
        {41.4f, true},     // 8 honour exchange
        {0.9f, false},     // 9 goods of the item-use popup
        {52.9f, true},     // 10 worn-equipment button
        {0.9f, false},     // 11 (a grid type; its slots draw as 1 or 6)
        {0.9f, false},     // 12 military offer
        {1.15f, false},    // 13 piece to strengthen
        {1.15f, false},    // 14 piece to decompose
    };
    // The cast turns a negative value into a huge index, so one comparison covers both ends and
    // such a type gets the fixed 0.9. GOOD_GEM (2) reads {46, true}, so a picture 115 wide is
    // scaled to 0.4; GOOD_ITEM (6) gets 0.9 at any width. A new kind needs its row at the position
    // of its value.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kRules) ? kRules[index] : IconRule{0.9f, false};
}

void BKSingleGoods::scaleIcon() {
    if (!m_icon) return;
    const IconRule rule = iconRule(m_goodType);
    if (rule.fitsWidth)
        scaleToWidth(m_icon, rule.value);
    else
        m_icon->setScale(rule.value);
}

// Adds children without removing earlier ones, so a second run would stack a second set of parts
// over the first and leave the pointers on the newer set.
void BKSingleGoods::buildSlot() {
    switch (m_goodType) {
    case GOOD_SMITH_EQUIP:
        addButton(GetGoodsBGImg(m_goodsId), 28, 28);
        addIcon(28, 28);
        break;
    // These kinds show the count the caller passed; the gem and item kinds below ask the storage
    // instead.
    case GOOD_EQUIP:
    case GOOD_INTENSIFY_EQUIP:
    case GOOD_DECOMPOSE_EQUIP:
        addButton(GetGoodsBGImg(m_goodsId), 28, 28);
        addIcon(28, 28);
        addCountLabel(false);
        break;
    case GOOD_GEM:
    case GOOD_EMBED_GEM:
        addButton("goods_bg.png", 28, 28);
        addIcon(28, 28);
        // Must come before addCountLabel, which copies m_count into the text.
        m_count = storageCount(m_goodsId);
        addCountLabel(false);
        break;
    // No button is built, so this slot has no menu item to press. Its frame is made at once and
    // shows from the start, and showLighten and hiddenLighten then work on this sprite instead of
    // creating the usual one.
    case GOOD_SMALL_GEM:
        addIcon(13, 13);
        m_lightFrame = frameSprite("gem_back.png");
        m_lightFrame->setPosition(Point(13, 13));
        m_lightFrame->setScale(0.5256f);
        addChild(m_lightFrame, kZ);
        m_lightIsGemBack = true;
        break;
    case GOOD_MID_GEM:
        addIcon(13, 13);
        m_lightFrame = frameSprite("goods_bg.png");
        m_lightFrame->setPosition(Point(13, 13));
        m_lightFrame->setScale(0.76086f);
        addChild(m_lightFrame, kZ);
        m_lightIsGemBack = true;
        break;
    case GOOD_ITEM:
        engine::log("goodID: %d", m_goodsId);
        addButton("goods_bg.png", 28, 28);
        // These two ids get the background only. m_icon and the count label stay null, so
        // ccTouchBegan turns touches down and showPicture does nothing.
        if (m_goodsId == 24131 || m_goodsId == 28049) break;
        addIcon(28, 28);
        m_count = storageCount(m_goodsId);
        addCountLabel(false);
        break;
    case GOOD_SHOP_DOMESTIC:
    case GOOD_SHOP_MILITARY:
        addButton("goods_bg.png", 30, 55);
        addIcon(30, 55);
        addPriceRows(true);
        break;
    case GOOD_HONOR:
        addButton(GetGoodsBGImg(m_goodsId), 30, 55);
        addIcon(30, 55);
        m_honorIcon = frameSprite("honor.png");
        m_honorIcon->setPosition(Point(10, 20));
        addChild(m_honorIcon, kZ);
        m_honorLabel = addLabel(Point(28, 10), 43, engine::TextAlignment::Left, 12, true);
        m_honorLabel->setAnchorPoint(Point(0, 0));
        m_honorLabel->setColor(kPriceColour);
        m_honorLabel->setString(std::to_string(m_honour ? m_honour->honorCost : 0));
        break;
    case GOOD_USE_ITEM:
        addButton("goods_bg.png", 30, 45);
        addIcon(30, 45);
        m_count = storageCount(m_goodsId);
        addCountLabel(true);
        addPriceRows(false);
        break;
    case GOOD_EQUIP_BUTTON:
        addButton("goods_bg.png", 28, 28);
        addIcon(28, 28);
        m_qualityFrame = frameSprite(GetGoodsBGImg(m_goodsId));
        m_qualityFrame->setPosition(Point(28, 28));
        m_qualityFrame->setScale(1.15f);
        addChild(m_qualityFrame, kZ);
        // For id 0 the icon and frame are built but hidden, so a later setGoodID(int) can show
        // them without rebuilding. The background button stays visible as the empty place.
        if (m_goodsId == 0) {
            m_icon->setVisible(false);
            m_qualityFrame->setVisible(false);
        }
        break;
    case GOOD_ALL:
        break;
    }
}

// Puts the plain background picture where buildSlot would centre the kind's button and at the
// button's scale of 1.17, so empty and filled slots line up. The kind must be set first. There is
// no button, but m_icon is set.
void BKSingleGoods::initNull() {
    m_icon = frameSprite("goods_bg.png");
    if (m_goodType == GOOD_USE_ITEM)
        m_icon->setPosition(Point(30, 45));
    else if (m_goodType == GOOD_SHOP_DOMESTIC || m_goodType == GOOD_HONOR || m_goodType == GOOD_SHOP_MILITARY)
        m_icon->setPosition(Point(30, 55));
    else
        m_icon->setPosition(Point(28, 28));
    m_icon->setScale(1.17f);
    addChild(m_icon, kZ);
}

void BKSingleGoods::showPicture(int goodsId) {
    if (!m_icon) return;
    setPicture(m_icon, GetGoodsImg(goodsId));
    // Scaling follows the picture change because the fitted kinds divide by the new picture's
    // width: fitted to 46, a change from 92 to 115 wide moves the scale from 0.5 to 0.4.
    scaleIcon();
    m_icon->setVisible(true);
}

// Meant for a slot already built. Count and price labels keep their old text, and the kept piece
// is not changed; setEquipInfo is the form that replaces both piece and id.
void BKSingleGoods::setGoodID(int goodsId) {
    m_goodsId = goodsId;
    // On these two kinds the background button stays visible at id 0 and only the quality frame,
    // if there is one, is hidden. On the others the button disappears with the icon.
    const bool framed = m_goodType == GOOD_USE_ITEM || m_goodType == GOOD_EQUIP_BUTTON;
    if (goodsId == 0) {
        if (m_icon) m_icon->setVisible(false);
        if (framed) {
            if (m_qualityFrame) m_qualityFrame->setVisible(false);
        } else if (m_button) {
            m_button->setVisible(false);
        }
        return;
    }
    showPicture(goodsId);
    if (framed) {
        if (m_qualityFrame) {
            setPicture(m_qualityFrame, GetGoodsBGImg(goodsId));
            m_qualityFrame->setVisible(true);
        }
    } else if (m_button) {
        m_button->setVisible(true);
    }
}

void BKSingleGoods::setEquipInfo(const CEquipInfo* equipment) {
    m_piece = equipment ? blacksmith_tab::KeptPiece(*equipment, false) : blacksmith_tab::KeptPiece();
    setGoodID(equipment ? equipment->GetEquipID() : 0);
}

bool BKSingleGoods::HaveEquip() const {
    return m_piece.value() && m_piece.value()->GetEquipID() != 0;
}

// Lighter than setGoodID(int): it swaps or hides the icon but leaves its scale, the button and the
// frames alone. The id is stored even when there is no icon.
void BKSingleGoods::setGemID(int gemId) {
    m_goodsId = gemId;
    if (!m_icon) return;
    if (gemId == 0) {
        m_icon->setVisible(false);
        return;
    }
    setPicture(m_icon, GetGoodsImg(gemId));
    m_icon->setVisible(true);
}

// The number is stored in every case, so getCount is right even for a slot without a count label.
void BKSingleGoods::refreshCount(int count) {
    m_count = count;
    if (m_goodType != GOOD_EQUIP_BUTTON && m_countLabel) m_countLabel->setString(std::to_string(count));
}

void BKSingleGoods::pressBTN() {
    // A slot outside the grid's current page leaves the grid's selection alone, but its own
    // callback still runs and it is still marked.
    if (m_parentGrid && m_parentGrid->objectIsShow(m_index)) {
        m_parentGrid->hiddenGoodsLighten();
        // The current slot must be set before the grid is notified, because listeners such as
        // BKSelectGem::pressScrollLayer ask the grid for it.
        m_parentGrid->setCurrentGoods(this, m_index);
        m_parentGrid->pressScrollLayer();
    }
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, this);
    // Comes after the grid has hidden its frames, so pressing the slot already selected ends with
    // its frame visible. It runs on this slot after the callbacks, so they must leave the slot
    // alive.
    showLighten();
}

// The frame is created on the first selection and reused afterwards. Without a button it goes to
// (28, 28), the centre most kinds use.
void BKSingleGoods::showLighten() {
    if (m_lightFrame) {
        m_lightFrame->setVisible(true);
        return;
    }
    m_lightFrame = frameSprite("emperorLightFrame.png");
    m_lightFrame->setPosition(m_button ? m_button->getPosition() : Point(28, 28));
    m_lightFrame->setScale(1.4f);
    addChild(m_lightFrame, 3);
}

void BKSingleGoods::hiddenLighten() {
    if (m_lightFrame) m_lightFrame->setVisible(false);
}

// Shows an existing frame only; a slot never selected stays unmarked, whereas showLighten would
// create the frame.
void BKSingleGoods::unhiddenLighted() {
    if (m_lightFrame) m_lightFrame->setVisible(true);
}

bool BKSingleGoods::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_icon) return false;
    // The icon's box is in the slot's coordinates, which is why the touch is converted to the
    // slot's node space before the test.
    engine::Rect box = m_icon->boundingBox();
    box.size.width *= getScale();
    box.size.height *= getScale();
    return box.containsPoint(convertTouchToNodeSpace(touch));
}
