// The medal shop: the tab before and after the offer, the paged grid of six cells a page, the detail panel of a
// chosen reward (names broken after their last "-", equipment properties and colours, the highlight), and the
// exchange with its storage, medal and confirmation steps and its answer (only an accepted one takes the medals).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/PointRewardScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightPointRewardShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightWindowSession.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace {

using assetbuilder::PlistValue;
using testing_support::bodyOf;

// The names probe the line break from both sides. At 29 bytes a name is broken after its last "-",
// at 28 bytes it stays whole even with dashes, and a 29-byte name without a dash has nowhere to
// break and also stays whole. Changing the length of any of them moves it off that edge.
const char kShortName[] = "Tonic";
const char kDashed29[] = "Grand-Elixir-of-the-Warlordxy"; // 29 bytes, last "-" after "the"
const char kPlain29[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabc";  // 29 bytes, no "-"
const char kDashed28[] = "Grand-Elixir-of-the-Warlordx";  // 28 bytes

// One reward as the server's offer lists it. The fields stand in the order in which offer() writes
// them, and the tests fill them by position, so {4, 20001, 2, 100} is reward 4: two pieces of
// goods 20001 for 100 medals.
struct Offer {
    int id, goods, count, price;
};

// Fixture for the shop tests. It adds item names, icon frames, equipment properties and a medal
// balance to the team fight window session, then offers helpers that open the shop and feed it
// server messages. The net module and the alert layer are shared instances, so tests that open the
// shop more than once first remove the old window.
class MedalShop : public team_fight_testing::TeamFightWindowSession {
protected:
    // The base class's names are written first and then extended. Ordinary goods and equipment
    // live in separate plists, which is why 20001 to 20004 go into one file and 7101 and 8102 into
    // the other.
    void addNames(PlistValue& names) const override {
        TeamFightWindowSession::addNames(names);
        auto named = [](const char* name, const char* describe) {
            return PlistValue::dictionary().set("Name", name).set("Describe", describe);
        };
        assets->write("LocalPlist/ProDescribe.plist", PlistValue::dictionary()
                                                          .set("20001", named(kShortName, "heals"))
                                                          .set("20002", named(kDashed29, "long"))
                                                          .set("20003", named(kPlain29, "plain"))
                                                          .set("20004", named(kDashed28, "edge")));
        assets->write(
            "LocalPlist/EquipDescribe.plist",
            PlistValue::dictionary().set("7101", named("Blue Blade", "")).set("8102", named("Purple Mail", "")));
    }
    void SetUp() override {
        TeamFightWindowSession::SetUp();
        // The frames carry no texture, only a 40 by 40 rectangle, which is enough for the shop to
        // find them by name and for frameOf() to compare that name.
        for (const char* name : {"20001.png", "eq_color_7.png", "eq_color_8.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        LocalDataManage* config = LocalDataManage::GetIntance();
        // Keys 5304 to 5307 feed the four property rows in order, so 7101 has to show 40, 30, 20
        // and 10. All four values differ, so swapped rows would fail the test.
        config->SetSingleKeyProperty(7101, {{5304, 40}, {5305, 30}, {5306, 20}, {5307, 10}, {5219, 80}});
        config->SetSingleKeyProperty(8102, {{5304, 4}, {5305, 3}, {5306, 2}, {5307, 1}, {5219, 10}});
        medals(12345);
    }
    // The balance is stored as a double under property 5323. Tests use this to store fractions and
    // huge values that the shop has to turn into an int.
    void medals(double value) { lord->SetPlayerProperty(OperateType_Set, 5323, value); }
    // Opens the window with empty initial data and presses its shop button, which creates the shop
    // layer. The recorded shell calls and sounds are cleared last, so a test sees only what it
    // causes itself. No offer has arrived yet, so the grid is still null until offer() is called.
    TeamFightPointRewardShopLayer* openShop() {
        TeamFightLayer* window = openWindow();
        initialData({});
        window->shopButtonCallBack(window->getShopButton());
        testing_support::ShellRecorder::clear();
        clearSounds();
        return window->getShop();
    }
    // Hands the module message 20483/10 as if the server had sent it: a short with the number of
    // entries, then four ints for each. The order of the writes is the wire format and must match
    // what the module reads. An empty list is a valid offer and still builds a grid.
    static void offer(const std::vector<Offer>& entries) {
        handTo(TeamFightNetModule::GetsharedInstance(), 20483, 10, [&](CommandMessage& m) {
            m.WriteShort(static_cast<short>(entries.size()));
            for (const Offer& o : entries) {
                m.WriteInt(o.id);
                m.WriteInt(o.goods);
                m.WriteInt(o.count);
                m.WriteInt(o.price);
            }
        });
    }
    // Offers 1 … n of goods 20001.
    static std::vector<Offer> plainOffer(int n) {
        // Count and price depend on the id, so reward 7 gets count 7 and price 70. The ids run
        // from 1 without gaps, which the grid needs in order to fill its cells. With n = 0 the
        // list is empty.
        std::vector<Offer> entries;
        for (int id = 1; id <= n; ++id)
            entries.push_back({id, 20001, id, 10 * id});
        return entries;
    }
    static std::string text(const CCLabelTTFAutoResize* label) { return label->getString(); }
    // Gives the resource name of a sprite. A null node or one that is not a sprite gives an empty
    // string, so a missing image shows up as a failed comparison and not as a crash.
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getResourceName() : "";
    }
    static std::string buttonFrame(const PointRewardInfo* cell) {
        return frameOf(cell->getGoodsButton()->getNormalImage());
    }
    static std::string confirmTitle() {
        auto* title =
            dynamic_cast<engine::LabelTTF*>(CustomAlertLayer::sharedInstance()->getConfirmButton()->getTitle());
        return title ? title->getString() : "";
    }
    static std::string cancelTitle() {
        auto* title =
            dynamic_cast<engine::LabelTTF*>(CustomAlertLayer::sharedInstance()->getCancelButton()->getTitle());
        return title ? title->getString() : "";
    }
};

TEST_F(MedalShop, BeforeTheOfferOnlyTheFrameAndTheMedalsShow) {
    TeamFightPointRewardShopLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getGrid(), nullptr);
    EXPECT_EQ(text(shop->getPointCaption()), "拥有勋章:");
    EXPECT_EQ(text(shop->getPointLabel()), "12,345");
    EXPECT_FALSE(shop->getNameLabel()->isVisible());
    EXPECT_FALSE(shop->getDescribeLabel()->isVisible());
    EXPECT_FALSE(shop->getExchangeButton()->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shop->getPropertyValue(i)->isVisible());
    // Opening the shop already makes it the module's delegate. That has to happen before the offer
    // arrives, because the module passes its answers on through this pointer.
    EXPECT_EQ(TeamFightNetModule::GetsharedInstance()->getDelegate(),
              static_cast<TeamFightPointRewardShopLayerDelegate*>(shop));
    // 1e300 is far beyond the int range, where a plain conversion would be undefined. The label
    // must show the largest int instead. The balance changes behind the shop's back here, so
    // updatePoint() is called to redraw it.
    medals(1e300);
    shop->updatePoint();
    EXPECT_EQ(text(shop->getPointLabel()), "2,147,483,647") << "a huge stored value is held to int";
}

TEST_F(MedalShop, TheGridPagesSixCellsColumnByColumn) {
    // The cases sit on the page boundary: no rewards still give one page of empty cells, six fill
    // it exactly, and the seventh opens a second page.
    const struct {
        int rewards;
        int pages;
        std::size_t onFirstPage; // rewards on page 1
    } cases[] = {{0, 1, 0}, {6, 1, 6}, {7, 2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        if (engine::Node* old = screen(kTagTeamFightLayer)) old->removeFromParentAndCleanup(true);
        TeamFightPointRewardShopLayer* shop = openShop();
        offer(plainOffer(c.rewards));
        EXPECT_FALSE(busy());
        PointRewardScrollLayer* grid = shop->getGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getPageCount(), c.pages);
        EXPECT_EQ(text(grid->getPageLabel()), "1/" + std::to_string(c.pages));
        EXPECT_FALSE(grid->getPreviousButton()->isVisible());
        EXPECT_EQ(grid->getNextButton()->isVisible(), c.pages > 1);
        const std::vector<PointRewardInfo*> cells = grid->cellsOnPage(0);
        ASSERT_EQ(cells.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // Cells run down a column of two before moving right. The integer division i / 2 picks
            // the column and i % 2 the row, so cell 3 lies at x = 1 + 75 = 76 and y = 85.
            EXPECT_EQ(cells[i]->getPosition().x, 1 + 75 * static_cast<float>(i / 2));
            EXPECT_EQ(cells[i]->getPosition().y, 85 * static_cast<float>(i % 2));
            EXPECT_EQ(cells[i]->isEmpty(), i >= c.onFirstPage);
            if (i < c.onFirstPage) {
                EXPECT_EQ(cells[i]->getRewardID(), static_cast<int>(i) + 1);
            } else {
                EXPECT_EQ(buttonFrame(cells[i]), "goods_bg.png");
            }
        }
        // Pages are filled only when they are visited, so page index 1 is still unloaded here. For
        // the one-page cases the same call asks about a page that does not exist, and the answer
        // must also be false.
        EXPECT_EQ(grid->isPageLoaded(1), false);
        if (c.pages < 2) continue;
        grid->clipPageDownButton(grid->getNextButton());
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
        EXPECT_EQ(text(grid->getPageLabel()), "2/2");
        EXPECT_TRUE(grid->getPreviousButton()->isVisible());
        EXPECT_FALSE(grid->getNextButton()->isVisible());
        // The page holds six cells even for one reward: reward 7 takes the first position, laid
        // out from the page's own origin, and the other five are empty.
        const std::vector<PointRewardInfo*> second = grid->cellsOnPage(1);
        ASSERT_EQ(second.size(), 6u);
        EXPECT_EQ(second[0]->getRewardID(), 7);
        EXPECT_EQ(second[0]->getPosition().x, 1);
        EXPECT_EQ(second[0]->getPosition().y, 0);
        for (std::size_t i = 1; i < 6; ++i)
            EXPECT_TRUE(second[i]->isEmpty());
        grid->clipPageUpButton(grid->getPreviousButton());
        EXPECT_EQ(text(grid->getPageLabel()), "1/2");
        EXPECT_EQ(grid->cellsOnPage(0).size(), 6u) << "a loaded page is not filled again";
        // A swipe's page report: in range it becomes the current page, past the end it is ignored.
        grid->scrollLayerScrolledToPageNumber(grid->getScrollLayer(), 1);
        EXPECT_EQ(grid->getCurrentPage(), 1);
        EXPECT_EQ(text(grid->getPageLabel()), "2/2");
        // Indexes count from 0, so with two pages 2 is the first one past the end. The current
        // page must stay 1, and page 1 must keep its six cells without being filled a second time.
        grid->scrollLayerScrolledToPageNumber(grid->getScrollLayer(), 2);
        EXPECT_EQ(grid->getCurrentPage(), 1);
        EXPECT_EQ(grid->cellsOnPage(1).size(), 6u);
    }
}

TEST_F(MedalShop, CellsShowTheirPriceAndCountGroupedAndIdsTheOfferLacksAreEmpty) {
    TeamFightPointRewardShopLayer* shop = openShop();
    // The ids are 1 and 3 with a gap between them. The grid walks ids from 1 up to the number of
    // entries and looks each one up, so the second cell asks for id 2 and finds nothing. The item
    // count still reports both entries.
    offer({{1, 20001, 1500, 12000}, {3, 7101, 1, 5}});
    const std::vector<PointRewardInfo*> cells = shop->getGrid()->cellsOnPage(0);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(text(cells[0]->getPriceLabel()), "12,000");
    EXPECT_EQ(text(cells[0]->getCountLabel()), "1,500");
    EXPECT_EQ(buttonFrame(cells[0]), "goods_bg.png");
    EXPECT_EQ(frameOf(cells[0]->getGoodsImage()), "20001.png");
    EXPECT_TRUE(cells[1]->isEmpty()) << "two entries show ids 1 and 2; id 2 is not in the offer";
    EXPECT_EQ(shop->getGrid()->getItemCount(), 2);
}

TEST_F(MedalShop, ChoosingACellFillsThePanel) {
    // Each row is one reward, placed in the cell of the same index. A null describe means the text
    // is not compared, which is the case for both equipment rows. Equipment shows its properties,
    // takes a frame by colour and draws its image at full scale, while other goods are scaled to
    // 0.83.
    const struct {
        int goods;
        const char* name;
        const char* describe;
        bool equipment;
        engine::Color3B nameColour, describeColour;
        const char* frame;
        float imageScale;
    } cases[] = {
        {20001, kShortName, "heals", false, {197, 197, 146}, {197, 197, 146}, "goods_bg.png", 0.83f},
        {20002,
         "Grand-Elixir-of-the-\nWarlordxy",
         "long",
         false,
         {197, 197, 146},
         {197, 197, 146},
         "goods_bg.png",
         0.83f},
        {20003, kPlain29, "plain", false, {197, 197, 146}, {197, 197, 146}, "goods_bg.png", 0.83f},
        {20004, kDashed28, "edge", false, {197, 197, 146}, {197, 197, 146}, "goods_bg.png", 0.83f},
        {7101, "Blue Blade", nullptr, true, {75, 155, 255}, {255, 0, 0}, "eq_color_7.png", 1},
        {8102, "Purple Mail", nullptr, true, {179, 77, 251}, {197, 197, 146}, "eq_color_8.png", 1},
    };
    TeamFightPointRewardShopLayer* shop = openShop();
    std::vector<Offer> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back({i + 1, cases[i].goods, 1, 1});
    offer(entries);
    const std::vector<PointRewardInfo*> cells = shop->getGrid()->cellsOnPage(0);
    PointRewardInfo* previous = nullptr;
    engine::RefPtr<engine::Node> previousFrame(shop->getGoodsFrame()); // kept alive so its address cannot come back
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.goods);
        cells[i]->pressGoodsButton();
        EXPECT_EQ(text(shop->getNameLabel()), c.name);
        if (c.describe) {
            EXPECT_EQ(text(shop->getDescribeLabel()), c.describe);
        }
        EXPECT_TRUE(shop->getNameLabel()->isVisible());
        EXPECT_TRUE(shop->getExchangeButton()->isVisible());
        EXPECT_TRUE(shop->getNameLabel()->getColor() == c.nameColour);
        EXPECT_TRUE(shop->getDescribeLabel()->getColor() == c.describeColour);
        EXPECT_NE(shop->getGoodsFrame(), previousFrame.get()) << "a new frame sprite";
        // Takes hold of the new frame before the next press replaces it. Were it freed, a later
        // sprite could get the same address and the check for a new frame would fail by chance.
        previousFrame.reset(shop->getGoodsFrame());
        EXPECT_EQ(frameOf(shop->getGoodsFrame()), c.frame);
        EXPECT_EQ(shop->getGoodsImage()->getScale(), c.imageScale);
        EXPECT_EQ(shop->getChosenId(), static_cast<int>(i) + 1);
        EXPECT_EQ(shop->getChosenReward().goodsID, c.goods);
        // Equipment rows alternate with nothing here: the four ordinary goods come first, so their
        // checks prove the property rows stay hidden, and the two equipment rows then prove they
        // appear.
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(shop->getPropertyValue(p)->isVisible(), c.equipment);
            EXPECT_EQ(shop->getPropertyCaption(p)->isVisible(), c.equipment);
        }
        if (c.goods == 7101) {
            const char* captions[] = {"攻击:", "防御:", "智力:", "体力:"};
            const char* values[] = {"40", "30", "20", "10"};
            for (int p = 0; p < 4; ++p) {
                EXPECT_EQ(text(shop->getPropertyCaption(p)), captions[p]);
                EXPECT_EQ(text(shop->getPropertyValue(p)), values[p]);
            }
        }
        // The highlight belongs to the cell, not to the panel, so choosing another cell has to
        // hide the old one as well as show the new one. The first pass has no previous cell to
        // check.
        ASSERT_NE(cells[i]->getHighlight(), nullptr);
        EXPECT_TRUE(cells[i]->getHighlight()->isVisible());
        if (previous) {
            EXPECT_FALSE(previous->getHighlight()->isVisible()) << "the previous highlight hides";
        }
        previous = cells[i];
    }
    EXPECT_FALSE(shop->alignsNameLeft());
}

