// The paged player list and its tiles, and the friend picker built on it: page counts and tile places, the page
// label and buttons, the kept page and selection, the tile's pictures and texts, deleting and gifting from a tile,
// what each list kind loads, the slots released when the list leaves, and the picker's slide and choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tools/AssetBuilder/ConfigTable.h"

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"
#include "Tests/Support/TapEveryButton.h"

using engine::Point;

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;

// Stands in for the screen that owns a list or picker. It derives from engine::Object so that
// chosen() can be passed through menuSelector as a callback. Keeping the senders in order lets one
// comparison with {list} prove both that the callback ran exactly once and which object it was
// handed.
class Owner : public engine::Object {
public:
    void chosen(engine::Object* sender) { senders.push_back(sender); }
    std::vector<engine::Object*> senders;
};

// The cast gives null for a null node as well as for a node that is not a sprite, so both return
// an empty name and fail the caller's comparison instead of crashing the test.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getResourceName() : "";
}

// Fixture for the list tests. It holds one list at a time in a plain pointer, while the scene the
// list is added to keeps it alive. The owner is created here with new, so the fixture holds that
// reference and must give it up itself.
class PlayerList : public storage_testing::StorageProtocolTest {
protected:
    // Adds a VIP table to the tables of the base fixture, because the tiles choose their badge by
    // VIP points. The thresholds are 100, 200 and 400, so 250 points fall in level 2 and 450
    // points in level 3.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = StorageProtocolTest::extraTables();
        assetbuilder::ConfigTable levels("L_VIPData",
                                         "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime "
                                         "MoseAttackTime ArmySpeed GameMoneySpeed BuildSpeed",
                                         "VipLevel");
        levels.row({1, 100, 200, 1, 0, 0, 0, 0, 0, 0, 0}).row({2, 200, 400, 1, 0, 0, 0, 0, 0, 0, 0});
        // The last level has a NextNeedValue of 0, as no level follows it.
        levels.row({3, 400, 0, 1, 0, 0, 0, 0, 0, 0, 0});
        tables.push_back(levels);
        return tables;
    }
    void SetUp() override {
        StorageProtocolTest::SetUp();
        // The friend data is fetched from the hub after enter(), so the pointer belongs to the
        // session the test runs in.
        enter();
        friends = hub->GetPlayFriendDataPointer();
        owner = new Owner();
    }
    // The list goes first because it was given the owner as its delegate; releasing the owner
    // earlier would leave the list with a pointer to a dead object. A list already taken out of
    // its scene has no parent and is skipped.
    void TearDown() override {
        if (list && list->getParent()) list->removeFromParentAndCleanup(true);
        list = nullptr;
        owner->release();
        StorageProtocolTest::TearDown();
    }
    // A list as its owners set it up, added to the running scene.
    PlayerListLayer* make(PlayerListLayer::PLAYER_LIST_TYPE type, SinglePlayerLayer::PlayerType kind, int perPage,
                          int rows) {
        list = PlayerListLayer::create();
        list->setConentSize(engine::Size(374, 100));
        list->setPosition(Point(52, 100));
        list->setPlayerType(kind);
        list->setPLAYER_LIST_TYPE(type);
        list->setNumAPageAndLineCount(perPage, rows);
        list->showPage();
        list->showBtnUpDownPage();
        list->setDelegate(owner, engine::menuSelector(&Owner::chosen));
        engine::Director::shared()->getRunningScene()->addChild(list, 5);
        return list;
    }
    // Consecutive IDs make an expected player easy to work out: the player at index i of ids(1000,
    // n) is 1000 + i.
    static std::vector<int> ids(int from, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(from + i);
        return out;
    }
    // Gives a player a known profile. A player never passed through here is shown by the tile's
    // fallbacks: the ID as name, level 0, picture 0 and no badge.
    void cache(int id, const char* name, int head, int level, int vipShown = 0, int vipPoints = 0) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.headIcon = head;
        info.level = level;
        info.vipShown = vipShown;
        info.vipPoints = vipPoints;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    // Reads the positions in the order of tiles(), which covers the page shown, so a comparison
    // checks the number of tiles, their order and their places together.
    static std::vector<Point> places(PlayerListLayer* of) {
        std::vector<Point> at;
        for (SinglePlayerLayer* tile : of->tiles())
            at.push_back(tile->getPosition());
        return at;
    }
    // Names have the form command/subcommand, such as 4102/11. Comparing the whole vector also
    // catches a request that was sent twice.
    std::vector<std::string> names4102() const {
        std::vector<std::string> out;
        for (const SentCommand& s : sentOf(4102))
            out.push_back(s.name());
        return out;
    }
    CFriendInfoDataManage* friends = nullptr;
    Owner* owner = nullptr;
    PlayerListLayer* list = nullptr;
};

