/*
 * Shows the outcome of one battle as two columns in a scrolling panel, the own side's record on
 * the left and the opposing one on the right. init builds the widgets with placeholder text;
 * BattleInfoSelfTargetInfoDispatchList then takes over the records and fills what was built, so
 * init has to come first. The per-side part, from portrait to army table, goes through
 * ShowOtherAllyWayCBattleInfo, which the arrow buttons call as well to page one column through the
 * allies' records. When a player's profile is not at hand that method asks the queue for it and
 * returns, and the answer draws the pair m_redrawColumn and m_redrawRecord again. The layer owns
 * the records, while m_redrawRecord only points at one of them.
 */
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"

#include <cstdio>
#include <string>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportDisplay.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

using namespace report_display;

constexpr float kContentWidth = 460;
constexpr float kContentHeight = 330;
// The window is lower than the content, so 330 - 232 = 98 points of the report can be scrolled.
constexpr float kViewHeight = 232;
constexpr int kArmsClasses = 5;
// The class ids run on from here; with five classes btnHeadPress asks for 5102 to 5106.
constexpr int kFirstArmsClass = 5102;
// A missing profile is requested only for ids above this limit; 1000000 itself and lower ids are
// not asked for.
constexpr int kProfileRequestAbove = 1000000;
// The column numbers index the widget arrays and are also set as the tags of the portrait buttons,
// which lead btnHeadPress back to the player.
constexpr int kLeft = 0;
constexpr int kRight = 1;
const char kBox[] = "Image_General/stretchImage/shurukuang.png";
const char kNumberFont[] = "Font/times_new_roman.fnt";
// The order has to match GetResourceValue(), because icon j is drawn above amount j.
const char* const kResourceIcons[5] = {"food.png", "wood.png", "metal.png", "stone.png", "gameMoney.png"};
// With this anchor a position names the widget's upper left corner, so the y values below are top
// edges and rows go down as y falls.
const engine::Point kTopLeft(0, 1);
const engine::Point kTopCentre(0.5f, 1);

// Makes a bitmap font figure at 0.8 of its size. It is handed back as a LabelTTF pointer, the type
// under which the table cells are given out.
engine::LabelTTF* number(const std::string& text) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kNumberFont);
    label->setScale(0.8f);
    return label;
}

} // namespace

// The records are plain heap objects outside the node tree, so they have to be freed by hand here.
BattleStatisticsLayer::~BattleStatisticsLayer() {
    DeleleBattleResultInfo();
}

bool BattleStatisticsLayer::init() {
    if (!engine::Layer::init()) return false;
    // Makes the anchor count in setPosition, so that the position set below is the middle of the
    // panel.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    const engine::Size win = engine::Director::shared()->getWinSize();
    // Starts a full screen width left of the origin, out of sight, until onEnter runs the enter
    // animation.
    setPosition(engine::Point(-win.width, win.height / 2));
    setTouchEnabled(true);
    initData();
    initView();
    return true;
}

void BattleStatisticsLayer::initData() {
    // Page -1 is the main record of the column; 0 and up index m_allies.
    m_pageIndex = -1;
    m_columnId[0] = 0;
    m_columnId[1] = 0;
}

void BattleStatisticsLayer::initView() {
    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("战斗统计"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 12);
    title->setColor(kCaptionColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);

    // The report scroll view: 460 points wide at the usual content scale of 2.
    const engine::Size winPoints = engine::Director::shared()->getWinSize();
    const engine::Size winPixels = engine::Director::shared()->getWinSizeInPixels();
    // Points per pixel. A pixel width of 0 would make the division meaningless, so 0.5 is used
    // then, the ratio at a content scale of 2.
    const float ratio = winPixels.width > 0 ? winPoints.width / winPixels.width : 0.5f;
    // At a ratio of 0.5 this is 460 / (2 * 0.5) = 460; at a ratio of 1 the window is only 230 wide
    // while the content keeps its 460.
    const float viewWidth = ratio > 0 ? kContentWidth / (2 * ratio) : kContentWidth;
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(kContentWidth, kContentHeight));
    m_content = content;
    m_scroll = engine::ScrollView::create(engine::Size(viewWidth, kViewHeight), content);
    m_scroll->setDirection(engine::ScrollDirection::Vertical);
    m_scroll->setPosition(engine::Point(5, 10));
    m_scroll->setTouchPriority(kMenuTouchPriority);
    // The offset of 232 - 330 = -98 brings the top of the content to the top of the window. At
    // offset 0 the report would open at its lower end.
    m_scroll->setContentOffset(engine::Point(0, kViewHeight - kContentHeight));
    addChild(m_scroll, 5);

    // The order counts: buildColumn creates the column layers, and buildGoodsGrid puts its slots
    // into the left one.
    buildHeader();
    for (int column = 0; column < kColumns; ++column)
        buildColumn(column);
    buildWallLossRow();
    buildGoodsGrid();
    buildArrows();
    // addScrollView only creates the column layers. Without this step the lower area, with its
    // resources, goods and wall labels, would not be part of the report.
    for (int column = 0; column < kColumns; ++column)
        content->addChild(m_columnLayer[column]);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&BattleStatisticsLayer::disappear));
    m_close->setPosition(engine::Point(444, 275));
    menuAt(this, kMenuTouchPriority, 6)->addChild(m_close);

    // The pointers are dropped here without a delete, so initView must not run while the layer
    // holds records.
    m_own = nullptr;
    m_target = nullptr;
    m_redrawRecord = nullptr;
    m_allies.clear();
}

