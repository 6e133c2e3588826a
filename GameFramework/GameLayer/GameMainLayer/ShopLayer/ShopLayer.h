// The shop window (screen tag 20, z-order 2): domestic and military goods for gold or vouchers and honour
// equipment for honour points, in three tabs ("内政商品", "军事商品", "荣誉装备": goods grids of types 7, 12 and 8,
// 6 slots a page in 2 lines, each made when its tab is first shown; the honour grid waits for the honour list,
// asked for the first time its tab is shown). The chosen offer is shown in a compact detail panel; a count box,
// the choice of gold or vouchers and the buy button complete the purchase, after the checks of the count, the
// storage room and the balance and a confirmation. The confirmation acts on what it asked about, taken when it
// asked (the offer, the count and the pay type, or the honour record's id, looked up again at OK: an honour list
// that arrived meanwhile replaced the records). The military module calls loadHonorInfoSuccess after the honour
// list arrived and showHonor after an honour exchange. Touches are swallowed at -128. Rendering thread only.
#pragma once

#include "Engine/EditBox.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/Geometry.h"
#include "Engine/Layer.h"

namespace engine {
class Sprite;
}
class BackPackItemView;
class BKScrollLayer;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class SelectedButton;
struct HonorInfo;

class ShopLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTabs = 3;
    static constexpr int kMaxBuyCount = 100000;
    static constexpr int kTouchPriority = -128;

    ~ShopLayer() override;
    ENGINE_CREATE_FUNC(ShopLayer)
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    void tabButtonCallBack(engine::Object* sender);
    void switchToTabByIndex(int index);
    void initAll();
    void initItems();
    void initEquip();
    virtual void loadHonorInfoSuccess();
    virtual void showHonor();
    void hideHonor();
    void itemPressedCallBack(engine::Object* sender = nullptr);
    void showOrHideVoucherChoose();
    void selectGoldCallBack(engine::Object* sender = nullptr);
    void selectVolumeCallBack(engine::Object* sender = nullptr);
    void buyButtonCallBack(engine::Object* sender = nullptr);
    void alertOkButtonPressed(engine::Object* sender = nullptr);
    void GotoBackPack(engine::Object* sender = nullptr);
    void onSaleButtonCallBack(engine::Object* sender = nullptr);
    void rechargeButtonCallBack(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();
    void refreshScrollLayer();

    // The rectangle of a node: origin = position − content size × anchor point, size = content size.
    static engine::Rect getRect(engine::Node* node);

    BKScrollLayer* getCurrentGrid() const { return m_currentGrid; }
    BKScrollLayer* getGrid(int index) const { return index >= 0 && index < kTabs ? m_grids[index] : nullptr; }
    CCMenuItemButton* getTabButton(int index) const { return index >= 0 && index < kTabs ? m_tabs[index] : nullptr; }
    BackPackItemView* getItemView() const { return m_itemView; }
    engine::EditBox* getCountBox() const { return m_countBox; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getHonorLabel() const { return m_honorLabel; }
    engine::Sprite* getHonorIcon() const { return m_honorIcon; }
    engine::Sprite* getGoldIcon() const { return m_goldIcon; }
    engine::Sprite* getVoucherIcon() const { return m_voucherIcon; }
    SelectedButton* getGoldChoice() const { return m_goldChoice; }
    SelectedButton* getVoucherChoice() const { return m_voucherChoice; }
    CCMenuItemButton* getBuyButton() const { return m_buyButton; }
    bool isPayWithGold() const { return m_payWithGold; }
    int getSelectedGoodsId() const { return m_goodsId; }
    const HonorInfo* getSelectedHonor() const { return m_honour; }

private:
    void initView();
    BKScrollLayer* makeGrid(int index);
    void showGrid(BKScrollLayer* grid);
    void choose(SelectedButton* choice, bool gold);
    int priceOf(int goodsId, bool gold) const;
    static int moneyHeld(bool gold);
    static int honourHeld();
    // Asks the confirmation for what the purchase or the exchange is about.
    void confirm(const char* key);

    // What the open confirmation asked about: an honour record's id, or an offer with its count and pay type.
    struct Asked {
        int honourId = 0;
        int goodsId = 0;
        int count = 0;
        int payType = 0;
    };

    CCMenuItemButton* m_tabs[kTabs] = {};
    BKScrollLayer* m_currentGrid = nullptr;
    BKScrollLayer* m_grids[kTabs] = {};
    BackPackItemView* m_itemView = nullptr;
    engine::EditBox* m_countBox = nullptr;
    engine::Point m_touchLocation;
    CCLabelTTFAutoResize* m_honorLabel = nullptr;
    engine::Sprite* m_honorIcon = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Sprite* m_voucherIcon = nullptr;
    int m_buyCount = 0;
    int m_goodsId = 0;
    const HonorInfo* m_honour = nullptr;
    CCMenuItemButton* m_buyButton = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    SelectedButton* m_goldChoice = nullptr;
    SelectedButton* m_voucherChoice = nullptr;
    SelectedButton* m_currentChoice = nullptr;
    bool m_payWithGold = true;
    Asked m_asked;
};