TEST_F(PlayerList, PagesAndTilePlaces) {
    // The page count is rounded up: 10 players at 5 a page make 2 pages, and 11 at 10 a page also
    // make 2. The expected tiles are those of the chosen page, so the second case has one tile,
    // for the eleventh player.
    struct Case {
        int players, perPage, rows;
        bool friendsGrid;
        int page;
        int pages;
        std::vector<Point> tiles;
    } cases[] = {
        {10, 5, 1, false, 0, 2, {{-5, 0}, {70, 0}, {145, 0}, {220, 0}, {295, 0}}},
        {11, 10, 2, true, 1, 2, {{-5, 78}}},
        {11, 10, 2, true, 0, 2, {{-5, 78}, {70, 78}, {145, 78}, {220, 78}, {295, 78},
                                 {-5, -10}, {70, -10}, {145, -10}, {220, -10}, {295, -10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, c.perPage, c.rows);
        // The arguments are the left origin, column pitch, bottom origin and row pitch. With 10
        // tiles in 2 rows there are 5 columns, at x = -5 + 75 * column. Rows fill from the top:
        // the first lies at -10 + 88 = 78 and the second at -10.
        if (c.friendsGrid) list->setSizeOriginWH(-5, 75, -10, 88);
        // The page is set while the list is still empty and has to survive the filling, as it does
        // when a list is opened again on a remembered page.
        list->setCurPage(c.page);
        std::vector<int> players = ids(1000, c.players);
        list->setPlayerList(players);
        EXPECT_EQ(list->getPageCount(), c.pages);
        EXPECT_EQ(list->getCurPage(), c.page);
        EXPECT_EQ(places(list), c.tiles);
        list->removeFromParentAndCleanup(true);
    }
}

TEST_F(PlayerList, ThePageLabelAndButtonsFollowThePage) {
    // The label counts pages from 1 while the page index counts from 0. In the last case index 3
    // is asked for but 10 players give two pages, so the list settles on index 1 and shows "2/2".
    struct Case {
        int players, page;
        const char* label;
        bool up, down;
    } cases[] = {
        {10, 0, "1/2", false, true},
        {10, 1, "2/2", true, false},
        {15, 1, "2/3", true, true},
        {3, 0, "1/1", false, false},
        {10, 3, "2/2", true, false}, // a remembered page past the last shows the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
        list->setCurPage(c.page);
        std::vector<int> players = ids(1000, c.players);
        list->setPlayerList(players);
        EXPECT_EQ(list->getPageLabel()->getString(), c.label);
        EXPECT_TRUE(list->getPageLabel()->isVisible());
        // Visibility and the enabled state are checked separately, because a button that is merely
        // hidden or merely disabled would be half switched off.
        EXPECT_EQ(list->getPageUpItem()->isVisible(), c.up);
        EXPECT_EQ(list->getPageUpItem()->isEnabled(), c.up);
        EXPECT_EQ(list->getPageDownItem()->isVisible(), c.down);
        EXPECT_EQ(list->getPageDownItem()->isEnabled(), c.down);
        list->removeFromParentAndCleanup(true);
    }
    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    std::vector<int> players = ids(1000, 10);
    list->setPlayerList(players);
    // Calling the handler directly bypasses the button's own state. The second press therefore
    // tests the handler's own limit, since by then the button is already disabled on the last
    // page.
    list->pressBTNUpDownPage(list->getPageDownItem());
    EXPECT_EQ(list->getCurPage(), 1);
    list->pressBTNUpDownPage(list->getPageDownItem());
    EXPECT_EQ(list->getCurPage(), 1) << "no page past the last";
}

// The page buttons beside the list turn its pages by real taps, down and up across three pages: the tiles of a filled
// page beside the one shown lie under the button, cut off by the list's view, and take none of the taps.
TEST_F(PlayerList, ThePageButtonsTurnThePagesByTapsOverThePagesBesideTheView) {
    // Tiles 70 wide at a pitch of 75: the first and last of a page lie under the buttons when their page is beside.
    const struct {
        const char* name;
        float width, height;
    } frames[] = {{"page_up_1.png", 30, 40},
                  {"page_up_2.png", 30, 40},
                  {"page_down_1.png", 30, 40},
                  {"page_down_2.png", 30, 40},
                  {"farmfriendframe_1.png", 70, 70}};
    // The frames have no texture but do have sizes. Buttons and tiles take their touch areas from
    // these pictures, so real taps need sizes to hit and the overlap with the neighbouring pages
    // needs the true widths.
    for (const auto& f : frames)
        engine::SpriteFrameCache::shared()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, f.width, f.height)), f.name);
    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    std::vector<int> players = ids(1000, 15);
    list->setPlayerList(players);
    // Taps are given in screen points, so the centre is taken from the node's rectangle in those
    // points and not from its position in its parent.
    const auto centre = [](const engine::Node* node) {
        const engine::Rect r = testing_support::rectInGLPoints(node);
        return Point(r.getMidX(), r.getMidY());
    };
    // Fifteen players at five a page make three pages. The steps go to the last page and back,
    // with an extra turn in the middle, so that both buttons are also tapped when the page beside
    // the view has already been shown and filled.
    const struct {
        const char* what;
        bool down;
        int page; // shown after the tap
        const char* label;
    } steps[] = {{"down", true, 1, "2/3"},
                 {"down again", true, 2, "3/3"},
                 {"up, the page before filled", false, 1, "2/3"},
                 {"down, the page after filled", true, 2, "3/3"},
                 {"up", false, 1, "2/3"},
                 {"up again", false, 0, "1/3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        engine::Node* item = step.down ? list->getPageDownItem() : list->getPageUpItem();
        // A hidden button would take no tap, and the step would then fail on the page number
        // without showing the cause.
        ASSERT_TRUE(item->isVisible());
        driver->tap(centre(item));
        // Time for the page turn to run before the page and label are read.
        driver->runFor(0.4);
        EXPECT_EQ(list->getCurPage(), step.page);
        EXPECT_EQ(list->getPageLabel()->getString(), step.label);
        EXPECT_TRUE(owner->senders.empty()) << "no tile was pressed";
    }
    // The control: a tile of the page shown takes its tap.
    ASSERT_FALSE(list->tiles().empty());
    // The last step ended on page 0, so this is the first player's tile. Without this tap, the
    // empty sender lists above would also hold for a list whose tiles never react at all.
    driver->tap(centre(list->tiles()[0]->getFrameItem()));
    EXPECT_EQ(owner->senders, std::vector<engine::Object*>{list});
}