// Builds the part above the army tables. The portraits start with EP0.jpg on both button states
// and get their real pictures once a record is drawn.
void BattleStatisticsLayer::buildHeader() {
    engine::Node* content = m_content;
    engine::Node* band = frameBox("Image_General/stretchImage/backtop.png", 448, 86);
    place(content, band, engine::Point(0, 0), engine::Point(10, 255));
    place(content, frameBox("Image_General/stretchImage/framenotice.png", 450, 234),
          engine::Point(0.5f, 0.5f), engine::Point(235, 125));
    CCMenuManage* heads = menuAt(content, kMenuTouchPriority);
    const engine::Point headAt[kColumns] = {engine::Point(18, 317), engine::Point(395, 317)};
    const engine::Point frameAt[kColumns] = {engine::Point(14, 322), engine::Point(391, 322)};
    for (int column = 0; column < kColumns; ++column) {
        m_head[column] = CCMenuItemButton::itemFromFrame("EP0.jpg", "EP0.jpg", nullptr, this,
                                                         engine::menuSelector(&BattleStatisticsLayer::btnHeadPress));
        m_head[column]->setContentSize(engine::Size(50, 50));
        m_head[column]->setAnchorPoint(kTopLeft);
        m_head[column]->setPosition(headAt[column]);
        // btnHeadPress turns this tag into the id of the player shown in the column.
        m_head[column]->setTag(column);
        heads->addChild(m_head[column]);
        // The ornament reaches past the 50 by 50 portrait on each side: in the left column it
        // spans x 14 to 76 around the portrait's 18 to 68.
        fitTo(place(content, sprite("main_head_new.png"), kTopLeft, frameAt[column]), 62, 62);
    }
    m_banner = place(content, sprite("Battle_Win.png"), kTopLeft, engine::Point(192, 305));
    m_banner->setContentSize(engine::Size(80, 40));
}

