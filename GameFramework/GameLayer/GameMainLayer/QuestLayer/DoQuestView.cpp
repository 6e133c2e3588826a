/*
 * Runs the quest window: three tabs of quests, a list, a scrolling detail of the selected quest
 * and one button that claims, starts or speeds up. Choosing a tab marks it, waits a second if that
 * tab's data is loading, then rebuilds its rows from the quest manager and refills list and
 * detail. A row is an array with a fixed field order, and detail and button read the quest through
 * m_currentRows and m_selectedRow. Button presses go to the manager, and the StateUpdateboolState
 * methods take the results and rebuild the rows. Update swaps in a new list when one is pending
 * and keeps the line about the running lord quest.
 */
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"

#include <cstdint>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/QuesTableViewCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

DoQuestView* g_instance = nullptr;

// The kinds index the tab buttons, their titles and places, and are stored in each row's RowKind
// field. showQuestReflash takes the same value plus one, so the lord kind 2 travels as type 3.
constexpr int kEventKind = 0;
constexpr int kGrowthKind = 1;
constexpr int kLordKind = 2;
constexpr int kTouchPriorityLists = -128;
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabSelectedColour(197, 197, 146);
const engine::Color3B kWhite(255, 255, 255);
const char* const kTabTitles[3] = {"活动任务", "成长任务", "君主任务"};
const float kTabX[3] = {71, 151, 231};
const char* const kSectionKeys[4] = {"任务描述", "任务指引", "任务目标", "任务奖励"};
// The detail's x, and the prize slots' places on the prize layer.
constexpr float kDetailX = 74;
// Places on the prize layer are counted down from this height, since the layer is anchored at its
// top edge.
constexpr float kPrizeLayerHeight = 90;
const float kSlotX[2] = {74, 174};
const float kSlotCountX[2] = {144, 239};
constexpr float kSlotBackground = 55;
constexpr float kSlotIcon = 42;

CQuestManager* quests() {
    return GeneralDataManage::GetIntance()->GetQuestDataManage();
}

engine::String* text(const std::string& value) {
    return engine::String::create(value);
}

engine::String* number(int value) {
    return engine::String::create(std::to_string(value));
}

// A dictionary's text, "" when the key is missing.
std::string entryText(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->str() : std::string();
}

// A dictionary's array, a new empty one when the key is missing or holds something else.
engine::Array* entryArray(engine::Dictionary* dictionary, const char* key) {
    auto* value = dictionary ? dictionary->get<engine::Array>(key) : nullptr;
    return value ? value : engine::Array::create();
}

// A missing key reads as 0. For a prize entry this means that one without a "type" is treated as a
// text prize, since type 0 is text.
int entryNumber(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

// Builds a row in the order of the Row field numbers by which rowText and rowNumber read it, so a
// field moved here must be moved there too. Numbers are stored as strings. Target and prize are
// passed as objects because their type depends on the kind: a string for lord quests, an array for
// the two others.
engine::Array* makeRow(const std::string& shortName, const std::string& description, const std::string& guide,
                       engine::Object* target, int firstStatus, int kind, int secondStatus, int id,
                       engine::Object* prize) {
    engine::Array* row = engine::Array::createWithCapacity(DoQuestView::RowFieldCount);
    row->addObject(text(shortName));
    row->addObject(text(description));
    row->addObject(text(guide));
    row->addObject(target);
    row->addObject(number(firstStatus));
    row->addObject(number(kind));
    row->addObject(number(secondStatus));
    row->addObject(number(id));
    row->addObject(prize);
    return row;
}

// A label anchored at its top-left corner.
CCLabelTTFAutoResize* topLeftLabel(const std::string& value, const Size& box, float fontSize,
                                   engine::TextAlignment align = engine::TextAlignment::Left) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(value, box, align, BuildingScreenLayer::kFont, fontSize);
    label->setAnchorPoint(Point(0, 1));
    label->setColor(BuildingScreenLayer::kTextColour);
    return label;
}

// Shows the named frame in the sprite slot: a new sprite in place of the old one, keeping its parent, z-order,
// anchor, position and visibility, scaled to the size when the frame has one.
void showFrame(engine::Sprite*& sprite, const std::string& frame, float side) {
    engine::Node* parent = sprite->getParent();
    engine::Sprite* shown = engine::Sprite::createWithSpriteFrameName(frame);
    shown->setAnchorPoint(sprite->getAnchorPoint());
    shown->setPosition(sprite->getPosition());
    shown->setVisible(sprite->isVisible());
    const Size size = shown->getContentSize();
    // An empty frame keeps its scale, which avoids dividing by zero. The two axes are scaled
    // apart, so the picture fills the square whatever its shape: a 110 by 55 frame with side 55
    // gets 0.5 across and 1 upwards.
    if (size.width > 0 && size.height > 0) {
        shown->setScaleX(side / size.width);
        shown->setScaleY(side / size.height);
    }
    // Read before the removal below, because the parent may hold the last reference to the old
    // sprite and removing it would then free it.
    const int z = sprite->getZOrder();
    if (parent) {
        parent->removeChild(sprite, true);
        parent->addChild(shown, z);
    }
    sprite = shown;
}

} // namespace

DoQuestView::DoQuestView() = default;

// Gives back the references taken in init. The null test covers a window whose init stopped before
// the arrays were made. m_currentRows is just a second pointer to one of these arrays and must not
// be released as well.
DoQuestView::~DoQuestView() {
    for (engine::Array* rows : {m_eventRows, m_growthRows, m_lordRows, m_emptyRows, m_cells})
        if (rows) rows->release();
}

// Returns the shared window, taking over the one open under its tag or else creating one. The
// extra reference keeps it alive after it leaves the screen, until DestroyInstance. If creation
// fails the result is null and the next call tries again.
DoQuestView* DoQuestView::GetsharedInstance() {
    if (!g_instance) {
        auto* open = dynamic_cast<DoQuestView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagDoQuestView));
        g_instance = open ? open : DoQuestView::create();
        if (g_instance) g_instance->retain();
    }
    return g_instance;
}

void DoQuestView::DestroyInstance() {
    DoQuestView* held = g_instance;
    // Cleared before the release, so code that runs during the destruction finds no instance
    // through HasInstance.
    g_instance = nullptr;
    if (held) held->release();
}

bool DoQuestView::HasInstance() {
    return g_instance != nullptr;
}

