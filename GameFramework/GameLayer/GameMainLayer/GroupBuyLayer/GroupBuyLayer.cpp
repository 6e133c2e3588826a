/*
 * Draws two kinds of offer, a group purchase and a discount sale, into one shared set of labels,
 * one bar and one buy button. The offers stay in the model and are looked up again for each use;
 * the screen remembers only the kind on show and the offer's id. showOffer fills the shared parts
 * and sets that kind, which the buy button and the periodic Update then follow, -1 meaning that no
 * offer is shown. The success methods redraw the counts from the model, so the model has to be
 * brought up to date before they are called.
 */
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kGold = 5006;
const engine::Color3B kTabTitle(122, 94, 48);
const engine::Color3B kTabSelected(197, 197, 146);
const char kDescription[] =
    "    亲爱的玩家!团购商品将在团购成功后以邮件发送给您.若团购失败,我们将在结束后退还全部金额,感谢您的参与与支持!";

// May return null; the methods here test the result before they read an offer.
CCGroupBuyManage* model() {
    return GeneralDataManage::GetIntance()->GetGroupBuyManage();
}

std::string number(int value) {
    return std::to_string(value);
}

// Two ints with their signs, the slash and the terminator need at most 24 bytes, so the buffer
// cannot cut the text.
std::string fraction(int a, int b) {
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}

// The default anchor is the left edge at half height, so labels and pictures given the same y line
// up on one row.
CCLabelTTFAutoResize* rowLabel(engine::Node* parent, const std::string& text, float width, float x, float y,
                               const engine::Point& anchor = engine::Point(0, 0.5f)) {
    return alliance_screens::addLabel(parent, text, engine::Size(width, 16), 12, anchor, engine::Point(x, y), 2);
}

// The parent owns the sprite once it is added; the returned pointer is valid only as long as the
// sprite lives there. The frame name must be one that is already loaded, since the result is used
// at once.
engine::Sprite* picture(engine::Node* parent, const char* frame, float x, float y, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(engine::Point(x, y));
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

bool GroupBuyLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    initData();
    initView();
    // Opens on the first tab by the same path as a press, so the click sound is played here too.
    tabButtonCallBack(m_tabs[0]);
    return true;
}

void GroupBuyLayer::initView() {
    refreshUnderTag<GroupBuyLayer>(kTagGroupBuyLayer);
    // The captions have to be filled before initControls, which reads them for the tab titles and
    // the price rows.
    m_groupBuyCaption = localized("团购");
    m_discountCaption = localized("打折");
    m_listCaptionText = localized("原价:");
    m_reductionCaption = localized("折扣:");
    m_boughtCaption = localized("已购买:");
    m_groupPriceCaption = localized("团购价:");
    m_discountPriceCaption = localized("折扣价:");
    initFrame();
    initControls();
    GroupBuyNetModule* net = GroupBuyNetModule::GetsharedInstance();
    net->IntoDealNetCommand();
    net->CTS_ReqTodayGroupBuyMes();
    initGroupBuy();
}

