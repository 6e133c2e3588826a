// One goods cell: a pressable background (or quality frame), the item's icon and, by kind, its count, its gold and
// voucher prices or its honour price. A paged goods grid (BKScrollLayer) creates and fills its slots; some
// screens place slots of their own. A press tells the parent grid (when the slot lies on its current page), then
// the slot's own callback, and marks the slot with the selection frame. A slot of a piece of equipment keeps the
// piece by its serial with its holder (KeptPiece) and gives the piece as its holder has it now, so an answer that
// changes the piece in place leaves the slot with the changed piece, and one that frees or moves it leaves the slot
// with nothing to act on. Each kind draws its icon by one rule, on the first draw and on every redraw: at a fixed
// scale, or fitted to a width. The button's menu (tag 1000, not swallowing) follows the slot's touch priority: it
// registers at the priority the slot holds then, whether it was built before the slot entered the scene or after
// (a grid fills the slots of a running page). Rendering thread only.
#pragma once

#include "Engine/LabelTTF.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class Event;
class MenuItem;
class Sprite;
class Touch;
} // namespace engine

class BKScrollLayer;
class CCLabelTTFAutoResize;
struct HonorInfo;

class BKSingleGoods : public CCPRTLayer {
public:
    enum GoodType : int {
        GOOD_SMITH_EQUIP = 0,
        GOOD_EQUIP = 1,
        GOOD_GEM = 2,
        GOOD_SMALL_GEM = 3,
        GOOD_MID_GEM = 4,
        GOOD_EMBED_GEM = 5,
        GOOD_ITEM = 6,
        GOOD_SHOP_DOMESTIC = 7,
        GOOD_HONOR = 8,
        GOOD_USE_ITEM = 9,
        GOOD_EQUIP_BUTTON = 10,
        GOOD_ALL = 11,
        GOOD_SHOP_MILITARY = 12,
        GOOD_INTENSIFY_EQUIP = 13,
        GOOD_DECOMPOSE_EQUIP = 14,
    };
    static constexpr int kMenuTag = 1000;
    // How a kind draws its icon: at a fixed scale, or fitted to a width (the scale is the width over the picture's
    // width; a picture without a width keeps the scale it has).
    struct IconRule {
        float value;
        bool fitsWidth;
    };
    static IconRule iconRule(GoodType type);

    ENGINE_CREATE_FUNC(BKSingleGoods)
    bool init() override;

    // Each draws the slot once for its type.
    void setGoodID(int goodsId, GoodType type);
    // A piece of equipment, kept with its holder.
    void setGoodID(const blacksmith_tab::KeptPiece& piece, GoodType type, int count);
    // A backpack piece of any category (null: none).
    void setGoodID(const CEquipInfo* equipment, GoodType type, int count);
    void setGoodID(const CEquipInfo* equipment, GoodType type);
    void setGoodID(HonorInfo* honour, GoodType type);
    // Redraws the drawn slot in place with another id (0 hides the picture).
    void setGoodID(int goodsId);
    // Draws the slot empty for the good type already set.
    void initNull();
    // Redraws the slot in place for a backpack piece of any category (null: none).
    void setEquipInfo(const CEquipInfo* equipment);
    // The kept piece as its holder has it now; null without one or once it is gone.
    CEquipInfo* getEquipInfo() const { return m_piece.find(); }
    const blacksmith_tab::KeptPiece& keptPiece() const { return m_piece; }
    // Whether the slot shows a piece (of an id other than 0), held still or not.
    bool HaveEquip() const;
    void setGemID(int gemId);
    void refreshCount(int count);

    void pressBTN();
    void showLighten();
    void hiddenLighten();
    void unhiddenLighted();
    void setEquiBgIsVisible(bool visible) { m_equipBgVisible = visible; }

    void setParentLayer(BKScrollLayer* grid) { m_parentGrid = grid; }
    BKScrollLayer* getParentLayer() const { return m_parentGrid; }
    void setDelegate(engine::Object* target, engine::SEL_Menu selector) {
        m_target = target;
        m_selector = selector;
    }
    void setGoodType(GoodType type) { m_goodType = type; }
    GoodType getGoodType() const { return m_goodType; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    int getGoodID() const { return m_goodsId; }
    int getCount() const { return m_count; }
    HonorInfo* getHonorInfo() const { return m_honour; }

    engine::Sprite* getIcon() const { return m_icon; }
    engine::Sprite* getLightFrame() const { return m_lightFrame; }
    engine::Sprite* getQualityFrame() const { return m_qualityFrame; }
    engine::MenuItem* getButton() const { return m_button; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getGoldLabel() const { return m_goldLabel; }
    CCLabelTTFAutoResize* getVoucherLabel() const { return m_voucherLabel; }
    CCLabelTTFAutoResize* getHonorLabel() const { return m_honorLabel; }
    engine::Sprite* getGoldIcon() const { return m_goldIcon; }
    engine::Sprite* getVoucherIcon() const { return m_voucherIcon; }
    engine::Sprite* getHonorIcon() const { return m_honorIcon; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Scales a sprite to the width, keeping its scale when it has no width (a missing picture).
    static void scaleToWidth(engine::Node* node, float width);

private:
    // Builds the slot's parts for its good type; run once, by the setGoodID forms that take a type. (Not named
    // after the engine's per-frame drawing hook, which would run it on every frame.)
    void buildSlot();
    void onButton(engine::Object* sender);
    void addButton(const std::string& background, float x, float y);
    engine::Sprite* addIcon(float x, float y);
    CCLabelTTFAutoResize* addLabel(const engine::Point& at, float width, engine::TextAlignment align, float size,
                                   bool fit);
    void addCountLabel(bool rightAligned);
    void addPriceRows(bool shop);
    // Scales the icon by its kind's rule.
    void scaleIcon();
    // Shows the id's picture in the icon, scaled by the kind's rule whatever scale the icon had before.
    void showPicture(int goodsId);

    HonorInfo* m_honour = nullptr;
    int m_goodsId = 0;
    int m_count = 0;
    int m_index = 0;
    blacksmith_tab::KeptPiece m_piece;
    GoodType m_goodType = GOOD_SMITH_EQUIP;
    engine::Sprite* m_icon = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    engine::Sprite* m_lightFrame = nullptr;
    CCLabelTTFAutoResize* m_goldLabel = nullptr;
    CCLabelTTFAutoResize* m_voucherLabel = nullptr;
    CCLabelTTFAutoResize* m_honorLabel = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Sprite* m_voucherIcon = nullptr;
    engine::Sprite* m_honorIcon = nullptr;
    BKScrollLayer* m_parentGrid = nullptr;
    engine::MenuItem* m_button = nullptr;
    engine::Sprite* m_qualityFrame = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_Menu m_selector = nullptr;
    bool m_equipBgVisible = false;
    bool m_lightIsGemBack = false;
};