bool DoQuestView::init() {
    if (!engine::Layer::init()) return false;
    refreshUnderTag<DoQuestView>(kTagDoQuestView);
    m_eventRows = engine::Array::create();
    m_growthRows = engine::Array::create();
    m_lordRows = engine::Array::create();
    m_emptyRows = engine::Array::create();
    m_cells = engine::Array::create();
    // The arrays come back autoreleased, so they need a reference of their own to outlive this
    // call.
    for (engine::Array* rows : {m_eventRows, m_growthRows, m_lordRows, m_emptyRows, m_cells})
        rows->retain();
    // Set before initView, because the table made there takes its cell count from m_currentRows.
    // The empty array saves the data source methods a null test before a tab is chosen.
    m_currentRows = m_emptyRows;
    initFrame();
    initView();
    return true;
}

void DoQuestView::initView() {
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setPosition(Point(241, 115));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    addChild(bottom, 1);
    engine::Sprite* detailFrame = engine::Sprite::createWithSpriteFrameName("dq_detail_out.png");
    detailFrame->setPosition(Point(104, 118));
    addChild(detailFrame, 1);
    addBox("Image_General/stretchImage/shurukuang.png", 278, 193, Point(0, 1), Point(183, 212), 1);

    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("任务"), Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(Point(235, 266));
    addChild(title, 2);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&DoQuestView::removeView));
    close->setPosition(Point(466, 264));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    for (int kind = 0; kind < 3; ++kind) {
        // The selected picture serves as the disabled one too: showTab disables the tab it marks,
        // and that tab has to go on looking selected.
        CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(kTabTitles[kind]), 12, this,
            engine::menuSelector(&DoQuestView::tabButtonPressed), kTabColour, kFont);
        tab->setLabelColor(kTabColour, kTabSelectedColour);
        tab->setPosition(Point(kTabX[kind], 230));
        tab->setTag(kind);
        menu->addChild(tab);
        m_tabButtons[kind] = tab;
    }
    m_actionButton = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                             localized("领取奖励"), 12, this,
                                                             engine::menuSelector(&DoQuestView::finishButtonPressed),
                                                             kTextColour, kFont);
    m_actionButton->setAnchorPoint(Point(0, 1));
    m_actionButton->setPosition(Point(368, 46));
    m_actionButton->setVisible(false);
    menu->addChild(m_actionButton);
    menu->setPosition(Point(0, 0));
    addChild(menu, 4);

    m_tableView = makeTableView();
    addChild(m_tableView, 2);
    // Must follow the making of the action button, since it ends in hideDetail, which hides that
    // button without a null test.
    initDetail();

    // Two caption and value pairs, of which Update rewrites the values at 1 and 3. Captions are
    // right-aligned and end at x 270, where the values begin, so a pair reads as one line.
    const struct {
        const char* key;
        Size box;
        engine::TextAlignment align;
        Point anchor;
        Point at;
    } status[4] = {
        {"当前正在:", Size(100, 20), engine::TextAlignment::Right, Point(1, 1), Point(270, 55)},
        {"无任务进行", Size(100, 20), engine::TextAlignment::Left, Point(0, 1), Point(270, 55)},
        {"剩余时间:", Size(80, 15), engine::TextAlignment::Right, Point(1, 1), Point(270, 38)},
        {"", Size(110, 20), engine::TextAlignment::Left, Point(0, 1), Point(270, 40)},
    };
    for (int i = 0; i < 4; ++i) {
        m_statusLabels[i] = addLabel(status[i].key[0] ? localized(status[i].key) : "", status[i].box,
                                     status[i].align, 12, status[i].anchor, status[i].at, 3);
        m_statusLabels[i]->setVisible(false);
    }
}

// Makes a list with the window as its data source and delegate but doesn't add it. The caller does
// that, which lets RemoveTableViewInitAgain use the same settings for a replacement.
engine::TableView* DoQuestView::makeTableView() {
    engine::TableView* table = engine::TableView::create(this, Size(GetViewFitLength(kRowWidth), kListHeight));
    table->setDelegate(this);
    table->setAnchorPoint(Point(0, 0));
    table->setPosition(Point(16, 21));
    table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    table->setTouchPriority(kTouchPriorityLists);
    return table;
}

