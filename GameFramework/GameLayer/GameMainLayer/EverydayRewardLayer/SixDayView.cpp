/*
 * Lays out the login days as a row of cells inside a strip whose size the owner sets first.
 * initDaysWithArray walks the records and has one cell built for each, taking the day number from
 * the record's place in the array and the login count and reward from the record itself. Comparing
 * these two numbers decides a cell's text, colours and whether it carries a stamp or an amount.
 * Cells and labels are also kept by index for the getters, while the node tree holds them as
 * children.
 */
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/SixDayView.h"

#include <climits>
#include <string>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/RewardIcon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr int kLotteryType = 99;
constexpr int kLotteryTooltipGoods = 27006;
const engine::Color3B kEarlierColour(162, 227, 98);
const engine::Color3B kTodayColour(177, 46, 0);
const engine::Color3B kLaterColour(255, 255, 255);
const engine::Color3B kAmountColour(80, 80, 80);
constexpr float kCellSide = 60;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A missing record or key reads as 0, so a malformed entry still gives a cell.
int recordNumber(engine::Dictionary* record, const char* key) {
    const engine::String* value = record ? record->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

} // namespace

bool SixDayView::init() {
    if (!engine::Layer::init()) return false;
    // Makes setPosition place the strip's top left corner, which the owner's coordinates rely on.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 1));
    engine::Sprite* backdrop = engine::Sprite::createWithSpriteFrameName("DB_Lable.png");
    backdrop->setAnchorPoint(engine::Point(0, 0.5f));
    backdrop->setPosition(engine::Point(-8, 65));
    everyday_reward::fitSprite(backdrop, engine::Size(445, 29));
    addChild(backdrop);
    return true;
}

void SixDayView::initDaysWithArray(engine::Array* days) {
    if (!days) return;
    const unsigned count = days->count();
    if (count > static_cast<unsigned>(kMaxDays))
        engine::log("SixDayView: %u days listed, the strip shows the first %d", count, kMaxDays);
    // Both limits are needed: the first guards the array, the second the fixed m_cells.
    for (unsigned i = 0; i < count && i < static_cast<unsigned>(kMaxDays); ++i) {
        // An entry that is not a dictionary becomes null, which recordNumber turns into zeros;
        // with a login count of 0, day 1 is then shown as tomorrow.
        auto* record = dynamic_cast<engine::Dictionary*>(days->objectAtIndex(i));
        engine::Layer* cell = createDayViewwithContinueDayRewardTypeRewardNum(
            static_cast<int>(i) + 1, recordNumber(record, "continueDay"), recordNumber(record, "rewardType"),
            recordNumber(record, "rewardNum"));
        m_cells[i] = cell;
        addChild(cell);
    }
}

// Builds a cell without adding it to the strip; the caller must do that. It reads the strip's
// height, so the content size has to be set before.
engine::Layer* SixDayView::createDayViewwithContinueDayRewardTypeRewardNum(int dayNumber, int continueDays,
                                                                           int rewardType, int rewardNum) {
    const float stripHeight = getContentSize().height;
    engine::Layer* cell = engine::Layer::create();
    cell->setContentSize(engine::Size(kCellSide, kCellSide));
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(engine::Point(0, 1));
    // Cells are 60 wide at a step of 64, which leaves gaps of 4. Day 3 starts at 2 * 64 - 6 = 122,
    // and in a strip 87 high its top is at 72.
    cell->setPosition(engine::Point((dayNumber - 1) * 64.0f - 6, stripHeight - 15));

    // With a login count of 3, days 1 and 2 are earlier, 3 is today, 4 is tomorrow and 5 to 7 are
    // later.
    const bool earlier = dayNumber < continueDays;
    const bool today = dayNumber == continueDays;
    // The INT_MAX test keeps the addition from overflowing, as the count comes from a record and
    // is not limited here.
    const bool tomorrow = continueDays < INT_MAX && dayNumber == continueDays + 1;
    std::string text = today ? localized("今天") : tomorrow ? localized("明天") : CheckedFormat(localized("%d天"), {dayNumber});
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(
        text, tomorrow ? engine::Size(50, 20) : engine::Size(46, 20), engine::TextAlignment::Center, kFont, 12,
        tomorrow);
    label->setColor(earlier ? kEarlierColour : today || tomorrow ? kTodayColour : kLaterColour);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(engine::Point(10, kCellSide + 4));
    cell->addChild(label);
    // The method is public and may get a day outside the strip; such a label is shown but not
    // stored.
    if (dayNumber >= 1 && dayNumber <= kMaxDays) m_labels[dayNumber - 1] = label;

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("action1.png");
    frame->setAnchorPoint(engine::Point(0, 1));
    frame->setPosition(engine::Point(0, kCellSide - 22));
    everyday_reward::fitSprite(frame, engine::Size(58, 56));
    cell->addChild(frame);

    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("5027.png");
    icon->setAnchorPoint(engine::Point(0, 1));
    icon->setPosition(engine::Point(12, kCellSide - 26));
    const engine::Size iconSize(36, 36);
    // Sets the scale from the starting frame. Money types only swap the frame and keep this scale,
    // while the other types are fitted again in showRewardType.
    everyday_reward::fitSprite(icon, iconSize);
    cell->addChild(icon);
    // For the lottery type only the inner picture is replaced; its background is still looked up
    // by the type number.
    everyday_reward::showRewardType(icon, rewardType, iconSize,
                                    rewardType == kLotteryType ? std::string("lettery_bg.png") : std::string());
    if (everyday_reward::isGoodsType(rewardType)) {
        // The unscaled size is right here, because the tooltip area is a child of the icon and
        // shrinks with it.
        const engine::Size own = icon->getContentSize();
        PopupItemButton* tip = PopupItemButton::buttonWithFrame(engine::Rect(0, 0, own.width, own.height));
        tip->setAnchorPoint(engine::Point(0, 1));
        tip->setVisible(false);
        tip->setCGPoint(engine::Point((dayNumber - 1) * 55.0f - 30, own.height + 30));
        // Type 99 is not passed on as an item id; the fixed goods id stands in for it.
        tip->setItemID(rewardType == kLotteryType ? kLotteryTooltipGoods : rewardType, this);
        icon->addChild(tip, 4);
    }

    if (earlier) {
        engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName("alreadyBuild.png");
        stamp->setAnchorPoint(engine::Point(0, 1));
        // Measured from the strip's height, not the cell's: 87 - 70 puts the stamp's top at 17.
        stamp->setPosition(engine::Point(15, stripHeight - 70));
        everyday_reward::fitSprite(stamp, engine::Size(29, 33));
        cell->addChild(stamp);
    } else {
        CCLabelTTFAutoResize* amount = CCLabelTTFAutoResize::create(std::to_string(rewardNum), engine::Size(60, 20),
                                                                    engine::TextAlignment::Center, kFont, 14);
        amount->setColor(kAmountColour);
        amount->setAnchorPoint(engine::Point(0, 1));
        // The top is at -1, below the cell's lower edge and right under the icon, which ends at 34
        // - 36 = -2.
        amount->setPosition(engine::Point(0, kCellSide - 61));
        cell->addChild(amount);
    }
    return cell;
}
