/*
 * Lays out the card-flip screen, slides it in and carries a flip from the press to the turned
 * card. initData copies the offer out of the data manager, and initView, showCost and
 * RefreshBottomGoods draw from those copies. A pressed card stores its tag through SetPressGoodsId
 * and calls SetCardsRewardBtn, which either sends the request or offers a recharge; Refresh then
 * copies the offer again and hands the prize to the card with the stored tag. That tag also
 * selects the glow, so it has to stay unchanged between the request and Refresh.
 */
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"

#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kSetCards = "Sound_Android/SetCards.ogg";
// The layout uses a fixed space of 480 by 320 that is centred on the window as a whole; only the
// dark cover and the slide-in use the real window size.
constexpr float kWidth = 480;
constexpr float kHeight = 320;
constexpr float kCardsY = 160;
constexpr int kTouchPriority = -128;
const engine::Color3B kWhite(255, 255, 255);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The parent holds the label, so the returned pointer is borrowed and is valid only while the
// label stays in the tree.
engine::LabelTTF* ttf(engine::Node* parent, const std::string& text, float size, const Point& position) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, size);
    label->setColor(kWhite);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// A sprite looping the numbered frames of the pattern that are loaded, `delay` seconds each.
engine::Sprite* loopingFrames(const char* pattern, int first, int last, float delay) {
    engine::Sprite* sprite = engine::Sprite::create();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i)
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::shared()->spriteFrameByName(CCSpriteAnimationLayer::frameName(pattern, i)))
            frames.push_back(frame);
    // With no frame loaded the sprite is still returned, without an action, so callers can place
    // it without a null check.
    if (!frames.empty())
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, delay))));
    return sprite;
}

// The scale that draws the node `width` points wide inside a parent drawn at `parentScale`.
float widthScale(const engine::Node* node, float width, float parentScale) {
    // For a node 50 wide, a width of 38 and a parent scale of 0.9, the result is 38 / 0.9 / 50,
    // about 0.84, and 50 * 0.84 * 0.9 is about 38 again. A zero size or parent scale gives 1
    // instead of a division by zero.
    const float own = node->getContentSize().width;
    return own > 0 && parentScale > 0 ? width / parentScale / own : 1;
}

} // namespace

CardsRewardsView::~CardsRewardsView() = default;

bool CardsRewardsView::init() {
    if (!engine::Layer::init()) return false;
    // The data has to be copied first, because initView builds the flips label, the price and the
    // pool row from it.
    initData();
    initView();
    return true;
}

void CardsRewardsView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returning true claims the touch; together with the swallow flag given at registration this keeps
// it from handlers that come later in the order.
bool CardsRewardsView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Without a data manager the copies keep their old values, which on first build means no flips,
// price 0 and an empty pool. The manager is only borrowed, while the pool is a copy of its own and
// does not follow later changes.
void CardsRewardsView::initData() {
    m_data = GeneralDataManage::GetIntance()->GetCardsRewardDateManage();
    if (!m_data) return;
    m_flipsLeft = m_data->GetRemainOpenNum();
    m_pool = m_data->GetCatdsTewardsList();
    m_price = m_data->GetopenCardsGold();
}