TEST_F(PlayerList, TheSelectionIsKeptWithinTheListAndThePage) {
    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    std::vector<int> none;
    // An empty list has no tile to select, so callers of getSelectedPlayer must expect null.
    list->setPlayerList(none);
    EXPECT_EQ(list->getSelectedPlayer(), nullptr);

    // Index 40 is set before there are any players. Filling the list with 10 limits it to 9, which
    // lies on page 1 (indexes 5 to 9), so the page rule has nothing more to change.
    list->setSelectedIndex(40);
    list->setCurPage(1);
    std::vector<int> players = ids(1000, 10);
    list->setPlayerList(players);
    EXPECT_EQ(list->getSelectedIndex(), 9) << "beyond the list: the last player";
    ASSERT_NE(list->getSelectedPlayer(), nullptr);
    EXPECT_EQ(list->getSelectedPlayer()->getPlayerID(), 1009);

    // Index 2 belongs to page 0 while page 1 is shown. The reload moves the selection to the first
    // index of the shown page, 1 * 5 = 5, which is player 1005.
    list->setSelectedIndex(2);
    list->reloadScrollLayer();
    EXPECT_EQ(list->getSelectedIndex(), 5) << "on another page: the current page's first tile";
    EXPECT_EQ(list->getSelectedPlayer()->getPlayerID(), 1005);

    // A press on a tile of a page not shown does nothing.
    list->setCurPage(0);
    // tiles() follows the current page, so the tiles of page 0 have to be copied before the page
    // changes.
    std::vector<SinglePlayerLayer*> firstPage = list->tiles();
    list->setCurPage(1);
    firstPage[0]->pressBTN();
    EXPECT_TRUE(owner->senders.empty());
    // pressPlayer looks for the player among the tiles and reports whether it pressed one. The
    // owner is handed the list, not the tile, and then asks the list for the selection.
    ASSERT_TRUE(list->pressPlayer(1007));
    EXPECT_EQ(owner->senders, std::vector<engine::Object*>{list});
    EXPECT_EQ(list->getSelectedPlayer()->getPlayerID(), 1007);
    EXPECT_EQ(list->getSelectedIndex(), 7);
}