void DoQuestView::initDetail() {
    m_content = engine::Layer::create();
    m_content->setContentSize(Size(kDetailWidth, kDetailContentHeight));
    m_scrollView = engine::ScrollView::create(Size(kDetailWidth, kDetailHeight), m_content);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setContentSize(Size(kDetailWidth, kDetailContentHeight));
    m_scrollView->setAnchorPoint(Point(0, 0));
    m_scrollView->setPosition(Point(180, 55));
    m_scrollView->setTouchPriority(kTouchPriorityLists);
    // From here on scrolling calls reach scrollViewDidScroll, although the arrow is made further
    // down. This is why that method tests m_downArrow.
    m_scrollView->setDelegate(this);
    addChild(m_scrollView, 2);

    for (int i = 0; i < 4; ++i) {
        CCLabelTTFAutoResize* section = topLeftLabel(std::string(localized(kSectionKeys[i])) + ":", Size(75, 20), 12,
                                                     engine::TextAlignment::Right);
        // Anchored at the right, a title ends at kDetailX, the same x at which the left-anchored
        // texts begin.
        section->setAnchorPoint(Point(1, 1));
        m_content->addChild(section, 1);
        m_sectionTitles[i] = section;
    }
    m_descLabel = topLeftLabel("", Size(200, 0), 11);
    m_guideLabel = topLeftLabel("", Size(200, 0), 11);
    m_targetLine1 = topLeftLabel("", Size(195, 0), 12);
    m_targetLine2 = topLeftLabel("", Size(200, 0), 12);
    for (CCLabelTTFAutoResize* label : {m_descLabel, m_guideLabel, m_targetLine1, m_targetLine2}) {
        label->setVisible(false);
        m_content->addChild(label, 1);
    }
    // Title and count of one progress line share a holder, so moving or hiding the holder acts on
    // both.
    for (int pair = 0; pair < 2; ++pair) {
        engine::Node* holder = engine::Node::create();
        holder->setAnchorPoint(Point(0, 1));
        CCLabelTTFAutoResize* title = topLeftLabel(localized("进度:"), Size(40, 20), 12);
        title->setPosition(Point(0, 0));
        holder->addChild(title, 1);
        m_progressCount[pair] = topLeftLabel("", Size(100, 20), 12);
        m_progressCount[pair]->setPosition(Point(40, 0));
        holder->addChild(m_progressCount[pair], 1);
        holder->setVisible(false);
        m_content->addChild(holder, 1);
        m_progressPair[pair] = holder;
    }

    m_prizeLayer = engine::Layer::create();
    m_prizeLayer->setContentSize(Size(kDetailWidth, kPrizeLayerHeight));
    // Layers place themselves without regard to the anchor unless told otherwise, and QuestSetArea
    // positions this one by its top-left corner.
    m_prizeLayer->ignoreAnchorPointForPosition(false);
    m_prizeLayer->setAnchorPoint(Point(0, 1));
    m_content->addChild(m_prizeLayer, 1);
    m_rewardLabel = topLeftLabel("", Size(200, 20), 12);
    m_rewardLabel->setPosition(Point(kDetailX, kPrizeLayerHeight));
    m_rewardLabel->setVisible(false);
    m_prizeLayer->addChild(m_rewardLabel, 1);
    for (int slot = 0; slot < 2; ++slot) {
        PrizeSlot& shown = m_slots[slot];
        // An empty sprite that holds the place and parent until showFrame puts a new one there.
        // Sprites of a slot have to be read from the slot each time, as a pointer kept from before
        // a fill is out of date.
        shown.background = engine::Sprite::create();
        shown.background->setAnchorPoint(Point(0, 1));
        shown.icon = engine::Sprite::create();
        shown.count = topLeftLabel("", Size(25, 15), 11);
        shown.tip = PopupItemButton::buttonWithFrame(Point(0, 0), Size(kSlotIcon, kSlotIcon));
        m_prizeLayer->addChild(shown.background, 1);
        m_prizeLayer->addChild(shown.icon, 2);
        m_prizeLayer->addChild(shown.count, 3);
        m_prizeLayer->addChild(shown.tip, 4);
    }

    m_downArrow = engine::Sprite::createWithSpriteFrameName("arr_down_1.png");
    m_downArrow->setPosition(Point(190, 55));
    addChild(m_downArrow, 3);
    // The offset is that of the content's lower edge, so this negative value brings the top of the
    // content into view. A view 100 high with content 300 high would get -200.
    m_scrollView->setContentOffset(Point(0, kDetailHeight - kDetailContentHeight));
    hideDetail();
}

// --- tabs and refresh ---

CCMenuItemButton* DoQuestView::getTabButton(int kind) const {
    return kind >= 0 && kind < 3 ? m_tabButtons[kind] : nullptr;
}

engine::Array* DoQuestView::getRows(int kind) const {
    switch (kind) {
    case kEventKind:
        return m_eventRows;
    case kGrowthKind:
        return m_growthRows;
    case kLordKind:
        return m_lordRows;
    default:
        return nullptr;
    }
}

void DoQuestView::tabButtonPressed(engine::Object* sender) {
    playWAV(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The button is told by its pointer, so a sender that is none of the three tabs changes
    // nothing.
    if (button == m_tabButtons[kEventKind])
        showTab1();
    else if (button == m_tabButtons[kGrowthKind])
        showTab2();
    else if (button == m_tabButtons[kLordKind])
        showTab3();
}

void DoQuestView::showTab1() {
    showTab(kEventKind);
}

void DoQuestView::showTab2() {
    showTab(kGrowthKind);
}

void DoQuestView::showTab3() {
    showTab(kLordKind);
}

void DoQuestView::hideTab1() {
    unmarkTab(kEventKind);
}

void DoQuestView::hideTab2() {
    unmarkTab(kGrowthKind);
}

void DoQuestView::hideTab3() {
    unmarkTab(kLordKind);
}

// Makes the tab pressable again and clears the state that goes with it. A marked kind of -1 stops
// putRow from redrawing, and dropping the lord flag makes the next Update hide the status line.
void DoQuestView::unmarkTab(int kind) {
    CCMenuItemButton* tab = m_tabButtons[kind];
    tab->unselected();
    tab->setIsEnabled(true);
    if (m_markedKind == kind) m_markedKind = -1;
    if (kind == kLordKind) m_lordTabShown = false;
}

// Marks the tab at once but leaves list and detail to showQuestReflash, so the former rows stay on
// screen during the wait. The flags of the other tabs are cleared first, as unmarkTab may reset
// m_markedKind, which is set afterwards.
void DoQuestView::showTab(int kind) {
    for (int other = 0; other < 3; ++other)
        if (other != kind) unmarkTab(other);
    m_tabButtons[kind]->selected();
    m_tabButtons[kind]->setIsEnabled(false);
    m_markedKind = kind;

    CQuestManager* manager = quests();
    // Comes before the loading flags are read, so that a load begun here is noticed and waited
    // for.
    if (kind == kLordKind && manager && manager->IsNeedRefreshMonarchQuest()) manager->InitMonarchData();
    bool loading = false;
    if (manager) {
        loading = kind == kEventKind    ? manager->m_EventDataLoading
                  : kind == kGrowthKind ? manager->m_QuestDataLoading
                                        : manager->m_MonarchDataLoading;
    }
    float delay = 0;
    if (loading) {
        CustomIndicator::sharedInstance()->StopRunning();
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        delay = 1;
    }
    m_lordTabShown = kind == kLordKind;
    // The selection returns to the first row, and the remembered cells are forgotten until
    // tableCellAtIndex adds those in use again.
    m_selectedRow = 0;
    m_cells->removeAllObjects();
    // The number itself travels in the pointer argument, so there is no memory behind it to keep
    // or free. showQuestReflashDelay turns it back.
    const std::intptr_t type = kind + 1;
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(delay),
        engine::CallFuncND::create(this, engine::callfuncNDSelector(&DoQuestView::showQuestReflashDelay),
                                   reinterpret_cast<void*>(type))));
}