// Builds one side of the report. Its parts have separate offsets for the right column: 204 for the
// caption rows, 230 for the table and the frame below it, and 222 for the lower layer set in
// addScrollView. Moving one part does not move the others.
void BattleStatisticsLayer::buildColumn(int column) {
    engine::Node* content = m_content;
    const float shift = 204.0f * column;
    const char* captions[3] = {"君主", "等级", "联盟"};
    const float captionSizes[3] = {12, 12, 8};
    const float valueSizes[3] = {10, 10, 8};
    // Holds the addresses of the member pointers, so that the loop can store each row's value
    // label in its own member.
    CCLabelTTFAutoResize** values[3] = {&m_lord[column], &m_level[column], &m_alliance[column]};
    for (int row = 0; row < 3; ++row) {
        // Gives top edges of 323, 303 and 283, a step of 20 for boxes 18 high.
        const float y = 323.0f - 20 * row;
        engine::Node* captionBox =
            place(content, frameBox(kBox, 40, 18), kTopLeft, engine::Point(80 + shift, y));
        place(captionBox, caption(captions[row], 40, 20, captionSizes[row]), engine::Point(0.5f, 0.5f),
              engine::Point(20, 9));
        engine::Node* valueBox =
            place(content, frameBox(kBox, 65, 18), kTopLeft, engine::Point(120 + shift, y));
        CCLabelTTFAutoResize* value = CCLabelTTFAutoResize::create(
            "", engine::Size(65, 20), engine::TextAlignment::Center, kFont, valueSizes[row]);
        *values[row] = place(valueBox, value, engine::Point(0.5f, 0.5f), engine::Point(32.5f, 9));
    }

    // The army table.
    const float tableShift = 230.0f * column;
    place(content, frameBox(kBox, 212, 76), kTopLeft, engine::Point(19 + tableShift, 243));
    engine::Layer* table = engine::Layer::create();
    table->setContentSize(engine::Size(212, 73));
    place(content, table, kTopLeft, engine::Point(17 + tableShift, 240));
    const char* rows[4] = {"军队", "等级", "数量", "损失"};
    for (int row = 0; row < 4; ++row)
        place(table, caption(rows[row], 30, 16, 12, row == 0 || row == 2, engine::TextAlignment::Left), kTopLeft,
              engine::Point(5, 71.0f - 18 * row));
    // Placeholders for the level, count and loss rows. They stay on a fresh layer for as long as
    // the player's profile is missing.
    const char* initial[3] = {"1", "--", "--"};
    // The classes stand 35 points apart. A 22 wide icon starting at 38 has its middle at 49, which
    // is where the figures below it are centred.
    for (int j = 0; j < kClasses; ++j) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "Battle_army_%d.png", j);
        fitTo(place(table, sprite(icon), kTopLeft, engine::Point(35.0f * j + 38, 73)), 22, 21);
        for (int cell = 0; cell < 3; ++cell)
            m_army[column][cell][j] =
                place(table, number(initial[cell]), kTopCentre, engine::Point(35.0f * j + 49, 52.0f - 18 * cell));
    }
    // The lines lie 18 apart like the rows, each 2 points above the next row's top edge: the
    // captions start at 71, 53, 35 and 17.
    for (float y : {55.0f, 37.0f, 19.0f})
        fitTo(place(table, sprite("exp_line.png"), kTopLeft, engine::Point(5, y)), 200, 2);

    // The lower area.
    place(content, frameBox(kBox, 212, 133), kTopLeft, engine::Point(19 + tableShift, 145));
    // Has to come before the next line, which reads the layer this call creates.
    addScrollView(column);
    engine::Layer* lower = m_columnLayer[column];
    // Lines the captions up with the left edge of the frame behind them. The left layer starts at
    // 14 and its frame at 19, a difference of 5; on the right it is 236 and 249, a difference of
    // 13.
    const float inset = column == kLeft ? 5 : 13;
    // The captions start as gain on the left and loss on the right, which suits an own attack. The
    // dispatch swaps them when the own side defended.
    m_gainCaption[column] = place(lower, caption(column == kLeft ? "获得:" : "损失:", 30, 20, 11, true), kTopLeft,
                                  engine::Point(inset, 131));
    m_civilisation[column] = place(lower, caption("受损文明度:", 120, 20, 11, true, engine::TextAlignment::Left),
                                   kTopLeft, engine::Point(inset, column == kLeft ? 80 : 100));
    m_civilisation[column]->setVisible(false);
    m_goodsCaption[column] = place(lower, caption("物品:", 50, 20, 11), kTopLeft, engine::Point(75, 100));
    m_goodsCaption[column]->setVisible(false);
    m_wallLabel[column] = place(lower, caption("城墙:", 120, 20, 11, false, engine::TextAlignment::Left), kTopLeft,
                                engine::Point(18, 70));
    m_wallLabel[column]->setVisible(false);
    const float rowShift = column == kLeft ? 0 : 9;
    for (int j = 0; j < kClasses; ++j) {
        // The icons keep the 35 point step of the army table. Each is 15 wide, so the figure
        // centred 7 points further right stands under its middle.
        m_resourceIcon[column][j] =
            place(lower, sprite(kResourceIcons[j]), kTopLeft, engine::Point(35.0f * j + 40 + rowShift, 132));
        fitTo(m_resourceIcon[column][j], 15, 15);
        m_resource[column][j] = place(lower, number("--"), kTopCentre, engine::Point(35.0f * j + 47 + rowShift, 118));
    }
    m_slotFrame[column] = place(lower, sprite("25101.jpg"), kTopLeft, engine::Point(135, 100));
    fitTo(m_slotFrame[column], 40, 40);
    m_slotFrame[column]->setVisible(false);
    // The picture is a child of the frame, so hiding the frame hides it too. Its 4 point offset is
    // half of the 8 that showSingleGoods takes off the frame's size.
    m_slotPicture[column] = place(m_slotFrame[column], sprite("20001.jpg"), engine::Point(0, 0), engine::Point(4, 4));
    m_slotPicture[column]->setVisible(false);
    m_slotTip[column] = PopupItemButton::buttonWithFrame(engine::Point(0, 0), engine::Size(45, 45));
    place(m_slotFrame[column], m_slotTip[column], engine::Point(0, 0), engine::Point(0, 0));
    m_slotTip[column]->setVisible(false);
    m_slotCount[column] = place(lower, number("X1"), kTopCentre, engine::Point(195, 70));
}

// This row spans both columns and belongs to the content, not to a column layer. It holds the
// defender's losses, whichever side that is, and the dispatch rewrites its caption to say whose
// they are.
void BattleStatisticsLayer::buildWallLossRow() {
    place(m_content, frameBox(kBox, 440, 22), kTopLeft, engine::Point(19, 167));
    engine::Layer* row = engine::Layer::create();
    row->setContentSize(engine::Size(434, 22));
    place(m_content, row, kTopLeft, engine::Point(17, 167));
    m_wallLossCaption = place(row, caption("城防损失:", 60, 20, 12, false, engine::TextAlignment::Left), kTopLeft,
                              engine::Point(5, 17));
    // Each class takes 75 points: the first icon is centred at 73 with its figure at 106, the
    // second at 148 with its figure at 181.
    for (int j = 0; j < kClasses; ++j) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "Battle_cityLost_%d.png", j);
        fitTo(place(row, sprite(icon), engine::Point(0.5f, 0.5f), engine::Point(75.0f * j + 73, 8)), 18, 18);
        m_wallLoss[j] = place(row, number("--"), kTopLeft, engine::Point(75.0f * j + 106, 14));
    }
}