TEST_F(PlayerList, ATileShowsTheProfileAndRefreshes) {
    // Player 1000 gets a profile and 1001 does not, so one list shows both the filled tile and the
    // fallbacks.
    cache(1000, "Ann", 3, 12, 1, 250);
    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    std::vector<int> players{1000, 1001};
    list->setPlayerList(players);
    SinglePlayerLayer* known = list->tiles()[0];
    SinglePlayerLayer* unknown = list->tiles()[1];
    EXPECT_EQ(frameOf(known->getFrameItem()->getNormalImage()), "farmfriendframe_1.png");
    EXPECT_EQ(known->getFrameItem()->getPosition(), Point(5, 30));
    EXPECT_EQ(frameOf(known->getHeadSprite()), GetIconImvByTag(3));
    EXPECT_EQ(known->getHeadSprite()->getPosition(), Point(18, 42));
    EXPECT_EQ(known->getLevelLabel()->getString(), "12");
    EXPECT_EQ(known->getLevelLabel()->getPosition(), Point(2, 35));
    EXPECT_EQ(known->getNameLabel()->getString(), "Ann");
    EXPECT_EQ(known->getNameLabel()->getPosition(), Point(2, 27));
    ASSERT_NE(known->getVipSprite(), nullptr);
    // 250 points reach the 200 of level 2 but not the 400 of level 3.
    EXPECT_EQ(frameOf(known->getVipSprite()), "vip_v2.png");
    EXPECT_EQ(known->getVipSprite()->getPosition(), Point(50, 31));
    // A badge made while the tile is built keeps full size, unlike one added by a later refresh,
    // which is checked below.
    EXPECT_EQ(known->getVipSprite()->getScale(), 1);
    EXPECT_EQ(unknown->getNameLabel()->getString(), "1001");
    EXPECT_EQ(unknown->getLevelLabel()->getString(), "0");
    EXPECT_EQ(frameOf(unknown->getHeadSprite()), GetIconImvByTag(0));
    EXPECT_EQ(unknown->getVipSprite(), nullptr);

    // A refresh with a profile: the badge is made at half size; head 127 keeps the picture.
    cache(1001, "Bo", 127, 4, 1, 450);
    // setData reads the cached profile again and updates the same tile in place, so the pointer
    // taken before stays usable.
    unknown->setData();
    EXPECT_EQ(unknown->getNameLabel()->getString(), "Bo");
    EXPECT_EQ(unknown->getLevelLabel()->getString(), "4");
    EXPECT_EQ(frameOf(unknown->getHeadSprite()), GetIconImvByTag(0));
    // The tile had no badge until now, so the refresh has to create one and not just change its
    // picture.
    ASSERT_NE(unknown->getVipSprite(), nullptr);
    EXPECT_EQ(frameOf(unknown->getVipSprite()), "vip_v3.png");
    EXPECT_EQ(unknown->getVipSprite()->getScale(), 0.5f);
}

