/*
 * Shows the content of one backpack slot and starts what the player can do with it. setSingleGood
 * sorts the slot into honour, equipment or plain goods; these paths meet in setItemDisplay, which
 * draws name, description and icon. It also records what the buttons act on: m_piece for
 * equipment, m_goodsId and m_goodsCount for goods. The use button sells when m_piece is set and
 * otherwise opens or uses the goods. The compact layout has no buttons, price or gem row, so those
 * members stay null there and code touching them checks full() or goes through show().
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"

#include <algorithm>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"

using engine::Point;

// Owns one reference, taken in getSharedInstance and given back in destroyInstance.
BackPackItemView* BackPackItemView::s_shared = nullptr;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kUsable = 5017;
constexpr int kMenuZ = 4;
const engine::Color3B kLight(204, 205, 153);
const engine::Color3B kGreen(0, 255, 0);
// The order is tied to the property ids read in setAttributeValues: entry i belongs to 5304 + i,
// so the last caption goes with 5307. Reordering one side alone puts values beside the wrong
// captions.
const char* const kCaptions[4] = {"攻击:", "防御:", "智力:", "体力:"};

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Can be null as far as the callers are concerned: both check it and treat null as holding
// nothing.
CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

CCLabelTTFAutoResize* label(engine::Node* parent, const std::string& text, const engine::Size& box,
                            engine::TextAlignment align, float size, const engine::Color3B& colour) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, align, kFont, size);
    made->setColor(colour);
    parent->addChild(made, 3);
    return made;
}

// Accepts null so that the same show and hide code serves the compact layout, where the buttons,
// price and gem nodes were not created.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Takes the pointer by reference, so the first call creates the sprite and stores it in the
// caller's member. With no picture a new sprite is created blank and an existing one keeps its
// former picture; either way the caller has a sprite to scale and place afterwards.
void showFrame(engine::Sprite*& sprite, engine::Node* parent, const std::string& frame) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::shared()->spriteFrameByName(frame);
    if (!sprite) {
        sprite = picture ? engine::Sprite::createWithSpriteFrame(picture) : engine::Sprite::create();
        parent->addChild(sprite, 2);
    } else if (picture) {
        sprite->setDisplayFrame(picture);
    }
    if (!picture) engine::log("BackPackItemView: no picture \"%s\"", frame.c_str());
    sprite->setVisible(true);
}

} // namespace

// The returned view is autoreleased: a caller that wants it beyond the current frame has to add it
// to a parent or retain it.
BackPackItemView* BackPackItemView::nodeWithItemViewType(int type) {
    auto* view = new BackPackItemView();
    if (!view->initWithItemViewType(type)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool BackPackItemView::initWithItemViewType(int type) {
    if (!Layer::init()) return false;
    // A type other than kCompactView falls back to the full layout, so m_type holds one of two
    // values.
    m_type = type == kCompactView ? kCompactView : kFullView;
    initView();
    return true;
}

BackPackItemView* BackPackItemView::getSharedInstance() {
    if (!s_shared) {
        s_shared = nodeWithItemViewType(kFullView);
        // Balances the autorelease of the factory; without it the static pointer would dangle once
        // the pool drains. After a failed creation the pointer stays null and the next call tries
        // again.
        if (s_shared) s_shared->retain();
    }
    return s_shared;
}

// Clearing the pointer lets a later getSharedInstance build a new view. A parent still holding the
// old one keeps it alive through its own reference.
void BackPackItemView::destroyInstance() {
    if (s_shared) s_shared->release();
    s_shared = nullptr;
}

void BackPackItemView::initView() {
    const bool wide = full();
    const engine::Size size = wide ? engine::Size(150, 197) : engine::Size(130, 195);
    setContentSize(size);
    m_nameWidth = wide ? 105.f : 115.f;
    m_iconX = wide ? 23.f : 66.f;

    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("Image_General/stretchImage/shurukuang.png");
    frame->setPreferredSize(engine::Size(size.width + 8, size.height + 2));
    frame->setPosition(size.width / 2 + 4, size.height / 2);
    addChild(frame, 0);

    m_nameLabel = label(this, "Name", engine::Size(m_nameWidth, 14),
                        wide ? engine::TextAlignment::Left : engine::TextAlignment::Center, 10,
                        wide ? kGreen : kLight);
    if (wide) {
        m_nameLabel->setAnchorPoint(Point(0, 0.5f));
        m_nameLabel->setPosition(43, 167);
    } else {
        m_nameLabel->setPosition(65, 170);
    }

    // Not made through label(), because this text is the content of the scroll view and must not
    // become a direct child of the panel.
    m_describeLabel = CCLabelTTFAutoResize::create("Describe", wide ? engine::Size(120, 100) : engine::Size(116, 80),
                                                   engine::TextAlignment::Left, kFont, 10);
    m_describeLabel->setColor(kLight);
    m_describeLabel->setAnchorPoint(Point(0, 0));
    m_describeView = engine::ScrollView::create(wide ? engine::Size(160, 100) : engine::Size(160, 40), m_describeLabel);
    m_describeView->setDirection(engine::ScrollDirection::Vertical);
    m_describeView->setTouchPriority(-128);
    m_describeView->setPosition(wide ? Point(4, 60) : Point(6, 75));
    addChild(m_describeView, 3);

    const std::array<Point, 4> at = wide ? std::array<Point, 4>{Point(36, 114), Point(108, 114), Point(36, 99),
                                                               Point(108, 99)}
                                         : std::array<Point, 4>{Point(35, 79), Point(101, 79), Point(35, 65),
                                                                Point(101, 65)};
    // Captions end at their point and values begin beside it, since one is anchored at its right
    // edge and the other at its left. In the full layout the first caption ends at x 36 and its
    // value starts at 39; in the compact one they meet at 35 and 34.
    const float valueShift = wide ? 3.f : -1.f;
    for (std::size_t i = 0; i < 4; ++i) {
        m_captions[i] = label(this, localized(kCaptions[i]), engine::Size(40, 16), engine::TextAlignment::Right, 12,
                              kLight);
        m_captions[i]->setAnchorPoint(Point(1, 0.5f));
        m_captions[i]->setPosition(at[i]);
        m_values[i] = label(this, "value", engine::Size(40, 16), engine::TextAlignment::Left, 12, kGreen);
        m_values[i]->setAnchorPoint(Point(0, 0.5f));
        m_values[i]->setPosition(at[i].x + valueShift, at[i].y);
    }
    // The compact layout ends here. What is created below stays null in it.
    if (!wide) return;

    m_gemCountLabel = label(this, localized("已镶嵌宝石:"), engine::Size(120, 16), engine::TextAlignment::Left, 12,
                            engine::Color3B(255, 255, 0));
    m_gemCountLabel->setAnchorPoint(Point(0, 1));
    m_gemCountLabel->setPosition(6, 80);
    for (std::size_t i = 0; i < kGemSlots; ++i) {
        // Slots are 35 apart: slot 0 is centred at 23, slot 2 at 23 + 70 = 93. Back, icon and tip
        // area share this spacing and have to move together.
        const float x = 23 + 35 * static_cast<float>(i);
        m_gemBacks[i] = engine::Sprite::createWithSpriteFrameName("gem_back.png");
        m_gemBacks[i]->setScale(0.7f);
        m_gemBacks[i]->setPosition(x, 45);
        addChild(m_gemBacks[i], 2);
        // Starts without a picture; setEquip gives it the frame of the gem set in that position.
        m_gemIcons[i] = engine::Sprite::create();
        m_gemIcons[i]->setScale(0.4f);
        m_gemIcons[i]->setPosition(x, 45);
        addChild(m_gemIcons[i], 3);
        // Placed by its lower left corner: the area covers the gem slot drawn at (23 + 35 × i, 45).
        m_gemTips[i] = PopupItemButton::buttonWithFrame(engine::Rect(7 + 35 * static_cast<float>(i), 28, 32, 32));
        m_gemTips[i]->setAnchorPoint(Point(0, 0));
        m_gemTips[i]->setItemID(0, this);
        m_gemTips[i]->setCGPoint(Point(0, 63));
        addChild(m_gemTips[i], 4);
    }
    m_moneyIcon = engine::Sprite::createWithSpriteFrameName("gameMoney.png");
    m_moneyIcon->setPosition(12, 16);
    addChild(m_moneyIcon, 3);
    m_priceLabel = label(this, "", engine::Size(51, 20), engine::TextAlignment::Left, 12, kLight);
    m_priceLabel->setAnchorPoint(Point(0, 0.5f));
    m_priceLabel->setPosition(20, 16);

    m_discardButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("丢弃").c_str(), 12, this,
        engine::menuSelector(&BackPackItemView::discardButtonCallBack), kLight, kFont);
    m_discardButton->setPosition(40, 15);
    m_useButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("使用").c_str(), 12, this,
        engine::menuSelector(&BackPackItemView::useButtonCallBack), kLight, kFont);
    m_useButton->setPosition(108, 15);
    // The null pointer ends the variable argument list.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_discardButton, m_useButton, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

// Undoes what the previous item left on the tips: gem id, running actions, an open tip and touch
// handling. Slots stay deaf to touches until setEquip finds a gem for them.
void BackPackItemView::resetGemTips() {
    for (PopupItemButton* tip : m_gemTips) {
        if (!tip) continue;
        tip->setItemID(0, this);
        tip->stopAllActions();
        tip->HideTip();
        tip->setTouchEnabled(false);
    }
}

// An honour takes precedence over equipment, and equipment over goods. The goods and equipment
// branches keep m_piece and m_goodsId exclusive: setting one empties the other, which
// useButtonCallBack relies on to tell selling from using. A null slot does not redraw the panel;
// forgetShown is what drops the recorded piece and goods.
void BackPackItemView::setSingleGood(BKSingleGoods* slot) {
    m_slot = slot;
    if (full()) resetGemTips();
    if (!slot) return;
    if (HonorInfo* honour = slot->getHonorInfo()) {
        setHonor(honour);
    } else if (slot->HaveEquip()) {
        setEquip(slot->keptPiece().value());
        // setGoodOrGem may have hidden and disabled the button for goods that cannot be used, and
        // showEquipRow changes just its title. In the compact layout the pointer is null.
        if (m_useButton) {
            m_useButton->setIsEnabled(true);
            m_useButton->setVisible(true);
        }
        m_piece = slot->keptPiece();
        m_goodsId = 0;
    } else {
        m_goodsId = slot->getGoodID();
        m_goodsCount = slot->getCount();
        setGoodOrGem(m_goodsId);
        m_piece = blacksmith_tab::KeptPiece();
    }
}

// Drops the data but leaves the drawn nodes alone. With an empty piece and id 0 the use button
// returns without a request. A discard question already open keeps its own id in m_discardId.
void BackPackItemView::forgetShown() {
    m_slot = nullptr;
    m_piece = blacksmith_tab::KeptPiece();
    m_goodsId = 0;
    m_goodsCount = 0;
}

void BackPackItemView::showAttributes(bool shown) {
    for (std::size_t i = 0; i < 4; ++i) {
        show(m_captions[i], shown);
        show(m_values[i], shown);
    }
}

void BackPackItemView::setGoodOrGem(int goodsId) {
    showAttributes(false);
    if (full()) {
        // A non-zero whole part of this property makes the goods usable; otherwise the use button
        // is both hidden and disabled.
        const bool usable = IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(goodsId, kUsable)) != 0;
        m_useButton->setVisible(usable);
        m_useButton->setIsEnabled(usable);
        // The four tests below read m_goodsId rather than an argument, so it is swapped for the id
        // being drawn and put back right after. Nothing may return in between, or the buttons
        // would act on the wrong goods.
        const int shown = m_goodsId;
        m_goodsId = goodsId;
        const bool opens = isChest() || EquipChest() || PetChest() || CanOpen();
        m_goodsId = shown;
        m_useButton->setTitleString(localized(opens ? "打开" : "使用").c_str());
        m_discardButton->setVisible(true);
        show(m_moneyIcon, false);
        show(m_priceLabel, false);
        show(m_gemCountLabel, false);
        for (std::size_t i = 0; i < kGemSlots; ++i) {
            show(m_gemBacks[i], false);
            show(m_gemIcons[i], false);
        }
    }
    setItemDisplay(goodsId, nullptr);
}

// Turns the use button into the sell button, matching the first branch of useButtonCallBack, and
// removes the discard button. Gem backs appear empty; setEquip then shows an icon for the filled
// positions.
void BackPackItemView::showEquipRow() {
    if (!full()) return;
    m_useButton->setTitleString(localized("出售").c_str());
    m_discardButton->setVisible(false);
    show(m_moneyIcon, true);
    show(m_gemCountLabel, true);
    for (std::size_t i = 0; i < kGemSlots; ++i) {
        show(m_gemBacks[i], true);
        show(m_gemIcons[i], false);
    }
}

// Index 0 reads property 5304 and index 2 reads 5306, in the order of kCaptions.
void BackPackItemView::setAttributeValues(const CEquipInfo& piece) {
    for (std::size_t i = 0; i < 4; ++i)
        m_values[i]->setString(CheckedFormat("%d", {piece.GetEquipProperty(5304 + static_cast<int>(i), true)}));
}

// Draws the piece without recording it: m_piece is set by setSingleGood, so a direct call changes
// the picture but not what the sell button works on. Null leaves the panel as it was.
void BackPackItemView::setEquip(const CEquipInfo* equipment) {
    if (!equipment) return;
    showAttributes(true);
    showEquipRow();
    const std::vector<int> gems = equipment->GetAllGemPos();
    if (full()) {
        for (int position : gems) {
            // The position indexes the slot arrays, so one outside 0 to kGemSlots - 1 has to be
            // skipped before the cast to an unsigned index.
            if (position < 0 || position >= kGemSlots) continue;
            const auto i = static_cast<std::size_t>(position);
            const int gem = equipment->GetGemID(position);
            if (engine::SpriteFrame* picture = engine::SpriteFrameCache::shared()->spriteFrameByName(GetGoodsImg(gem)))
                m_gemIcons[i]->setDisplayFrame(picture);
            m_gemIcons[i]->setVisible(true);
            m_gemTips[i]->setItemID(gem, this);
            m_gemTips[i]->setTouchEnabled(true);
            m_gemTips[i]->HideTip();
        }
    }
    setAttributeValues(*equipment);
    const int id = equipment->GetEquipID();
    if (full()) {
        m_gemCountLabel->setString(CheckedFormat(localized("已镶嵌宝石: %d/4"), {static_cast<int>(gems.size())}));
        // The figure comes from the same class that runs the sale popup, for one piece of this
        // equipment id.
        m_priceLabel->setString(CheckedFormat("%d", {BatchSaleView::unitPrice(id)}));
    }
    setItemDisplay(id, equipment);
}

// An honour carries an equipment id but no stored piece, so a temporary one supplies attributes
// and level. It lives for this call alone, which is enough because setItemDisplay does not keep
// the pointer.
void BackPackItemView::setHonor(const HonorInfo* honour) {
    if (!honour) return;
    showAttributes(true);
    showEquipRow();
    const CEquipInfo piece(honour->equipId, 0);
    setAttributeValues(piece);
    setItemDisplay(honour->equipId, &piece);
}

// Fits the icon into 80 percent of the frame and keeps its proportions by taking the smaller
// ratio. A frame of 80 × 80 and an icon of 100 × 50 give min(0.64, 1.28) = 0.64. An icon without
// size gets 1, which avoids a division by zero.
float BackPackItemView::iconScale(engine::Node* frame, engine::Node* icon) {
    const engine::Size f = frame->getContentSize();
    const engine::Size i = icon->getContentSize();
    if (i.width <= 0 || i.height <= 0) return 1;
    return std::min(f.width * 0.8f / i.width, f.height * 0.8f / i.height);
}

// The last step of the three fill paths. A null equipment pointer means goods or a gem and selects
// their colour, layout and icon size. A name containing '(' is written as it is, without the level
// prefix.
void BackPackItemView::setItemDisplay(int goodsId, const CEquipInfo* equipment) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    const std::string name = config->GetGoodsName(goodsId);
    const bool plain = name.find('(') == std::string::npos;
    const engine::Color3B colour = equipment ? GetEquipNameColor(goodsId) : kGreen;
    if (plain) {
        if (full()) {
            // Equipment squeezes the description into a strip 30 high from y 115, because the
            // attribute rows lie at 114 and 99. Goods hide those rows, so their text gets 80 from
            // y 60.
            m_describeView->setPosition(equipment ? Point(10, 115) : Point(10, 60));
            m_describeView->setViewSize(equipment ? engine::Size(160, 30) : engine::Size(160, 80));
        }
        if (equipment) {
            const std::string text = CheckedFormat("Lv%d %s", {equipment->GetLv(), name});
            m_nameLabel->setString(DEGoodsNameChange(text, m_fontSize, m_nameWidth));
        } else {
            m_nameLabel->setString(name);
        }
        m_nameLabel->setColor(colour);
    } else {
        m_nameLabel->setString(name);
    }
    m_describeLabel->setString(config->GetGoodsDescribe(goodsId));
    // Scrolls back to the beginning of the text, so a new item does not open at the former one's
    // scroll position. The offset depends on view size and text height, so this has to follow both
    // changes above.
    m_describeView->setContentOffset(m_describeView->minContainerOffset());

    // showFrame creates frame and icon for the first item, so scaling and placing them has to come
    // after it.
    showFrame(m_frameSprite, this, GetGoodsBGImg(goodsId));
    m_frameSprite->setScale(0.8f);
    showFrame(m_iconSprite, this, GetGoodsImg(goodsId));
    // Measured from the top edge: the full layout gives 197 - 30 = 167, level with the name to its
    // right; the compact one gives 195 - 60 = 135, below the name.
    const Point at(m_iconX, getContentSize().height - (full() ? 30.f : 60.f));
    m_frameSprite->setPosition(at);
    m_iconSprite->setPosition(at);
    // Equipment icons are reduced further than goods. With a frame 90 wide and high and an icon of
    // 80, the fit is 72 / 80 = 0.9, which ends as 0.5 for equipment and 0.8 for goods.
    m_iconSprite->setScale(iconScale(m_frameSprite, m_iconSprite) - (equipment ? 0.4f : 0.1f));
}

// Hides the nodes and keeps the recorded piece and goods, unlike forgetShown. The border drawn in
// initView stays visible.
void BackPackItemView::clearContent() {
    show(m_nameLabel, false);
    show(m_describeLabel, false);
    showAttributes(false);
    show(m_frameSprite, false);
    show(m_iconSprite, false);
    if (!full()) return;
    show(m_discardButton, false);
    show(m_useButton, false);
    show(m_gemCountLabel, false);
    show(m_moneyIcon, false);
    show(m_priceLabel, false);
    for (std::size_t i = 0; i < kGemSlots; ++i) {
        show(m_gemIcons[i], false);
        show(m_gemBacks[i], false);
    }
}

// Does not look at the kind of item, so a fill call has to follow to hide what that kind does not
// use. Frame and icon are not brought back here; they return through showFrame with the next item.
void BackPackItemView::showConetent() {
    show(m_nameLabel, true);
    show(m_describeLabel, true);
    showAttributes(true);
    if (!full()) return;
    for (std::size_t i = 0; i < kGemSlots; ++i) {
        show(m_gemIcons[i], true);
        show(m_gemBacks[i], true);
    }
    show(m_gemCountLabel, true);
    show(m_priceLabel, true);
    show(m_discardButton, true);
    show(m_useButton, true);
    show(m_moneyIcon, false);
}

// Both ends count: 27003 is a chest, 27004 is not. Like the three tests after it, this judges
// m_goodsId, which setGoodOrGem swaps for a moment.
bool BackPackItemView::isChest() const {
    return m_goodsId >= 27001 && m_goodsId <= 27003;
}

bool BackPackItemView::CanOpen() const {
    return m_goodsId >= 25000 && m_goodsId <= 25999;
}

// An id that SplitPropertyID cannot split is no chest. Class 7 is shared with PetChest, and the
// second number tells them apart: 1 here, 2 there.
bool BackPackItemView::EquipChest() const {
    int itemClass = 0, subKind = 0;
    return SplitPropertyID(m_goodsId, itemClass, subKind) && itemClass == 7 && subKind == 1;
}

bool BackPackItemView::PetChest() const {
    int itemClass = 0, subKind = 0;
    return SplitPropertyID(m_goodsId, itemClass, subKind) && itemClass == 7 && subKind == 2;
}

// The order of the tests decides the request. A recorded piece goes to sale before the goods id is
// looked at; then come the id ranges, the class 7 chests, the goods used in batches, and a plain
// use for the rest. setGoodOrGem titles the button from the same four tests, so a new kind that
// opens has to be added in both places.
void BackPackItemView::useButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    if (!m_piece.empty()) {
        commitSellCallBack();
        return;
    }
    const int id = m_goodsId;
    if (id == 0) return;
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    if (isChest()) {
        const CStorageDataManage* store = storage();
        const int key = LocalDataManage::GetIntance()->GetChestKey(id);
        // Without a key in storage no request goes out and the key offer appears instead; a
        // missing storage counts as no key.
        if (store && store->GetGoodCount(key) > 0)
            net->CTS_OpenChest(id);
        else
            showKeyBuyView();
    } else if (CanOpen()) {
        net->CTS_UseProperty(id, this);
    } else if (EquipChest()) {
        net->CTS_OpenEquipChest(id);
    } else if (PetChest()) {
        net->CTS_OpenPetChest(id);
    } else if (LocalDataManage::GetIntance()->getGoodsUse(id) == 1) {
        BatchUseItemView* popup = BatchUseItemView::create();
        if (popup) {
            // The count recorded by setSingleGood goes along with the id. Nothing is sent at this
            // point; the popup takes over.
            popup->initData(id, m_goodsCount);
            GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 2, kTagBatchUseItemView);
        }
    } else {
        net->CTS_UseProperty(id, this);
    }
    engine::log("intGoodID_ = %d", id);
}

void BackPackItemView::showKeyBuyView() {
    UseItemLayer::offerItems(this, {24116, 24117, 24118}, false, kKeyPopupPriority);
}

void BackPackItemView::commitSellCallBack(engine::Object* /*sender*/) {
    CEquipInfo* piece = heldPiece("commitSellCallBack");
    // A true result from askBeforeSale means the question is being put to the player, so the sale
    // popup must not open from here. A piece that is gone has already been logged by heldPiece.
    if (!piece || UpdatePasswd::askBeforeSale(this, piece, UpdatePasswd::kBackpackSale)) return;
    SaleEquip();
}