void GroupBuyLayer::initControls() {
    picture(this, "backbottom.png", 240, 160, 0);
    const engine::Point centre(0.5f, 0.5f);
    addLabel(localized("特价活动"), engine::Size(120, 20), engine::TextAlignment::Center, 14, centre,
             engine::Point(235, 266), 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    m_buy = titledButton(localized("立即购买"), 12, engine::menuSelector(&GroupBuyLayer::buyButtonCallBack));
    m_buy->setPosition(engine::Point(395, 40));
    engine::Menu* menu = engine::Menu::create(close, m_buy, nullptr);
    menu->setPosition(engine::Point(0, 0));
    const std::string* titles[2] = {&m_groupBuyCaption, &m_discountCaption};
    // The tag is the index that switchToTabByIndex receives later, so it must agree with
    // kGroupBuyTab and kDiscountTab. The tabs are 80 apart: tag 0 stands at x 71 and tag 1 at x
    // 151.
    for (int tag = 0; tag < 2; ++tag) {
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", titles[tag]->c_str(), 12, this,
            engine::menuSelector(&GroupBuyLayer::tabButtonCallBack), kTabTitle, kFont);
        tab->setLabelColor(kTabTitle, kTabSelected);
        tab->setTag(tag);
        tab->setPosition(engine::Point(71.0f + 80.0f * static_cast<float>(tag), 230));
        menu->addChild(tab);
        m_tabs[tag] = tab;
    }
    addChild(menu, 4);

    m_detail = BackPackItemView::nodeWithItemViewType(BackPackItemView::kCompactView);
    m_detail->setPosition(engine::Point(328, 17));
    addChild(m_detail, 2);
    m_detail->clearContent();
    picture(this, "group_girl.png", 81, 135, 1);
    m_notice = addLabel(localized("暂无团购信息,请随时留意"), engine::Size(200, 20), engine::TextAlignment::Left, 14,
                        engine::Point(0, 1), engine::Point(105, 155), 3);

    m_barFrame = addBox("Image_General/stretchImage/dwe_back.png", 201, 18, centre, engine::Point(210, 203), 2);
    m_fill = picture(this, "dwe_idle.png", 111, 203, 3);
    // With the anchor on the left edge, scaling in x makes the bar grow to the right from x 111
    // instead of spreading from its middle.
    m_fill->setAnchorPoint(engine::Point(0, 0.5f));
    m_countLabel = rowLabel(this, "0/0", 80, 205, 203, centre);
    m_status = rowLabel(this, localized("人数未达到团购要求"), 200, 110, 183);
    m_separator = picture(this, "exp_line.png", 210, 168, 2);
    m_separator->setScaleX(10);

    // A plain node groups the icon, captions and figures of the remaining time, so that
    // setContentVisible can hide them all through one pointer. The price rows below are grouped
    // the same way.
    m_timeRow = engine::Node::create();
    addChild(m_timeRow, 2);
    picture(m_timeRow, "group_time.png", 112, 93, 1);
    rowLabel(m_timeRow, localized("剩余时间:"), 70, 124, 93);
    const char* units[3] = {"小时", "分", "秒"};
    // The addresses of the three members let one loop both create the labels and store them. The
    // figures stand at x 190, 232 and 274, each with its unit 20 further right.
    CCLabelTTFAutoResize** parts[3] = {&m_hours, &m_minutes, &m_seconds};
    for (int i = 0; i < 3; ++i) {
        const float x = 190.0f + 42.0f * static_cast<float>(i);
        *parts[i] = rowLabel(m_timeRow, "--", 20, x, 93);
        rowLabel(m_timeRow, localized(units[i]), 22, x + 20, 93);
    }

    m_priceRows = engine::Node::create();
    addChild(m_priceRows, 2);
    m_listCaption = rowLabel(m_priceRows, m_listCaptionText, 60, 110, 150);
    m_listPrice = rowLabel(m_priceRows, "", 60, 170, 150);
    picture(m_priceRows, "goldMoney.png", 240, 150, 2);
    m_priceCaption = rowLabel(m_priceRows, m_groupPriceCaption, 60, 110, 130);
    m_price = rowLabel(m_priceRows, "", 60, 170, 130);
    picture(m_priceRows, "goldMoney.png", 240, 130, 2);
    m_reduction = rowLabel(this, "", 100, 110, 112);
    m_bought = rowLabel(this, "", 100, 210, 112);

    m_description = CCLabelTTFAutoResize::create(localized(kDescription), engine::Size(279, 60),
                                                 engine::TextAlignment::Left, kFont, 12);
    m_description->setColor(kTextColour);
    m_description->setAnchorPoint(engine::Point(0, 0));
    m_descriptionView = engine::ScrollView::create(engine::Size(279, 60), m_description);
    m_descriptionView->setDirection(engine::ScrollDirection::Vertical);
    m_descriptionView->setContentSize(engine::Size(279, 60));
    m_descriptionView->setPosition(engine::Point(31, 16));
    m_descriptionView->setTouchPriority(kTouchPriority);
    m_descriptionView->setContentOffset(m_descriptionView->minContainerOffset());
    addChild(m_descriptionView, 2);
}