void DoQuestView::showQuestReflashDelay(engine::Node* /*node*/, void* data) {
    showQuestReflash(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// Rebuilds one tab's rows, makes them current and redraws. Types 2 and 3 are the growth and lord
// quests, and any other value means event quests.
void DoQuestView::showQuestReflash(int type) {
    int kind = kEventKind;
    if (type == 2) {
        // Runs while m_currentRows still points to the rows shown before, so it empties those as
        // well as its own. The switch of m_currentRows has to follow, or the list would be filled
        // from the emptied array.
        UpdateQuest_GrothAr();
        kind = kGrowthKind;
        m_currentRows = m_growthRows;
    } else if (type == 3) {
        UpdateQuest_KingAr();
        kind = kLordKind;
        m_currentRows = m_lordRows;
    } else {
        UpdateQuest_CamAr();
        m_currentRows = m_eventRows;
    }
    // Ends the indicator that showTab may have started for the wait.
    CustomIndicator::sharedInstance()->StopRunning();
    reloadTableView();
    showQuestQuesType(1, kind);
}

// Replaces the whole list with a new one if a reload is pending, and otherwise does nothing. The
// button is worked out again with it, since the rows may hold new states.
void DoQuestView::RemoveTableViewInitAgain() {
    if (!m_reloadPending) return;
    // A list made while the speed-up popup is open takes no touches either.
    const bool touchable = !m_tableView || m_tableView->isTouchEnabled();
    if (m_tableView) removeChild(m_tableView, true);
    m_tableView = makeTableView();
    m_tableView->setTouchEnabled(touchable);
    addChild(m_tableView, 2);
    finishButtonStateShow();
    m_reloadPending = false;
}

void DoQuestView::accelerayBack() {
    showQuestReflash(3);
    CustomIndicator::sharedInstance()->StopRunning();
}

// --- rows ---

void DoQuestView::UpdateQuest_CamAr() {
    m_currentRows->removeAllObjects();
    m_eventRows->removeAllObjects();
    CQuestManager* manager = quests();
    if (!manager) return;
    CEventQuest* table = LocalDataManage::GetIntance()->GetEventQuestManager();
    // A record without a definition still goes on, with quest type 0. The second value is 0 for a
    // running event and 1 for one that isn't, the reverse of what IsEventQuestRunning returns.
    for (const PlayerEventQuest* record : manager->GetEventQuest()) {
        const EventQuest* definition = table ? table->GetEventQuest(record->EID) : nullptr;
        UpdateQuest_CamQuestStatusRewardStatus(record->EID, manager->IsEventQuestRunning(record->EID) ? 0 : 1,
                                               record->Claimed, definition ? definition->QuestType : 0);
    }
}

// The texts are found by quest type and not by id, so events of one type share them. An event
// without texts gets no row.
void DoQuestView::UpdateQuest_CamQuestStatusRewardStatus(int id, int notRunning, int claimed, int questType) {
    CQuestManager* manager = quests();
    engine::Dictionary* texts = manager ? manager->GetEventQuestDic(questType) : nullptr;
    if (!texts) return;
    putRow(kEventKind,
           makeRow(entryText(texts, "ShortName"), entryText(texts, "Desc") + "\n", entryText(texts, "Rule"),
                   entryArray(texts, "Target"), claimed, kEventKind, notRunning, id, entryArray(texts, "Prize")),
           false);
}

void DoQuestView::UpdateQuest_GrothAr() {
    m_currentRows->removeAllObjects();
    m_growthRows->removeAllObjects();
    CQuestManager* manager = quests();
    if (!manager) return;
    for (const PlayerQuest* record : manager->GetQuest())
        UpdateQuest_GrothQuestStatusRewardStatus(record->TID, record->Status);
}

// Stores the status in both status fields. A non-zero status puts a new row at the front, ahead of
// those already there: ids 5, 6, 7, 8 with statuses 0, 1, 0, 1 end up as 8, 6, 5, 7.
void DoQuestView::UpdateQuest_GrothQuestStatusRewardStatus(int id, int status) {
    CQuestManager* manager = quests();
    engine::Dictionary* texts = manager ? manager->GetQuestDic(id) : nullptr;
    if (!texts) return;
    putRow(kGrowthKind,
           makeRow(entryText(texts, "ShortName"), entryText(texts, "Desc"), entryText(texts, "Guide"),
                   entryArray(texts, "Target"), status, kGrowthKind, status, id, entryArray(texts, "Prize")),
           status != 0);
}

void DoQuestView::UpdateQuest_KingAr() {
    m_currentRows->removeAllObjects();
    m_lordRows->removeAllObjects();
    CQuestManager* manager = quests();
    if (!manager) return;
    for (const PlayerMonarchQuest* record : manager->GetMonarchQuest())
        UpdateQuest_KingQuestStatusRewardStatus(record->MID, record->Status);
}

// Lord quests keep target and prize as plain strings, so a reader has to check RowKind before
// treating those fields as arrays. Action points, duration and cool-down are written into the
// description as further lines, which QuestSetArea then measures with it.
void DoQuestView::UpdateQuest_KingQuestStatusRewardStatus(int id, int status) {
    CQuestManager* manager = quests();
    engine::Dictionary* texts = manager ? manager->GetMonarchQuestDic(id) : nullptr;
    if (!texts) return;
    const std::string description = entryText(texts, "Desc") + "\n" + localized("消耗行动力:") +
                                    entryText(texts, "Action") + "\n" + localized("任务时间:") +
                                    entryText(texts, "Time") + "\n" + localized("冷却时间:") + entryText(texts, "CD");
    putRow(kLordKind,
           makeRow(entryText(texts, "Name"), description, entryText(texts, "Level"), text(entryText(texts, "Detail")),
                   status, kLordKind, status, id, text(entryText(texts, "Prize"))),
           false);
}

// Updates the row with this id or adds a new one, so an id isn't listed twice. The kind must be 0
// to 2, since getRows gives null for others, and atFront matters for new rows alone.
void DoQuestView::putRow(int kind, engine::Array* row, bool atFront) {
    engine::Array* rows = getRows(kind);
    const int id = rowNumber(row, RowId);
    int found = -1;
    for (unsigned int i = 0; i < rows->count(); ++i)
        if (rowNumber(rows->at<engine::Array>(i), RowId) == id) found = static_cast<int>(i);
    if (found >= 0) {
        engine::Array* shown = rows->at<engine::Array>(static_cast<unsigned int>(found));
        // The fields are replaced inside the existing array, so the row keeps its place, the
        // selection by index still fits, and a cell given this array isn't left with a discarded
        // one.
        for (unsigned int field = 0; field < RowFieldCount; ++field)
            shown->replaceObjectAtIndex(field, row->objectAtIndex(field));
    } else if (atFront) {
        rows->insertObject(row, 0);
    } else {
        rows->addObject(row);
    }
    // Redraws just when the written row is the selected one of the marked tab. Other changes wait
    // for the next reload.
    if (m_markedKind != kind || m_selectedRow < 0 || static_cast<unsigned int>(m_selectedRow) >= rows->count())
        return;
    if (rowNumber(rows->at<engine::Array>(static_cast<unsigned int>(m_selectedRow)), RowId) != id) return;
    reloadTableView();
    showQuestQuesType(1, kind);
}

// Moves rows whose second status is 1 to the front by exchanging each other row with the next such
// row behind it. The rest may change order: statuses 0, 2, 1 on rows A, B, C give C, B, A. Growth
// rows are left alone because putRow has already ordered them.
void DoQuestView::sortingArrQuest() {
    const unsigned int count = m_currentRows->count();
    if (count == 0 || rowNumber(m_currentRows->at<engine::Array>(0), RowKind) == kGrowthKind) return;
    for (unsigned int i = 0; i < count; ++i) {
        if (rowNumber(m_currentRows->at<engine::Array>(i), RowSecondStatus) == 1) continue;
        for (unsigned int later = i + 1; later < count; ++later) {
            if (rowNumber(m_currentRows->at<engine::Array>(later), RowSecondStatus) == 1) {
                m_currentRows->exchangeObjectAtIndex(i, later);
                break;
            }
        }
    }
}

std::string DoQuestView::rowText(engine::Array* row, int field) {
    auto* value = row && field >= 0 ? row->at<engine::String>(static_cast<unsigned int>(field)) : nullptr;
    return value ? value->str() : std::string();
}

// A null row also reads as 0, which is a valid kind and status too. Callers that must tell the two
// apart test selectedRow first.
int DoQuestView::rowNumber(engine::Array* row, int field) {
    auto* value = row && field >= 0 ? row->at<engine::String>(static_cast<unsigned int>(field)) : nullptr;
    return value ? value->intValue() : 0;
}

// Gives null when the index lies outside the current rows, for example index 3 after a rebuild
// that left two rows. Methods acting on the selection rely on this test.
engine::Array* DoQuestView::selectedRow() const {
    if (m_selectedRow < 0 || static_cast<unsigned int>(m_selectedRow) >= m_currentRows->count()) return nullptr;
    return m_currentRows->at<engine::Array>(static_cast<unsigned int>(m_selectedRow));
}

// --- list and selection ---

void DoQuestView::SetCellImgStateByRow(int row) {
    // A second tap on the selected row is ignored, except on row 0: showTab and the claim answers
    // set the selection to 0 without coming through here, so a tap on that row still has to mark
    // the cell and show the bubble.
    if (row == m_selectedRow && row != 0) return;
    m_selectedRow = row;
    if (row < 0 || !m_tableView) return;
    auto* cell = dynamic_cast<QuesTableViewCell*>(m_tableView->cellAtIndex(static_cast<unsigned int>(row)));
    if (!cell) return;
    // Clears the mark on the known cells before this one is marked. In the other order the new
    // mark would be wiped as well.
    SetAllCellImgState();
    btnScrolltouch();
    cell->iSelected(true);

    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    // The bubble is shared and may still hang on a parent, and a node can't be added to a second
    // one.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->setMessage(rowText(selectedRow(), RowShortName));
    const float rows = static_cast<float>(m_currentRows->count());
    // Rows count down from the top while y grows upwards, at 24 points a row. With 10 rows, an
    // offset of -40 and row 2, this gives 240 - 40 - 48 + 30 = 182.
    const float y = 24 * rows + m_tableView->getContentOffset().y - 24 * static_cast<float>(row) + 30;
    bubble->setAnchorPoint(Point(0, 1));
    bubble->setLocation(Point(160, y));
    bubble->showAlertView();
    addChild(bubble, kBubbleZ);
}

void DoQuestView::SetAllCellImgState() {
    for (engine::Object* object : *m_cells)
        if (auto* cell = dynamic_cast<QuesTableViewCell*>(object)) cell->iSelected(false);
}

void DoQuestView::btnScrolltouch() {
    showQuestQuesType(0, 0);
}

engine::Size DoQuestView::cellSizeForTable(engine::TableView* /*table*/) {
    return Size(GetViewFitLength(kRowWidth), kRowHeight);
}

unsigned int DoQuestView::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return m_currentRows->count();
}

engine::TableViewCell* DoQuestView::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<QuesTableViewCell*>(table->dequeueCell());
    if (!cell) cell = QuesTableViewCell::create();
    if (!cell) return nullptr;
    cell->setContentByStruct(m_currentRows->at<engine::Array>(idx));
    // The table hands the same cells out again, so a cell is added just once. SetAllCellImgState
    // reaches the cells through this array.
    if (!m_cells->containsObject(cell)) m_cells->addObject(cell);
    return cell;
}

