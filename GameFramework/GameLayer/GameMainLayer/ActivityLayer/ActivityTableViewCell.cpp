/*
 * Lays out one row's widgets with blank texts when the cell is created, then fills them from a
 * task record when setDate is called. setDate keeps a copy of the record and the window pointer; a
 * press on the go button passes the copied task id to that window. Before setDate there is no
 * window, and a press does nothing.
 */
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityTableViewCell.h"

#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

namespace {

const engine::Color3B kDoneColour(61, 234, 15);
constexpr const char* kSeparator = "Image_General/stretchImage/exp_line.png";

} // namespace

bool ActivityTableViewCell::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void ActivityTableViewCell::initView() {
    if (DecoratedBox* line = DecoratedBox::decoratedBoxWithFile(kSeparator, 430, 2)) {
        line->setAnchorPoint(Point(0, 1));
        line->setPosition(Point(0, 1));
        addChild(line);
    } else {
        engine::log("ActivityTableViewCell: the separator %s is missing; it is left out", kSeparator);
    }
    // Each column ends before the next starts: 10 + 100 = 110 before 115, 115 + 75 = 190 before
    // 200, 200 + 75 = 275 before 285, and 285 + 75 = 360 before the button at 365. A wider column
    // needs the later ones moved.
    const float widths[4] = {100, 75, 75, 75};
    const float xs[4] = {10, 115, 200, 285};
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = CCLabelTTFAutoResize::create(" ", Size(widths[i], 20),
                                                   i == 0 ? engine::TextAlignment::Left : engine::TextAlignment::Center,
                                                   BuildingScreenLayer::kFont, 12);
        // The top left corner is the anchor, so a label 20 high placed at 21 covers 1 to 21 and
        // sits just above the separator, whose top is at 1.
        m_labels[i]->setAnchorPoint(Point(0, 1));
        m_labels[i]->setPosition(Point(xs[i], 21));
        addChild(m_labels[i]);
    }
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(BuildingScreenLayer::localized("前往"), Size(80, 24),
                                                               engine::TextAlignment::Center,
                                                               BuildingScreenLayer::kFont, 12);
    m_goButton = CCMenuItemButton::itemFromFrameAndTitlePoint(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", title, this,
        engine::menuSelector(&ActivityTableViewCell::goBTNPress), BuildingScreenLayer::kTextColour);
    m_goButton->setAnchorPoint(Point(0, 1));
    m_goButton->setPosition(Point(365, 26));
    engine::Menu* menu = engine::Menu::create(m_goButton, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu);
}

void ActivityTableViewCell::setDate(int taskId, ActivityView* window) {
    m_window = window;
    if (LivenessDataModule* model = GeneralDataManage::GetIntance()->GetLivenessDataPointer())
        m_task = model->GetLivenessTaskData(taskId);
    // Set after the copy, which may have replaced it: the button then jumps to the requested task
    // even when the model is missing or its record carries another id.
    m_task.TaskID = taskId;
    m_labels[0]->setString(LocalDataManage::GetIntance()->GetLivenessName(taskId));
    m_labels[1]->setString(
        CheckedFormat(BuildingScreenLayer::localized("(%d/%d)"), {m_task.CurTimes, m_task.NeedTimes}));
    m_labels[2]->setString(CheckedFormat(BuildingScreenLayer::localized("+%d"), {m_task.Liveness}));
    m_labels[3]->setString(BuildingScreenLayer::localized(m_task.IsComplete ? "已完成" : "未完成"));
    for (CCLabelTTFAutoResize* label : m_labels)
        label->setColor(m_task.IsComplete ? kDoneColour : BuildingScreenLayer::kTextColour);
}

void ActivityTableViewCell::goBTNPress(engine::Object* /*sender*/) {
    if (m_window) m_window->gotoTaskView(m_task.TaskID);
}