// Both tabs are released first, then the pressed one is marked and disabled, so the open tab
// cannot be pressed again until the other is chosen. A sender that is not one of these buttons
// leaves both tabs released and the page unchanged.
void GroupBuyLayer::tabButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    for (CCMenuItemButton* tab : m_tabs) {
        tab->unselected();
        tab->setEnabled(true);
    }
    if (!pressed) return;
    pressed->selected();
    pressed->setEnabled(false);
    switchToTabByIndex(pressed->getTag());
}

void GroupBuyLayer::switchToTabByIndex(int index) {
    if (index == kGroupBuyTab)
        initGroupBuy();
    else if (index == kDiscountTab)
        initDiscount();
}

// Gives the offer behind the current page, or null when m_shownKind is -1 or the model has none.
// It is read from the model at each call, so an offer replaced there is picked up.
GroupInfo* GroupBuyLayer::getShownOffer() const {
    CCGroupBuyManage* offers = model();
    if (!offers) return nullptr;
    if (m_shownKind == 0) return offers->getGroupBuyInfo();
    if (m_shownKind == 1) return offers->getDiscountInfo();
    return nullptr;
}

// Common first step of both pages: 0 takes the group purchase, any other kind the discount.
// Callers must stop on null, because the content is then hidden behind the notice.
GroupInfo* GroupBuyLayer::showOffer(int kind, const char* noticeKey) {
    CCGroupBuyManage* offers = model();
    GroupInfo* offer = !offers ? nullptr : kind == 0 ? offers->getGroupBuyInfo() : offers->getDiscountInfo();
    if (!offer) {
        m_notice->setString(localized(noticeKey));
        m_notice->setVisible(true);
        hideAllItem();
        // With -1, Update returns early and getShownOffer gives null, so a purchase cannot start
        // from an empty page.
        m_shownKind = -1;
        return nullptr;
    }
    m_notice->setVisible(false);
    showAllItem();
    setGroupBuyViewInfo(offer);
    m_shownKind = kind;
    return offer;
}

// Writes the player's own count against the limit and sets the buy button from it. A player
// without a purchase record counts as having bought 0.
void GroupBuyLayer::showPurchases(int kind) {
    CCGroupBuyManage* offers = model();
    GroupInfo* offer = !offers ? nullptr : kind == 0 ? offers->getGroupBuyInfo() : offers->getDiscountInfo();
    if (!offer) return;
    const PlayerGroupInfo* own = kind == 0 ? offers->getPlayerGroupBuyInfo() : offers->getPlayerDiscountInfo();
    const int bought = own ? own->count : 0;
    setAlreadyBuy(bought, offer);
    checkCanBuy(bought, offer->limit);
}

// A target of 0 means unlimited supply, so only the number sold is written. The bar is left alone
// in that case, since showDiscount has already filled it.
void GroupBuyLayer::showSold(GroupInfo* offer) {
    if (offer->target != 0) {
        setProgressValue(offer->count, offer->target);
        m_countLabel->setString(fraction(offer->count, offer->target));
    } else {
        m_countLabel->setString(number(offer->count));
    }
}

void GroupBuyLayer::showGroupBuy() {
    GroupInfo* offer = showOffer(0, "暂无团购信息,请随时留意");
    if (!offer) return;
    // Reaching the target exactly counts as success: 29 of 30 still asks for more buyers, 30 of 30
    // reports the goal as met.
    m_status->setString(localized(offer->count < offer->target ? "还未达到团购要求加油" : "已达到团购要求"));
    setProgressValue(offer->count, offer->target);
    m_countLabel->setString(fraction(offer->count, offer->target));
    m_priceCaption->setString(m_groupPriceCaption);
    m_price->setString(number(offer->price));
    showPurchases(0);
}

