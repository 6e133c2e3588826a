/*
 * Shows the player's membership status, a growth bar with level icons and a scrolling table of
 * privileges, and offers one button that either opens the card purchase or claims the gift.
 * initData fetches the membership manager and the table rows, and initView then builds everything
 * from them once. Later changes come through useVIPCardSuccess, getVIPBag and Update, which alter
 * the existing widgets instead of rebuilding the screen. The remaining time is spread over two
 * labels that share one place, chosen by whether more than a day is left. A missing membership
 * manager is treated as a player without membership, points or level.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {

constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kFont = "Times New Roman";
constexpr const char* kValueFont = "Font/times_new_roman.fnt";
const engine::Color3B kTitleColour(204, 205, 153);
constexpr int kVipCardFirst = 22107, kVipCardSecond = 22108;
constexpr int kItemPopupZ = 99, kItemPopupPriority = -138;
constexpr float kBarLeft = 58, kBarY = 150;
constexpr float kTableWidth = 430, kTableHeight = 85, kContentHeight = 350, kRowStep = 30;
constexpr float kColumnStep = 51, kFirstColumnX = 160;
constexpr float kTableX = 25, kTableY = 20;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Builds the picture name for a level, so level 3 gives "vip_v3.png".
std::string badgeFrame(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "vip_v%d.png", level);
    return name;
}

// The anchor is the middle of the left edge: `at` marks where the text begins, and text that
// changes later grows to the right.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, float size, const Point& at,
                               const engine::Color3B& colour = kTitleColour) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, kFont, size, engine::TextAlignment::Left);
    label->setAnchorPoint(Point(0, 0.5f));
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 2);
    return label;
}

// The callback gets a plain node, so the cast makes sure it really is this screen before
// refreshing; anything else, null included, is ignored.
void refreshEverySecond(engine::Node* layer) {
    if (auto* screen = dynamic_cast<VIPLayer*>(layer)) screen->Update();
}

} // namespace

// Left edges of the level icons along the bar, indexed by level - 1. Each marker is drawn 24
// further right, so the first stands at 59, next to the bar's left end at 58.
const float VIPLayer::kLevelIconX[VIPLayer::kLevels] = {35, 61, 105, 170, 265, 391};

// Balances the retain in initData; the array may be missing, hence the check.
VIPLayer::~VIPLayer() {
    if (m_rows) m_rows->release();
}

bool VIPLayer::init() {
    if (!Layer::init()) return false;
    // A function-local static is initialised once, so the callback is registered by the first
    // screen and not again by later ones. That works because the callback receives the layer as
    // its argument and holds no instance.
    static const bool refreshSet = GeneralLayerManager::SetLayerUpdate(kTagVIPLayer, &refreshEverySecond);
    (void)refreshSet;
    // The data comes first, because initView reads m_vip and m_rows while it builds the widgets.
    initData();
    initView();
    return true;
}

void VIPLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void VIPLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

unsigned int VIPLayer::own() const {
    return static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID());
}

// Points gained or lost per day: 10 for a member, -8 for a lapsed member who still has points, 0
// for a player without any. The sign also picks the bar picture in setBarFrame.
int VIPLayer::dailyGrowth() const {
    if (m_vip && m_vip->IsVIP(own())) return 10;
    const int points = m_vip ? m_vip->VIPPoint(own()) : 0;
    return points < 1 ? 0 : -8;
}

void VIPLayer::initData() {
    m_vip = GeneralDataManage::GetIntance()->GetVIPDataManage();
    m_rows = LocalDataManage::GetIntance()->GetvipLevelsDic();
    // Retained because the array belongs to the local data manager and has to outlive this
    // screen's use of it.
    if (m_rows) m_rows->retain();
}

// Formats a remaining time. Zero or less gives "00:00:00", 3725 seconds give "01:02:05", and above
// kOneDay the text switches to whole days and hours. The comparison is strict, so exactly one day
// still takes the clock form, matching the label choice in showRest.
std::string VIPLayer::ConvertSecondToTime(long seconds) {
    if (seconds <= 0) return "00:00:00";
    if (seconds > kOneDay) {
        const long days = seconds / kOneDay;
        // Total hours less those already counted as days: 25 hours in total with 1 day leaves 1
        // hour.
        const long hours = seconds / 3600 - days * 24;
        return CheckedFormat(localized("%d天 %d小时"), {static_cast<int>(days), static_cast<int>(hours)});
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Stretches the bar in proportion to the points. Points above kBarMaximum are capped, so with the
// maximum both callers pass, the scale ends at 364 / 30, about 12.13; half the points give about
// 6.07. A maximum of zero or less yields scale 0 and avoids the division.
void VIPLayer::setProgressValue(engine::Sprite* sprite, int points, int maximum) {
    if (!sprite) return;
    const float shown = static_cast<float>(std::min(points, kBarMaximum));
    sprite->setScaleX(maximum > 0 ? shown / static_cast<float>(maximum) * 364.0f / 30.0f : 0.0f);
}

void VIPLayer::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);

    const unsigned int id = own();
    const bool vip = m_vip && m_vip->IsVIP(id);
    const int points = m_vip ? m_vip->VIPPoint(id) : 0;
    const int level = m_vip ? m_vip->GetVIPLevel(id) : 0;
    const long rest = m_vip ? m_vip->VIPRestTime(id) : 0;
    const int growth = dailyGrowth();

    addChild(CBackImageLayer::create(), 0);
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/framenotice.png");
    frame->setContentSize(engine::Size(455, 233));
    frame->setPosition(240, 150);
    addChild(frame, 1);
    CCLabelTTFAutoResize* title = addLabel(this, localized("会员"), 14, Point(225, 285));
    title->setColor(kTitleColour);
    engine::Scale9Sprite* box =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/shurukuang.png");
    box->setContentSize(engine::Size(430, 105));
    box->setPosition(240, 200);
    addChild(box, 1);

    // Status block.
    m_levelCaption = addLabel(this, localized("当前等级:"), 12, Point(40, 235));
    // A player with neither membership nor points gets no badge, so m_badge can stay null. For the
    // others the level is raised to at least 1, since level 0 has no picture among the levels
    // shown here.
    if (points > 0 || vip) {
        m_badge = engine::Sprite::createWithSpriteFrameName(badgeFrame(std::max(level, 1)));
        m_badge->setPosition(110, 235);
        addChild(m_badge, 2);
    }
    m_neverLabel = addLabel(this, localized("未开通"), 12, Point(135, 235));
    m_expiredLabel = addLabel(this, localized("已到期"), 12, Point(135, 235));
    // Both labels share one spot, and these conditions exclude each other: no points shows the
    // first, leftover points the second, and a member sees neither.
    m_neverLabel->setVisible(!vip && points < 1);
    m_expiredLabel->setVisible(!vip && points >= 1);
    showRest(rest);
    // showRest creates only the label it needs, so m_restLabel is null here when a day or less is
    // left.
    if (m_restLabel) engine::log("temp = %s", m_restLabel->getString().c_str());
    m_pointsLabel = addLabel(this, CheckedFormat(localized("当前成长积分:%d"), {points}), 12, Point(40, 195));
    m_speedLabel = addLabel(this, CheckedFormat(localized("当前成长速度:%d/天"), {growth}), 12, Point(220, 195));

    // Growth bar and the level icons along it.
    engine::Scale9Sprite* barFrame =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/dwe_back.png");
    barFrame->setContentSize(engine::Size(370, 28));
    barFrame->setAnchorPoint(Point(0, 0.5f));
    barFrame->setPosition(kBarLeft - 3, kBarY);
    addChild(barFrame, 1);
    // setBarFrame creates the sprite that setProgressValue scales, so it has to run first; on a
    // null bar the scaling does nothing.
    setBarFrame(growth);
    setProgressValue(m_bar, points, kBarMaximum);
    for (int n = 1; n <= kLevels; ++n) {
        // Odd levels sit above the bar and even ones below, which leaves room for neighbouring
        // icons. Level 1 is at (35, 174) with its marker at (59, 164), level 2 at (61, 126) with
        // its marker at (85, 136).
        const bool above = n % 2 == 1;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(badgeFrame(n));
        icon->setAnchorPoint(Point(0, 0.5f));
        icon->setPosition(kLevelIconX[n - 1], above ? kBarY + 24 : kBarY - 24);
        addChild(icon, 2);
        m_levelIcons[n - 1] = icon;
        engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(above ? "vip_down.png" : "vip_up.png");
        marker->setAnchorPoint(Point(0, 0.5f));
        marker->setPosition(kLevelIconX[n - 1] + 24, above ? kBarY + 14 : kBarY - 14);
        addChild(marker, 2);
    }

    // Buttons.
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&VIPLayer::removeView));
    close->setAnchorPoint(Point(1, 1));
    close->setPosition(468, 268);
    // Both buttons get the same place and the same handler. Visibility decides which of them the
    // player sees, and vipButtonPressed tells them apart by pointer.
    const auto button = [this](const char* key) {
        CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", "button_gray.png", localized(key), 12, this,
            engine::menuSelector(&VIPLayer::vipButtonPressed), kTitleColour, kFont);
        made->setAnchorPoint(Point(1, 0.5f));
        made->setPosition(445, 235);
        return made;
    };
    m_activateButton = button("开通VIP");
    m_claimButton = button("领取奖励");
    // vip can only be true when m_vip exists, so the pointer is used here without a check. The
    // claim button stays visible but disabled when no gift is due.
    if (vip) {
        m_activateButton->setVisible(false);
        m_claimButton->setEnabled(m_vip->IsCanGetVIPGift(id));
    } else {
        m_claimButton->setVisible(false);
    }
    engine::Menu* menu = engine::Menu::create(close, m_activateButton, m_claimButton, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    buildTable();
}

// Builds the level heads on the screen itself and the rows inside the scrolling content, so the
// heads stay in place while the rows move beneath them.
void VIPLayer::buildTable() {
    addLabel(this, localized("会员特权专属"), 12, Point(30, 118));
    for (int n = 1; n <= kLevels; ++n) {
        engine::Sprite* head = engine::Sprite::createWithSpriteFrameName(badgeFrame(n));
        head->setPosition(kFirstColumnX + 25 + kColumnStep * static_cast<float>(n - 1), 118);
        addChild(head, 2);
        m_columnHeads[n - 1] = head;
    }
    m_tableContent = engine::Layer::create();
    m_tableContent->setContentSize(engine::Size(kTableWidth, kContentHeight));
    m_table = engine::ScrollView::create(engine::Size(kTableWidth, kTableHeight), m_tableContent);
    m_table->setDirection(engine::ScrollDirection::Vertical);
    m_table->setTouchPriority(-128);
    m_table->setPosition(kTableX, kTableY);
    // The content is 350 high in a window of 85. An offset of 85 - 350 = -265 puts its top edge at
    // the top of the window, so the table opens at the first row.
    m_table->setContentOffset(Point(0, kTableHeight - kContentHeight));
    addChild(m_table, 2);

    const unsigned int count = m_rows ? m_rows->count() : 0;
    // All kRows lines are laid out however many rows the data has; an index past the end passes a
    // null row to the cell helpers. The first row is at y = 350 - 20 = 330, and each next one is
    // 30 lower.
    for (int k = 0; k < kRows; ++k) {
        // Rows from the top; the gift row is 15 pixels taller.
        const float y = kContentHeight - 20 - kRowStep * static_cast<float>(k) - (k > kGiftRow ? 15 : 0);
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
        line->setScaleX(19);
        line->setPosition(kTableWidth / 2, y - 14);
        m_tableContent->addChild(line);
        engine::Dictionary* row =
            static_cast<unsigned int>(k) < count ? m_rows->at<engine::Dictionary>(static_cast<unsigned int>(k)) : nullptr;
        const std::string name = VIPTableCell::rowName(row);
        engine::log("name:%s\n", name.c_str());
        CCLabelTTFAutoResize* nameLabel = addLabel(m_tableContent, name, 9, Point(5, y));
        nameLabel->setColor(engine::Color3B(255, 255, 255));
        std::string text = name;
        for (int column = 0; column < kLevels; ++column) {
            // Under the column's head: the head's x in the window, less the table's own x.
            const float x = kFirstColumnX + 25 + kColumnStep * static_cast<float>(column) - kTableX;
            if (k == kGiftRow) {
                // The gift row shows pictures instead of values: goods ids run on from
                // kFirstGiftGoods, one per level column.
                const int goods = kFirstGiftGoods + column;
                engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(GetGoodsBGImg(goods));
                back->setScale(0.8f);
                back->setPosition(x, y - 7);
                m_tableContent->addChild(back);
                engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(goods));
                icon->setScale(0.6f);
                icon->setPosition(x, y - 7);
                m_tableContent->addChild(icon);
                // The tip button is centred on the icon and added at z 1, above the two pictures,
                // which use the default order. Its item id must match the icon drawn beneath it.
                PopupItemButton* tip = PopupItemButton::buttonWithFrame(Point(x, y - 7), engine::Size(30, 30));
                tip->setItemID(goods, this);
                tip->setCGPoint(Point(x - 100, y - 7));
                m_tableContent->addChild(tip, 1);
                m_giftTips[column] = tip;
                // The row text records the goods id, because this cell has no value string; the
                // continue then skips the value label.
                text += "|" + std::to_string(goods);
                continue;
            }
            const std::string value = VIPTableCell::rowValue(row, column);
            engine::LabelBMFont* valueLabel = engine::LabelBMFont::create(value, kValueFont);
            valueLabel->setColor(kTitleColour);
            valueLabel->setPosition(x, y);
            m_tableContent->addChild(valueLabel);
            text += "|" + value;
        }
        // Holds the row as one string, the name followed by a "|" and the entry of each column.
        // getRowText hands it out.
        m_rowTexts[k] = text;
    }
}

// An index outside the table gives an empty string rather than reading past the array.
std::string VIPLayer::getRowText(int row) const {
    return row >= 0 && row < kRows ? m_rowTexts[row] : std::string();
}

// Replaces the bar sprite, using the rising picture for a growth of at least 1 and the falling one
// for 0 or less. The new sprite starts without a horizontal scale, so setProgressValue has to
// follow each call.
void VIPLayer::setBarFrame(int growth) {
    const char* frame = growth >= 1 ? "dwe_idle.png" : "vip_decr.png";
    if (m_bar) m_bar->removeFromParentAndCleanup(true);
    m_bar = engine::Sprite::createWithSpriteFrameName(frame);
    m_bar->setAnchorPoint(Point(0, 0.5f));
    m_bar->setScaleY(0.7f);
    m_bar->setPosition(kBarLeft, kBarY);
    addChild(m_bar, 2);
}

// Creates the label on first use. The parameter is a reference to the member pointer, so the new
// label is stored in the caller's field and found again next time.
CCLabelTTFAutoResize* VIPLayer::restLabel(CCLabelTTFAutoResize*& slot) {
    if (!slot) slot = addLabel(this, "", 12, Point(220, 215));
    return slot;
}

void VIPLayer::showRest(long rest) {
    const std::string text = CheckedFormat(localized("会员剩余时间:%s"), {ConvertSecondToTime(rest)});
    CCLabelTTFAutoResize* shown = restLabel(rest > kOneDay ? m_restLabel : m_lastDayLabel);
    // Read directly from the member, not through restLabel, so that hiding the other label does
    // not create it.
    CCLabelTTFAutoResize* other = rest > kOneDay ? m_lastDayLabel : m_restLabel;
    shown->setString(text);
    shown->setVisible(true);
    if (other) other->setVisible(false);
}

void VIPLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    // The layer is closed by closeButtonCallBack, handed to the exit animation as its callback.
    LayerExitAnimation(this, engine::callfuncSelector(&VIPLayer::closeButtonCallBack));
}

void VIPLayer::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void VIPLayer::vipButtonPressed(engine::Object* button) {
    playWAV(kClickSound);
    if (button == m_claimButton) {
        // Only sends the request; the button stays enabled until getVIPBag reports success.
        if (m_vip) m_vip->GetVIPGift(own());
    } else if (button == m_activateButton) {
        UseItemLayer* items =
            main_view::takeOrOpenScreen<UseItemLayer>(this, kTagUseItemLayer, kItemPopupZ, [](UseItemLayer* popup) {
                popup->setMenuTouchPri(kItemPopupPriority, true, true);
            });
        // Without a popup there is nothing to fill. Otherwise it is loaded with the two VIP cards
        // and then limited to buying with gold.
        if (!items) return;
        items->setInfoByItem({kVipCardFirst, kVipCardSecond}, true);
        items->onlyUseGoldBuy();
    }
}

// Reads the membership state afresh and updates the widgets in place. It relies on the labels and
// buttons made by initView, so it must not run before that.
void VIPLayer::useVIPCardSuccess() {
    const unsigned int id = own();
    const bool vip = m_vip && m_vip->IsVIP(id);
    const int points = m_vip ? m_vip->VIPPoint(id) : 0;
    const int level = m_vip ? m_vip->GetVIPLevel(id) : 0;
    // With level 0 the old badge, if any, stays. Otherwise it is removed and a new one made, which
    // also covers a player who had none when the screen opened.
    if (level > 0) {
        if (m_badge) m_badge->removeFromParentAndCleanup(true);
        m_badge = engine::Sprite::createWithSpriteFrameName(badgeFrame(level));
        m_badge->setPosition(110, 235);
        addChild(m_badge, 2);
    }
    showRest(m_vip ? m_vip->VIPRestTime(id) : 0);
    m_pointsLabel->setString(CheckedFormat(localized("当前成长积分:%d"), {points}));
    const int growth = dailyGrowth();
    if (vip) {
        // The bar is rebuilt because its picture may have been the falling one; the new sprite
        // then needs its length set again.
        setBarFrame(growth);
        setProgressValue(m_bar, points, kBarMaximum);
        m_neverLabel->setVisible(false);
        m_expiredLabel->setVisible(false);
    } else if (points < 1) {
        m_expiredLabel->setVisible(false);
        m_neverLabel->setVisible(true);
    } else {
        m_expiredLabel->setVisible(true);
    }
    m_speedLabel->setString(CheckedFormat(localized("当前成长速度:%d/天"), {growth}));
    // After activation the claim button takes the place of the activation button, enabled only if
    // a gift can be claimed now.
    if (vip) {
        m_activateButton->setVisible(false);
        m_claimButton->setVisible(true);
        m_claimButton->setEnabled(m_vip->IsCanGetVIPGift(id));
    }
}

void VIPLayer::getVIPBag(bool success, unsigned char /*errorCode*/) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(success ? "VIP礼包领取成功" : "领取失败"),
                                                            AlertTypeConfirm);
    // After a failure the button stays as it was, so the player can try again.
    if (success) m_claimButton->setEnabled(false);
}

// Keeps the countdown running during the last day. Above one day the text has only days and hours
// and is left alone, and with no time left nothing is changed either.
void VIPLayer::Update() {
    const long rest = m_vip ? m_vip->VIPRestTime(own()) : 0;
    if (rest <= 0 || rest > kOneDay) return;
    CCLabelTTFAutoResize* label = restLabel(m_lastDayLabel);
    label->setString(CheckedFormat(localized("会员剩余时间:%s"), {ConvertSecondToTime(rest)}));
    label->setVisible(true);
}