TEST_F(MedalShop, TheNameIsAlignedLeftOnChannel519Only) {
    // 509: the channel before the shell reports one.
    for (int market : {519, 509}) {
        SCOPED_TRACE(market);
        if (engine::Node* old = screen(kTagTeamFightLayer)) old->removeFromParentAndCleanup(true);
        // These singletons may still hold the channel of the previous pass, so they are dropped
        // before the shop is opened. The shell's answer must be in place before initMarket() asks
        // for it. For 509 neither step runs, and the assertion below confirms that a fresh
        // instance reports that channel.
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        LanguageManage::DestoryIntance();
        if (market != MarketAPI::kMarketBeforeLaunch) {
            testing_support::ShellRecorder::answer("getMarketType", std::to_string(market));
            MarketAPI::GetSharedInstance()->initMarket();
        }
        ASSERT_EQ(MarketAPI::GetSharedInstance()->getMarketType(), market);
        TeamFightPointRewardShopLayer* shop = openShop();
        EXPECT_EQ(shop->alignsNameLeft(), market == 519);
        EXPECT_EQ(shop->getNameLabel()->getHorizontalAlignment(),
                  market == 519 ? engine::TextAlignment::Left : engine::TextAlignment::Center);
    }
    MarketAPI::DestroyInstance();
}