// Prepares the prize slots that only a battle against a monster fills. They share the left lower
// layer with the resource row, which is hidden in that case.
void BattleStatisticsLayer::buildGoodsGrid() {
    engine::Layer* lower = m_columnLayer[kLeft];
    const float columns[4] = {3, 56, 109, 162};
    for (int k = 0; k < kGridSlots; ++k) {
        // Four slots to a line: k = 2 gives x 109 on the upper line, k = 5 gives column 1, x 56,
        // on the lower one.
        const engine::Point at(columns[k % 4], k < 4 ? 117 : 58);
        m_gridFrame[k] = place(lower, sprite("25101.jpg"), kTopLeft, at);
        fitTo(m_gridFrame[k], 40, 40);
        const engine::Size frame = m_gridFrame[k]->getContentSize();
        m_gridPicture[k] = place(m_gridFrame[k], sprite("20001.jpg"), engine::Point(0.5f, 0.5f),
                                 engine::Point(frame.width / 2, frame.height / 2));
        m_gridPicture[k]->setVisible(false);
        // Puts the count near the slot's lower right corner, 32 points in and 39 below its top
        // edge.
        m_gridCount[k] = place(lower, number("X6"), kTopCentre, engine::Point(at.x + 32, at.y - 39));
    }
}

// The arrows sit in a menu on the content and so scroll with it. Both pairs are built, though
// setUpDownShow brings up at most one column's.
void BattleStatisticsLayer::buildArrows() {
    CCMenuManage* arrows = menuAt(m_content, kMenuTouchPriority);
    for (int column = 0; column < kColumns; ++column) {
        const float x = column == kLeft ? -4 : 446;
        m_up[column] = CCMenuItemButton::itemFromFrame("arr_up_2.png", "arr_up_2.png", nullptr, this,
                                                       engine::menuSelector(&BattleStatisticsLayer::btnUpressed));
        m_up[column]->setAnchorPoint(kTopLeft);
        m_up[column]->setPosition(engine::Point(x, 245));
        m_up[column]->setTag(column);
        arrows->addChild(m_up[column]);
        m_down[column] = CCMenuItemButton::itemFromFrame("arr_down_2.png", "arr_down_2.png", nullptr, this,
                                                         engine::menuSelector(&BattleStatisticsLayer::btnDownpressed));
        m_down[column]->setAnchorPoint(kTopLeft);
        m_down[column]->setPosition(engine::Point(x, 180));
        m_down[column]->setTag(column);
        arrows->addChild(m_down[column]);
    }
}

// Row 0 is the level, 1 the number before the battle and 2 the losses. An index out of range gives
// null, so callers have to test the result.
engine::LabelTTF* BattleStatisticsLayer::getArmyCell(int column, int row, int armsClass) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= 3 || armsClass < 0 || armsClass >= kClasses)
        return nullptr;
    return m_army[column][row][armsClass];
}

// The resource arrays are sized by kClasses as well, hence the same bound as for the arms classes.
engine::LabelTTF* BattleStatisticsLayer::getResourceLabel(int column, int index) const {
    if (column < 0 || column >= kColumns || index < 0 || index >= kClasses) return nullptr;
    return m_resource[column][index];
}

engine::Sprite* BattleStatisticsLayer::getResourceIcon(int column, int index) const {
    if (column < 0 || column >= kColumns || index < 0 || index >= kClasses) return nullptr;
    return m_resourceIcon[column][index];
}

// Makes a plain layer, not a scroll view, and only stores it; buildColumn fills it and initView
// attaches it at the end.
void BattleStatisticsLayer::addScrollView(int column) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(212, 133));
    layer->setPosition(engine::Point(222.0f * column + 14, 143));
    m_columnLayer[column] = layer;
}

void BattleStatisticsLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The base class goes first, then the animation brings the panel in from the position init gave
// it.
void BattleStatisticsLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

// Unhooks the layer from both sources of late answers, the alliance cache and the profile queue,
// so that neither calls a layer that has left the screen.
void BattleStatisticsLayer::onExit() {
    withdrawFromAllianceCache(this, m_awaitingOwnAlliance);
    // Uses the existing queue only, so leaving does not create one. The delegate is cleared only
    // if it is still this layer, since another screen may have put itself there meanwhile.
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    engine::Layer::onExit();
}

// The ids are not looked at: whichever answer arrives, the remembered record is drawn again.
void BattleStatisticsLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    loadPlayerInfoSuccess();
}

// On a failed request the column keeps what it shows.
void BattleStatisticsLayer::PlayerInfoQueueInitError(std::vector<int> /*ids*/) {}

// The flag stops ShowOtherAllyWayCBattleInfo from sending another request when the profile is
// still missing after the answer, which could otherwise go round without end. A null record is
// ignored there, so an answer after the records were freed draws nothing.
void BattleStatisticsLayer::loadPlayerInfoSuccess() {
    m_drawingAnswer = true;
    ShowOtherAllyWayCBattleInfo(m_redrawColumn, m_redrawRecord);
    m_drawingAnswer = false;
}

