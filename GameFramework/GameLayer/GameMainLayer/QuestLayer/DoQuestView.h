// The quest screen (screen tag 17, z-order 2): three tabs, event quests (kind 0, "活动任务"), growth quests (kind 1,
// "成长任务") and lord quests (kind 2, "君主任务"). The left half lists the chosen kind's quests (QuesTableViewCell
// rows), the right half shows the selected quest's detail (description, guide, targets with progress, prizes) in a
// scroll view and one action button: claim, execute, or speed up the running lord quest (the speed-up popup,
// tag 50, z 99). On the lord tab a status line names the running lord quest and counts its time down.
//
// Rows: each quest becomes a row of nine values (an engine array): 0 short name, 1 description, 2 guide, 3 targets
// (event and growth: the texts' array; lord: one text), 4 first status, 5 kind, 6 second status, 7 quest id,
// 8 prizes (event and growth: the prize entries' array; lord: one text). The texts come from "Quest.plist"
// through the quest manager; a quest without texts gets no row. Growth rows whose status is not 0 stand first.
//
// The list view is never reloaded in place: a refresh only marks it, and the next per-second Update (layer manager,
// tag 17) replaces it; the detail area changes at once. A tab switch waits 1 s (restarting the busy indicator)
// while its list is loading, else 0 s, before its refresh. The screen claims and swallows every touch at -128; the
// list and the detail view take touches at -128 too, except while the speed-up popup is open.
//
// GetsharedInstance holds one reference to the open screen, or to a new unshown one when none is open;
// DestroyInstance drops that reference and forgets it (a screen in a scene stays there). Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class Array;
class Layer;
class Menu;
class ScrollView;
class Sprite;
class TableView;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PopupItemButton;