// The offer answered again while the exchange question is shown: a reward id that now names other goods, or
// none, is not exchanged.
TEST_F(MedalShop, AnExchangeConfirmedAfterTheOfferChangedSendsNothing) {
    using testing_support::QuestionRoad;
    // Rewards 1 to 3 are fillers. The grid shows as many ids as there are entries, so reward 4
    // needs four entries to appear, in cell index 3. Its price of 100 is covered by the 12345
    // medals from SetUp, so the question does come up.
    const std::vector<Offer> first = {{1, 20001, 1, 1}, {2, 20001, 1, 1}, {3, 20001, 1, 1}, {4, 20001, 2, 100}};
    // Brings the game to the open question: a fresh shop with the first offer, reward 4 chosen,
    // exchange tapped. The old window and alert are removed first because each road starts here
    // again.
    const auto ask = [&] {
        if (engine::Node* old = screen(kTagTeamFightLayer)) old->removeFromParentAndCleanup(true);
        closeAlert();
        TeamFightPointRewardShopLayer* shop = openShop();
        offer(first);
        tap(shop->getGrid()->cellsOnPage(0)[3]->getGoodsButton());
        tap(shop->getExchangeButton());
    };
    // Each road opens the question, changes the offer underneath it and then taps OK. In the
    // first, id 4 still exists but now means five of goods 20002 at the same price, so checking
    // the id or price alone would not notice. In the second, id 4 is gone.
    const std::vector<QuestionRoad> roads = {
        {"the id names other goods", ask, "确定要使用勋章兑换吗?",
         [&] { offer({{1, 20001, 1, 1}, {2, 20001, 1, 1}, {3, 20001, 1, 1}, {4, 20002, 5, 100}}); },
         QuestionRoad::Tap::Ok, {},
         [&] {
             EXPECT_TRUE(log->contains(
                 "TeamFightPointRewardShopLayer::alertOkButtonPressed: reward 4 is no longer offered as asked"));
         }},
        {"the id is no longer offered", ask, "确定要使用勋章兑换吗?",
         [&] { offer({{1, 20001, 1, 1}, {2, 20001, 1, 1}}); }, QuestionRoad::Tap::Ok, {}, {}},
    };
    for (const QuestionRoad& road : roads) testing_support::runQuestionRoad(road, *driver);
}