// Kind 1 leads to the left alliance label and kind 7 to the right one; other kinds are ignored.
void BattleStatisticsLayer::aDataRetrieved(AllianceMessageMap& map) {
    const int kind = allianceDataKind(map);
    if (kind == 1)
        STC_GetAInfo(map);
    else if (kind == 7)
        STC_GetABasicInfoOfTDPlayer(map);
}

void BattleStatisticsLayer::aOperationDone(AllianceMessageMap& /*map*/) {}

void BattleStatisticsLayer::requestPlayerInfo(int playerId) {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The queue is shared and holds one delegate, so this replaces the previous one. It is set
    // before the request so that the answer finds this layer.
    queue->setDelegate(this);
    queue->Request(std::vector<int>{playerId});
}

// The column is not passed on: the helper receives both labels and has to choose between them from
// the player id.
void BattleStatisticsLayer::SetAllianceName(unsigned int playerId) {
    showAllianceOf(this, playerId, m_alliance[kLeft], m_alliance[kRight], m_awaitingOwnAlliance);
}

void BattleStatisticsLayer::GetAInfo() {
    showOwnAlliance(this, m_alliance[kLeft], m_awaitingOwnAlliance);
}

void BattleStatisticsLayer::STC_GetAInfo(AllianceMessageMap& /*map*/) {
    ownAllianceArrived(this, m_alliance[kLeft], m_awaitingOwnAlliance);
}

// The id is read when the answer arrives, not when it was asked for, so after paging it is that of
// the player now shown on the right.
void BattleStatisticsLayer::STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& /*map*/) {
    otherAllianceArrived(this, static_cast<unsigned int>(m_columnId[kRight]), m_alliance[kRight], m_awaitingOwnAlliance);
}

void BattleStatisticsLayer::setReportScrollTouchEnabled(bool enabled) {
    if (m_scroll) m_scroll->setTouchEnabled(enabled);
}

// Opens the attack and defence popup, but only for the player's own portrait. An id from the army
// table or of another player ends the call after the click sound.
void BattleStatisticsLayer::btnHeadPress(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int id = getColumnPlayerId(button->getTag());
    if (LocalDataManage::GetIntance()->GetArmyDataFromID(id)) return;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (id != hub->GetPlayID()) return;
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    if (!troops) return;
    int attack[kArmsClasses] = {};
    int defence[kArmsClasses] = {};
    // Asks for the power of each class in turn; j = 0 is class 5102 and j = 4 is 5106.
    for (int j = 0; j < kArmsClasses; ++j) {
        attack[j] = troops->AllPowerTogether(PowerType_Attack, kFirstArmsClass + j);
        defence[j] = troops->AllPowerTogether(PowerType_Defence, kFirstArmsClass + j);
    }
    GeneralLayerManager* layers = GeneralLayerManager::getInstance();
    // An open popup is used again and merely gets the new figures. Creating one each time would
    // stack several under the same tag.
    auto* popup = dynamic_cast<PlayerAttackDefendInfo*>(layers->GetUILayerByTag(kTagPlayerAttackDefendInfo));
    if (!popup) {
        popup = PlayerAttackDefendInfo::create();
        if (!popup) return;
        layers->AddLayerAbove(this, popup, 99, kTagPlayerAttackDefendInfo);
    }
    popup->SetArmyInfoAttackDefend(attack, defence);
}

// Closes in two steps: the exit animation starts here, and removeview takes the layer out when it
// calls back.
void BattleStatisticsLayer::disappear(engine::Object* /*sender*/) {
    if (auto* mail = dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer)))
        mail->setCurrentLayerTouchEnable(true);
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&BattleStatisticsLayer::removeview));
}

void BattleStatisticsLayer::removeview() {
    // Removal can release the last reference and destroy the layer, so nothing may touch its
    // members after this call.
    removeFromParentAndCleanup(true);
}

// Frees the records and nulls the pointers, which lets takeRecords and the destructor both call
// it. Deleting null does nothing, so it also works on an empty layer.
void BattleStatisticsLayer::DeleleBattleResultInfo() {
    delete m_own;
    m_own = nullptr;
    delete m_target;
    m_target = nullptr;
    for (CBattleResult* ally : m_allies)
        delete ally;
    m_allies.clear();
    // This only points into the records just freed. Left set, a late profile answer would draw
    // deleted memory.
    m_redrawRecord = nullptr;
}

// Takes ownership. The old set is freed first, so the records passed in must be new ones, not
// those already held, and no pointer may occur twice, or it would be deleted twice.
void BattleStatisticsLayer::takeRecords(CBattleResult* own, CBattleResult* target,
                                        const std::vector<CBattleResult*>& allies) {
    DeleleBattleResultInfo();
    m_own = own;
    m_target = target;
    m_allies = allies;
    m_pageIndex = -1;
}

