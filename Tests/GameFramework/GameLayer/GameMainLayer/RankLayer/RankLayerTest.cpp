// The ranking window against a loopback web host: its tabs and first request, the cached first page drawn before
// the answer, the column steps and name buttons, the page labels and buttons, tab and page changes, the 10 × 10
// limit of its slots, the action popup and its three actions, and a closed or never entered window's request
// canceled without waiting for its worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/MenuItemLabel.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/FriendInfoDialog.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/RankLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/RankAnswers.h"

namespace {

using rank_testing::Answer;

// The button must not be null, since it is used unchecked. A title that is not a LabelTTF gives an
// empty string, so a comparison fails instead of crashing the run.
std::string title(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

std::string nameOf(engine::MenuItemLabel* item) {
    auto* label = item ? dynamic_cast<engine::LabelTTF*>(item->getLabel()) : nullptr;
    return label ? label->getString() : "<none>";
}

// An answer of `columns` columns (the second one "UserName" when `names`) and `rows` rows of ids 1000100 + r.
std::string table(int columns, int rows, int pages, bool names = true, const std::string& time = "T1") {
    Answer::Members menu;
    // With three columns the keys are C0, UserName and C2 under the headings H0, H1 and H2. With
    // `names` false, column 1 is C1.
    for (int c = 0; c < columns; ++c)
        menu.push_back({c == 1 && names ? "UserName" : "C" + std::to_string(c), "H" + std::to_string(c)});
    std::vector<Answer::Members> list;
    for (int r = 0; r < rows; ++r) {
        Answer::Members row;
        // Cells are written as raw JSON text, so strings bring their own quotes. Row 1's name is
        // just the two quotes, which is what lets a test check the fallback to the id.
        for (const auto& column : menu)
            row.push_back({column.first, column.first == "UserName" && r == 1
                                             ? std::string("\"\"")
                                             : "\"" + column.first + "r" + std::to_string(r) + "\""});
        // The id is added to the row but not to the menu, so it travels with the data without
        // becoming a column.
        row.push_back({"PlayID", std::to_string(1000100 + r)});
        list.push_back(row);
    }
    return Answer().menu(menu).rows("list", list).count(pages).number("rank", 17).string("time", time).text();
}

// Each step follows the same path: put an answer on the web host, act on the window, wait with
// settle() until the request is done, then run frames so that the window draws it.
class RankWindow : public rank_testing::RankWebTest {
protected:
    RankLayer* open(const std::string& firstPage) {
        // The answer has to be in place before create(), because a new window sends its first
        // request at once.
        web.setFile(file(1, 0), firstPage);
        window = RankLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, kTagRankLayer);
        // EXPECT rather than ASSERT, as this function returns a value. A request that never
        // settles is recorded as a failure, but the test goes on with the window.
        EXPECT_TRUE(settle());
        driver->runFor(0.4);
        return window;
    }
    // Serves the page and kind, lets the action run and the window draw.
    void serve(int page, int kind, const std::string& body, const std::function<void()>& action) {
        // Set before the action, which may send its request immediately. A failed ASSERT below
        // leaves only this helper, not the calling test.
        web.setFile(file(page, kind), body);
        action();
        ASSERT_TRUE(settle());
        driver->runFor(0.2);
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> all;
        for (const HttpTestServer::Request& r : web.requests())
            all.push_back(r.target);
        return all;
    }
    // A plain pointer that holds no reference and is not cleared when a test closes the window.
    // The next open() overwrites it.
    RankLayer* window = nullptr;
};

TEST_F(RankWindow, OpeningShowsTheTabsAndAsksForTheFirstLordPage) {
    open(table(5, 3, 4));
    const char* const titles[] = {"君主", "城池", "军事", "联盟", "祈祷", "财富", "竞技"};
    // The titles array has seven entries, so kTabs must not grow past that without a new title
    // here. The tabs run from x = 60 to 60 + 52 * 6 = 372, and the current one is the disabled
    // one.
    for (int i = 0; i < RankLayer::kTabs; ++i) {
        EXPECT_EQ(title(window->getTabButton(i)), titles[i]);
        EXPECT_EQ(window->getTabButton(i)->getPosition(), engine::Point(60.0f + 52.0f * i, 303));
        EXPECT_EQ(window->getTabButton(i)->isEnabled(), i != 0);
    }
    // Compares the whole list, so a repeated or extra request at opening fails too.
    EXPECT_EQ(targets(), (std::vector<std::string>{"/files/" + file(1, 0)}));
    EXPECT_EQ(window->getPageNumLabel()->getString(), "1/4");
    EXPECT_EQ(window->getRankLabel()->getString(), "排名:17");
    EXPECT_EQ(window->getUpdateTimeLabel()->getString(), "更新时间:T1");
}

TEST_F(RankWindow, ColumnsStepAcrossTheWidthAndNamesAreButtonsTaggedWithTheId) {
    struct Case {
        int columns;
        int step;
    } cases[] = {{5, 90}, {7, 64}};
    // The steps match 450 divided by the column count and cut to a whole number: 450 / 5 = 90 and
    // 450 / 7 = 64.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // Each column count starts from a new module instance. The fixture's pointer has to be
        // fetched again, as it would otherwise refer to the destroyed one.
        RankDataModule::DestoryIntance();
        ranks = RankDataModule::GetInstance();
        open(table(c.columns, 3, 2));
        ASSERT_EQ(window->getColumnCount(), c.columns);
        ASSERT_EQ(window->getRowCount(), 3);
        for (int i = 0; i < c.columns; ++i) {
            EXPECT_EQ(window->getHeadLabel(i)->getPosition(), engine::Point(48.0f + c.step * i, 275));
            EXPECT_EQ(window->getHeadLabel(i)->getString(), "H" + std::to_string(i));
        }
        // Rows are 25 apart going down from 252, so row 2 lies at 202.
        EXPECT_EQ(window->getCellLabel(2, 0)->getPosition(), engine::Point(48, 252 - 50));
        EXPECT_EQ(window->getCellLabel(2, 0)->getString(), "C0r2");
        engine::MenuItemLabel* name = window->getNameItem(0);
        // A name button sits 8 left of its column's heading: with five columns, 130 against 138.
        EXPECT_EQ(name->getPosition(), engine::Point(40.0f + c.step, 252));
        EXPECT_EQ(nameOf(name), "UserNamer0");
        EXPECT_EQ(name->getTag(), 1000100);
        EXPECT_EQ(nameOf(window->getNameItem(1)), "1000101") << "an empty name shows the id";
        EXPECT_EQ(window->getNameItem(1)->getTag(), 1000101);
        GeneralLayerManager::getInstance()->closeLayer(window, true);
    }
}