TEST_F(MedalShop, TheExchangeChecksStorageThenMedalsThenAsks) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // The first case fails both checks at once, and the storage alert must win, which fixes the
    // order of the checks. The other two differ by a single medal around the price of 100.
    const struct {
        const char* name;
        bool full;
        int medals;
        const char* alert;
        bool asks;
    } cases[] = {
        {"full storage and too few medals", true, 99, "背包容量不足,请及时清理或扩充背包容量.", false},
        {"medals one fewer than the price", false, 99, "勋章不足.", false},
        {"medals equal to the price", false, 100, "确定要使用勋章兑换吗?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (engine::Node* old = screen(kTagTeamFightLayer)) old->removeFromParentAndCleanup(true);
        closeAlert();
        storage->ClearData();
        // Five hundred different goods ids are added, so that they do not stack into fewer slots
        // and the storage counts as full.
        if (c.full)
            for (int i = 0; i < 500; ++i)
                storage->AddGood(30001 + i, 1);
        // The extra 0.9 shows that fractions are cut and not rounded: 99.9 counts as 99 and is
        // refused at a price of 100, while 100.9 is enough.
        medals(c.medals + 0.9);
        TeamFightPointRewardShopLayer* shop = openShop();
        offer({{1, 20001, 1, 1}, {2, 20001, 1, 1}, {3, 20001, 1, 1}, {4, 20001, 2, 100}});
        shop->getGrid()->cellsOnPage(0)[3]->pressGoodsButton();
        testing_support::ShellRecorder::clear();
        shop->btnPressed(shop->getExchangeButton());
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
        EXPECT_TRUE(testing_support::sentCommands().empty()) << "nothing goes out before the confirmation";
        // With full storage the alert's confirm button leads to the backpack and does not exchange
        // anything. The backpack is removed afterwards so that the next case starts without it.
        if (c.full) {
            EXPECT_EQ(confirmTitle(), "背包");
            EXPECT_EQ(cancelTitle(), "取消");
            clearSounds();
            pressAlertOK();
            settle();
            auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
            ASSERT_NE(backpack, nullptr);
            EXPECT_EQ(backpack->getZOrder(), 99);
            EXPECT_NE(std::find(sounds().begin(), sounds().end(), "Sound_Android/resource.ogg"), sounds().end());
            backpack->removeFromParentAndCleanup(true);
            continue;
        }
        if (!c.asks) continue;
        // The window may have closed meanwhile: the confirmation registers the module again.
        TeamFightNetModule::GetsharedInstance()->LeaveNetCommand();
        tick();
        pressAlertOK();
        EXPECT_TRUE(busy());
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "20483/11");
        // The request carries only the reward id, not the goods, count or price.
        EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(4); }));
        const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
        EXPECT_NE(
            std::find(all.begin(), all.end(), static_cast<CmdHandleDelegate*>(TeamFightNetModule::GetsharedInstance())),
            all.end());
        // The answer grants the goods, takes the medals and rewrites the count.
        handTo(TeamFightNetModule::GetsharedInstance(), 20483, 12, [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(20001);
            m.WriteInt(2);
            m.WriteInt(100);
        });
        EXPECT_FALSE(busy());
        EXPECT_EQ(text(shop->getPointLabel()), "0");
        EXPECT_EQ(storage->GetGoodCount(20001), 2);
    }
}

