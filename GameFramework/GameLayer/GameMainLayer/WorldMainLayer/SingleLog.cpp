/*
 * Lays out a log row with two empty labels and a separator, so the owner creates the row first and
 * then fills in the date and the text through the setters.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleLog.h"

#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

CCLabelTTFAutoResize* logLabel(engine::Node* row, float width, const engine::Point& at) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("", engine::Size(width, 20), engine::TextAlignment::Left,
                                                               alliance_screens::kFont, 10);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(at);
    row->addChild(label, 1);
    return label;
}

} // namespace

bool SingleLog::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(450, 35));
    // The date box is 100 wide and ends at x 120, where the text box begins; that one ends at x
    // 420, inside the row's 450. Widening the first means moving the second.
    mDate = logLabel(this, 100, engine::Point(20, 5));
    mText = logLabel(this, 300, engine::Point(120, 5));
    relic_lists::addSeparator(this, engine::Point(205, 0), 18);
    return true;
}

// Both setters use labels that init creates, so they may be called only after init has succeeded.
void SingleLog::setdatelabel(std::string text) {
    mDate->setString(text);
}

void SingleLog::settextlabel(std::string text) {
    mText->setString(text);
}