TEST_F(PlayerList, ADeleteTileAsksThenRemovesTheFriend) {
    // Player 1000 is made a friend and 1001 is not, though both are in the list. The request must
    // depend on the friend data, not on being shown.
    friends->AddFriend(1000, 1, 0);
    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::DELETE_FRIEND, 5, 1);
    std::vector<int> players{1000, 1001};
    list->setPlayerList(players);
    for (SinglePlayerLayer* tile : list->tiles()) {
        SCOPED_TRACE(tile->getPlayerID());
        ASSERT_NE(tile->getCloseItem(), nullptr);
        EXPECT_EQ(tile->getCloseItem()->getPosition(), Point(52, 75));
        // Forgets the requests of the previous tile. Otherwise the one sent for 1000 would be
        // counted again for 1001.
        testing_support::ShellRecorder::clear();
        // Deleting 1000 leaves the busy indicator running. It is stopped here so that busy() for
        // 1001 tells about that tile alone.
        CustomIndicator::sharedInstance()->StopRunning();
        tile->pressBTNDelete();
        EXPECT_EQ(alertText(), "确定删除该玩家?");
        // Confirms the question as the OK button would; the request is looked for after this step.
        CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
        const std::vector<SentCommand> sent = sentOf(4102);
        if (tile->getPlayerID() == 1000) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "4102/7");
            // The body holds the player's own ID first and then the friend's.
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(kPlayer); m.WriteInt(1000); }));
            EXPECT_TRUE(busy());
        } else {
            EXPECT_TRUE(sent.empty()) << "not a friend";
            EXPECT_FALSE(busy());
        }
    }
}