// Hides the optional widgets, so that each dispatch only has to switch on what its battle needs.
// The arrows, grid frames and counts are built visible, so this is also what hides them the first
// time.
void BattleStatisticsLayer::SetDefaultInfo() {
    for (int column = 0; column < kColumns; ++column) {
        m_goodsCaption[column]->setVisible(false);
        m_wallLabel[column]->setVisible(false);
        m_up[column]->setVisible(false);
        m_down[column]->setVisible(false);
        m_slotFrame[column]->setVisible(false);
        m_slotPicture[column]->setVisible(false);
        m_slotTip[column]->setVisible(false);
        m_slotCount[column]->setVisible(false);
        m_civilisation[column]->setVisible(false);
    }
    for (int k = 0; k < kGridSlots; ++k) {
        m_gridFrame[k]->setVisible(false);
        m_gridPicture[k]->setVisible(false);
        m_gridCount[k]->setVisible(false);
    }
    // Moves the right wall label from x 18 to 13, the inset of that column's captions, and narrows
    // it from 120 to 90.
    m_wallLabel[kRight]->setPosition(engine::Point(13, 70));
    m_wallLabel[kRight]->setContentSize(engine::Size(90, 15));
}

// The allies belong to the defending side: after an own attack they are paged on the right,
// otherwise on the left. Only the down arrow appears, as page -1 has nothing above it. Without
// allies the arrows stay as SetDefaultInfo left them, hidden.
void BattleStatisticsLayer::setUpDownShow(int ownInitiative) {
    if (m_allies.empty()) return;
    for (int column = 0; column < kColumns; ++column) {
        m_up[column]->setVisible(false);
        m_down[column]->setVisible(false);
    }
    m_down[ownInitiative == InitiativeAttack ? kRight : kLeft]->setVisible(true);
}

// Fills the one goods slot of a column. Frame, picture, tip and count are switched on one by one
// because SetDefaultInfo hides each of them.
void BattleStatisticsLayer::showSingleGoods(int column, int goodsId) {
    m_slotFrame[column]->setVisible(true);
    showFrame(m_slotFrame[column], GetGoodsBGImg(goodsId), 40, 40);
    m_slotPicture[column]->setVisible(true);
    showFrame(m_slotPicture[column], GetGoodsImg(goodsId), m_slotFrame[column]->getContentSize().width - 8,
              m_slotFrame[column]->getContentSize().height - 8);
    m_slotTip[column]->setVisible(true);
    m_slotTip[column]->setItemID(goodsId, m_columnLayer[column]);
    const engine::Point at = m_slotFrame[column]->getPosition();
    // Keeps the tip at least 20 from the left edge. The slot stands at x 135, so the tip goes to
    // 85.
    m_slotTip[column]->setCGPoint(engine::Point(at.x - 50 < 20 ? 20 : at.x - 50, at.y));
    m_slotCount[column]->setVisible(true);
    m_slotCount[column]->setString("x 1");
}