void CardsRewardsView::initView() {
    const Size window = engine::Director::shared()->getWinSize();
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
    // The screen starts a whole window width left of the origin, out of sight, and appear() moves
    // it to the middle.
    setPosition(Point(-window.width, window.height / 2));

    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 127), window.width, window.height);
    // The cover must honour its anchor to be centred on the layout; being as large as the window,
    // it then covers the window exactly once the screen has arrived.
    cover->ignoreAnchorPointForPosition(false);
    cover->setAnchorPoint(Point(0.5f, 0.5f));
    cover->setPosition(Point(kWidth / 2, kHeight / 2));
    addChild(cover);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("recharge_background.png");
    background->setPosition(Point(kWidth / 2, kHeight / 2));
    addChild(background);
    engine::LabelTTF* title = engine::LabelTTF::create(localized("翻牌奖励"), kFont, 14);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setAnchorPoint(Point(0.5f, 1.0f));
    title->setPosition(Point(kWidth / 2 + 1, 276));
    addChild(title);

    m_closeButton = CCMenuItemButton::itemFromFrameAndTitle("close.png", "close2.png", nullptr, nullptr, 12, this,
                                                            engine::menuSelector(&CardsRewardsView::pressBTNClose),
                                                            engine::Color3B(0, 0, 0), kFont);
    m_closeButton->setPosition(Point(460, 250));
    engine::Menu* menu = engine::Menu::createWithItem(m_closeButton);
    menu->setPosition(Point(0, 0));
    addChild(menu);

    m_flipsLabel = ttf(this, CheckedFormat(localized("次数: %d"), {m_flipsLeft}), 12, Point(60, 220));

    // All cards start stacked in the middle and are spread by ShowCards and ShowCards2. The loop
    // index serves as tag, card slot and glow slot, and pressing relies on the three being equal.
    for (int i = 0; i < kCardCount; ++i) {
        CardsRewardsBTN* card = CardsRewardsBTN::create();
        card->SetParent(this);
        card->SetBTNTag(i);
        card->setScale(1.1f);
        card->setPosition(Point(kWidth / 2, kCardsY));
        addChild(card);
        m_cards[i] = card;
        // Ten frames of 0.1 s make a loop of one second. The glow is a child of its card, so it
        // moves with it and the two scales multiply to 1.1 * 1.1 = 1.21. It runs from the start
        // and is only shown or hidden later.
        engine::Sprite* glow = loopingFrames("Cyclecards%d.png", 0, 9, 0.1f);
        glow->setScale(1.1f);
        glow->setPosition(Point(card->getContentSize().width / 2 + 1, card->getContentSize().height / 2 - 1));
        glow->setVisible(false);
        card->addChild(glow);
        m_glows[i] = glow;
    }

    m_costCaption =
        CCLabelTTFAutoResize::create(localized("费用:"), Size(50, 20), engine::TextAlignment::Center, kFont, 10, true);
    m_costCaption->setColor(kWhite);
    m_costCaption->setPosition(Point(50, 80));
    addChild(m_costCaption);
    // The gold icon, the price and the free label share one spot and start hidden; showCost
    // decides which of them appear.
    m_goldIcon = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
    m_goldIcon->setPosition(Point(85, 80));
    m_goldIcon->setVisible(false);
    addChild(m_goldIcon);
    m_priceLabel = ttf(this, "", 10, Point(100, 80));
    m_priceLabel->setVisible(false);
    m_freeLabel =
        CCLabelTTFAutoResize::create(localized("免费"), Size(50, 20), engine::TextAlignment::Center, kFont, 10, true);
    m_freeLabel->setColor(engine::Color3B(255, 0, 0));
    m_freeLabel->setPosition(Point(97, 80));
    m_freeLabel->setVisible(false);
    addChild(m_freeLabel);
    engine::LabelTTF* poolCaption = ttf(this, localized("剩余物品:"), 10, Point(185, 80));
    poolCaption->setAnchorPoint(Point(1.0f, 0.5f));

    // The row has the size and centre of the screen, so positions inside it equal positions on the
    // screen. Keeping the goods in a layer of their own lets RefreshBottomGoods clear them without
    // touching anything else.
    m_poolRow = engine::Layer::create();
    m_poolRow->setContentSize(Size(kWidth, kHeight));
    m_poolRow->setAnchorPoint(Point(0.5f, 0.5f));
    m_poolRow->ignoreAnchorPointForPosition(false);
    m_poolRow->setPosition(Point(kWidth / 2, kHeight / 2));
    addChild(m_poolRow);

    // These calls come last because they use the nodes built above: the price labels, the cards
    // and the pool row.
    showCost();
    setCardsBtnEnableTouch(true);
    RefreshBottomGoods();
    appear();
}