TEST_F(PlayerList, AGiftTileSendsFromItsHotSpotOnly) {
    for (int id : {1000, 1001})
        friends->AddFriend(id, 1, 0);
    cache(1000, "Ann", 3, 1);
    cache(1001, "Bo", 4, 1);
    // Records a gift to 1001 before the list exists, so Bo's tile has to come up with its gift
    // button disabled while Ann's can be used.
    hub->GetFriendInteraction()->SendActionSuccess(1001);
    make(PlayerListLayer::FRIEND, SinglePlayerLayer::SEND_ENERGY, 10, 2);
    list->addScrollLayer();
    SinglePlayerLayer* ann = nullptr;
    SinglePlayerLayer* bo = nullptr;
    // Tiles are found by player ID, so the test does not depend on the order in which the friends
    // are listed.
    for (SinglePlayerLayer* tile : list->tiles())
        (tile->getPlayerID() == 1000 ? ann : bo) = tile;
    ASSERT_TRUE(ann && bo);
    EXPECT_EQ(ann->getEnergyItem()->getPosition(), Point(50, 65));
    EXPECT_FALSE(ann->getEnergyItem()->isEnabled()) << "disabled until the send list arrives";
    EXPECT_EQ(ann->getEnergyTouchArea()->getPosition(), Point(57, 78));

    // The arrival of the send list rebuilds the tiles. Pointers taken before it refer to the old
    // ones, so both are looked up again.
    list->reloadSendList();
    for (SinglePlayerLayer* tile : list->tiles())
        (tile->getPlayerID() == 1000 ? ann : bo) = tile;
    EXPECT_TRUE(ann->getEnergyItem()->isEnabled());
    EXPECT_FALSE(bo->getEnergyItem()->isEnabled()) << "given one today";

    // Both points start inside Ann's tile: one within the small gift area, the other away from it.
    // They are converted to world points because setTouchBegan takes the touch as the screen gives
    // it.
    const Point hotSpot = ann->getEnergyTouchArea()->convertToWorldSpace(Point(10, 10));
    const Point elsewhere = ann->convertToWorldSpace(Point(10, 40));
    // The gift comes last because its request must still be waiting when sendPlayerSuccess is
    // called after the loop. Bo's case shows that a disabled gift button turns a touch on the hot
    // spot into an ordinary choice.
    struct Case {
        SinglePlayerLayer* tile;
        Point at;
        bool gift;
    } cases[] = {{ann, elsewhere, false}, {bo, bo->getEnergyTouchArea()->convertToWorldSpace(Point(10, 10)), false},
                 {ann, hotSpot, true}};
    for (const Case& c : cases) {
        testing_support::ShellRecorder::clear();
        owner->senders.clear();
        log->clear();
        // The tile decides between gift and choice by where the touch began, so the point has to
        // be set before the press.
        c.tile->setTouchBegan(c.at);
        c.tile->pressBTN();
        if (c.gift) {
            EXPECT_TRUE(log->contains("============给好友送一点行动力"));
            const std::vector<SentCommand> sent = sentOf(4102);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "4102/53");
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(1000); }));
            // A gift is not a choice: the owner must not be called for the same press.
            EXPECT_TRUE(owner->senders.empty());
        } else {
            EXPECT_TRUE(sentOf(4102).empty());
            EXPECT_EQ(owner->senders, std::vector<engine::Object*>{list});
            EXPECT_EQ(list->getSelectedPlayer(), c.tile);
        }
    }
    // Plays the part of the server's answer. The list marks the tile the gift was sent from, plays
    // the sound and shows the bubble.
    list->sendPlayerSuccess();
    EXPECT_FALSE(ann->getEnergyItem()->isEnabled());
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound_Android/sendEnergy.ogg"), played.end());
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_EQ(bubble->getParent(), list);
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "赠送成功!");
    EXPECT_EQ(bubble->getPosition(), Point(190, 110));

    // A rebuild between the request and its answer frees the tile: the answer then marks nothing.
    bubble->removeFromParentAndCleanup(false);
    // Empties the gift record so that the gifts above do not block this second round.
    hub->GetFriendInteraction()->clearData();
    list->reloadSendList();
    for (SinglePlayerLayer* tile : list->tiles())
        if (tile->getPlayerID() == 1000) ann = tile;
    // Sends from a tile that the next reload replaces, which leaves the list waiting for an answer
    // about a tile that is gone.
    ann->setTouchBegan(ann->getEnergyTouchArea()->convertToWorldSpace(Point(10, 10)));
    ann->pressBTN();
    list->reloadSendList();
    driver->frame(); // the old tiles go with the frame's pool
    list->sendPlayerSuccess();
    EXPECT_EQ(bubble->getParent(), nullptr);
}