class DoQuestView : public BuildingScreenLayer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    // The row fields.
    enum RowField {
        RowShortName = 0,
        RowDescription = 1,
        RowGuide = 2,
        RowTarget = 3,
        RowFirstStatus = 4,
        RowKind = 5,
        RowSecondStatus = 6,
        RowId = 7,
        RowPrize = 8,
        RowFieldCount = 9,
    };
    static constexpr int kCloseGuideStep = 7;
    static constexpr int kGrowthClaimGuideStep = 6;
    static constexpr int kSpeedUpZOrder = 99;
    // The selected row's name bubble, over the list, the detail, the arrow and the menu (z-orders up to 4).
    static constexpr int kBubbleZ = 5;
    static constexpr float kRowWidth = 160;
    static constexpr float kRowHeight = 25;
    static constexpr float kListHeight = 193;
    static constexpr float kDetailWidth = 276;
    static constexpr float kDetailHeight = 148;
    static constexpr float kDetailContentHeight = 310;

    DoQuestView();
    ~DoQuestView() override;
    ENGINE_CREATE_FUNC(DoQuestView)
    bool init() override;

    static DoQuestView* GetsharedInstance();
    virtual void DestroyInstance();
    static bool HasInstance();

    // --- tabs and refresh ---
    void tabButtonPressed(engine::Object* sender);
    void showTab1();
    void showTab2();
    void showTab3();
    void hideTab1();
    void hideTab2();
    void hideTab3();
    // 2 growth, 3 lord, any other event.
    void showQuestReflash(int type);
    void showQuestReflashDelay(engine::Node* node, void* data);
    void reloadTableView() { m_reloadPending = true; }
    void RemoveTableViewInitAgain();
    // After a lord-quest speed-up answer: the lord rows again, then the busy indicator stops.
    void accelerayBack();

    // --- rows ---
    void UpdateQuest_CamAr();
    void UpdateQuest_CamQuestStatusRewardStatus(int id, int notRunning, int claimed, int questType);
    void UpdateQuest_GrothAr();
    void UpdateQuest_GrothQuestStatusRewardStatus(int id, int status);
    void UpdateQuest_KingAr();
    void UpdateQuest_KingQuestStatusRewardStatus(int id, int status);
    // Not called: moves rows whose second status is 1 forward, unless the rows are growth rows.
    void sortingArrQuest();

    // --- list and selection ---
    void SetCellImgStateByRow(int row);
    void SetAllCellImgState();
    void btnScrolltouch();

    // --- detail and button ---
    void showQuestQuesType(int refresh, int kind);
    void QuestSetArea(int kind);
    // The height of the text at that width and size in "Thonburi", plus 10.
    static int StringTextByLabWidth(const std::string& text, int width, int fontSize);
    void Quest_Groth_TargetShow(int id);
    void finishButtonStateShow();
    void finishButtonShow() { finishButtonStateShow(); }
    void finishButtonPressed(engine::Object* sender);

    // --- actions and answers ---
    void Quest_Cam_AcctptReward(int id);
    void Quest_Groth_AcctptReward(int id);
    void Quest_King_Implement(int id);
    // The speed-up popup for the first running lord quest: the one open under tag 50, or a new one added at
    // z-order 99 under that tag; the id is not used.
    void Quest_King_StateSpeed(int id);
    void Quest_Cam_StateUpdateboolState(int id, bool ok);
    void Quest_Groth_StateUpdateboolState(int id, bool ok);
    void Quest_King_StateUpdateboolState(int id, bool ok);
    // Not called; they do nothing.
    void Quest_King_StateImpleboolState(int, bool) {}
    void setLabelAlignmentTopHeight(CCLabelTTFAutoResize*, int) {}

    // --- per second and closing ---
    void Update();
    virtual void closeBtnPress();
    void closeButtonCallBack() override { closeBtnPress(); }
    void appear() {}
    void disappear() {}

    // --- data source and delegate ---
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- what tests and the popups read ---
    // 0 event, 1 growth, 2 lord for the marked tab; -1 before any.
    int getShownKind() const { return m_markedKind; }
    // 1, 2, 3 for the marked tab; 1 before any.
    int getShownTab() const { return m_markedKind < 0 ? 1 : m_markedKind + 1; }
    int getSelectedRow() const { return m_selectedRow; }
    bool isReloadPending() const { return m_reloadPending; }
    engine::Array* getCurrentRows() const { return m_currentRows; }
    engine::Array* getRows(int kind) const;
    engine::TableView* getTableView() const { return m_tableView; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    CCMenuItemButton* getTabButton(int kind) const;
    CCMenuItemButton* getActionButton() const { return m_actionButton; }
    engine::Sprite* getDownArrow() const { return m_downArrow; }
    CCLabelTTFAutoResize* getDescriptionLabel() const { return m_descLabel; }
    CCLabelTTFAutoResize* getGuideLabel() const { return m_guideLabel; }
    CCLabelTTFAutoResize* getTargetLine(int line) const { return line == 0 ? m_targetLine1 : m_targetLine2; }
    CCLabelTTFAutoResize* getProgressLabel(int pair) const { return m_progressCount[pair == 0 ? 0 : 1]; }
    engine::Node* getProgressPair(int pair) const { return m_progressPair[pair == 0 ? 0 : 1]; }
    CCLabelTTFAutoResize* getRewardLabel() const { return m_rewardLabel; }
    engine::Node* getPrizeLayer() const { return m_prizeLayer; }
    engine::Sprite* getSlotBackground(int slot) const { return m_slots[slot == 0 ? 0 : 1].background; }
    engine::Sprite* getSlotIcon(int slot) const { return m_slots[slot == 0 ? 0 : 1].icon; }
    CCLabelTTFAutoResize* getSlotCount(int slot) const { return m_slots[slot == 0 ? 0 : 1].count; }
    PopupItemButton* getSlotTip(int slot) const { return m_slots[slot == 0 ? 0 : 1].tip; }
    // 0 "当前正在:", 1 the quest's name, 2 "剩余时间:", 3 the countdown.
    CCLabelTTFAutoResize* getStatusLabel(int index) const { return m_statusLabels[index & 3]; }
    engine::Node* getSectionTitle(int index) const { return m_sectionTitles[index & 3]; }

    // A row's field as text, and as a whole number.
    static std::string rowText(engine::Array* row, int field);
    static int rowNumber(engine::Array* row, int field);

private:
    struct PrizeSlot {
        engine::Sprite* background = nullptr;
        engine::Sprite* icon = nullptr;
        CCLabelTTFAutoResize* count = nullptr;
        PopupItemButton* tip = nullptr;
    };

    void initView();
    void initDetail();
    engine::TableView* makeTableView();
    // Un-marks the other tabs, marks this one, and runs its delayed refresh.
    void showTab(int kind);
    void unmarkTab(int kind);
    // The selected row of the current rows, or null.
    engine::Array* selectedRow() const;
    // Replaces the row of the id in the kind's rows, or adds it (growth rows with a status first); then redraws
    // the detail when that row is the one selected on the shown tab.
    void putRow(int kind, engine::Array* row, bool atFront);
    void showPrizes(engine::Array* row);
    void fillSlot(int slot, int goodsId, int count, float top);
    void hideDetail();
    void setStatusLineShown(bool shown);
    static void alert(const char* key);
    // True when a row is selected and it is the quest of the id; a mismatch shows "执行出错了".
    bool actsOnSelected(int id);

    engine::Array* m_eventRows = nullptr;
    engine::Array* m_growthRows = nullptr;
    engine::Array* m_lordRows = nullptr;
    engine::Array* m_emptyRows = nullptr;
    engine::Array* m_currentRows = nullptr;
    engine::Array* m_cells = nullptr;
    int m_selectedRow = 0;
    bool m_lordTabShown = false;
    int m_shownRunningQuest = 0;
    bool m_reloadPending = false;
    int m_markedKind = -1;

    CCMenuItemButton* m_tabButtons[3] = {};
    CCMenuItemButton* m_actionButton = nullptr;
    engine::TableView* m_tableView = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_content = nullptr;
    engine::Sprite* m_downArrow = nullptr;
    engine::Node* m_sectionTitles[4] = {};
    CCLabelTTFAutoResize* m_descLabel = nullptr;
    CCLabelTTFAutoResize* m_guideLabel = nullptr;
    CCLabelTTFAutoResize* m_targetLine1 = nullptr;
    CCLabelTTFAutoResize* m_targetLine2 = nullptr;
    engine::Node* m_progressPair[2] = {};
    CCLabelTTFAutoResize* m_progressCount[2] = {};
    engine::Layer* m_prizeLayer = nullptr;
    CCLabelTTFAutoResize* m_rewardLabel = nullptr;
    PrizeSlot m_slots[2];
    CCLabelTTFAutoResize* m_statusLabels[4] = {};
};