// Sets all three nodes each time, so a refresh can change from free to paid or back. A price of 5
// shows the icon and "5"; 0 or a negative price shows only the free label.
void CardsRewardsView::showCost() {
    const bool paid = m_price > 0;
    m_goldIcon->setVisible(paid);
    m_priceLabel->setVisible(paid);
    m_freeLabel->setVisible(!paid);
    if (paid) m_priceLabel->setString(CheckedFormat(localized("%d"), {m_price}));
}

void CardsRewardsView::setCardsBtnEnableTouch(bool on) {
    for (CardsRewardsBTN* card : m_cards)
        if (card) card->setCardsEnableTouch(on);
}

// Rebuilds the row from nothing, so goods that have left the pool disappear. The map is ordered by
// key, which puts keys 0 and 1 first and keeps the order stable between refreshes.
void CardsRewardsView::RefreshBottomGoods() {
    m_poolRow->removeAllChildrenWithCleanup(true);
    int i = 0;
    for (const auto& entry : m_pool) {
        const int key = entry.first;
        // Goods stand 50 points apart from x = 215, so the third one is at 315. There is no
        // wrapping to a second row.
        const Point at(215.0f + 50.0f * i, 82);
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
        frame->setPosition(at);
        frame->setScale(0.9f);
        m_poolRow->addChild(frame);
        engine::log("nGoodsId = %d", key);
        // Keys 0 and 1 stand for the goods pictures 5005 and 5027, the same pair that the card
        // uses for prize types 0 and 1.
        const std::string icon = key == 0 ? "5005.png" : key == 1 ? "5027.png" : GetGoodsImg(key);
        const Point centre(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        // The lower bound is excluded and the upper one included: 21600 gets no animation, 21601
        // and 21999 do. The animation has z-order 1, so it is drawn over the picture and the
        // count, which are added after it at the default order.
        if (key > 21600 && key <= 21999) {
            const std::string pattern = std::to_string(key) + "_%d.png";
            if (CCSpriteAnimationLayer* animation =
                    CCSpriteAnimationLayer::createAnimation(pattern.c_str(), 1.0f, 1, 10)) {
                animation->setPosition(centre);
                animation->setScale(widthScale(animation, 38, frame->getScale()));
                frame->addChild(animation, 1);
            }
        }
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon);
        picture->setPosition(centre);
        picture->setScale(widthScale(picture, 38, frame->getScale()));
        frame->addChild(picture);
        engine::LabelTTF* count = engine::LabelTTF::create(CheckedFormat("%d", {entry.second}), kFont, 12);
        count->setColor(kWhite);
        count->setAnchorPoint(Point(1.0f, 0.0f));
        count->setPosition(Point(frame->getContentSize().width - 5, 5));
        frame->addChild(count);
        // The tip button is a sibling of the frame with the same centre, size and 0.9 scale, so
        // its area matches the frame. Its z-order of 4 puts it above the frames.
        PopupItemButton* tip = PopupItemButton::buttonWithFrame(Point(0, 0), frame->getContentSize());
        tip->setAnchorPoint(Point(0.5f, 0.5f));
        tip->setPosition(at);
        tip->setScale(0.9f);
        tip->setCGPoint(Point(150.0f + 50.0f * i, 82));
        tip->setItemID(key, this);
        m_poolRow->addChild(tip, 4);
        ++i;
    }
}

// Copies first, then redraws, so that the pool, the price and the flips label all show the new
// offer. The prize itself is read straight from the manager. With no card pressed the tag is -1,
// getCard returns null and only the display is updated.
void CardsRewardsView::Refresh() {
    ++m_refreshes;
    initData();
    RefreshBottomGoods();
    showCost();
    m_flipsLabel->setString(CheckedFormat(localized("次数: %d"), {m_flipsLeft}));
    if (CardsRewardsBTN* card = getCard(m_pressed); card && m_data)
        card->initData(m_data->GetGoodsType(), m_data->GetGoodsNum(), m_data->GetGoodsId());
}