void DoQuestView::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    // Brings the detail back to its top, so a quest isn't opened at the scroll position of the one
    // before. This happens even when the tapped row is already selected.
    m_scrollView->setContentOffset(Point(0, kDetailHeight - kDetailContentHeight));
    if (cell) SetCellImgStateByRow(static_cast<int>(cell->getIdx()));
}

void DoQuestView::scrollViewDidScroll(engine::ScrollView* view) {
    if (view != m_scrollView || !m_downArrow) return;
    const float y = view->getContentOffset().y;
    const float d = kDetailContentHeight - kDetailHeight;
    // The offset runs from -d at the top of the content to 0 at its end, so the arrow shows while
    // there is more below and goes out at the bottom. With d = 200 it is visible at -200 and at -1
    // but not at 0.
    m_downArrow->setVisible(y < 0 || y <= -d);
}

// --- detail and button ---

void DoQuestView::hideDetail() {
    for (CCLabelTTFAutoResize* label : {m_descLabel, m_guideLabel, m_rewardLabel, m_targetLine1, m_targetLine2})
        label->setVisible(false);
    for (engine::Node* pair : m_progressPair)
        pair->setVisible(false);
    for (PrizeSlot& slot : m_slots) {
        slot.background->setVisible(false);
        slot.icon->setVisible(false);
        slot.count->setVisible(false);
        slot.tip->setVisible(false);
    }
    m_actionButton->setVisible(false);
}

// QuestSetArea uses the result as a text height, and the added 10 leaves room before the next
// section.
int DoQuestView::StringTextByLabWidth(const std::string& value, int width, int fontSize) {
    return UpgradeDestructLayer::StringTextByLabWidth(value, width, fontSize) + 10;
}

