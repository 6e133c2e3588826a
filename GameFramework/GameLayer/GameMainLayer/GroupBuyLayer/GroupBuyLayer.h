// The special-offers window (screen tag 29): two tabs, the group buy and the discount sale, each showing today's
// offer of its kind in the compact goods detail panel with its list price, reduced price and reduction, how far
// it has got against its target (a bar, full at x-scale 6.6; a target of 0 counts as met), the time left, the
// player's purchases against his limit and a buy button; a tab without an offer shows its notice instead. Building
// the view registers the group-buy net module and asks for today's offers; their answer shows the group-buy tab
// again. Buying needs the price in gold (property 5006) and, for a discount unit, room in the backpack. Once a
// game second (layer manager, tag 29) the shown offer's time counts down; at 0 the buy button is disabled and the
// status reads "特价活动已截止". Touches: a swallowing handler at -128. Rendering thread only.
#pragma once

#include <string>

#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine
class BackPackItemView;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct GroupInfo;

class GroupBuyLayer : public BuildingScreenLayer {
public:
    static constexpr int kGroupBuyTab = 0;
    static constexpr int kDiscountTab = 1;
    static constexpr float kFullBar = 6.6f;

    ENGINE_CREATE_FUNC(GroupBuyLayer)
    bool init() override;

    void initData() {}
    void initView();
    void initControls();
    void tabButtonCallBack(engine::Object* sender);
    void switchToTabByIndex(int index);
    void initGroupBuy() { showGroupBuy(); }
    void initDiscount() { showDiscount(); }
    virtual void showGroupBuy();
    virtual void showDiscount();
    virtual void groupBuySuccess();
    virtual void discountBuySuccess();
    // Told of a group buy's outcome; it shows nothing of it.
    virtual void setGoodIDisSuccess(int /*goodsId*/, bool /*success*/) {}
    void setGroupBuyViewInfo(GroupInfo* offer);
    void updateTime(GroupInfo* offer);
    void updateUI(GroupInfo* offer);
    void setProgressValue(int count, int target);
    void setAlreadyBuy(int bought, GroupInfo* offer);
    void checkCanBuy(int bought, int limit);
    bool checkMoney();
    void setItemDetail(int goodsId);
    void showAllItem();
    void hideAllItem();
    void showContent();
    void hideContent();
    void Update();
    void buyButtonCallBack(engine::Object* sender);

    CCMenuItemButton* getTab(int index) const { return index == kDiscountTab ? m_tabs[1] : m_tabs[0]; }
    CCMenuItemButton* getBuyButton() const { return m_buy; }
    BackPackItemView* getDetailPanel() const { return m_detail; }
    engine::Sprite* getProgressFill() const { return m_fill; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_countLabel; }
    CCLabelTTFAutoResize* getStatusLabel() const { return m_status; }
    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }
    CCLabelTTFAutoResize* getHoursLabel() const { return m_hours; }
    CCLabelTTFAutoResize* getMinutesLabel() const { return m_minutes; }
    CCLabelTTFAutoResize* getSecondsLabel() const { return m_seconds; }
    CCLabelTTFAutoResize* getListPriceLabel() const { return m_listPrice; }
    CCLabelTTFAutoResize* getPriceCaption() const { return m_priceCaption; }
    CCLabelTTFAutoResize* getPriceLabel() const { return m_price; }
    CCLabelTTFAutoResize* getReductionLabel() const { return m_reduction; }
    CCLabelTTFAutoResize* getBoughtLabel() const { return m_bought; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_description; }
    // The offer shown (the model's record of the shown kind), or null.
    GroupInfo* getShownOffer() const;
    int getShownOfferId() const { return m_offerId; }

private:
    // The offer of the kind shown with its prices, time and goods, or the notice of the key without one (null).
    GroupInfo* showOffer(int kind, const char* noticeKey);
    // The player's purchases of the kind's offer against its limit, and the buy button.
    void showPurchases(int kind);
    // The units sold of a discount offer: against its stock, or alone when the stock is unlimited.
    void showSold(GroupInfo* offer);
    // The content widgets shown or hidden together.
    void setContentVisible(bool visible);
    // The one-button alert of a key.
    static void alert(const char* key);

    CCMenuItemButton* m_tabs[2] = {};
    BackPackItemView* m_detail = nullptr;
    engine::Node* m_barFrame = nullptr;
    engine::Sprite* m_fill = nullptr;
    CCLabelTTFAutoResize* m_countLabel = nullptr;
    CCLabelTTFAutoResize* m_status = nullptr;
    engine::Sprite* m_separator = nullptr;
    engine::Node* m_timeRow = nullptr;
    CCLabelTTFAutoResize* m_hours = nullptr;
    CCLabelTTFAutoResize* m_minutes = nullptr;
    CCLabelTTFAutoResize* m_seconds = nullptr;
    CCLabelTTFAutoResize* m_listCaption = nullptr;
    CCLabelTTFAutoResize* m_listPrice = nullptr;
    CCLabelTTFAutoResize* m_priceCaption = nullptr;
    CCLabelTTFAutoResize* m_price = nullptr;
    engine::Node* m_priceRows = nullptr;
    CCLabelTTFAutoResize* m_reduction = nullptr;
    CCLabelTTFAutoResize* m_bought = nullptr;
    engine::ScrollView* m_descriptionView = nullptr;
    CCLabelTTFAutoResize* m_description = nullptr;
    CCLabelTTFAutoResize* m_notice = nullptr;
    CCMenuItemButton* m_buy = nullptr;
    // The kind of the offer shown (-1: none) and its id; the record itself stays the model's.
    int m_shownKind = -1;
    int m_offerId = 0;
    std::string m_groupBuyCaption;
    std::string m_discountCaption;
    std::string m_listCaptionText;
    std::string m_reductionCaption;
    std::string m_boughtCaption;
    std::string m_groupPriceCaption;
    std::string m_discountPriceCaption;
};