TEST_F(RankWindow, TheCachedFirstPageIsDrawnAtTheNextUpdateThenTheAnswer) {
    // Leaves a two-row first page in the cache. The next answer has four rows, so the row count
    // tells which of the two is drawn.
    open(table(3, 2, 2));
    GeneralLayerManager::getInstance()->closeLayer(window, true);
    web.setFile(file(1, 0), table(3, 4, 2, true, "T2"));
    // The web host holds the answer until the cached page has been looked at.
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/hold/files";
    // Created only after the host name is changed, since creation already sends the request that
    // has to be held.
    window = RankLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, kTagRankLayer);
    // The cached page is only marked for drawing at this point; the frames below do the drawing.
    EXPECT_TRUE(window->needsReload());
    driver->frame(0.1);
    driver->frame(0.1);
    EXPECT_EQ(window->getRowCount(), 2) << "the cached page";
    web.release();
    ASSERT_TRUE(settle());
    driver->runFor(0.2);
    EXPECT_EQ(window->getRowCount(), 4) << "then the answer";
}

TEST_F(RankWindow, PageButtonsKeepThePageWithinTheCount) {
    struct Case {
        // No pages and one page both leave the next button disabled; only the three-page case can
        // move on.
        int pages;
        bool next;
    } cases[] = {{0, false}, {1, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        open(table(3, 1, c.pages));
        EXPECT_FALSE(window->getPrevPageButton()->isEnabled());
        EXPECT_EQ(window->getNextPageButton()->isEnabled(), c.next);
        // The three-page window stays open, as the steps after the loop page through it from 1 to
        // 3.
        if (c.pages != 3) GeneralLayerManager::getInstance()->closeLayer(window, true);
    }
    serve(2, 0, table(3, 1, 3), [this] { window->SwitchToNextPage(); });
    serve(3, 0, table(3, 1, 3), [this] { window->SwitchToNextPage(); });
    EXPECT_EQ(window->getRankPage(), 3);
    EXPECT_TRUE(window->getPrevPageButton()->isEnabled());
    EXPECT_FALSE(window->getNextPageButton()->isEnabled());
    EXPECT_EQ(window->getPageNumLabel()->getString(), "3/3");
}

TEST_F(RankWindow, ATabStartsItsKindAtPageOne) {
    open(table(3, 1, 9));
    serve(1, 3, table(3, 1, 9), [this] { window->tabButtonSwitchRank(window->getTabButton(3)); });
    // Moves tab 3 on to page 4 first, so that a page number carried over to the next tab would
    // show in its request.
    for (int page = 2; page <= 4; ++page)
        serve(page, 3, table(3, 1, 9), [this] { window->SwitchToNextPage(); });
    serve(1, 5, table(3, 1, 9), [this] { window->tabButtonSwitchRank(window->getTabButton(5)); });
    EXPECT_EQ(targets().back(), "/files/" + file(1, 5));
    EXPECT_EQ(window->getRankKind(), RankItem_Wealth);
    EXPECT_FALSE(window->getTabButton(5)->isEnabled());
    EXPECT_TRUE(window->getTabButton(3)->isEnabled());
}

TEST_F(RankWindow, AtMostTenColumnsAndTenRowsAreDrawn) {
    // Drops earlier lines, so the two messages looked for below must come from this opening.
    log->clear();
    open(table(12, 12, 1));
    EXPECT_EQ(window->getColumnCount(), 10);
    EXPECT_EQ(window->getRowCount(), 10);
    EXPECT_TRUE(log->contains("RankLayer: 12 columns, only the first 10 are shown"));
    EXPECT_TRUE(log->contains("RankLayer: 12 rows, only the first 10 are shown"));
    // The step follows the ten columns shown, not the twelve sent: 450 / 10 = 45, which puts the
    // last heading at 48 + 405 = 453.
    EXPECT_EQ(window->getHeadLabel(9)->getPosition(), engine::Point(48.0f + 45 * 9, 275));
}

TEST_F(RankWindow, ANameOpensTheActionPopupWhoseButtonsActOnThePlayer) {
    open(table(3, 3, 1));
    // Looks the popup up by its tag on every call, so a closed one reads as null and no stale
    // pointer is kept across the actions.
    auto dialog = [] {
        return dynamic_cast<FriendInfoDialog*>(GeneralLayerManager::getInstance()->GetUILayerByTag(68));
    };
    engine::MenuItemLabel* name = window->getNameItem(0);
    window->PlayHome(name);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getZOrder(), 99);
    EXPECT_EQ(dialog()->GetUserID(), 1000100);
    // The popup hangs at the right edge of the name that was pressed, level with it.
    const engine::Point at(name->getPosition().x + name->getContentSize().width, name->getPosition().y);
    const char* const keys[] = {"进入农场", "详情", "添加好友", "关闭"};
    // The buttons go down in steps of 20 from one step above the name: offsets +20, 0, -20 and
    // -40.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(title(dialog()->getButton(i)), keys[i]);
        EXPECT_EQ(dialog()->getButton(i)->getPosition(), engine::Point(at.x, at.y + 20 - 20 * i));
    }
    engine::RefPtr<FriendInfoDialog> first(dialog()); // kept alive so its address cannot come back
    window->PlayHome(window->getNameItem(2));
    EXPECT_NE(dialog(), first.get());
    EXPECT_EQ(dialog()->GetUserID(), 1000102) << "a second name replaces the popup";

    // Forgets commands sent earlier, so the count of one below belongs to AddFriend alone.
    testing_support::ShellRecorder::clear();
    dialog()->AddFriend();
    EXPECT_EQ(dialog(), nullptr);
    const std::vector<testing_support::SentCommand> sent = sentOf(4102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4102/3");
    // The order matters: kPlayer comes first and the chosen player's id second. Both are ints, so
    // swapped values would keep the length and only the content would differ.
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteInt(1000102);
              }));

    window->PlayHome(window->getNameItem(0));
    dialog()->UserInfo();
    EXPECT_EQ(dialog(), nullptr);
    // The popup closes at once, but the profile window appears only after some frames have run.
    driver->runFor(0.2);
    auto* profile = dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(38));
    ASSERT_NE(profile, nullptr) << "on the controller's next tick";
    EXPECT_EQ(profile->GetPlayerID(), 1000100);
    GeneralLayerManager::getInstance()->closeLayer(profile, true);

    window->PlayHome(window->getNameItem(0));
    // The new page still has a row 0 with the id 1000100, which the farm step below relies on.
    serve(1, 2, table(3, 1, 1), [this] { window->tabButtonSwitchRank(window->getTabButton(2)); });
    EXPECT_EQ(dialog(), nullptr) << "a tab change closes it";

    window->PlayHome(window->getNameItem(0));
    log->clear();
    dialog()->ToFarm();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(log->contains("******* chart webview transform to playerid = 1000100 farm! *******"));
}