// Fills the detail from the selected row, whatever the two arguments say, and hides it when no row
// is selected. Layout, targets, prizes and button are all derived again on each call, so calling
// it after any change to the row is enough.
void DoQuestView::showQuestQuesType(int /*refresh*/, int /*kind*/) {
    engine::Array* row = selectedRow();
    if (!row) {
        hideDetail();
        return;
    }
    m_actionButton->setVisible(true);
    const int kind = rowNumber(row, RowKind);
    const int id = rowNumber(row, RowId);
    CEventQuest* eventTable = LocalDataManage::GetIntance()->GetEventQuestManager();
    // Stays null for the other kinds and for an event without a definition. The period then has
    // empty dates and the first target line isn't shown.
    const EventQuest* event = kind == kEventKind && eventTable ? eventTable->GetEventQuest(id) : nullptr;

    std::string description = rowText(row, RowDescription);
    if (kind == kEventKind) {
        description = CheckedFormat(localized("%s%s到%s"),
                                    {description, event ? event->StartTime : "", event ? event->EndTime : ""});
    }
    m_descLabel->setString(description);
    m_guideLabel->setString(rowText(row, RowGuide));

    m_targetLine1->setVisible(false);
    m_targetLine2->setVisible(false);
    for (engine::Node* pair : m_progressPair)
        pair->setVisible(false);
    // Has to come after the description is set, because it measures the string held by
    // m_descLabel.
    QuestSetArea(kind);

    if (kind == kLordKind) {
        m_targetLine1->setString(rowText(row, RowTarget));
        m_targetLine1->setVisible(true);
    } else {
        auto* targets = row->at<engine::Array>(RowTarget);
        auto* first = targets ? targets->at<engine::String>(0) : nullptr;
        auto* second = targets ? targets->at<engine::String>(1) : nullptr;
        if (kind == kGrowthKind) {
            if (first) {
                m_targetLine1->setString(first->str());
                m_targetLine1->setVisible(true);
            }
            if (second) {
                m_targetLine2->setString(second->str());
                m_targetLine2->setVisible(true);
            }
            Quest_Groth_TargetShow(id);
        } else {
            // The first text of an event target is itself a format that takes the amount and the
            // name. With 5 and 木材, a text such as 收集%d个%s would become 收集5个木材. Without a target in
            // the definition there is nothing to fill it with, so the line stays hidden.
            if (first && event && !event->Target.empty()) {
                const ::Target& target = event->Target.front();
                engine::Dictionary* property = LocalDataManage::GetIntance()->GetProLocalDescribe(target.TargetID);
                const std::string name = entryText(property, "Name");
                m_targetLine1->setString(CheckedFormat(first->str(), {target.TargetNum, name}));
                m_targetLine1->setVisible(true);
            }
            if (second) {
                m_targetLine2->setString(second->str());
                m_targetLine2->setVisible(true);
            }
        }
    }
    showPrizes(row);
    // Closes a tip left open from the quest shown before.
    for (PrizeSlot& slot : m_slots)
        slot.tip->HideTip();
    finishButtonStateShow();
}

// Clears the prize area and fills it again. Lord quests have a single prize text. For the other
// kinds, entries of type 0 are joined into one text line and entries of type 1 go to the picture
// slots.
void DoQuestView::showPrizes(engine::Array* row) {
    m_rewardLabel->setVisible(false);
    for (PrizeSlot& slot : m_slots) {
        slot.background->setVisible(false);
        slot.icon->setVisible(false);
        slot.count->setVisible(false);
        slot.tip->setVisible(false);
        slot.tip->setItemID(0, m_prizeLayer);
    }
    const int kind = rowNumber(row, RowKind);
    if (kind == kLordKind) {
        m_rewardLabel->setString(rowText(row, RowPrize));
        m_rewardLabel->setVisible(true);
        return;
    }
    auto* prizes = row->at<engine::Array>(RowPrize);
    if (!prizes) return;
    // Found out in a pass of its own, because the slots need to know whether a text line stands
    // above them before the first one is placed.
    bool anyText = false;
    for (engine::Object* object : *prizes) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (entry && entryNumber(entry, "type") == 0) anyText = true;
    }
    if (anyText) m_rewardLabel->setVisible(true);
    // A text line takes 15 points, so the slots start at 75 instead of 90.
    const float top = kPrizeLayerHeight - (anyText ? 15.0f : 0.0f);

    // The amount an event's text prizes are filled with: the last silver prize of its definition.
    int silver = 0;
    if (kind == kEventKind) {
        CEventQuest* table = LocalDataManage::GetIntance()->GetEventQuestManager();
        if (const EventQuest* event = table ? table->GetEventQuest(rowNumber(row, RowId)) : nullptr)
            for (const ::Prize& prize : event->Prize)
                if (prize.PrizeClass == 0) silver = prize.PrizeNum;
    }
    std::string joined;
    for (unsigned int i = 0; i < prizes->count(); ++i) {
        auto* entry = prizes->at<engine::Dictionary>(i);
        if (!entry) continue;
        const int type = entryNumber(entry, "type");
        if (type == 0) {
            if (!joined.empty()) joined += " ";
            joined += entryText(entry, "content");
            // Written again for each text entry, with the texts joined so far. For events the
            // joined text serves as a format that receives the silver amount.
            m_rewardLabel->setString(kind == kEventKind ? CheckedFormat(joined + " ", {silver}) : joined);
        } else if (type == 1 && i < 4) {
            // The slot follows from the entry's place in the array, with text entries counted too.
            // Goods at place 0 go to the left slot and goods at places 1 to 3 to the right one, so
            // a text followed by one goods entry fills the right slot.
            fillSlot(i == 0 ? 0 : 1, entryNumber(entry, "id"), entryNumber(entry, "num"), top);
        }
    }
}

