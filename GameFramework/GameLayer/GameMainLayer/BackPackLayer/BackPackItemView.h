// The goods detail panel: one goods item, equipment piece or honour item with its frame and icon, name,
// description and, for equipment, attack, defence, intelligence and stamina. The full panel (type 0, the
// backpack's) adds the inlaid gems with their tips, the sale price and the discard and use buttons that act on
// what a grid slot showed; the compact panel (type 1, the shop's and the group buy's) has no buttons.
//
// The use button opens chests (by key, plainly, with equipment or pets), uses goods (one or, for batch-usable
// goods, through the batch use popup) or sells equipment (through the batch sale popup, behind the sell
// password in store channel 509 for ids above 7999). Discarding asks first and throws the whole count away: the
// question keeps the goods it asked about and, at OK, throws away what the storage then holds of them, or
// nothing (a log line says so) when an answer took them meanwhile. A piece is kept as the slot kept it (by serial,
// with its category's pieces): the panel shows it as it was when shown, and the sale looks the piece up in the
// backpack when pressed, so a piece strengthened or given a gem meanwhile is sold as it is now, and one put on,
// sold or decomposed meanwhile is not sold (a log line says so).
// Rendering thread only.
#pragma once

#include <array>
#include <string>

#include "Engine/Layer.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"

namespace engine {
class MenuItem;
class ScrollView;
class Sprite;
} // namespace engine

class BKSingleGoods;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;
class PopupItemButton;
struct HonorInfo;

class BackPackItemView : public engine::Layer {
public:
    enum ItemViewType : int { kFullView = 0, kCompactView = 1 };
    static constexpr int kGemSlots = 4;
    static constexpr int kKeyPopupPriority = -138;

    static BackPackItemView* nodeWithItemViewType(int type);
    // A plain full panel.
    static BackPackItemView* create() { return nodeWithItemViewType(kFullView); }
    bool initWithItemViewType(int type);
    static BackPackItemView* getSharedInstance();
    static void destroyInstance();

    virtual BKSingleGoods* getSingleGood() const { return m_slot; }
    // A null slot only forgets the slot (a rebuilt grid frees its slots); the shown content stays.
    virtual void setSingleGood(BKSingleGoods* slot);
    // Forgets the slot, the equipment piece and the goods (after a sale or the last piece used, which free
    // them); the buttons then act on nothing.
    void forgetShown();

    void setGoodOrGem(int goodsId);
    // Shows the piece; the panel keeps no pointer to it.
    void setEquip(const CEquipInfo* equipment);
    void setHonor(const HonorInfo* honour);
    void setItemDisplay(int goodsId, const CEquipInfo* equipment);
    void clearContent();
    void showConetent();
    void setDelegate(engine::Object* target, engine::SEL_Menu selector) {
        m_target = target;
        m_selector = selector;
    }

    // The goods the buttons act on without a slot (the password dialog's discard).
    void setChosenGoods(int goodsId, int count) {
        m_goodsId = goodsId;
        m_goodsCount = count;
    }
    int getGoodsId() const { return m_goodsId; }
    int getGoodsCount() const { return m_goodsCount; }
    // The shown piece as the backpack holds it now; null without one or once it is gone.
    CEquipInfo* getEquip() const { return m_piece.find(); }

    void useButtonCallBack(engine::Object* sender = nullptr);
    void discardButtonCallBack(engine::Object* sender = nullptr);
    void commitDiscardCallBack(engine::Object* sender = nullptr);
    void commitSellCallBack(engine::Object* sender = nullptr);
    void SaleEquip();
    void showKeyBuyView();
    void commitThrowItem();

    bool isChest() const;
    bool CanOpen() const;
    bool EquipChest() const;
    bool PetChest() const;

    // --- parts, for the screens that hold the panel ---
    int getItemViewType() const { return m_type; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_describeLabel; }
    engine::ScrollView* getDescriptionView() const { return m_describeView; }
    CCLabelTTFAutoResize* getCaption(int i) const { return m_captions[static_cast<std::size_t>(i & 3)]; }
    CCLabelTTFAutoResize* getValue(int i) const { return m_values[static_cast<std::size_t>(i & 3)]; }
    CCLabelTTFAutoResize* getGemCountLabel() const { return m_gemCountLabel; }
    CCLabelTTFAutoResize* getPriceLabel() const { return m_priceLabel; }
    engine::Sprite* getMoneyIcon() const { return m_moneyIcon; }
    engine::Sprite* getGemIcon(int i) const { return m_gemIcons[static_cast<std::size_t>(i & 3)]; }
    engine::Sprite* getGemBack(int i) const { return m_gemBacks[static_cast<std::size_t>(i & 3)]; }
    PopupItemButton* getGemTip(int i) const { return m_gemTips[static_cast<std::size_t>(i & 3)]; }
    engine::Sprite* getFrameSprite() const { return m_frameSprite; }
    engine::Sprite* getIconSprite() const { return m_iconSprite; }
    CCMenuItemButton* getDiscardButton() const { return m_discardButton; }
    CCMenuItemButton* getUseButton() const { return m_useButton; }

    // Icon scale: the smaller of frame × 0.8 / icon in each direction, 1 where the icon has no size.
    static float iconScale(engine::Node* frame, engine::Node* icon);

private:
    void initView();
    bool full() const { return m_type == kFullView; }
    void showAttributes(bool shown);
    void showEquipRow();
    void setAttributeValues(const CEquipInfo& piece);
    void resetGemTips();
    // The kept piece as the backpack holds it now, with the count of its category when asked; null (a log line
    // naming the caller) once it is gone.
    CEquipInfo* heldPiece(const char* where, int* count = nullptr) const;

    int m_goodsId = 0;
    int m_goodsCount = 0;
    // The goods the discard question asked about.
    int m_discardId = 0;
    // The piece the sale acts on.
    blacksmith_tab::KeptPiece m_piece;
    BKSingleGoods* m_slot = nullptr;
    int m_fontSize = 10;
    float m_nameWidth = 105;
    float m_iconX = 23;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_describeLabel = nullptr;
    std::array<CCLabelTTFAutoResize*, 4> m_captions{};
    std::array<CCLabelTTFAutoResize*, 4> m_values{};
    CCLabelTTFAutoResize* m_gemCountLabel = nullptr;
    CCLabelTTFAutoResize* m_priceLabel = nullptr;
    std::array<engine::Sprite*, 4> m_gemIcons{};
    std::array<PopupItemButton*, 4> m_gemTips{};
    std::array<engine::Sprite*, 4> m_gemBacks{};
    engine::Sprite* m_moneyIcon = nullptr;
    engine::Sprite* m_frameSprite = nullptr;
    engine::Sprite* m_iconSprite = nullptr;
    engine::ScrollView* m_describeView = nullptr;
    int m_type = kFullView;
    CCMenuItemButton* m_discardButton = nullptr;
    CCMenuItemButton* m_useButton = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_Menu m_selector = nullptr;

    static BackPackItemView* s_shared;
};