void GroupBuyLayer::showDiscount() {
    GroupInfo* offer = showOffer(1, "暂无打折信息,请随时留意");
    if (!offer) return;
    if (offer->target != 0) {
        // For a discount the target is the stock, so a count below it means that pieces are left
        // and an equal count means sold out.
        m_status->setString(localized(offer->count < offer->target ? "所剩不多了,赶快抢购吧" : "已卖完,请下次留意"));
    } else {
        m_status->setString(localized("无限量供应"));
        m_fill->setScaleX(kFullBar);
    }
    showSold(offer);
    // The caption label is shared with the group purchase page, so each page has to write its own
    // text.
    m_priceCaption->setString(m_discountPriceCaption);
    showPurchases(1);
}

void GroupBuyLayer::setGroupBuyViewInfo(GroupInfo* offer) {
    if (!offer) return;
    // Kept for the purchase request, which sends this id and not the offer itself.
    m_offerId = offer->offerId;
    m_listCaption->setString(m_listCaptionText);
    m_listPrice->setString(number(offer->listPrice));
    m_price->setString(number(offer->price));
    // A list price of 0 has no reduction to show.
    const long long list = offer->listPrice;
    // The reduction is a share of the list price, cut to a whole number: 200 down to 150 gives 50
    // * 100 / 200 = 25, and 300 down to 200 gives 33. The wide type keeps the product by 100 from
    // overflowing an int at high prices.
    const long long percent = list == 0 ? 0 : (list - offer->price) * 100 / list;
    char reduction[64];
    std::snprintf(reduction, sizeof reduction, "%s%lld%%", m_reductionCaption.c_str(), percent);
    m_reduction->setString(reduction);
    m_description->setVisible(true);
    updateTime(offer);
    setItemDetail(offer->goodsId);
}

// Splits the seconds without carrying hours into days: 7384 gives 2 hours, 123 - 120 = 3 minutes
// and 4 seconds, while 90000 gives 25 hours. It only reads secondsLeft and does no counting down
// itself. A null offer leaves the old figures.
void GroupBuyLayer::updateTime(GroupInfo* offer) {
    if (!offer) return;
    const int s = offer->secondsLeft;
    const int hours = s / 3600;
    m_hours->setString(number(hours));
    m_minutes->setString(number(s / 60 - hours * 60));
    m_seconds->setString(number(s % 60));
}

// Closes the offer once its time is used up. This has to be repeated at each refresh, because
// showPurchases sets the button from the purchase count alone and does not look at the time.
void GroupBuyLayer::updateUI(GroupInfo* offer) {
    if (!offer || offer->secondsLeft > 0) return;
    m_buy->setIsEnabled(false);
    m_status->setString(localized("特价活动已截止"));
}

void GroupBuyLayer::setProgressValue(int count, int target) {
    // A target of 0 is met: the full bar rather than a division by zero.
    if (target <= 0) {
        m_fill->setScaleX(kFullBar);
        return;
    }
    // The count is held between 0 and the target, so an oversubscribed offer does not push the bar
    // out of its frame. The early return above guarantees a positive upper bound, which clamp
    // requires.
    const double reached = std::clamp<double>(count, 0, target);
    // Computed in double, so small shares are not lost to integer division. 50 of 200 gives 50 *
    // 198 / 200 / 30 = 1.65, and a reached target gives 6.6.
    m_fill->setScaleX(static_cast<float>(reached * 198 / target / 30));
}

void GroupBuyLayer::setAlreadyBuy(int bought, GroupInfo* offer) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%d/%d", m_boughtCaption.c_str(), bought, offer ? offer->limit : 0);
    m_bought->setString(text);
}