void DoQuestView::fillSlot(int index, int goodsId, int count, float top) {
    PrizeSlot& slot = m_slots[index];
    showFrame(slot.background, GetGoodsBGImg(goodsId), kSlotBackground);
    slot.background->setAnchorPoint(Point(0, 1));
    slot.background->setPosition(Point(kSlotX[index], top));
    showFrame(slot.icon, GetGoodsImg(goodsId), kSlotIcon);
    // Background, icon and tip share this centre. For slot 0 with top 75 it is (101.5, 47.5), and
    // the tip, placed by its lower-left corner, goes 21 points left and down to (80.5, 26.5).
    const Point centre(kSlotX[index] + kSlotBackground / 2, top - kSlotBackground / 2);
    slot.icon->setAnchorPoint(Point(0.5f, 0.5f));
    slot.icon->setPosition(centre);
    slot.count->setString(CheckedFormat(localized("x%d"), {count}));
    slot.count->setPosition(Point(kSlotCountX[index], top - 30));
    slot.tip->setPosition(Point(centre.x - kSlotIcon / 2, centre.y - kSlotIcon / 2));
    slot.tip->setItemID(goodsId, m_prizeLayer);
    slot.tip->setCGPoint(centre);
    // Needed because showPrizes hid the slot before, and showFrame carries that hidden state over
    // to the new sprites.
    for (engine::Node* node : {static_cast<engine::Node*>(slot.background), static_cast<engine::Node*>(slot.icon),
                               static_cast<engine::Node*>(slot.count), static_cast<engine::Node*>(slot.tip)})
        node->setVisible(true);
}

// Stacks the sections from the top of the content downwards, with places that depend on the
// measured text heights. For an event with h1 = 50 and h2 = 40, D is 60 and G is 100: the guide
// starts 60 below the top, the targets 100, the prize title 160 and the prize layer 165. A lord
// quest gets 20 more after its description.
void DoQuestView::QuestSetArea(int kind) {
    engine::Array* row = selectedRow();
    std::string description = m_descLabel->getString();
    const int h1 = StringTextByLabWidth(description, 200, 12);
    const int h2 = StringTextByLabWidth(rowText(row, RowGuide), 200, 12);
    const float D = static_cast<float>(h1 + (kind == kLordKind ? 30 : 10));
    const float G = D + static_cast<float>(h2);
    const float topEdge = kDetailContentHeight;
    auto below = [topEdge](float offset) { return topEdge - offset; };
    m_sectionTitles[0]->setPosition(Point(kDetailX, below(0)));
    m_descLabel->setDimensions(Size(200, D));
    m_descLabel->setPosition(Point(kDetailX, below(4)));
    m_sectionTitles[1]->setPosition(Point(kDetailX, below(D)));
    m_guideLabel->setDimensions(Size(200, static_cast<float>(h2)));
    m_guideLabel->setPosition(Point(kDetailX, below(D + 4)));
    m_sectionTitles[2]->setPosition(Point(kDetailX, below(G)));
    m_targetLine1->setPosition(Point(kDetailX, below(G + 3)));
    m_targetLine2->setPosition(Point(kDetailX, below(G + 18)));
    // The progress lines are 15 points apart, as the two target lines are, and each sits 24 below
    // its own target line.
    m_progressPair[0]->setPosition(Point(kDetailX, below(G + 27)));
    m_progressPair[1]->setPosition(Point(kDetailX, below(G + 42)));
    m_sectionTitles[3]->setPosition(Point(kDetailX, below(G + 60)));
    m_prizeLayer->setPosition(Point(2, below(G + 65)));
    m_descLabel->setVisible(true);
    m_guideLabel->setVisible(true);
}

// Writes held and wanted amounts, such as 3/10, for the first two targets. The caller has already
// hidden both lines, so they stay hidden when the definition is missing or has fewer targets.
void DoQuestView::Quest_Groth_TargetShow(int id) {
    CQuest* table = LocalDataManage::GetIntance()->GetQuestManager();
    const Quest* definition = table ? table->GetQuest(id) : nullptr;
    CQuestManager* manager = quests();
    if (!definition || !manager) return;
    for (std::size_t pair = 0; pair < 2 && pair < definition->Target.size(); ++pair) {
        const ::Target& target = definition->Target[pair];
        const int wanted = manager->GetQuestTargetNum(id, target.TargetType, target.TargetID, target.TargetParam);
        const int held = manager->GetQuestCurrTargetNum(id, target.TargetType, target.TargetID, target.TargetParam);
        m_progressCount[pair]->setString(CheckedFormat("%d/%d", {held, wanted}));
        // Targets of type 6, and the type 0 target with id 5009, show no progress line.
        const bool hidden = target.TargetType == 6 || (target.TargetType == 0 && target.TargetID == 5009);
        m_progressPair[pair]->setVisible(!hidden);
    }
}

// Chooses title and state of the button from the row's kind and status. Statuses without a case
// leave the title null, and the button then keeps what it had.
void DoQuestView::finishButtonStateShow() {
    engine::Array* row = selectedRow();
    CQuestManager* manager = quests();
    if (!row || !manager) return;
    const int kind = rowNumber(row, RowKind);
    const int id = rowNumber(row, RowId);
    const char* title = nullptr;
    bool enabled = false;
    if (kind == kEventKind) {
        const int claimed = rowNumber(row, RowFirstStatus);
        if (claimed == 0) {
            title = "领取奖励";
            enabled = manager->IsEventQuestPrizeCanClaim(id);
        } else if (claimed == 1) {
            title = "已领取";
        }
    } else if (kind == kGrowthKind) {
        // Statuses 0 and 1 share a title and differ in whether the button can be pressed. Status 2
        // is an already claimed prize.
        switch (rowNumber(row, RowFirstStatus)) {
        case 0:
            title = "领取奖励";
            break;
        case 1:
            title = "领取奖励";
            enabled = true;
            break;
        case 2:
            title = "已领取";
            break;
        default:
            break;
        }
    } else if (kind == kLordKind) {
        // A running quest turns the button into the speed-up, which can always be pressed. A quest
        // that can be done still needs the manager's consent.
        switch (rowNumber(row, RowSecondStatus)) {
        case MonarchQuestStatus_Unavailable:
            title = "执行";
            break;
        case MonarchQuestStatus_CanDo:
            title = "执行";
            enabled = manager->IsMonarchQuestCanDo(id);
            break;
        case MonarchQuestStatus_Running:
            title = "加速";
            enabled = true;
            break;
        case MonarchQuestStatus_CoolDown:
            title = "冷却中";
            break;
        default:
            break;
        }
    }
    if (!title) return;
    m_actionButton->setTitleString(localized(title));
    m_actionButton->setIsEnabled(enabled);
    if (enabled) m_actionButton->setNormalSpriteImage("button.png");
}

