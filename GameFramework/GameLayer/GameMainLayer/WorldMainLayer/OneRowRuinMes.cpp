/*
 * Shows one ruin event as a row whose labels and jump button are built once in init and filled
 * afterwards through the setters. The remaining time is a plain counter that update lowers, driven
 * by a timer that onEnter starts and onExit stops, so it stands still while the row is out of the
 * scene. The jump button hands the stored cell to the shared jump of the relic lists.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/OneRowRuinMes.h"

#include <climits>

#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using namespace alliance_screens;

namespace {

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kGone(166, 166, 166);
// The time of day starts here in a stamp that has a ten-character date and one separator before
// it.
constexpr std::size_t kTimeOfDay = 11;
constexpr std::size_t kTimeLength = 8;

CCLabelTTFAutoResize* rowLabel(engine::Node* row, const engine::Size& box, float size, const engine::Color3B& colour,
                               const engine::Point& anchor, const engine::Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("", box, engine::TextAlignment::Left, kFont, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    row->addChild(label, 1);
    return label;
}

} // namespace

bool OneRowRuinMes::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(450, 35));
    mTime = rowLabel(this, engine::Size(100, 20), 10, kYellow, engine::Point(0, 0), engine::Point(8, 5));
    // Anchored at half its height and placed at 17.5, half of the 35 row, so the text stays
    // centred vertically.
    mText = rowLabel(this, engine::Size(200, 0), 9, kBlack, engine::Point(0, 0.5f), engine::Point(52, 17.5f));
    mCountdown = rowLabel(this, engine::Size(90, 20), 10, kYellow, engine::Point(0, 0), engine::Point(265, 5));
    CCMenuManage* menu = relic_lists::addMenu(this, relic_lists::kListPriority - 1, false, 2);
    mJump = relic_lists::titledButton("跳转", "button.png", "button2.png", "button_gray.png", 13, this,
                                      engine::menuSelector(&OneRowRuinMes::gotomyruinbtnclick));
    mJump->setScale(0.8f);
    mJump->setAnchorPoint(engine::Point(0, 0));
    mJump->setPosition(engine::Point(358, 8));
    menu->addChild(mJump);
    relic_lists::addSeparator(this, engine::Point(225, 0), 19);
    return true;
}

void OneRowRuinMes::onEnter() {
    engine::Layer::onEnter();
    schedule(engine::scheduleSelector(&OneRowRuinMes::update), 1.0f);
}

void OneRowRuinMes::onExit() {
    unschedule(engine::scheduleSelector(&OneRowRuinMes::update));
    engine::Layer::onExit();
}

void OneRowRuinMes::setstarttimelabel(std::string time) {
    mTime->setString(time.size() > kTimeOfDay ? time.substr(kTimeOfDay, kTimeLength) : std::string());
}

void OneRowRuinMes::setcontentlabel(std::string text) {
    mText->setString(text);
}

// Lowers the counter before testing it and ignores the elapsed time, so it counts ticks. A row set
// to 5 shows 4 after the first tick and 0 after the fifth; the sixth brings it to -1 and shows it
// as gone.
void OneRowRuinMes::update(float) {
    // The timer goes on after the ruin has faded; stopping at INT_MIN keeps the decrement from
    // overflowing.
    if (mFadeTime > INT_MIN) --mFadeTime;
    if (mFadeTime < 0) {
        mCountdown->setString(localized("已经消失"));
        mCountdown->setColor(kGone);
        mJump->setEnabled(false);
        return;
    }
    mCountdown->setString(CheckedFormat("%s  %s", {localized("消亡时间"), ConvertSecondToTime(mFadeTime)}));
}

// Passing false selects the row's variant of the jump, in which the window is told to close last.
void OneRowRuinMes::gotomyruinbtnclick(engine::Object*) {
    relic_lists::jumpToCell(mX, mY, false);
}