// The entry point for a battle. It fills the shared parts first, as they depend on who attacked,
// who won and whether the target is a monster, and then draws both columns from their records.
void BattleStatisticsLayer::BattleInfoSelfTargetInfoDispatchList(CBattleResult* own, CBattleResult* target,
                                                                 std::vector<CBattleResult*> allies) {
    takeRecords(own, target, allies);
    SetDefaultInfo();
    // The records have already been taken over, so when one of them is null the other is still
    // freed later; the panel just stays in its reset state.
    if (!own || !target) return;
    // Set before the two draws at the end, because these may request a profile whose answer
    // redraws this pair.
    m_redrawColumn = kRight;
    m_redrawRecord = target;
    const int flag = own->GetResultFlag();
    const int initiative = own->GetInitialtiveType();
    m_ownInitiative = initiative;
    setUpDownShow(initiative);
    // A result flag of 0 on the own record means that the own side won.
    showFrame(m_banner, flag == 0 ? "Battle_Win.png" : "Battle_Lose.png", 80, 40);
    engine::log("current city wall = %d", target->GetNowWallDurability());
    engine::log("total city wall = %d", target->GetBeginWallDurability());

    const bool attacked = initiative == InitiativeAttack;
    // An id found in the army table is a monster's; a player's gives null.
    const bool monster = armyOf(target->GetPlayerID()) != nullptr;
    if (!monster) {
        // Wall defences are lost by the defender, so the list comes from the target after an own
        // attack and from the own record otherwise.
        const WallDefenseEntry* walls = (attacked ? target : own)->GetWallDefenseList();
        for (int j = 0; j < kClasses; ++j)
            m_wallLoss[j]->setString(ConvertIntToK(walls[j].lost));
        // No resources change hands when the own side beats off an attack or loses its own, so the
        // left figures are 0 in these two cases. A won attack or a lost defence shows the amounts
        // of the own record.
        const bool leftZero = (!attacked && flag == 0) || (attacked && flag == 1);
        for (int j = 0; j < kClasses; ++j)
            m_resource[kLeft][j]->setString(leftZero ? std::string("0") : ConvertIntToK(own->GetResourceValue()[j]));
        if (!(attacked && flag == 1))
            for (int j = 0; j < kClasses; ++j)
                m_resource[kRight][j]->setString(ConvertIntToK(target->GetResourceValue()[j]));
    } else {
        // The monster's prizes in the left grid: experience, money when there is any, then up to six goods.
        showFrame(m_gridFrame[0], "goods_bg.png", 40, 40);
        showFrame(m_gridPicture[0], "exp_img.png", 38, 38);
        m_gridCount[0]->setString(formatted("+%d", {own->GetAwardExp()}));
        if (own->GetWinMoney() != 0) {
            for (int k = 0; k < 2; ++k) {
                m_gridFrame[k]->setVisible(true);
                m_gridCount[k]->setVisible(true);
            }
            m_gridPicture[0]->setVisible(true);
            showFrame(m_gridFrame[1], "recharge_Ag_4.png", 40, 40);
            m_gridCount[1]->setString(formatted("+%d", {own->GetWinMoney()}));
        }
        // Slots 0 and 1 are kept for experience and money, so the first goods go to slot 2. Goods
        // that no longer fit the grid are left out.
        for (int n = 0; n < own->GetPrizeGoodCount() && n + 2 < kGridSlots; ++n) {
            const PrizeGoodStruct* prize = own->GetPrizeGood(n);
            const int k = n + 2;
            m_gridFrame[k]->setVisible(true);
            m_gridPicture[k]->setVisible(true);
            m_gridCount[k]->setVisible(true);
            showFrame(m_gridFrame[k], GetGoodsBGImg(prize->goodsId), 40, 40);
            showFrame(m_gridPicture[k], GetGoodsImg(prize->goodsId), 39, 39);
            // The tip of an earlier battle has to go first, or buttons for old goods would pile up
            // on the frame.
            if (m_gridTip[k]) m_gridFrame[k]->removeChild(m_gridTip[k], true);
            m_gridTip[k] = PopupItemButton::buttonWithFrame(engine::Point(0, 0), engine::Size(45, 45));
            place(m_gridFrame[k], m_gridTip[k], engine::Point(0, 0), engine::Point(0, 0));
            m_gridTip[k]->setItemID(prize->goodsId, m_columnLayer[kLeft]);
            const engine::Point at = m_gridFrame[k]->getPosition();
            // The clamp matters for the first column: a slot at x 3 would give -47 and gets 20,
            // while one at x 109 gives 59.
            m_gridTip[k]->setCGPoint(engine::Point(at.x - 50 < 20 ? 20 : at.x - 50, at.y));
            m_gridCount[k]->setString(formatted("x%d", {prize->count}));
        }
    }
    // Only a won attack shows the target's loss of this value; the own loss is shown on the left
    // for a defence, whatever its result.
    if (attacked && flag == 0) {
        m_civilisation[kRight]->setVisible(true);
        m_civilisation[kRight]->setString(CheckedFormat("%s %d", {localized("受损文明度:"), target->GetLossCityExp()}));
    }
    if (attacked) {
        m_wallLabel[kRight]->setVisible(true);
        // Reads as the wall's present value, a slash and its value at the start of the battle,
        // both shortened by ConvertIntToK.
        m_wallLabel[kRight]->setString(localized("城墙:") + ConvertIntToK(target->GetNowWallDurability()) + "/" +
                                       ConvertIntToK(target->GetBeginWallDurability()));
        m_wallLossCaption->setString(localized("敌方损失"));
    } else {
        m_wallLossCaption->setString(localized("己方损失"));
        m_gainCaption[kLeft]->setString(localized("损失:"));
        m_civilisation[kLeft]->setVisible(true);
        m_civilisation[kLeft]->setString(CheckedFormat("%s %d", {localized("受损文明度:"), own->GetLossCityExp()}));
        m_gainCaption[kRight]->setString(localized("获得:"));
    }
    // Must stay behind the blocks above, which show the right-hand labels without asking about
    // monsters. The resource row goes because the prize grid uses the same space.
    if (monster) {
        m_wallLabel[kRight]->setVisible(false);
        m_civilisation[kRight]->setVisible(false);
        for (int j = 0; j < kClasses; ++j) {
            m_resourceIcon[kLeft][j]->setVisible(false);
            m_resource[kLeft][j]->setVisible(false);
        }
    }
    for (int column = 0; column < kColumns; ++column)
        m_goodsCaption[column]->setVisible(false);
    if (!monster) {
        // The goods belong to the winner, so the caption and the first prize go to the left after
        // an own victory and to the right after a defeat. Further prizes are not shown, and with
        // none the caption stands alone.
        if (flag == 0) {
            m_goodsCaption[kLeft]->setVisible(true);
            if (own->GetPrizeGoodCount() > 0) showSingleGoods(kLeft, own->GetPrizeGood(0)->goodsId);
        } else {
            m_goodsCaption[kRight]->setVisible(true);
            if (target->GetPrizeGoodCount() > 0) showSingleGoods(kRight, target->GetPrizeGood(0)->goodsId);
        }
    }
    ShowOtherAllyWayCBattleInfo(kLeft, own);
    ShowOtherAllyWayCBattleInfo(kRight, target);
}