// The message depends on the list kind: an empty friend list invites the player to add friends,
// while an empty ID list reports an empty result.
TEST_F(PlayerList, EmptyListsSayWhy) {
    make(PlayerListLayer::FRIEND, SinglePlayerLayer::SEND_ENERGY, 10, 2);
    list->loadNumber();
    ASSERT_NE(list->getEmptyLabel(), nullptr);
    EXPECT_EQ(list->getEmptyLabel()->getString(),
              "当前没有好友!点击添加好友按钮,邀请好友.好友越多可以加快升级,提升游戏体验!");
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    EXPECT_FALSE(list->getPageLabel()->isVisible());
    EXPECT_FALSE(list->getPageUpItem()->isVisible());
    EXPECT_FALSE(list->getPageDownItem()->isVisible());
    list->removeFromParentAndCleanup(true);

    make(PlayerListLayer::ID_LIST, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    std::vector<int> none;
    list->setPlayerList(none);
    EXPECT_EQ(list->getEmptyLabel()->getString(), "返回玩家列表为空!");
    EXPECT_EQ(list->getPageLabel()->getString(), "");
    std::vector<int> some{5, 6};
    // Filling the same list again has to hide the message left by the empty one.
    list->setPlayerList(some);
    EXPECT_FALSE(list->getEmptyLabel()->isVisible());
    EXPECT_EQ(list->getPlayerList(), some);
    EXPECT_EQ(list->tiles().size(), 2u);
}

TEST_F(PlayerList, NeighboursAreAskedForAndShownWithTheirProfiles) {
    make(PlayerListLayer::NEIGHBOR, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    // Drops whatever was sent while the list was set up, so what follows is the work of loadNumber
    // alone.
    testing_support::ShellRecorder::clear();
    list->loadNumber();
    EXPECT_EQ(names4102(), std::vector<std::string>{"4102/11"});
    EXPECT_TRUE(busy());
    EXPECT_EQ(friends->delegate, list);

    // Cached before the answer arrives, so that of the two neighbours 2002 alone lacks a profile
    // and is asked for.
    cache(2001, "Near", 2, 3);
    testing_support::ShellRecorder::clear();
    // The answer carries the number of neighbours, 2, followed by that many IDs.
    push(4102, 12, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUShort(2);
        m.WriteInt(2001);
        m.WriteInt(2002);
    });
    const std::vector<SentCommand> asked = sentOf(4114);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name(), "4114/20");
    // The profile request has the same shape: a count of 1 and then the one missing ID.
    EXPECT_EQ(asked[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(1); m.WriteInt(2002); }));
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The list registers with the queue so that it is told when the missing profile has arrived.
    EXPECT_EQ(queue->getDelegate(), list);

    list->STC_loadNeighorBack(0);
    ASSERT_EQ(list->tiles().size(), 2u);
    EXPECT_EQ(list->tiles()[0]->getNameLabel()->getString(), "Near");
    EXPECT_EQ(list->tiles()[1]->getNameLabel()->getString(), "2002");
    // The profile must be cached before the queue reports it, because the refreshed tile reads its
    // name from the cache.
    cache(2002, "Far", 2, 3);
    list->PlayerInfoQueueInitComplete({2002});
    EXPECT_EQ(list->tiles()[1]->getNameLabel()->getString(), "Far");
}

