#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"

#include "Engine/ScrollView.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
DoQuestView* g_instance = nullptr;
// The list's rows are 160 design units across and 25 high; the detail view's size is the quest feature's.
constexpr float kRowWidth = 160;
constexpr float kRowHeight = 25;
const engine::Size kListSize(160, 200);
const engine::Size kDetailSize(250, 150);
constexpr int kSpeedUpZOrder = 99;
} // namespace

DoQuestView* DoQuestView::GetsharedInstance() {
    return sharedLayer(g_instance);
}

void DoQuestView::DestroyInstance() {
    destroySharedLayer(g_instance);
}

bool DoQuestView::HasInstance() {
    return g_instance != nullptr;
}

bool DoQuestView::init() {
    if (!engine::Layer::init()) return false;
    m_tableView = engine::TableView::create(this, kListSize);
    m_scrollView = engine::ScrollView::create(kDetailSize);
    if (!m_tableView || !m_scrollView) return false;
    addChild(m_tableView, 1);
    addChild(m_scrollView, 1);
    return true;
}

void DoQuestView::Quest_King_StateSpeed(int /*id*/) {
    CQuestManager* quests = GeneralDataManage::GetIntance()->GetQuestDataManage();
    const int running = quests ? quests->GetCurrentRunMonarchQuest(0) : 0;
    if (AccelerayedView* popup = main_view::takeOrOpenScreen<AccelerayedView>(kTagAccelerayedView, kSpeedUpZOrder))
        popup->SetSpeedID(running);
}

engine::Size DoQuestView::cellSizeForTable(engine::TableView*) {
    return engine::Size(GetViewFitLength(kRowWidth), kRowHeight);
}

engine::TableViewCell* DoQuestView::tableCellAtIndex(engine::TableView*, unsigned int) {
    return nullptr;
}

unsigned int DoQuestView::numberOfCellsInTableView(engine::TableView*) {
    return 0;
}