void CardsRewardsView::appear() {
    const Size window = engine::Director::shared()->getWinSize();
    // Both callbacks are instant and run one after the other once the slide ends, so the two pairs
    // of cards spread at the same time.
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, Point(window.width / 2, window.height / 2)),
        engine::CallFunc::create(this, engine::callfuncSelector(&CardsRewardsView::ShowCards)),
        engine::CallFunc::create(this, engine::callfuncSelector(&CardsRewardsView::ShowCards2)), nullptr));
}

// Moves the inner pair to x = 160 and 320; card 2 stays at 240. The slots are used without a null
// check, so initView must have filled them.
void CardsRewardsView::ShowCards() {
    playWAV(kSetCards);
    m_cards[1]->runAction(engine::MoveTo::create(0.5f, Point(kWidth / 2 - 80, kCardsY)));
    m_cards[3]->runAction(engine::MoveTo::create(0.5f, Point(kWidth / 2 + 80, kCardsY)));
}

// Moves the outer pair to x = 80 and 400, which leaves the five cards 80 points apart.
void CardsRewardsView::ShowCards2() {
    playWAV(kSetCards);
    m_cards[0]->runAction(engine::MoveTo::create(0.5f, Point(kWidth / 2 - 160, kCardsY)));
    m_cards[4]->runAction(engine::MoveTo::create(0.5f, Point(kWidth / 2 + 160, kCardsY)));
}

// Works on the card pressed last; before the first press the tag is -1 and nothing happens.
void CardsRewardsView::StartAnmation() {
    if (engine::Sprite* glow = getGlow(m_pressed)) glow->setVisible(true);
}

void CardsRewardsView::StopAnmation() {
    if (engine::Sprite* glow = getGlow(m_pressed)) glow->setVisible(false);
}

// Expects the caller to have checked the flips and stored the pressed tag. The count is copied
// again here, but its label changes only in Refresh.
void CardsRewardsView::SetCardsRewardBtn() {
    if (!m_data) return;
    m_flipsLeft = m_data->GetRemainOpenNum();
    TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // A missing task module counts as no gold. A free flip still passes, since 0 >= 0.
    const int gold = task ? IntegerPart(task->GetMoney(6)) : 0;
    // The price comes from the manager and not from m_price, so the check uses its current value.
    // At a price of 20, having 20 sends the request and having 19 brings up the alert.
    if (gold >= m_data->GetopenCardsGold()) {
        PlayerPKNetModule::GetsharedInstance()->CTS_RequestRewardResult();
        return;
    }
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("金币不足,请充值!"), AlertTypeConfirmCancel);
    alert->SetStrInYesNO(localized("兑换"), localized("取消"));
    // Only the confirm button has a handler. It is passed as a bare pointer to this screen and a
    // method, which is why MoreMoney takes an object argument it does not use.
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&CardsRewardsView::MoreMoney), nullptr);
}

void CardsRewardsView::MoreMoney(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // If a recharge screen is already open under its tag, a second one is not stacked on top.
    if (screens->GetUILayerByTag(kTagRechargeLayer)) return;
    if (RechargeLayer* recharge = RechargeLayer::create())
        screens->AddLayerAbove(this, recharge, 99, kTagRechargeLayer);
}

void CardsRewardsView::pressBTNClose(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    // The screen is not removed here; RemoveView is passed along as the callback, so the exit
    // animation has a live layer to work on.
    LayerExitAnimation(this, engine::callfuncSelector(&CardsRewardsView::RemoveView));
}

void CardsRewardsView::RemoveView() {
    removeFromParentAndCleanup(true);
}

// The bubble is a shared object, so text, anchor and place are set again on each use, in the
// coordinates of this screen.
void CardsRewardsView::SetMessageView(const std::string& text) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setMessage(text);
    bubble->ignoreAnchorPointForPosition(false);
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    bubble->setLocation(Point(kWidth / 2, kHeight / 2));
    bubble->showAlertView();
    // A node can have only one parent, so a bubble left over from an earlier message is detached
    // before it is added. Passing false keeps its running actions, which a cleanup would stop.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    addChild(bubble, 5);
}