TEST_F(PlayerList, PlatformFriendsAreAskedForThroughTheProfileModule) {
    make(PlayerListLayer::QQ_FRIEND, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    // Clears the earlier traffic so that the single 4114 request counted below comes from this
    // load.
    testing_support::ShellRecorder::clear();
    list->loadNumber();
    EXPECT_TRUE(log->contains("请求QQ好友的数据"));
    EXPECT_EQ(sentOf(4114).size(), 1u);
    EXPECT_EQ(sentOf(4114)[0].name(), "4114/22");
    EXPECT_TRUE(busy());
}

TEST_F(PlayerList, LeavingTheSceneReleasesItsSlotsButNotTheGiftModule) {
    FriendInteractionNetManage* gifts = FriendInteractionNetManage::GetsharedInstance();
    // Registers the gift module for network commands, so the test has a second receiver that must
    // outlive the list.
    gifts->IntoDealNetCommand();
    make(PlayerListLayer::NEIGHBOR, SinglePlayerLayer::PICK_PLAYER, 5, 1);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Nothing is loaded in this test, so the queue's slot is set by hand; the friend data's slot
    // already points to the list.
    queue->setDelegate(list);
    ASSERT_EQ(friends->delegate, list);
    list->removeFromParentAndCleanup(true);
    // Cleared before the tick, which may free the list, so that TearDown does not touch it.
    list = nullptr;
    tick();
    EXPECT_EQ(friends->delegate, nullptr);
    EXPECT_EQ(queue->getDelegate(), nullptr);
    const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
    EXPECT_NE(std::find(all.begin(), all.end(), gifts), all.end()) << "the gift module stays registered";
    // Being registered is not enough: a real gift answer is pushed, and its friend ID has to reach
    // the gift data with the list gone.
    push(4102, 54, [](CommandMessage& m) { m.WriteInt(31); });
    EXPECT_EQ(hub->GetFriendInteraction()->GetSendFriendList(), std::vector<int>{31}) << "the gift answer is handled";
}

// ---- the picker ----

class FriendPicker : public PlayerList {
protected:
    // Friends have to be added before this call if the picker is to show them, since its list does
    // not follow later additions by itself.
    FriendListLayer* open() {
        picker = FriendListLayer::create();
        picker->setDelegate(owner, engine::menuSelector(&Owner::chosen));
        engine::Director::shared()->getRunningScene()->addChild(picker, 3);
        return picker;
    }
    // The picker also holds the owner as its delegate, so it leaves the scene before the base
    // fixture releases the owner.
    void TearDown() override {
        if (picker && picker->getParent()) picker->removeFromParentAndCleanup(true);
        PlayerList::TearDown();
    }
    FriendListLayer* picker = nullptr;
};

TEST_F(FriendPicker, SlidesInAndOutAndHandsTheChoiceToTheOwner) {
    // Seven friends at five a page fill one page and part of a second.
    for (int id = 3000; id < 3007; ++id)
        friends->AddFriend(id, 1, 0);
    open();
    EXPECT_EQ(picker->getPosition(), Point(0, -130));
    EXPECT_FALSE(picker->getIsShow());
    PlayerListLayer* inside = picker->GetPlayerListLayer();
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getPosition(), Point(59, 0));
    EXPECT_EQ(inside->getPageLabel()->getPosition(), Point(374 + 17, 100.0f / 8));
    EXPECT_EQ(inside->getPageCount(), 2);
    EXPECT_EQ(picker->getCurFriendID(), inside->tiles()[0]->getPlayerID()) << "the first tile before any tap";

    picker->appear();
    driver->runFor(0.2);
    EXPECT_FALSE(picker->getIsShow()) << "still sliding in";
    // A call made during the slide is ignored, neither reversing it nor being remembered: after
    // 0.4 seconds in all the panel stands open.
    picker->disappear();
    driver->runFor(0.2);
    EXPECT_TRUE(picker->getIsShow()) << "the slide-in went on";
    EXPECT_EQ(picker->getPosition(), Point(0, 0));

    // A tap above the panel slides it out.
    driver->touchDown(picker->convertToWorldSpace(Point(240, 200)));
    driver->touchUp(picker->convertToWorldSpace(Point(240, 200)));
    driver->runFor(0.35);
    EXPECT_FALSE(picker->getIsShow());
    EXPECT_FALSE(picker->isVisible());

    picker->appear();
    driver->runFor(0.35);
    SinglePlayerLayer* second = inside->tiles()[1];
    ASSERT_TRUE(inside->pressPlayer(second->getPlayerID()));
    // The owner is handed the inner list, not the picker, although it registered with the picker.
    EXPECT_EQ(owner->senders, std::vector<engine::Object*>{inside});
    EXPECT_EQ(picker->getCurFriendID(), second->getPlayerID());

    // Friends added later wait for the owner's rebuild.
    friends->AddFriend(3007, 1, 0);
    friends->AddFriend(3008, 1, 0);
    friends->AddFriend(3009, 1, 0);
    friends->AddFriend(3010, 1, 0);
    EXPECT_EQ(inside->getPageCount(), 2);
    inside->reloadScrollLayer();
    EXPECT_EQ(inside->getPageCount(), 3);
}

TEST_F(FriendPicker, WithoutFriendsNoOneIsChosen) {
    open();
    // With no tile to fall back on the picker returns 0, which its owner has to treat as no
    // choice.
    EXPECT_EQ(picker->getCurFriendID(), 0);
    EXPECT_TRUE(picker->GetPlayerListLayer()->getEmptyLabel()->isVisible());
}

} // namespace