// The exchange's answer: a refusal takes no medal and grants nothing, the accepted exchange takes the price.
TEST_F(MedalShop, OnlyAnAcceptedExchangeTakesTheMedals) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    storage->ClearData();
    medals(150);
    TeamFightPointRewardShopLayer* shop = openShop();
    offer({{1, 20001, 1, 1}, {2, 20001, 1, 1}, {3, 20001, 1, 1}, {4, 20001, 2, 100}});
    shop->getGrid()->cellsOnPage(0)[3]->pressGoodsButton();
    // The refusal comes first, so the second pass starts from an untouched balance and also shows
    // that the chosen reward can be exchanged again without picking it anew. From 150 medals the
    // refusal leaves 150 and no goods, and the accepted exchange leaves 50 and two pieces.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        // Clearing on each pass lets the check below demand exactly one request. Without it the
        // second pass would still see the request of the first.
        testing_support::ShellRecorder::clear();
        tap(shop->getExchangeButton());
        ASSERT_EQ(alertText(), "确定要使用勋章兑换吗?");
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"20483/11"});
        handTo(TeamFightNetModule::GetsharedInstance(), 20483, 12, [accepted](CommandMessage& m) {
            m.WriteUByte(accepted ? 1 : 0);
            // A refusal is a single 0 byte with no goods, count or price after it, so the module
            // must not read on past the flag.
            if (!accepted) return;
            m.WriteInt(20001);
            m.WriteInt(2);
            m.WriteInt(100);
        });
        EXPECT_FALSE(busy());
        EXPECT_EQ(lord->GetPlayerProperty(5323), accepted ? 50 : 150);
        EXPECT_EQ(text(shop->getPointLabel()), accepted ? "50" : "150");
        EXPECT_EQ(storage->GetGoodCount(20001), accepted ? 2 : 0);
        closeAlert();
        settle();
    }
}

} // namespace