// Finds the piece anew from m_piece on each call instead of keeping a raw pointer, since the
// storage can change while the panel is open. An empty m_piece gives null silently, a vanished
// piece gives null and a log line naming the caller. The count is an optional result.
CEquipInfo* BackPackItemView::heldPiece(const char* where, int* count) const {
    if (m_piece.empty()) return nullptr;
    CEquipInfo* piece = m_piece.find(count);
    if (!piece) engine::log("BackPackItemView::%s: piece %s is gone, nothing sold", where, m_piece.describe().c_str());
    return piece;
}

// Looks the piece up again rather than taking it from commitSellCallBack, so it can be entered on
// its own and still notices a piece that has gone.
void BackPackItemView::SaleEquip() {
    // The pieces of the category the kept piece lies in now.
    int held = 0;
    CEquipInfo* piece = heldPiece("SaleEquip", &held);
    if (!piece) return;
    BatchSaleView* popup = BatchSaleView::create();
    if (!popup) return;
    popup->initEquip(piece, held);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 2, kTagBatchSaleView);
}

void BackPackItemView::discardButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("确定丢弃该物品?").c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&BackPackItemView::commitDiscardCallBack),
                                       nullptr);
    // Fixes the goods the question is about. The panel may show another item before the player
    // confirms, and the callback must not discard that one. Cancel has no callback; the next press
    // overwrites the id.
    m_discardId = m_goodsId;
}

void BackPackItemView::commitDiscardCallBack(engine::Object* /*sender*/) {
    const int id = m_discardId;
    // Cleared before anything else can return, so a second confirmation without a new question
    // finds 0 and sends nothing.
    m_discardId = 0;
    if (id == 0) return;
    const CStorageDataManage* store = storage();
    // The amount is read at confirmation time and covers the whole stock: if 5 were held when the
    // question opened and 2 have been used since, the request discards 3.
    const int held = store ? store->GetGoodCount(id) : 0;
    if (held <= 0) {
        engine::log("BackPackItemView::commitDiscardCallBack: goods %d is gone, nothing sent", id);
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_DiscardProGood(id, held);
}

// Discards without a question and with the count recorded by setSingleGood, where
// commitDiscardCallBack reads the stock afresh. With equipment shown the id is 0 and nothing is
// sent.
void BackPackItemView::commitThrowItem() {
    if (m_goodsId == 0) return;
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    net->IntoDealNetCommand();
    net->CTS_DiscardProGood(m_goodsId, m_goodsCount);
}