// Tests the claim conditions again instead of relying on the button, whose state dates from the
// last redraw. Lord quests go on without a test, as Quest_King_Implement chooses between starting,
// speeding up and refusing.
void DoQuestView::finishButtonPressed(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    engine::Array* row = selectedRow();
    CQuestManager* manager = quests();
    if (!row || !manager) return;
    const int id = rowNumber(row, RowId);
    switch (rowNumber(row, RowKind)) {
    case kEventKind:
        if (manager->IsEventQuestPrizeCanClaim(id)) Quest_Cam_AcctptReward(id);
        break;
    case kGrowthKind:
        if (rowNumber(row, RowFirstStatus) == 1) Quest_Groth_AcctptReward(id);
        break;
    case kLordKind:
        Quest_King_Implement(id);
        break;
    default:
        break;
    }
}

// --- actions and answers ---

void DoQuestView::alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

// Guards the actions against an id that isn't the selected quest's. Without a selection it refuses
// silently, and with another id it also shows an alert.
bool DoQuestView::actsOnSelected(int id) {
    engine::Array* row = selectedRow();
    if (!row) return false;
    if (rowNumber(row, RowId) == id) return true;
    alert("执行出错了");
    return false;
}

void DoQuestView::Quest_Cam_AcctptReward(int id) {
    if (!actsOnSelected(id)) return;
    CQuestManager* manager = quests();
    if (manager && manager->IsEventQuestPrizeCanClaim(id)) {
        // Runs until Quest_Cam_StateUpdateboolState stops it.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        manager->ClaimEventQuestPrize(id);
    } else {
        alert("活动领取奖励失败--条件未达到");
    }
}

void DoQuestView::Quest_Groth_AcctptReward(int id) {
    // Told to the guide before the checks, so the step is reported even when no claim follows.
    NoviceGuide::canStartStep(kGrowthClaimGuideStep);
    if (!actsOnSelected(id)) return;
    CQuestManager* manager = quests();
    if (manager && manager->IsQuestFinish(id)) {
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        // A claim the manager refused to send (its storage alert is up) leaves no indicator running.
        if (!manager->ClaimQuestPrize(id)) CustomIndicator::sharedInstance()->StopRunning();
    } else {
        alert("成长任务领取奖励失败--条件未达到");
    }
}

void DoQuestView::Quest_King_Implement(int id) {
    if (!actsOnSelected(id)) return;
    CQuestManager* manager = quests();
    // Starting is tried first. A quest that can't be started but is running leads to the speed-up
    // popup, and what remains gets the alert.
    if (manager && manager->IsMonarchQuestCanDo(id))
        manager->DoMonarchQuest(id);
    else if (rowNumber(selectedRow(), RowSecondStatus) == MonarchQuestStatus_Running)
        Quest_King_StateSpeed(id);
    else
        alert("君主任务领取奖励失败--条件未达到");
}

// The id is ignored: the popup is given the quest the manager reports as running, or 0 without a
// manager.
void DoQuestView::Quest_King_StateSpeed(int /*id*/) {
    CQuestManager* manager = quests();
    const int running = manager ? manager->GetCurrentRunMonarchQuest(0) : 0;
    if (AccelerayedView* popup =
            main_view::takeOrOpenScreen<AccelerayedView>(this, kTagAccelerayedView, kSpeedUpZOrder))
        popup->SetSpeedID(running);
}

// Takes the result of an event claim. Success needs both ok and an id that is still the selected
// one, and other results show the error alert. The indicator is stopped first, so it ends even
// when no row is selected any more.
void DoQuestView::Quest_Cam_StateUpdateboolState(int id, bool ok) {
    CustomIndicator::sharedInstance()->StopRunning();
    engine::Array* row = selectedRow();
    if (!row) return;
    if (ok && rowNumber(row, RowId) == id) {
        alert("活动领取奖励成功");
        // The rows are about to be built anew, so the selection goes back to the first one.
        m_selectedRow = 0;
        showQuestReflash(1);
    } else {
        alert("领取出错了");
    }
}

void DoQuestView::Quest_Groth_StateUpdateboolState(int id, bool ok) {
    CustomIndicator::sharedInstance()->StopRunning();
    engine::Array* row = selectedRow();
    if (!row || !ok || rowNumber(row, RowId) != id) return;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Called before the rebuild, so that the rows are made from what the manager holds after it.
    if (CQuestManager* manager = quests()) manager->InitQuestData();
    m_selectedRow = 0;
    showQuestReflash(2);
}

// Keeps the selected index, unlike the two claim answers, so the detail stays at that place in the
// list while the button takes its title from the new status. The status line is shown at once
// instead of at the next Update.
void DoQuestView::Quest_King_StateUpdateboolState(int id, bool ok) {
    engine::Array* row = selectedRow();
    if (!row || !ok || rowNumber(row, RowId) != id) return;
    showQuestReflash(3);
    setStatusLineShown(true);
}

// --- per second and closing ---

void DoQuestView::setStatusLineShown(bool shown) {
    for (CCLabelTTFAutoResize* label : m_statusLabels)
        label->setVisible(shown);
}

// Swaps in a pending list first, whatever the tab, and then looks after the status line, which
// belongs to the lord tab.
void DoQuestView::Update() {
    RemoveTableViewInitAgain();
    if (!m_lordTabShown) {
        setStatusLineShown(false);
        return;
    }
    CQuestManager* manager = quests();
    const int running = manager ? manager->GetCurrentRunMonarchQuest(0) : 0;
    const int left = manager ? manager->GetMonarchQuestTime(running) : 0;
    // A time left above zero can come just from an existing manager, which is why it is used below
    // without another test.
    if (left > 0) {
        m_shownRunningQuest = running;
        setStatusLineShown(true);
        m_statusLabels[1]->setString(entryText(manager->GetMonarchQuestDic(running), "Name"));
        m_statusLabels[3]->setString(ConvertSecondToTime(left));
        return;
    }
    // With no time left, the line stays up if the manager already names a different running quest.
    // If 4 was shown and 7 is now running with 0 left, the old texts remain until 7 has a time. If
    // nothing is running, the line is hidden and the shown quest forgotten.
    if (m_shownRunningQuest != 0 && m_shownRunningQuest != running && running != 0) {
        setStatusLineShown(true);
        return;
    }
    m_shownRunningQuest = 0;
    setStatusLineShown(false);
}

void DoQuestView::closeBtnPress() {
    // Reported while the window is still open, before closeLayer takes it away.
    NoviceGuide::canStartStep(kCloseGuideStep);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
