/*
 * Shows the ranking of alliances page by page and lets the player apply to one by typing its name.
 * Opening asks for the rank state, which gives the total and page count, then for the rows of the
 * current page. Each request is either answered from the cache at once or makes the layer wait as
 * the cache's delegate; the reply arrives in aDataRetrieved, which repeats the question. Rows go
 * from m_buffer to m_shown, which the table reads. Applying follows the same pattern: find the id
 * by name, send the application, then handle the result in aOperationDone.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListLayer.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Alliance/ARankState.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

// At 35 per row, four rows fit whole (140) and a strip of the fifth shows.
constexpr float kTableHeight = 148;
constexpr float kRowHeight = 35;

std::string pageText(int page, int pages) {
    return std::to_string(page) + "/" + std::to_string(pages);
}

} // namespace

// The view comes first because GetARankState may be answered at once and run on to initData, which
// writes to the page label. The cache pointer and page must be set by then too.
bool AllianceListLayer::init() {
    if (!CCPRTLayer::init()) return false;
    initView();
    m_cache = CAllianceInfoDataManage::GetIntance();
    m_first = 1;
    m_last = kPageSize;
    m_page = 0;
    m_pages = 1;
    GetARankState();
    return true;
}

void AllianceListLayer::initView() {
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    if (CBackImageLayer* back = CBackImageLayer::create()) addChild(back, 0);
    addLabel(this, localized("联盟列表"), engine::Size(80, 20), 14, engine::Point(0.5f, 0.5f),
             engine::Point(235, 266), 1);
    if (DecoratedBox* frame = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 234)) {
        frame->setPosition(engine::Point(240, 123));
        addChild(frame, 1);
    }
    const struct {
        const char* key;
        float x, width;
    } heads[] = {{"名次", 25, 40}, {"联盟名称", 80, 60}, {"等级", 150, 40},
                 {"盟主", 200, 60}, {"人数", 260, 80},     {"建设值", 325, 80}};
    for (const auto& head : heads)
        addLabel(this, localized(head.key), engine::Size(head.width, 20), 12, engine::Point(0, 1),
                 engine::Point(head.x, 232), 2);
    engine::Sprite* line = frameSprite("exp_line.png");
    line->setScaleX(20);
    line->setPosition(engine::Point(240, 209));
    addChild(line, 2);
    m_pageLabel = addLabel(this, "0/0", engine::Size(60, 20), 13, engine::Point(1, 0), engine::Point(272, 18), 2);

    const struct {
        float boxWidth, x, fieldWidth;
        const char* placeholder;
        int tag;
    } fields[] = {{95, 80, 85, "请输入联盟名称", Field_Name}, {85, 355, 75, "页数", Field_Page}};
    for (const auto& f : fields) {
        if (DecoratedBox* box =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/g_text_box.png", f.boxWidth, 20)) {
            box->setPosition(engine::Point(f.x, 25));
            addChild(box, 2);
        }
        engine::TextFieldTTF* field = engine::TextFieldTTF::create(localized(f.placeholder), engine::Size(f.fieldWidth, 20),
                                                                   engine::TextAlignment::Left, kFont, 12);
        field->setPosition(engine::Point(f.x, 25));
        // The tag also decides, at the end of the loop, which member receives the field; anything
        // but Field_Name becomes the page field.
        field->setTag(f.tag);
        field->setDelegate(this);
        addChild(field, 3);
        (f.tag == Field_Name ? m_nameField : m_pageField) = field;
    }

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&AllianceListLayer::closeButtonCallBack));
    close->setPosition(engine::Point(466, 264));
    CCMenuItemButton* apply = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("申请"), 12, this,
        engine::menuSelector(&AllianceListLayer::pressBtnAppeal), kTextColour, kFont);
    apply->setPosition(engine::Point(175, 25));
    CCMenuItemButton* up = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                                           engine::menuSelector(&AllianceListLayer::pressBtnPageUp));
    up->setPosition(engine::Point(230, 25));
    up->setScale(0.7f);
    CCMenuItemButton* down = CCMenuItemButton::itemFromFrame(
        "page_down_1.png", "page_down_2.png", nullptr, this, engine::menuSelector(&AllianceListLayer::pressBtnPageDown));
    down->setPosition(engine::Point(295, 25));
    down->setScale(0.7f);
    CCMenuItemButton* go = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", nullptr, localized("前往"), 10, this,
        engine::menuSelector(&AllianceListLayer::pressBtnPageGoto), kTextColour, kFont);
    go->setPosition(engine::Point(425, 25));
    // The null ends the variable argument list and must stay last.
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, apply, up, down, go, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 5, kMenuTag);
}

void AllianceListLayer::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    // Menu and table sit one step ahead of the layer's own priority; otherwise the layer, which
    // claims each touch in ccTouchBegan, would get it before them. The table may not exist yet, so
    // reloadTableView sets the same priority.
    if (auto* menu = dynamic_cast<CCMenuManage*>(getChildByTag(kMenuTag)))
        menu->setMenuTouchPri(getMenuTouchPriorty() - 1, false);
    if (m_table) m_table->setTouchPriority(getMenuTouchPriorty() - 1);
}

// Both the cache and the profile queue may still point at this layer, for instance when it is
// closed during a request.
void AllianceListLayer::onExit() {
    leaveCacheSlots(this);
    leaveProfileQueue(this);
    CCPRTLayer::onExit();
}

// Pairs with stopWaiting: the layer is the cache's delegate only while a request it waits for is
// open.
void AllianceListLayer::startWaiting() {
    m_cache->setDelegate(this);
    startBusy();
}

void AllianceListLayer::stopWaiting() {
    m_cache->setDelegate(nullptr);
    stopBusy();
}

// An answer of 1 means the state was requested; data type 10 then calls this method again.
void AllianceListLayer::GetARankState() {
    ARankState state;
    if (m_cache->GetARankState(state) == 1) {
        startWaiting();
        return;
    }
    m_total = std::max(state.mAllianceNum, 0);
    // Rounds up and never falls below 1. If kPageSize were 10, 21 alliances would give 2 + 1 = 3
    // pages, and none would give 1, so the label reads 1/1.
    m_pages = std::max(1, m_total / kPageSize + (m_total % kPageSize != 0 ? 1 : 0));
    GetARankList();
}

// Ranks count from 1 and both ends are included. With a page size of 10 and 25 alliances, page
// index 2 asks for 21 to 25. While the answer is pending, m_shown and the label keep the previous
// page.
void AllianceListLayer::GetARankList() {
    m_buffer.clear();
    m_first = m_page * kPageSize + 1;
    m_last = std::min(m_page * kPageSize + kPageSize, m_total);
    if (m_cache->GetARankList(m_first, m_last, m_buffer) == 0) {
        initData();
        return;
    }
    // With no alliances the range is empty (1 to 0), so there is no reply worth waiting for.
    if (m_total == 0) return;
    startWaiting();
}

void AllianceListLayer::initData() {
    m_shown = m_buffer;
    reloadTableView();
    m_pageLabel->setString(pageText(m_page + 1, m_pages));
    // Asks for the following page ahead of time and drops the result; no waiting starts, so the
    // player is not held up. With a page size of 10 and 25 alliances, the first page asks for 11
    // to 20, the second for 21 to 25, the third for nothing.
    if (m_total >= m_first + kPageSize) {
        std::vector<AllianceBasicInfo> ahead;
        m_cache->GetARankList(m_first + kPageSize, std::min(m_last + kPageSize, m_total), ahead);
    }
    InitPlayerInfo();
}

// The rows appear without waiting for the leaders' profiles; PlayerInfoQueueInitComplete rebuilds
// the table once they arrive.
void AllianceListLayer::InitPlayerInfo() {
    std::vector<unsigned int> leaders;
    for (const AllianceBasicInfo& info : m_shown) leaders.push_back(info.mHeadPID);
    askMissingProfiles(this, leaders);
}

// Replaces the whole table instead of refreshing it, so the scroll position is lost. The new table
// draws from m_shown, which must be filled beforehand.
void AllianceListLayer::reloadTableView() {
    if (m_table) removeChild(m_table, true);
    m_table = engine::TableView::create(this, engine::Size(tableWidth(435), kTableHeight));
    m_table->setDirection(engine::ScrollDirection::Vertical);
    m_table->setDelegate(this);
    m_table->setPosition(engine::Point(22, 60));
    m_table->setTouchPriority(getMenuTouchPriorty() - 1);
    addChild(m_table, 2);
}

engine::Size AllianceListLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(tableWidth(435), kRowHeight);
}

unsigned int AllianceListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(m_shown.size());
}

engine::TableViewCell* AllianceListLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<AllianceListTableCell*>(table->dequeueCell());
    if (!cell) cell = AllianceListTableCell::create();
    // Rows are handed out backwards: with 10 entries, index 0 shows entry 9 and index 9 shows
    // entry 0, the best rank.
    if (idx < m_shown.size()) cell->setContent(m_shown[m_shown.size() - 1 - idx]);
    return cell;
}

void AllianceListLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    reloadTableView();
}

void AllianceListLayer::aDataRetrieved(AllianceMessageMap& map) {
    switch (valueOf(map, AllianceDataTypeKey)) {
    case 6:
        // Waiting must end before the question is repeated. The repeat may start a new wait, and a
        // later stopWaiting would clear the delegate it had just set.
        stopWaiting();
        GetARankList();
        break;
    case 9:
        STC_GetAIDByNAmeBack();
        break;
    case 10:
        stopWaiting();
        GetARankState();
        break;
    default:
        break;
    }
}

void AllianceListLayer::aOperationDone(AllianceMessageMap& map) {
    // This 10 is an operation type, the reply to an application, unrelated to data type 10 above.
    if (valueOf(map, AllianceOperationTypeKey) == 10) STC_AppAlliance(map);
}

void AllianceListLayer::pressBtnPageUp(engine::Object*) {
    playClick();
    if (m_page < 1) return;
    --m_page;
    GetARankList();
}

void AllianceListLayer::pressBtnPageDown(engine::Object*) {
    playClick();
    // m_page counts from 0, so the last page is m_pages - 1.
    if (m_page >= m_pages - 1) return;
    ++m_page;
    GetARankList();
}

// Reads leading digits only: "12ab" gives 12, while "abc" and an empty text give 0, which the
// caller rejects as out of range.
int AllianceListLayer::pageNumberOf(const std::string& text) {
    long long number = 0;
    for (char c : text) {
        // The cast matters for multibyte text, since isdigit is undefined for negative values
        // other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        number = number * 10 + (c - '0');
        // Stopping here keeps the next multiplication within long long however long the text is.
        if (number > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(number);
}

void AllianceListLayer::pressBtnPageGoto(engine::Object*) {
    playClick();
    const std::string text = m_pageField->getString();
    if (text.empty()) return;
    const int number = pageNumberOf(text);
    if (number > m_pages || number < 1) {
        alert(localized("超过页数范围"));
        return;
    }
    // The typed number counts from 1: on page index 2, typing 3 changes nothing and sends no
    // request.
    if (number == m_page + 1) return;
    m_page = number - 1;
    GetARankList();
}

void AllianceListLayer::pressBtnAppeal(engine::Object*) {
    playClick();
    const std::string name = m_nameField->getString();
    if (name.empty()) return;
    DiplomacyLayer* diplomacy = diplomacyScreen();
    // A player whose application is already pending cannot send another from here.
    if (!diplomacy || diplomacy->HaveRequisition()) return;
    unsigned int aid = 0;
    // 1 means the name was sent off and data type 9 will bring the reply. Otherwise the id is used
    // directly, and one left at 0 ends in the not-found alert.
    if (m_cache->GetAIDByNAme(name, aid) == 1) {
        startWaiting();
        return;
    }
    applyTo(aid);
}

void AllianceListLayer::STC_GetAIDByNAmeBack() {
    stopWaiting();
    unsigned int aid = 0;
    // Anything but 0 counts as failure here, including another "requested", so a failed lookup
    // cannot loop.
    if (m_cache->GetAIDByNAme(m_nameField->getString(), aid) != 0) {
        alert(localized("操作失败!"));
        return;
    }
    applyTo(aid);
}

// An id of 0 stands for no such alliance and nothing is sent.
void AllianceListLayer::applyTo(unsigned int aid) {
    m_foundId = aid;
    if (aid == 0) {
        alert(localized("没有找到相应联盟!"));
        return;
    }
    m_cache->AppAlliance(aid);
    startWaiting();
}

void AllianceListLayer::STC_AppAlliance(const AllianceMessageMap& map) {
    stopWaiting();
    if (valueOf(map, AllianceOperationRetCodeKey) == 1) {
        alert(localized("成功发送申请."));
        // The cached applications are dropped first so that the diplomacy screen's query does not
        // get the list from before this application.
        m_cache->ClearAIDApped();
        if (DiplomacyLayer* diplomacy = diplomacyScreen()) diplomacy->GetAllianceAppeal();
        return;
    }
    // Codes 2 and 15 have their own texts; the last argument is the text for the rest.
    alertForError(map, {{2, "该联盟已经解散."}, {15, "您退出联盟未满一天,无法再次加入联盟!"}}, "申请失败.");
}

void AllianceListLayer::closeButtonCallBack(engine::Object*) {
    playClick();
    // Must stay the last statement, as removal may destroy this layer.
    removeFromParentAndCleanup(true);
}

bool AllianceListLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) m_touchStart = touch->getLocation();
    return true;
}

void AllianceListLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    if (isDrag(m_touchStart, touch->getLocation())) {
        // A drag leaves the keyboard and both fields as they were.
        m_touchStart = engine::Point(-1, -1);
        return;
    }
    // The fields are children of this layer and their bounding boxes use its coordinates, so the
    // touch is converted first. A tap outside both fields detaches both.
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    for (engine::TextFieldTTF* field : {m_nameField, m_pageField}) {
        if (field->boundingBox().containsPoint(at))
            field->attachWithIME();
        else
            field->detachWithIME();
    }
}

bool AllianceListLayer::onTextFieldAttachWithIME(engine::TextFieldTTF*) {
    // Moves the whole diplomacy screen while a field is being edited; the detach handler restores
    // 0.5, so the two calls must stay matched.
    moveScreen(diplomacyScreen(), 0.5f, 1.0f);
    return false;
}

bool AllianceListLayer::onTextFieldDetachWithIME(engine::TextFieldTTF*) {
    moveScreen(diplomacyScreen(), 0.5f, 0.5f);
    return false;
}
