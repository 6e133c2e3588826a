/*
 * Drives one popup with two uses: selling equal pieces of equipment and discarding goods.
 * initView() builds the widgets with the price row hidden; then initEquip() or initData() sets the
 * mode, the id and the texts that later steps read. Typing runs through editBoxTextChanged(),
 * which limits the count and redraws the price text. BtnSellPressed() checks the count again
 * against fresh holdings and sends one request for the mode and kind of goods. For a war soul,
 * setWarSoulObjectID() has to come before initData(), which already reads m_warSoul for the
 * description.
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"

#include <algorithm>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

using engine::Point;

namespace {

// Ten frames at 0.2 seconds make a loop of 2 seconds; a frame missing from the cache shortens the
// loop.
constexpr int kAnimationFrames = 10;
constexpr float kFrameDelay = 0.2f;
const Point kPictureAt(180, 200);

// A missing storage counts as zero held, so a discard is refused rather than sent unchecked.
int storageCount(int goodsId) {
    const CStorageDataManage* store = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return store ? store->GetGoodCount(goodsId) : 0;
}

// May return null when the pet manager is not there; BtnSellPressed() then takes the held count as
// 0.
CPetStorageManage* petStorage() {
    CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage();
    return pets ? pets->GetPetStorageManage() : nullptr;
}

// An unknown name leaves the sprite with the picture it had and writes a log line, so a missing
// image never hands a null frame to setDisplayFrame().
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
    else
        engine::log("BatchSaleView: no sprite frame named \"%s\"", name.c_str());
}

} // namespace

// The product is cut to a whole number, not rounded: a value of 105 gives 31.5 and so a price of
// 31.
int BatchSaleView::unitPrice(int equipId) {
    return IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(equipId, 5005) * 0.3);
}

// Builds what both modes share. The sprite frames and texts set here are placeholders that
// initEquip() or initData() replaces.
void BatchSaleView::initView() {
    buildFrame("出售", "批量使用--标题", "出售", "UseItemView-----使用",
               engine::menuSelector(&BatchSaleView::BtnSellPressed), kTouchPriority, 130);

    m_descriptionLabel = CCLabelTTFAutoResize::create("", "Times New Roman", 10, engine::Size(100, 0),
                                                      engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    m_descriptionLabel->setColor(engine::colors::black());
    m_descriptionLabel->setAnchorPoint(Point(0, 1));
    m_descriptionLabel->setPosition(220, 165);
    addChild(m_descriptionLabel, 1);

    // The three sprites share one centre and are stacked by z-order: the goods background at 1,
    // the equipment background at 2 and the picture at 3.
    m_frame = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_frame->setPosition(kPictureAt);
    addChild(m_frame, 1);
    m_equipFrame = engine::Sprite::createWithSpriteFrameName("EP0.jpg");
    m_equipFrame->setPosition(kPictureAt);
    addChild(m_equipFrame, 2);
    m_icon = engine::Sprite::createWithSpriteFrameName("21601_1.png");
    m_icon->setPosition(kPictureAt);
    addChild(m_icon, 3);

    m_moneyIcon = engine::Sprite::createWithSpriteFrameName("gameMoney.png");
    m_moneyIcon->setPosition(205, 142);
    // The coin and the price label stay hidden until initEquip() shows them; initData() leaves
    // them as they are, so a discard has no price row.
    m_moneyIcon->setVisible(false);
    addChild(m_moneyIcon, 1);
    m_priceLabel = CCLabelTTFAutoResize::create(batch_popup::localized("99999 x 1", "UseItemView-----使用道具"),
                                                engine::Size(100, 20), engine::TextAlignment::Left, "Times New Roman",
                                                12);
    m_priceLabel->setColor(engine::Color3B(204, 205, 153));
    m_priceLabel->setAnchorPoint(Point(0, 0.5f));
    m_priceLabel->setPosition(220, 135);
    m_priceLabel->setVisible(false);
    addChild(m_priceLabel, 1);
}

// The caller picks the order of the numbers: initEquip() passes the unit price first,
// editBoxTextChanged() the typed count first.
void BatchSaleView::showPrice(int first, int second) {
    m_priceLabel->setString(CheckedFormat("%d x %d", {first, second}));
}

void BatchSaleView::initEquip(CEquipInfo* equipment, int heldCount) {
    if (!equipment) return;
    // The piece is copied into a KeptPiece before anything else, because BtnSellPressed() looks it
    // up again later and must not depend on the pointer handed in here.
    m_piece = blacksmith_tab::KeptPiece(*equipment, false);
    // Remembers whether the storage knew the piece at all. If it did not, a failed find() at the
    // press would not mean the piece has gone, so BtnSellPressed() then works from value() and the
    // opening count.
    m_heldAtOpen = m_piece.find() != nullptr;
    m_mode = kModeSale;
    m_goodsId = equipment->GetEquipID();
    m_heldCount = heldCount;
    engine::log("ngoodid:%d", m_goodsId);
    showFrame(m_equipFrame, GetGoodsBGImg(m_goodsId));
    showFrame(m_icon, GetGoodsImg(m_goodsId));
    m_moneyIcon->setVisible(true);
    m_priceLabel->setVisible(true);
    const std::string sell = batch_popup::localized("出售", "批量使用--标题");
    m_titleLabel->setString(sell);
    m_actionButton->setTitleString(sell.c_str());
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_nameLabel->setString(config->GetGoodsName(m_goodsId));
    m_descriptionLabel->setString(config->GetGoodsDescribe(m_goodsId));
    // Until something is typed the row shows the unit price and the number held, such as "31 x 4".
    showPrice(unitPrice(m_goodsId), m_heldCount);
}

// Fills the popup in steps: the general name and description first, which is enough for ordinary
// goods, then the pet texts and the animation over them for fragments and war souls.
void BatchSaleView::initData(int goodsId, int heldCount) {
    m_mode = kModeDiscard;
    m_goodsId = goodsId;
    m_heldCount = heldCount;
    showFrame(m_icon, GetGoodsImg(goodsId));
    m_titleLabel->setString(batch_popup::localized("丢弃", "批量使用--标题"));
    m_actionButton->setTitleString(batch_popup::localized("丢弃", "丢弃").c_str());
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_nameLabel->setString(config->GetGoodsName(goodsId));
    m_descriptionLabel->setString(config->GetGoodsDescribe(goodsId));
    // Ordinary goods are complete here; the rest needs the pet configuration and the pet animation
    // sheet.
    if (!isFragment() && !isWarSoul()) return;

    showFrame(m_equipFrame, "petEquipSingleBG.png");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::shared();
    // The sheet has to be loaded before the loop below, which looks its frames up by name: id
    // 21601 asks for 21601_1.png up to 21601_10.png.
    frames->addSpriteFramesWithFile("PetEquipAnimation.plist");
    std::vector<engine::SpriteFrame*> collected;
    for (int i = 1; i <= kAnimationFrames; ++i)
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(CheckedFormat("%d_%d.png", {goodsId, i})))
            collected.push_back(frame);
    // With no frame found there is nothing to animate, and the still picture set by showFrame()
    // above stays.
    if (!collected.empty())
        m_icon->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::create(collected, kFrameDelay))));
    // Replaces the goods name set above. The pet lookups may return null, which must not reach a
    // std::string, so null becomes an empty text.
    const char* name = config->GetPetName(goodsId);
    m_nameLabel->setString(name ? name : "");
    if (isFragment()) {
        const char* describe = config->GetPetDescribe(goodsId);
        m_descriptionLabel->setString(describe ? describe : "");
        return;
    }
    // Both start at 0 so that they hold defined values when there is no pet configuration. The
    // lookup returns the bonus and fills in attribute, the id whose name goes in front: a bonus of
    // 12 is shown as the name followed by "+12".
    int attribute = 0;
    int value = 0;
    if (const LocalPetDataManage* petData = config->GetLocalPetDataManage())
        value = petData->GetPetEquipAddValue(m_warSoul.GetOid(), m_warSoul.GetPid(), attribute);
    const char* attributeName = config->GetPetName(attribute);
    m_descriptionLabel->setString(CheckedFormat("%s +%d", {attributeName ? attributeName : "", value}));
}

void BatchSaleView::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // A sale is limited by the count fixed at the opening, a discard by what the storage holds at
    // this keystroke.
    const int limit = m_mode == kModeSale ? m_heldCount : storageCount(m_goodsId);
    // The price text uses the count returned here, after the limit was applied, not the raw text.
    const int typed = keepCountWithin(box, text, limit);
    showPrice(typed, unitPrice(m_goodsId));
}

void BatchSaleView::editBoxReturn(engine::EditBox* box) {
    if (box) box->closeKeyboard();
}

// Works in three stages: refuse a count below 1, handle a sale, else handle a discard. Holdings
// are read again at the press because server answers may have changed them since the last
// keystroke. Each call to disappear() is the last thing on its path, so no member is used after
// it.
void BatchSaleView::BtnSellPressed(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    const int count = typedCount();
    if (count <= 0) {
        batch_popup::alert("请输入正确的数值", "MarketView ---- 购买数量提示");
        return;
    }
    if (m_mode == kModeSale) {
        int held = m_heldCount;
        const CEquipInfo* piece = m_piece.value();
        if (m_heldAtOpen) {
            // An answer may have sold, used up or changed the pieces since the popup opened.
            int stored = 0;
            piece = m_piece.find(&stored);
            if (!piece) {
                engine::log("BatchSaleView::BtnSellPressed: equipment %d is gone, nothing sent", m_goodsId);
                disappear();
                return;
            }
            // The smaller count wins: opened with 5 pieces and 3 left in the storage gives 3, so a
            // typed 4 is refused; if the storage has grown to 8, the limit stays 5.
            held = std::min(held, stored);
        }
        // The null test covers the path without find(), where value() supplied the piece.
        if (held < count || !piece) {
            batch_popup::alert("装备不足", "提示");
            return;
        }
        StorageNetModule* net = StorageNetModule::GetsharedInstance();
        net->IntoDealNetCommand();
        net->CTS_SellEquipment(piece, count);
        disappear();
        return;
    }
    // The storage count stands for ordinary goods. Fragments and war souls replace it with the pet
    // storage's count; their id ranges do not overlap, so at most one of the two lines below
    // applies.
    int held = storageCount(m_goodsId);
    CPetStorageManage* pets = petStorage();
    if (isFragment()) held = pets ? pets->GetSynElementCount(m_goodsId) : 0;
    if (isWarSoul()) held = pets ? pets->GetPetEquipCount(m_warSoul) : 0;
    // Since count is at least 1 here, a missing pet storage, counted as 0, always ends in this
    // refusal.
    if (held < count) {
        SetMessageView(batch_popup::localized("道具不足", "提示"));
        return;
    }
    // This branch returns without closing, so the player can press again; the holdings are read
    // anew on each press.
    if (isFragment() || isWarSoul()) {
        PetNetModule* net = PetNetModule::GetsharedInstance();
        net->IntoDealNetCommand();
        if (isFragment())
            net->CTS_DiscardPetElement(m_goodsId, count);
        else
            net->CTS_PetEquipDiscard(m_warSoul, count);
        return;
    }
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    net->IntoDealNetCommand();
    net->CTS_DiscardProGood(m_goodsId, count);
    disappear();
}
