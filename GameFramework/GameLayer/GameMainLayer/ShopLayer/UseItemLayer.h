// The shared popup through which screens offer a short list of items for one purpose (screen tag 67, z-order 99,
// or 100 from the top bar; its opener sets its menus' touch priority with setMenuTouchPri, -138 or -158). It shows
// the items in a one-line goods grid, the selected item's picture, name, description and held count, a quantity
// box, the choice of paying in gold or vouchers, and the buttons to buy more of the item (the storage purchase
// request) or to use it (the item-use road, or straight to the open screen the item acts on). The first list it is
// given stays: a later opener's setInfoByItem changes nothing. Using closes the popup first; what follows works on
// copies taken before, since closing may free the popup. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/EditBox.h"
#include "Engine/EditBoxDelegate.h"
#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

class BKScrollLayer;
class CCLabelTTFAutoResize;
class SelectedButton;

class UseItemLayer : public CCPRTLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kMenuTag = 1000;
    static constexpr int kGoldChoiceTag = 0;
    static constexpr int kVolumeChoiceTag = 1;
    // The goods grid's z-order in the popup.
    static constexpr int kGridZ = 2;
    static constexpr int kMaxQuantity = 100000;

    ENGINE_CREATE_FUNC(UseItemLayer)
    ~UseItemLayer() override;
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void initView();
    // The items offered, with the use part shown. Only the first call builds the grid; its selected slot is
    // pressed.
    void setInfoByItem(const std::vector<int>& itemIds);
    // The same; with showUse false the use button is hidden, so that only buying is offered.
    void setInfoByItem(const std::vector<int>& itemIds, bool showUse);
    // The popup under tag 67 in the current scene, or a new one (menus at the priority, -138 unless given, z 99 or
    // above the window of opener) when the tag is free, given the items; null when another screen holds the tag.
    static UseItemLayer* offerItems(const engine::Node* opener, const std::vector<int>& itemIds, bool showUse,
                                    int menuPriority = -138);
    void setIsHiddenUse(bool hidden);
    void setIsHiddenBuy(bool hidden);
    // Gold is the only payment: the voucher choice and its icon are hidden until an item with a voucher price is
    // selected.
    void onlyUseGoldBuy();
    // Whether onlyUseGoldBuy was asked for.
    bool isOnlyGoldBuy() const { return m_onlyGold; }
    // The target player of the spy items 24105 to 24108 (0: none).
    void setSpyID(int playerId) { spyTarget = playerId; }
    int getSpyID() const { return spyTarget; }

    // After a purchase or a relocation: the grid follows the storage and the selected item is shown again.
    virtual void ItemInfoUpdates();
    int getReloadCount() const { return m_reloads; }
    // The grid's callback: shows the grid's selected item.
    void pressScrollLayer(engine::Object* sender = nullptr);
    void disappear();
    void appear() {}

    void showUpKeyBoard();
    void dismissKeyBoard();

    void goldChoiceCallBack(engine::Object* sender);
    void volumeChoiceCallBack(engine::Object* sender);
    void buyBtnCallBack(engine::Object* sender);
    void useBtnCallBack(engine::Object* sender);
    void closeCallBack(engine::Object* sender);

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    // --- what the popup shows ---
    const std::vector<int>& getItemIds() const { return m_itemIds; }
    bool isUseShown() const;
    bool isBuyShown() const;
    bool isPayWithGold() const { return payWithGold; }
    bool isKeyboardUp() const { return keyboardUp; }
    // The selected item's goods id, 0 when none.
    int selectedItemId() const;
    BKScrollLayer* getGoodsGrid() const { return goodsGrid; }
    engine::EditBox* getQuantityBox() const { return quantityBox; }
    SelectedButton* getGoldChoice() const { return goldChoice; }
    SelectedButton* getVolumeChoice() const { return volumeChoice; }
    SelectedButton* getCurrentChoice() const { return currentChoice; }
    engine::Sprite* getVolumeIcon() const { return volumeIcon; }
    engine::Sprite* getItemPicture() const { return itemPicture; }
    engine::MenuItem* getUseButton() const { return useButton; }
    engine::MenuItem* getBuyButton() const { return buyButton; }
    CCLabelTTFAutoResize* getNameLabel() const { return nameLabel; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return describeLabel; }
    CCLabelTTFAutoResize* getCountLabel() const { return countLabel; }

private:
    void choose(SelectedButton* choice, bool gold);
    // The selected item's price in the current payment (5006 gold, 5027 vouchers) and the money held in it.
    int priceOf(int goodsId) const;
    int moneyHeld() const;
    void showVolumeChoice(bool shown);
    // Runs after the popup has closed: works on the copies only, never on the popup. What it opens goes at
    // the popup's z-order or above.
    static void useClosed(int goodsId, int quantity, int spyTargetId, int popupZOrder);

    CCLabelTTFAutoResize* nameLabel = nullptr;
    CCLabelTTFAutoResize* describeLabel = nullptr;
    CCLabelTTFAutoResize* countLabel = nullptr;
    SelectedButton* goldChoice = nullptr;
    SelectedButton* volumeChoice = nullptr;
    SelectedButton* currentChoice = nullptr;
    engine::Sprite* itemPicture = nullptr;
    engine::MenuItem* useButton = nullptr;
    engine::MenuItem* buyButton = nullptr;
    BKScrollLayer* goodsGrid = nullptr;
    engine::EditBox* quantityBox = nullptr;
    engine::Point touchPoint;
    engine::Sprite* volumeIcon = nullptr;
    bool payWithGold = true;
    int spyTarget = 0;
    bool keyboardUp = false;

    std::vector<int> m_itemIds;
    bool m_onlyGold = false;
    int m_reloads = 0;
};
