/*
 * Drives the world map from both ends: tests call the grid, the module and the request methods
 * directly, or hand in hand-written server answers and read what changed. An answer is a numbered
 * action plus a body writer; its effects are read back from the grid, the cached player profiles,
 * the drawn map layer, the screens, the alert text and the busy indicator. The three fixtures
 * build on one session: one leaves the world map unopened, one enters it first, and one also
 * stocks relocation items and draws the own city. Indicator, alert and command recorder keep their
 * state between steps, so tests reset them before measuring the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/WorldMap/CWorldMapOperate.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/WorldMapSession.h"

using namespace testing_support;

namespace {

// Screens that record the refreshes the world-map answers ask of them.
class RecordingBackPack : public BackPackLayer {
public:
    ENGINE_CREATE_FUNC(RecordingBackPack)
    void UseGoodsSuc() override { ++refreshes; }
    // The override replaces the real refresh, so this count is the sole trace of a call. It lets a
    // test tell one refresh from none or from two.
    int refreshes = 0;
};

class RecordingUseItem : public UseItemLayer {
public:
    ENGINE_CREATE_FUNC(RecordingUseItem)
    void ItemInfoUpdates() override { ++refreshes; }
    int refreshes = 0;
};

// Builds an expected body with the same message writer that answers use, each value narrowed to 16
// bits. The request for block (3, 14) spells its bytes out instead, 03 00 0E 00, which pins the
// low byte first.
std::vector<unsigned char> shorts(std::initializer_list<int> values) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : values)
            m.WriteShort(static_cast<short>(v));
    });
}

// A result byte and a cell.
BodyWriter resultCell(int result, int x, int y) {
    // Captures by value, because the writer runs after this function has returned and its
    // parameters are gone.
    return [=](CommandMessage& m) {
        // The cast keeps the low eight bits, so 255 travels as the byte FF. Negative cells such as
        // -1 survive in the two shorts that follow.
        m.WriteByte(static_cast<char>(result));
        m.WriteShort(static_cast<short>(x));
        m.WriteShort(static_cast<short>(y));
    };
}

struct Entry {
    int id, x, y;
};

// The count is separate from the list on purpose: a test can announce more entries than it writes,
// or a negative number, and see how the reader copes. Each entry is an int id followed by two
// shorts, eight bytes in all.
BodyWriter entries(int count, std::vector<Entry> list) {
    return [=](CommandMessage& m) {
        m.WriteInt(count);
        for (const Entry& e : list) {
            m.WriteInt(e.id);
            m.WriteShort(static_cast<short>(e.x));
            m.WriteShort(static_cast<short>(e.y));
        }
    };
}

class WorldGridTest : public WorldMapSession {
protected:
    CWorldMapManage* grid() const { return hub->GetWorldMapManage(); }
};

TEST_F(WorldGridTest, CellsOutsideTheGridReadEmptyAndAreNeverWritten) {
    // Columns and rows run from 0 to 299. A write at 300 or -1 must be dropped rather than
    // clamped: clamping (300, 0) would put player 9 in cell (299, 0), which is read below, and in
    // block (29, 0), which covers columns 290 to 299.
    grid()->SetPlayerPosition(300, 0, 9);
    grid()->SetPlayerPosition(-1, 5, 9);
    EXPECT_EQ(grid()->GetGridPlayerID(300, 0), 0);
    EXPECT_EQ(grid()->GetGridPlayerID(-1, 5), 0);
    EXPECT_EQ(grid()->GetGridPlayerID(299, 0), 0);
    EXPECT_TRUE(grid()->GetBlockPlayers(29, 0).empty());
    // The last valid corner takes the write, so the bound is not one cell too tight.
    grid()->SetPlayerPosition(299, 299, 9);
    EXPECT_EQ(grid()->GetGridPlayerID(299, 299), 9);
}

// SetPlayerPosition writes the new cell and the cached profile but does not look for an earlier
// cell of the same player. After two calls, id 7 stands in both (12, 34) and (56, 78). Clearing
// the old cell is left to ResetPlayerPosition.
TEST_F(WorldGridTest, APlacedPlayerKeepsHisOldCellAndHisProfileFollowsTheNewOne) {
    cacheProfile(7, 1, 1);
    grid()->SetPlayerPosition(12, 34, 7);
    grid()->SetPlayerPosition(56, 78, 7);
    EXPECT_EQ(grid()->GetGridPlayerID(12, 34), 7);
    EXPECT_EQ(grid()->GetGridPlayerID(56, 78), 7);
    EXPECT_EQ(profile(7)->cellX, 56);
    EXPECT_EQ(profile(7)->cellY, 78);
    // An uncached player is placed in the grid only.
    grid()->SetPlayerPosition(3, 4, 8);
    EXPECT_EQ(grid()->GetGridPlayerID(3, 4), 8);
    EXPECT_EQ(profile(8), nullptr);
}

// A block is 10 by 10 cells, so block (1, 3) covers columns 10 to 19 and rows 30 to 39. The
// players are placed out of order, and the scan by column gives (10,31), (10,39), (15,35),
// (19,30), that is 1, 2, 3, 4. A scan by row would give 4, 1, 3, 2.
TEST_F(WorldGridTest, ABlockListsItsOccupantsByColumnThenRowAndFlagsOnlyBlocksInside) {
    grid()->SetPlayerPosition(19, 30, 4);
    grid()->SetPlayerPosition(10, 39, 2);
    grid()->SetPlayerPosition(10, 31, 1);
    grid()->SetPlayerPosition(15, 35, 3);
    grid()->SetPlayerPosition(20, 35, 99); // the next block
    grid()->SetPlayerPosition(9, 35, 98);  // the previous one
    EXPECT_EQ(grid()->GetBlockPlayers(1, 3), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(grid()->GetBlockPlayers(4, 4).empty());

    EXPECT_FALSE(grid()->IsBlockRequested(1, 3));
    grid()->SetBlockRequested(1, 3);
    EXPECT_TRUE(grid()->IsBlockRequested(1, 3));
    // 300 cells in blocks of 10 leave block indexes 0 to 29, so 30 and -1 fall outside on either
    // axis. Flagging them is ignored, and asking about them answers false.
    for (const auto& block : {std::pair<int, int>{30, 0}, {0, 30}, {-1, 0}, {0, -1}}) {
        grid()->SetBlockRequested(block.first, block.second);
        EXPECT_FALSE(grid()->IsBlockRequested(block.first, block.second)) << block.first << "," << block.second;
    }
    // The reset drops the request flags and the occupants together. If the flags outlived the
    // occupants, an emptied block would still count as requested.
    grid()->ResetWorldMapStatus();
    EXPECT_FALSE(grid()->IsBlockRequested(1, 3));
    EXPECT_TRUE(grid()->GetBlockPlayers(1, 3).empty());
}

// ResetPlayerPosition moves the own player. Into an empty cell it writes his id and clears the old
// cell; if the target holds a ruin marker or another city, both cells stay as they were. The
// profile takes the new coordinates in either case, so grid and profile can disagree until the
// grid is written again.
TEST_F(WorldGridTest, MovingTheOwnCityWritesOnlyAnEmptyCellAndAlwaysMovesTheProfile) {
    const struct {
        const char* what;
        int startX, startY, occupant;
        bool moves;
    } cases[] = {
        {"onto an empty cell", kOwnCellX, kOwnCellY, 0, true},
        {"onto a ruin marker", kOwnCellX, kOwnCellY, 105, false},
        {"onto another city", kOwnCellX, kOwnCellY, 777, false},
        {"from no cell", -1, -1, 0, true},
    };
    for (const auto& c : cases) {
        // Cases share one grid, so it is emptied first; otherwise the occupant of (60, 70) from
        // the previous case would decide this one.
        grid()->ResetWorldMapStatus();
        cacheProfile(kPlayer, c.startX, c.startY);
        if (c.startX != -1) grid()->SetPlayerPosition(c.startX, c.startY, kPlayer);
        grid()->SetPlayerPosition(0, 0, 55); // a cell that a move from (-1, -1) must not clear
        if (c.occupant) grid()->SetPlayerPosition(60, 70, c.occupant);
        grid()->ResetPlayerPosition(60, 70);
        EXPECT_EQ(grid()->GetGridPlayerID(60, 70), c.moves ? kPlayer : c.occupant) << c.what;
        if (c.startX != -1) {
            EXPECT_EQ(grid()->GetGridPlayerID(c.startX, c.startY), c.moves ? 0 : kPlayer) << c.what;
        }
        EXPECT_EQ(grid()->GetGridPlayerID(0, 0), 55) << c.what;
        EXPECT_EQ(profile(kPlayer)->cellX, 60) << c.what;
        EXPECT_EQ(profile(kPlayer)->cellY, 70) << c.what;
    }
}

// GridToBlock divides both coordinates by ten and drops the remainder: (37, 142) lies in block (3,
// 14), and (9, 10) in (0, 1).
TEST_F(WorldGridTest, TheModuleTurnsCellsIntoBlocksAndTheScaleMovesOnlyBySmallSteps) {
    const struct {
        int x, y, bx, by;
    } blocks[] = {{299, 0, 29, 0}, {9, 10, 0, 1}, {37, 142, 3, 14}, {0, 0, 0, 0}};
    for (const auto& b : blocks)
        EXPECT_EQ(CWorldMapModule::GridToBlock(b.x, b.y),
                  engine::Point(static_cast<float>(b.bx), static_cast<float>(b.by)))
            << b.x << "," << b.y;

    // A factor of 0.5 or 1.2 is too big a step and leaves the scale at 1.0. The step 0.95 is
    // taken. The step 1.05 ends at 1.0 as well, so zooming in does not go past the starting scale.
    const struct {
        float factor, expected;
    } zooms[] = {{0.5f, 1.0f}, {0.95f, 0.95f}, {1.2f, 1.0f}, {1.05f, 1.0f}};
    for (const auto& z : zooms) {
        // The operate object is a singleton that remembers its scale, so it is destroyed to start
        // each case at 1.0.
        CWorldMapOperate::DestoryIntance();
        CWorldMapOperate* operate = CWorldMapOperate::GetIntance();
        EXPECT_FLOAT_EQ(operate->GetScale(), 1.0f);
        operate->touchesZoomInOut(z.factor);
        EXPECT_FLOAT_EQ(operate->GetScale(), z.expected) << z.factor;
    }
    // Small steps down end at the floor of 0.4.
    CWorldMapOperate* operate = CWorldMapOperate::GetIntance();
    // The last case above left the scale at 1.0. Seventeen steps of 0.95 reach about 0.418 and the
    // eighteenth would give 0.397, so the floor takes over there; without it, thirty steps would
    // end near 0.21.
    for (int i = 0; i < 30; ++i)
        operate->touchesZoomInOut(0.95f);
    EXPECT_FLOAT_EQ(operate->GetScale(), 0.4f);
}

class WorldMapProtocolTest : public WorldMapSession {
protected:
    // The base session must exist before the map is entered. A failed assertion here makes gtest
    // skip the test body, so the tests can use the map without checking for it.
    void SetUp() override {
        WorldMapSession::SetUp();
        ASSERT_NE(enterWorldMap(), nullptr);
    }

    // Demands exactly one recorded world command, so a request sent twice fails too. The recorder
    // must be cleared before the call under test. The group 4113 is 1011 in hexadecimal, the form
    // in which the module's log line prints it.
    static void expectSent(unsigned action, const std::vector<unsigned char>& body) {
        const std::vector<SentCommand> sent = worldCommands();
        ASSERT_EQ(sent.size(), 1u) << action;
        EXPECT_EQ(sent[0].cmd, 4113u);
        EXPECT_EQ(sent[0].action, action);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, body) << action;
    }
};

TEST_F(WorldMapProtocolTest, RequestsCarryTheirBodiesAndStartTheIndicatorAsEachNeeds) {
    WorldMapNetModule* net = WorldMapNetModule::GetSharedInstance();
    // Each row gives the action, the call, the exact body and whether the call starts the busy
    // indicator. Position and block queries run without it, while requests the player waits on
    // show it. The matching answer has the next number: request 3 is answered by 4, and 16 by 17.
    const struct {
        unsigned action;
        std::function<void()> send;
        std::vector<unsigned char> body;
        bool busy;
    } cases[] = {
        {1, [net] { net->CTS_RequestRandomPos(); }, {}, true},
        {3, [net] { net->CTS_SetPlayerAtPos(12, 240); }, shorts({12, 240}), true},
        {5, [net] { net->CTS_ReqPlayerPos({7, 1000002}); },
         bodyOf([](CommandMessage& m) {
             // The number of ids goes ahead of the ids, so the body is 2, 7, 1000002.
             m.WriteInt(2);
             m.WriteInt(7);
             m.WriteInt(1000002);
         }),
         false},
        {7, [net] { net->CTS_RequestPlayersPos(3, 14); }, {0x03, 0x00, 0x0E, 0x00}, false},
        {11, [net] { net->CTS_ReqRandomSetPlayerPos(); }, {}, true},
        {16, [net] { net->TransCameraByPlayerID(1000003); }, bodyOf([](CommandMessage& m) { m.WriteInt(1000003); }),
         true},
    };
    for (const auto& c : cases) {
        // Both are reset before each call, so neither a leftover indicator nor an earlier command
        // can satisfy this row.
        CustomIndicator::sharedInstance()->StopRunning();
        ShellRecorder::clear();
        c.send();
        expectSent(c.action, c.body);
        EXPECT_EQ(busy(), c.busy) << c.action;
    }
}

// A block answer carries no block of its own when it has entries: the block is worked out from the
// first entry's cell. With a count of 0, two shorts naming the block follow instead, so an empty
// block can still be marked as requested.
TEST_F(WorldMapProtocolTest, BlockAnswersMarkTheirBlockFromTheCountOrTheFirstEntry) {
    answer(8, [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteShort(4);
        m.WriteShort(7);
    });
    EXPECT_TRUE(world()->IsBlockRequested(4, 7));
    EXPECT_TRUE(world()->GetBlockPlayers(4, 7).empty());

    // A first entry of id 0 marks nothing, though the next one is drawn.
    answer(8, entries(2, {{0, 55, 55}, {600, 51, 52}}));
    // Both (55, 55) and (51, 52) lie in block (5, 5), so the valid second entry could have marked
    // it. The block stays unmarked because the first entry alone decides.
    EXPECT_FALSE(world()->IsBlockRequested(5, 5));
    EXPECT_EQ(world()->GetGridPlayerID(51, 52), 600);
    // In a tile map, gid 0 means that no tile is drawn, so a nonzero gid shows that the city was
    // placed on the layer.
    EXPECT_NE(worldGid("ShowCityBuildLayer", 51, 52), 0u);

    // A block outside the world marks nothing.
    answer(8, [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteShort(30);
        m.WriteShort(2);
    });
    EXPECT_FALSE(world()->IsBlockRequested(30, 2));
    EXPECT_TRUE(log->hasLine("WorldMapNetModule 指令类型 cmd =1011\n"));
}

// The count is checked against the bytes that are really there before entries are read. An
// oversized count rejects even the complete entry that follows it, and the block of that entry,
// (6, 6), stays open to a later request.
TEST_F(WorldMapProtocolTest, CountsTheBodyCannotHoldTakeNoEntriesAndADamagedFirstEntryMarksNoBlock) {
    // 2^31 - 1 entries announced, one sent: nothing is stored, nothing requested.
    answer(8, entries(std::numeric_limits<int>::max(), {{700, 61, 62}}));
    EXPECT_EQ(world()->GetGridPlayerID(61, 62), 0);
    EXPECT_EQ(profile(700), nullptr);
    EXPECT_FALSE(world()->IsBlockRequested(6, 6));
    // A negative count likewise.
    answer(8, entries(-1, {{701, 63, 64}}));
    EXPECT_EQ(profile(701), nullptr);
    // One entry whose cell is cut short: the entry is dropped and its block stays unmarked.
    answer(8, [](CommandMessage& m) {
        m.WriteInt(1);
        m.WriteInt(702);
        m.WriteShort(65);
    });
    EXPECT_EQ(profile(702), nullptr);
    // The column 65 arrived but the row did not. Reading the missing row as 0 would mark block (6,
    // 0), which is why that block is checked.
    EXPECT_FALSE(world()->IsBlockRequested(6, 0));
    EXPECT_TRUE(worldCommands().empty());

    // The positions answer follows the same rule.
    cacheProfile(703, 1, 1);
    answer(6, entries(std::numeric_limits<int>::max(), {{703, 2, 2}}));
    EXPECT_EQ(profile(703)->cellX, 1);
}

// A positions answer refreshes profiles already in the cache; it neither creates one for 801 nor
// writes the grid. The indicator keeps running because the matching request did not start it, so
// it belongs to some other wait.
TEST_F(WorldMapProtocolTest, PositionsUpdateOnlyCachedProfilesAndLeaveTheIndicatorRunning) {
    cacheProfile(800, 1, 1);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(6, entries(2, {{800, 20, 30}, {801, 40, 50}}));
    EXPECT_EQ(profile(800)->cellX, 20);
    EXPECT_EQ(profile(800)->cellY, 30);
    EXPECT_EQ(profile(801), nullptr);
    EXPECT_EQ(world()->GetGridPlayerID(20, 30), 0);
    EXPECT_TRUE(busy());
}

TEST_F(WorldMapProtocolTest, TheFreeCellAnswerFillsAnOpenRelocationDialogOnly) {
    // The dialog closed: only the indicator stops.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(2, resultCell(1, 8, 9));
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "");

    // The dialog is found through its layer tag, so it must be on the scene before the answer
    // arrives.
    WorldRemoveLayer* dialog = WorldRemoveLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(dialog, 2, kTagWorldRemoveLayer);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(2, resultCell(1, 8, 9));
    EXPECT_EQ(dialog->getMoveX(), "8");
    EXPECT_EQ(dialog->getMoveY(), "9");
    EXPECT_FALSE(busy());

    // Results 0 and 255 both count as failure. The cell (1, 2) sent along is ignored, and the
    // dialog keeps the 8 from the earlier answer.
    for (int result : {0, 255}) {
        closeAlert();
        answer(2, resultCell(result, 1, 2));
        EXPECT_EQ(alertText(), "请求未被占用的坐标失败") << result;
        EXPECT_EQ(dialog->getMoveX(), "8");
    }
    // A body of nothing at all: the result reads 255.
    closeAlert();
    answer(2);
    EXPECT_EQ(alertText(), "请求未被占用的坐标失败");
}

class WorldRelocationTest : public WorldMapProtocolTest {
protected:
    void SetUp() override {
        WorldMapProtocolTest::SetUp();
        ModuleManager::GetInstance()->GetStorageModule()->setDataManage();
        // Goods 24102 pay for a random move and 24103 for a move to a chosen cell. The counts
        // differ, 3 and 2, so using up the wrong one shows.
        storage()->AddGood(24102, 3);
        storage()->AddGood(24103, 2);
        // The own city is drawn at its cell.
        answer(8, entries(1, {{kPlayer, kOwnCellX, kOwnCellY}}));
        ASSERT_NE(worldMap()->getChildByTag(kPlayer), nullptr);
        // Entering the map and drawing the city may have sent commands; clearing them lets a test
        // count what its own move sends.
        ShellRecorder::clear();
    }
    CStorageDataManage* storage() const { return hub->GetPlayStorageDataPointer(); }

    // Checks one move in all the places that hold a copy of it: grid, profile, city tile, name
    // label, camera target and player panel. Its assertions leave this helper only, so the calling
    // test goes on after one fails.
    void expectMovedTo(int x, int y) {
        EXPECT_EQ(world()->GetGridPlayerID(x, y), kPlayer);
        EXPECT_EQ(world()->GetGridPlayerID(kOwnCellX, kOwnCellY), 0);
        EXPECT_EQ(profile(kPlayer)->cellX, x);
        EXPECT_EQ(profile(kPlayer)->cellY, y);
        EXPECT_EQ(worldGid("ShowCityBuildLayer", kOwnCellX, kOwnCellY), 0u);
        EXPECT_NE(worldGid("ShowCityBuildLayer", x, y), 0u);
        engine::Node* label = worldMap()->getChildByTag(kPlayer);
        ASSERT_NE(label, nullptr);
        // The label is placed in halves of map pixels, with 32 to a cell and 9600 for 300 rows.
        // For (80, 90) this gives (2560 + 68) / 2 = 1314 and (9600 - 2880 - 20) / 2 = 3350. The
        // row is subtracted because engine y grows upwards.
        EXPECT_EQ(label->getPosition(), engine::Point(static_cast<float>((x * 32 + 68) / 2),
                                                      static_cast<float>((9600 - y * 32 - 20) / 2)));
        EXPECT_EQ(world()->GetCameraTargetX(), -1);
        // The player panel shows the own city.
        auto* hud = dynamic_cast<WorldMainLayer*>(screen(kTagWorldMainLayer));
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->getRightLayer()->getPlayerID(), kPlayer);
        EXPECT_EQ(hud->getRightLayer()->GetCellx(), x);
        EXPECT_FALSE(busy());
    }
};

TEST_F(WorldRelocationTest, AMoveToAChosenCellMovesTheCityUsesOneItemAndSaysSo) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(4, resultCell(1, 80, 90));
    expectMovedTo(80, 90);
    EXPECT_EQ(storage()->GetGoodCount(24103), 1);
    EXPECT_EQ(storage()->GetGoodCount(24102), 3);
    EXPECT_EQ(alertText(), "成功");
    // The camera's block request for the new cell.
    const std::vector<SentCommand> sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    // Cell (80, 90) lies in block (8, 9). The move therefore sends one command, the request for
    // the block the camera now looks at.
    EXPECT_EQ(sent[0].body, shorts({8, 9}));

    closeAlert();
    // A refused move changes nothing: the profile stays at column 80 and the second item is not
    // used, although the answer names another cell.
    answer(4, resultCell(0, 81, 91));
    EXPECT_EQ(alertText(), "高级迁城失败");
    EXPECT_EQ(profile(kPlayer)->cellX, 80);
    EXPECT_EQ(storage()->GetGoodCount(24103), 1);
}

TEST_F(WorldRelocationTest, ARandomMoveClosesTheNoticeRefreshesTheItemScreensAndShowsTheCell) {
    auto* notice = LevelUpView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(notice, 100, kTagLevelUpView);
    auto* backpack = RecordingBackPack::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(backpack, 2, kTagBackPackLayer);
    auto* popup = RecordingUseItem::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagUseItemLayer);
    // These references keep both screens alive until the test ends, so their counters can be read
    // even if a screen has left the scene.
    engine::RefPtr<RecordingBackPack> keepBackpack(backpack);
    engine::RefPtr<RecordingUseItem> keepPopup(popup);

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    answer(12, resultCell(1, 12, 240));
    expectMovedTo(12, 240);
    EXPECT_EQ(storage()->GetGoodCount(24102), 2);
    EXPECT_EQ(screen(kTagLevelUpView), nullptr);
    EXPECT_EQ(backpack->refreshes, 1);
    EXPECT_EQ(popup->refreshes, 1);
    EXPECT_EQ(alertText(), "随机迁城成功,当前的坐标是12:240");

    closeAlert();
    answer(12, resultCell(255, 1, 1));
    EXPECT_EQ(alertText(), "随机迁城失败");
    EXPECT_EQ(storage()->GetGoodCount(24102), 2);
    EXPECT_EQ(backpack->refreshes, 1);
}

// The translated text is used as a format, so it is checked first: a %s where two numbers are
// expected is shown as it stands instead of being filled in. The filled text is cut at 59 bytes,
// which here ends it at "12:240 of".
TEST_F(WorldRelocationTest, TheRandomMoveTextIsACheckedFormatCutTo59Bytes) {
    const struct {
        const char* translation;
        std::string shown;
    } cases[] = {
        {"Moved at random: your city now stands at the cell %d:%d of the world map",
         std::string("Moved at random: your city now stands at the cell 12:240 of the world map").substr(0, 59)},
        {"Moved to %s", "Moved to %s"},
    };
    for (const auto& c : cases) {
        assets->writeFile("LocalPlist/Localizable",
                          std::string("\"随机迁城成功,当前的坐标是%d:%d\" = \"") + c.translation + "\";\n");
        // The localized strings are held by a singleton, so it is dropped to make the next lookup
        // see the file just written.
        CCLocalizedString::DestoryIntance();
        closeAlert();
        answer(12, resultCell(1, 12, 240));
        EXPECT_EQ(alertText(), c.shown) << c.translation;
    }
}

TEST_F(WorldMapProtocolTest, TheFindAnswerMovesTheCameraUnlessThePlayerIsExiledOrUnknown) {
    answer(17, resultCell(1, 100, 200));
    EXPECT_EQ(world()->GetCameraTargetX(), 100);
    EXPECT_EQ(world()->GetCameraTargetY(), 200);
    EXPECT_EQ(alertText(), "");

    // Result 1 with the cell (-1, -1) means that the player exists but has no place on the map,
    // and it gets its own message. Results 0 and 255 share the other one. The camera target stays
    // at the 100 set by the successful answer.
    const struct {
        int result, x, y;
        const char* alert;
    } failures[] = {{1, -1, -1, "该玩家已被流放."}, {0, 5, 5, "输入玩家ID错误或者玩家已经流放"},
                    {255, 5, 5, "输入玩家ID错误或者玩家已经流放"}};
    for (const auto& f : failures) {
        closeAlert();
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        answer(17, resultCell(f.result, f.x, f.y));
        EXPECT_EQ(alertText(), f.alert) << f.result;
        EXPECT_EQ(world()->GetCameraTargetX(), 100) << f.result;
        EXPECT_FALSE(busy());
    }
}

TEST_F(WorldMapProtocolTest, CommandsOfOtherGroupsAreLoggedAndIgnored) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // 4104 is 1008 in hexadecimal, the number expected in the log. Action 2 would stop the
    // indicator in the world group, so its still running shows that the group is checked before
    // the action.
    deliver(4104, 2, [](CommandMessage& m) { m.WriteByte(1); });
    tick();
    EXPECT_TRUE(log->hasLine("WorldMapNetModule 指令类型 cmd =1008\n"));
    EXPECT_TRUE(busy());
    EXPECT_EQ(alertText(), "");
}

TEST_F(WorldMapProtocolTest, ACellRoutesToTheRuinPanelOrThePlayerPanel) {
    WorldMapRightRuinView* ruins = WorldMapRightRuinView::GetSharedInstance();
    auto* hud = dynamic_cast<WorldMainLayer*>(screen(kTagWorldMainLayer));
    ASSERT_NE(hud, nullptr);
    WoldMapRightLayer* panel = hud->getRightLayer();
    EXPECT_TRUE(panel->getIsShow()); // the own city, shown when the HUD was made

    // Id 100 is a ruin marker and maps to ruin index 0. The two panels exclude each other: showing
    // the ruin hides the player panel, and showing a player hides the ruin.
    world()->ShowGridPlayerInfo(100, 5, 5);
    EXPECT_TRUE(ruins->isShown());
    EXPECT_EQ(ruins->getRuinIndex(), 0);
    EXPECT_FALSE(panel->getIsShow());

    // 200 is a player id.
    cacheProfile(200, 70, 71);
    // The cell passed is (1, 1), yet the panel shows (70, 71): for a cached player the profile's
    // cell wins over the argument.
    world()->ShowGridPlayerInfo(200, 1, 1);
    EXPECT_FALSE(ruins->isShown());
    EXPECT_TRUE(panel->getIsShow());
    EXPECT_EQ(panel->getPlayerID(), 200);
    EXPECT_EQ(panel->GetCellx(), 70);
    EXPECT_EQ(panel->GetCelly(), 71);

    // Without the HUD, an empty cell makes one.
    GeneralLayerManager::getInstance()->closeLayer(hud, true);
    // Id 0 stands for an empty cell and has no profile, so here the panel takes the cell from the
    // arguments.
    world()->ShowGridPlayerInfo(0, 17, 23);
    auto* made = dynamic_cast<WorldMainLayer*>(screen(kTagWorldMainLayer));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getZOrder(), 2);
    EXPECT_EQ(made->getRightLayer()->getPlayerID(), 0);
    EXPECT_EQ(made->getRightLayer()->GetCellx(), 17);
    EXPECT_EQ(made->getRightLayer()->GetCelly(), 23);
}

// This test uses the fixture that does not open the world map, then enters the city. There an
// empty cell closes the ruin panel but makes no HUD, unlike the same call on the world map.
TEST_F(WorldGridTest, InTheCityACellOnlyHidesTheRuinPanel) {
    enter();
    WorldMapRightRuinView* ruins = WorldMapRightRuinView::GetSharedInstance();
    ruins->appear();
    world()->ShowGridPlayerInfo(0, 17, 23);
    EXPECT_FALSE(ruins->isShown());
    EXPECT_EQ(screen(kTagWorldMainLayer), nullptr);
}

} // namespace