TEST_F(RankWindow, ClosingTheWindowCancelsItsRequestAndStopsTheIndicator) {
    open(table(3, 1, 2));
    // The next page's answer is held by the web host until the window has gone.
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/hold";
    window->SwitchToNextPage();
    // Waits until the host really holds the request, so the window is closed on one in progress.
    // Frames are run meanwhile to keep the client moving.
    ASSERT_TRUE(waitUntil([this] { return web.heldCount() == 1; }, [this] { driver->frame(0.1); }));
    EXPECT_TRUE(busy());
    window->removeView();
    driver->runFor(0.4);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagRankLayer), nullptr);
    // With the delegate cleared, the module keeps no pointer to the closed window that a late
    // answer could be passed to.
    EXPECT_EQ(ranks->GetRankDelegate(), nullptr);
    EXPECT_FALSE(busy()) << "the indicator goes with the window";
    NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
    EXPECT_EQ(queue->runningCount() + queue->waitingCount(), 0u) << "the request is dropped";
    // Lets the held answer go only after the window has gone, to show that its late arrival raises
    // no alert.
    web.releaseAll();
    ASSERT_TRUE(settle());
    driver->runFor(0.2);
    EXPECT_EQ(alertText(), "");
}

// A window that goes while its request's worker is held: closed by its button, or made (it asks at once) and
// freed without ever entering a scene.
TEST_F(RankWindow, AWindowThatGoesWithdrawsWithoutWaitingForItsRequestsWorker) {
    open(table(3, 1, 2));
    // The first function starts the request and the second makes the window go while the worker is
    // still held.
    goWhileTheWorkerIsHeld([this] { window->SwitchToNextPage(); },
                           [this] {
                               window->removeView();
                               driver->runFor(0.4);
                               EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagRankLayer), nullptr);
                           });
    // Declared outside both functions because the first fills it and the second drops it. This
    // window is never added to a scene, so it has to withdraw its request without being closed
    // through the layer manager.
    engine::RefPtr<RankLayer> made;
    goWhileTheWorkerIsHeld([&made] { made.reset(RankLayer::create()); }, [&made] { made.reset(); });
}

} // namespace