// Draws one side from a record: portrait, name, level, alliance and army table. The shared parts,
// such as banner, walls and resources, are left alone, so the arrows can page a column without
// disturbing them.
void BattleStatisticsLayer::ShowOtherAllyWayCBattleInfo(int column, CBattleResult* record) {
    if (!record || column < 0 || column >= kColumns) return;
    const int id = record->GetPlayerID();
    // Stored before the early return below, so that portrait presses and alliance answers already
    // refer to this player while the profile is on its way.
    m_columnId[column] = id;
    CArmyDataClass* army = armyOf(id);
    // Army table first: a profile is looked up only for ids that are not a monster's.
    PlayerInfo* profile = army ? nullptr : profileOf(id);
    if (!army && !profile) {
        // Nothing of the column is drawn without a profile; the answer comes back through
        // loadPlayerInfoSuccess, where the flag prevents a second request.
        if (id > kProfileRequestAbove && !m_drawingAnswer) requestPlayerInfo(id);
        return;
    }
    std::string head;
    if (army) {
        head = "EP" + std::to_string(army->GetArmyID()) + ".jpg";
    } else {
        // The icon number 127 is shown as EP0.jpg, the picture the button was built with; other
        // numbers go through GetIconImvByTag.
        head = profile->headIcon == 127 ? "EP0.jpg" : GetIconImvByTag(profile->headIcon);
    }
    m_head[column]->setNormalSpriteImage(head.c_str());
    // Both states are changed, or a pressed portrait would still show the previous player.
    m_head[column]->setSelectedSpriteImage(head.c_str());
    if (army) {
        std::string name;
        // When monsterText finds no name the label keeps its earlier text.
        if (monsterText(id, "Name", name)) m_lord[column]->setString(name);
        m_level[column]->setString(std::to_string(army->GetArmyLevel()));
        m_alliance[column]->setString(localized("无"));
    } else {
        m_lord[column]->setString(profile->mName);
        m_level[column]->setString(std::to_string(profile->level));
        SetAllianceName(static_cast<unsigned int>(id));
    }
    const BattleArmyEntry* entries = record->GetArmyList();
    // On the right, level and count read "--" for a monster and for a side that defended with
    // result flag 0, so a beaten attacker sees only what it destroyed. The losses are written in
    // each case, and the left column is always complete.
    const bool lossesOnly =
        column == kRight &&
        (army || (record->GetInitialtiveType() == InitiativeDefend && record->GetResultFlag() == 0));
    for (int j = 0; j < kClasses; ++j) {
        m_army[column][0][j]->setString(lossesOnly ? std::string("--") : ConvertIntToK(entries[j].level));
        m_army[column][1][j]->setString(lossesOnly ? std::string("--") : ConvertIntToK(entries[j].before));
        m_army[column][2][j]->setString(ConvertIntToK(entries[j].lost));
    }
}

// Pages one ally further. With two allies last is 1: the presses go from -1 to 0 and 1, where the
// arrow hides. Without allies last is -1, and the first test ends the call.
void BattleStatisticsLayer::btnDownpressed(engine::Object* sender) {
    const int column = sender == m_down[kLeft] ? kLeft : kRight;
    const int last = static_cast<int>(m_allies.size()) - 1;
    if (m_pageIndex >= last) return;
    ++m_pageIndex;
    CBattleResult* ally = m_allies[static_cast<std::size_t>(m_pageIndex)];
    ShowOtherAllyWayCBattleInfo(column, ally);
    // Makes a profile answer that comes later draw this ally and not the record shown before.
    m_redrawColumn = column;
    m_redrawRecord = ally;
    m_up[column]->setVisible(true);
    if (m_pageIndex == last) m_down[column]->setVisible(false);
}

// Pages back towards the main record. A sender other than the left arrow counts as the right one.
void BattleStatisticsLayer::btnUpressed(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    const int column = sender == m_up[kLeft] ? kLeft : kRight;
    if (m_pageIndex <= -1) return;
    --m_pageIndex;
    CBattleResult* shown = nullptr;
    if (m_pageIndex == -1)
        shown = m_ownInitiative == InitiativeDefend ? m_own : m_target;
    else if (m_pageIndex < static_cast<int>(m_allies.size()))
        shown = m_allies[static_cast<std::size_t>(m_pageIndex)];
    ShowOtherAllyWayCBattleInfo(column, shown);
    m_redrawColumn = column;
    m_redrawRecord = shown;
    // After a step up there is again a page below, so the down arrow returns even if the last page
    // had hidden it.
    m_down[column]->setVisible(true);
    if (m_pageIndex == -1) m_up[column]->setVisible(false);
}