// The limit is exclusive: with a limit of 3 the button works after 2 purchases and is off after 3.
// A limit of 0 keeps it off.
void GroupBuyLayer::checkCanBuy(int bought, int limit) {
    m_buy->setIsEnabled(bought < limit);
}

// Without a city the player counts as having 0 gold. A missing offer also gives false, so the
// caller tests for that first to avoid a wrong message about money.
bool GroupBuyLayer::checkMoney() {
    const GroupInfo* offer = getShownOffer();
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    const int gold = city ? IntegerPart(city->GetPlayerProperty(kGold)) : 0;
    return offer && gold >= offer->price;
}

void GroupBuyLayer::setItemDetail(int goodsId) {
    m_detail->setGoodOrGem(goodsId);
}

void GroupBuyLayer::setContentVisible(bool visible) {
    // The casts give the list one element type, which the loop needs to deduce it. The item view
    // and the buy button are not in it; showAllItem and hideAllItem handle those. A new control
    // placed directly on the screen must be added here to hide with the rest.
    for (engine::Node* node : {static_cast<engine::Node*>(m_fill), m_barFrame, static_cast<engine::Node*>(m_countLabel),
                               static_cast<engine::Node*>(m_status), static_cast<engine::Node*>(m_separator), m_timeRow,
                               m_priceRows, static_cast<engine::Node*>(m_reduction),
                               static_cast<engine::Node*>(m_bought), static_cast<engine::Node*>(m_descriptionView)})
        if (node) node->setVisible(visible);
}

void GroupBuyLayer::showContent() {
    setContentVisible(true);
}

void GroupBuyLayer::hideContent() {
    setContentVisible(false);
}

void GroupBuyLayer::showAllItem() {
    m_detail->showConetent();
    m_buy->setVisible(true);
    showContent();
}

void GroupBuyLayer::hideAllItem() {
    m_detail->clearContent();
    m_buy->setVisible(false);
    hideContent();
}

void GroupBuyLayer::groupBuySuccess() {
    CCGroupBuyManage* offers = model();
    GroupInfo* offer = offers ? offers->getGroupBuyInfo() : nullptr;
    if (!offer) return;
    m_countLabel->setString(fraction(offer->count, offer->target));
    setProgressValue(offer->count, offer->target);
    showPurchases(0);
}

void GroupBuyLayer::discountBuySuccess() {
    CCGroupBuyManage* offers = model();
    GroupInfo* offer = offers ? offers->getDiscountInfo() : nullptr;
    if (!offer) return;
    showSold(offer);
    showPurchases(1);
}

// Only the remaining time and its expiry are refreshed here; the counts are redrawn by the success
// methods. The offer may have gone from the model, which both calls accept as null.
void GroupBuyLayer::Update() {
    if (m_shownKind < 0) return;
    CCGroupBuyManage* offers = model();
    if (!offers) return;
    GroupInfo* offer = m_shownKind == 1 ? offers->getDiscountInfo() : offers->getGroupBuyInfo();
    updateTime(offer);
    updateUI(offer);
}

void GroupBuyLayer::alert(const char* key) {
    alliance_screens::alert(localized(key));
}

// Tests what can be known locally, then sends the request; gold and counts are not changed here.
// The purchase limit is not tested, as checkCanBuy disables the button when it is reached.
void GroupBuyLayer::buyButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    const GroupInfo* offer = getShownOffer();
    if (!offer) return;
    if (!checkMoney()) {
        alert("金钱不足");
        return;
    }
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // Here kind is a field of the offer, not the page kind in m_shownKind. Room for one piece is
    // checked only for offers of kind 1, and the check is skipped when there is no storage data.
    if (offer->kind == 1 && storage && storage->isStorageWillFull(offer->goodsId, 1)) {
        alert("背包空间不足");
        return;
    }
    GroupBuyNetModule::GetsharedInstance()->CTS_ReqGroupBuy(m_offerId);
}
