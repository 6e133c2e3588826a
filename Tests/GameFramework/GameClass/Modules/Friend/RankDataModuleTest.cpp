// The rankings service against a loopback web host: the request's address and its masked log line, the reading
// of the answer (head order, rows with every head key and the fixed members, page count, own rank, update time,
// stops at members of other types), the kind-0 cache and its update time, failures (of the transfer, an error
// status, a stalled or oversized answer, an answer that is not JSON), the log of an answer, and a withdrawn screen
// whose request is canceled without waiting for its worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"
#include "GameFramework/GameClass/Modules/Friend/RankDelegate.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/GameFramework/GameClass/Modules/Friend/RankAnswers.h"
#include "Tests/Support/ShortTransferLimits.h"

namespace {

using rank_testing::Answer;

using rank_testing::Recorder;

std::string cell(engine::Dictionary* page, long row, const std::string& key) {
    auto* r = page ? dynamic_cast<engine::Dictionary*>(page->objectForKey(row)) : nullptr;
    const engine::String* text = r ? r->valueForKey(key) : nullptr;
    return text ? text->getCString() : "<none>";
}

using RankService = rank_testing::RankWebTest;

TEST_F(RankService, TheRequestIsAGetOfThePageKindAndOwnIdUnderTheBusyIndicator) {
    // An answer with a head and a count but no rows still counts as a success: the screen is told
    // once and the page count is taken.
    web.setFile(file(3, 2), Answer().menu({{"UserName", "名字"}}).count(4).text());
    ranks->RequestRankList(&recorder, 3, RankItem_Military);
    // Checked before any frame runs, so the indicator has to start inside RequestRankList itself
    // and not at the first tick of the queue.
    EXPECT_TRUE(busy());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(busy());
    const std::vector<HttpTestServer::Request> requests = web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // "/files" comes from the host text set in SetUp, which carries a path after the port; the
    // service puts its own path behind it. Page 3 and RankItem_Military must give p=3 and t=2
    // here.
    EXPECT_EQ(requests[0].target, "/files/" + file(3, 2));
    EXPECT_TRUE(log->contains("url:http://" + LOGIN_WEBNAME + "/***/rank/rank.php?p=3&t=2&id=501"));
    EXPECT_FALSE(log->contains(GAME_SECRET_WEB_PATH_TOKEN));
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(ranks->GetMaxPage(), 4);
}

TEST_F(RankService, AnAnswerGivesTheHeadInMenuOrderAndRowsWithEveryHeadKey) {
    // The second row leaves out Level and both coordinates, to show that a row is filled from the
    // head's keys plus PlayID, CoordinateX and CoordinateY, whatever the answer itself holds.
    // Numbers such as Level 3 are read back as the text "3".
    ask(1, 1,
        Answer()
            .menu({{"UserName", "名字"}, {"Level", "等级"}})
            .rows("list", {{{"UserName", "\"a\""}, {"Level", "3"}, {"PlayID", "1000011"}, {"CoordinateX", "4"},
                            {"CoordinateY", "5"}},
                           {{"UserName", "\"b\""}, {"PlayID", "1000012"}}})
            .count(7)
            .number("rank", 42)
            .string("time", "2026-01-01 10:00")
            .text());
    EXPECT_EQ(recorder.heads, (std::vector<std::string>{"UserName", "Level"}));
    ASSERT_EQ(recorder.rows, 2);
    EXPECT_EQ(cell(recorder.lastPage, 0, "UserName"), "a");
    EXPECT_EQ(cell(recorder.lastPage, 0, "Level"), "3");
    EXPECT_EQ(cell(recorder.lastPage, 0, "PlayID"), "1000011");
    EXPECT_EQ(cell(recorder.lastPage, 0, "CoordinateX"), "4");
    EXPECT_EQ(cell(recorder.lastPage, 1, "Level"), "") << "a missing member reads empty";
    EXPECT_EQ(cell(recorder.lastPage, 1, "CoordinateY"), "");
    EXPECT_EQ(ranks->GetMaxPage(), 7);
    EXPECT_EQ(ranks->GetPlayCurRank(), 42);
    EXPECT_EQ(ranks->GetRankUpdateTime(), "") << "kind 1 stores no update time";
}

// Apart from "count", numbers and texts are taken by type and not by name: "a" sets the own rank
// to 5 and "b" then overwrites it with 9, just as "y" replaces "x". Kind 0 is asked for because
// the other kinds store no update time.
TEST_F(RankService, TheLastNumberAndTextWin) {
    ask(1, 0, Answer().menu({{"UserName", "名字"}}).count(2).number("a", 5).number("b", 9).string("t1", "x")
                  .string("t2", "y").text());
    EXPECT_EQ(ranks->GetPlayCurRank(), 9);
    EXPECT_EQ(ranks->GetRankUpdateTime(), "y");
}

TEST_F(RankService, AnAnswerThatIsNotJsonAlertsAsAFailureAndChangesNothing) {
    ask(1, 1, Answer().menu({{"UserName", "名字"}}).rows("list", {{{"UserName", "\"a\""}}}).count(6).number("r", 3)
                  .text());
    // The references keep both dictionaries alive through the loop. Without them a released
    // dictionary's address could be used again for a new one, and the pointer comparisons below
    // would pass by chance.
    engine::RefPtr<engine::Dictionary> head(ranks->GetLastHeadDic()), rows(ranks->GetLastPageDic());
    // The last two bodies start as valid JSON and break off. The final one already holds a
    // complete count of 2, so a reader that applied members as it met them would change the page
    // count from 6; the whole text has to parse before anything is stored.
    const char* const bodies[] = {"<html>502 Bad Gateway</html>", "", "{\"menu\":[{\"key\":\"UserName\"",
                                  "{\"count\":2"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        recorder = Recorder();
        // Closes the alert of the pass before, so that the text checked below can only come from
        // this body.
        closeAlert();
        ask(2, 1, body);
        EXPECT_EQ(alertText(), "获取列表失败");
        EXPECT_FALSE(busy());
        EXPECT_EQ(recorder.calls, 0) << "no empty table";
        EXPECT_EQ(ranks->GetLastHeadDic(), head.get()) << "what the window shows stays";
        EXPECT_EQ(ranks->GetLastPageDic(), rows.get());
        EXPECT_EQ(ranks->GetMaxPage(), 6);
        EXPECT_EQ(ranks->GetPlayCurRank(), 3);
    }
}

// The order of the members matters: the head and one row stand before the bad member, the count
// and the time after it. What came before still reaches the screen, while the count of 9 must not.
// Kind 0 is used so that the cache check means something.
TEST_F(RankService, AMemberOfAnotherTypeStopsTheReadingAndKeepsWhatWasRead) {
    for (const char* bad : {"null", "true", "{\"x\":1}"}) {
        SCOPED_TRACE(bad);
        recorder = Recorder();
        ask(1, 0,
            Answer()
                .menu({{"UserName", "名字"}})
                .rows("list", {{{"UserName", "\"a\""}, {"PlayID", "7"}}})
                .raw("bad", bad)
                .count(9)
                .string("time", "T")
                .text());
        EXPECT_EQ(recorder.heads, (std::vector<std::string>{"UserName"}));
        EXPECT_EQ(recorder.rows, 1);
        EXPECT_NE(ranks->GetMaxPage(), 9) << "the count after the stop is not read";
        EXPECT_EQ(ranks->GetRankPageData(1), nullptr) << "the cache takes no stopped answer";
    }
}

TEST_F(RankService, KindZeroIsCachedByPageAndUpdateTime) {
    // The key is a parameter so that a changed head can be told from an old one, and the name so
    // that a cached row shows which answer it came from.
    const auto answer = [](const char* time, const char* name, const char* key) {
        return Answer().menu({{key, "名字"}}).rows("list", {{{key, std::string("\"") + name + "\""}}}).count(5)
            .string("time", time).text();
    };
    ask(1, 0, answer("T1", "one", "UserName"));
    ask(2, 0, answer("T1", "two", "UserName"));
    engine::Dictionary* page1 = ranks->GetRankPageData(1);
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(cell(page1, 0, "UserName"), "one");

    ask(1, 0, answer("T1", "again", "UserName"));
    // Compares the pointer and not just the content: page 1 must still be the very dictionary
    // cached by the first answer, as the update time is T1 both times.
    EXPECT_EQ(ranks->GetRankPageData(1), page1) << "same time: the cache is left alone";
    EXPECT_EQ(cell(recorder.lastPage, 0, "UserName"), "again") << "yet the screen gets the new rows";

    // A new time replaces page 1, the head and the stored time together. Page 2 keeps its rows
    // from T1, so a cached page can hold keys, here UserName, that the cached head no longer
    // lists.
    ask(1, 0, answer("T2", "new", "Name"));
    EXPECT_EQ(cell(ranks->GetRankPageData(1), 0, "Name"), "new");
    EXPECT_EQ(cell(ranks->GetRankPageData(2), 0, "UserName"), "two") << "other pages stay";
    EXPECT_EQ(ranks->GetRankHeadDic()->keys(), (std::vector<std::string>{"Name"}));
    EXPECT_EQ(ranks->GetRankUpdateTime(), "T2");

    // These kinds ask for the same page number with yet another time, so a cache keyed by page
    // alone would be overwritten here.
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        ask(1, kind, answer("T9", "other", "Other"));
        EXPECT_EQ(cell(ranks->GetRankPageData(1), 0, "Name"), "new");
        EXPECT_EQ(ranks->GetRankHeadDic()->keys(), (std::vector<std::string>{"Name"}));
        EXPECT_EQ(ranks->GetRankUpdateTime(), "T2");
    }
}

// Tries the limits exactly at 100, one row above, and far above. With 101 rows and 5 keys, 1 row
// and 0 keys are dropped; with 30000 and 3000 it is 29900 and 2900. Exactly 100 of each must log
// nothing.
TEST_F(RankService, AnAnswerKeepsAtMostAHundredRowsAndAHundredHeadKeys) {
    struct Case {
        int rows, keys;
        int keptRows, keptKeys;
        const char* dropped; // the log line, or null
    } cases[] = {
        {100, 100, 100, 100, nullptr},
        {101, 5, 100, 5, "RankDataModule: 1 rows past the first 100 and 0 head keys past the first 100 are dropped"},
        // About 180 KB that read in full would make some 90 million texts: 30000 rows of 3003 each.
        {30000, 3000, 100, 100,
         "RankDataModule: 29900 rows past the first 100 and 2900 head keys past the first 100 are dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.keys) + " keys");
        Answer::Members menu;
        for (int k = 0; k < c.keys; ++k)
            menu.push_back({"k" + std::to_string(k), "H"});
        // All rows but the first are empty objects, which keeps the answer short while each kept
        // row must still be filled with every kept key.
        std::string rows;
        for (int r = 0; r < c.rows; ++r)
            rows += r == 0 ? "{\"k0\":\"first\"}" : ",{}";
        recorder = Recorder();
        // The log is emptied for each case, since a line left by an earlier case would satisfy or
        // spoil the checks at the end of the loop.
        log->clear();
        ask(1, 1, Answer().menu(menu).raw("list", "[" + rows + "]").count(3).string("time", "T").text());
        ASSERT_EQ(recorder.calls, 1);
        EXPECT_EQ(recorder.heads.size(), static_cast<std::size_t>(c.keptKeys));
        EXPECT_EQ(recorder.heads.back(), "k" + std::to_string(c.keptKeys - 1)) << "the first keys are kept";
        ASSERT_EQ(recorder.rows, c.keptRows);
        // Every text the answer left: the head's titles and each row's cells.
        std::size_t texts = recorder.heads.size();
        for (long r = 0; r < c.keptRows; ++r) {
            auto* row = dynamic_cast<engine::Dictionary*>(recorder.lastPage->objectForKey(r));
            ASSERT_NE(row, nullptr);
            // The 3 are the fixed members, which no head key here repeats: 5 kept keys give rows
            // of 8 cells.
            EXPECT_EQ(row->count(), static_cast<unsigned int>(c.keptKeys + 3)) << r;
            texts += row->count();
        }
        // The upper bound for any answer: 100 titles, then 100 rows of 100 head cells and 3 fixed
        // ones, 10400 in all. The case with 5 keys comes to 5 + 100 * 8 = 805.
        EXPECT_LE(texts, 100u + 100u * 103u);
        EXPECT_EQ(cell(recorder.lastPage, 0, "k0"), "first");
        EXPECT_EQ(ranks->GetMaxPage(), 3) << "the members after the rows are read";
        if (c.dropped)
            EXPECT_TRUE(log->contains(c.dropped));
        else
            EXPECT_FALSE(log->contains("are dropped"));
    }
}

TEST_F(RankService, ATransferFailureAlertsAndTellsNoOne) {
    // The transfer fails without any HTTP status to judge. TearDown puts the saved host back, so
    // the test need not.
    LOGIN_WEBNAME = "127.0.0.1:1";
    ranks->RequestRankList(&recorder, 1, RankItem_Lord);
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertText(), "获取列表失败");
    EXPECT_FALSE(busy());
    EXPECT_EQ(recorder.calls, 0);
}

// A web host that answers badly: an error status over a well-formed ranking, a stalled or crawling answer (the
// limits shortened to a second), an answer past the size cap with or without its length announced. Each ends as
// a failed transfer: the alert, the indicator stopped, no screen told, nothing read.
TEST_F(RankService, AnErrorStatusAStalledAnswerAndAnOversizedOneFailAsATransferFailureDoes) {
    testing_support::ShortTransferLimits limits;
    // The cap lies between the two answers: the good one is far below 4096 bytes, the big one is
    // above it through its padding of 5000 characters alone.
    limits.limits().maxAnswerBytes = 4096;
    const std::string good = Answer().menu({{"UserName", "名字"}}).rows("list", {{{"UserName", "\"a\""}}}).count(9)
                                 .text();
    std::string big = Answer().menu({{"UserName", "名字"}}).raw("pad", "\"" + std::string(5000, 'x') + "\"").text();
    const std::string port = std::to_string(web.port());
    struct Case {
        std::string host;
        std::string body;
    };
    const Case cases[] = {
        {"/statusfile/500", good},
        {"/statusfile/404", good},
        {"/stall/2", ""},
        {"/files", big},
        {"/filestream", big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // The path behind the port picks the way the test server answers, while the request the
        // service builds stays the same.
        LOGIN_WEBNAME = "127.0.0.1:" + port + c.host;
        recorder = Recorder();
        closeAlert();
        web.setFile(file(1, 0), c.body);
        ranks->RequestRankList(&recorder, 1, RankItem_Lord);
        ASSERT_TRUE(settle());
        EXPECT_EQ(alertText(), "获取列表失败");
        EXPECT_FALSE(busy());
        EXPECT_EQ(recorder.calls, 0);
        // Zero is the value of a module that has read nothing, so the failing cases must all run
        // before the successful answers below.
        EXPECT_EQ(ranks->GetMaxPage(), 0) << "nothing of the answer is read";
        EXPECT_EQ(ranks->GetRankPageData(1), nullptr);
    }
    // The same answers within the limits are read.
    limits.limits().maxAnswerBytes = limits.saved().maxAnswerBytes;
    recorder = Recorder();
    // The host is still the one of the last case, so the big answer takes the same "/filestream"
    // way that failed before; only the cap has changed.
    ask(1, 0, big);
    EXPECT_EQ(recorder.calls, 1);
    LOGIN_WEBNAME = "127.0.0.1:" + port + "/statusfile/200";
    ask(1, 0, good);
    EXPECT_EQ(recorder.calls, 2);
    EXPECT_EQ(ranks->GetMaxPage(), 9);
}

TEST_F(RankService, TheLogShowsAnAnswersSizeAndStartOnly) {
    const std::string answer =
        Answer().menu({{"UserName", "名字"}}).rows("list", {{{"UserName", "\"" + std::string(100000, 'n') + "\""}}})
            .count(2).text();
    ask(1, 1, answer);
    EXPECT_EQ(recorder.calls, 1);
    // With UTF-8 text the first 40 bytes end inside the second character of the title, so this is
    // a comparison of bytes. It only asks that at least that much of the start is logged.
    EXPECT_TRUE(log->contains("请求排行榜数据成功返回:" + answer.substr(0, 40)));
    EXPECT_TRUE(log->contains("...(" + std::to_string(answer.size()) + " bytes)"));
    EXPECT_FALSE(log->contains(std::string(1000, 'n'))) << "the answer is not logged whole";
}

TEST_F(RankService, AWithdrawnScreenCancelsItsRequestAndStopsTheIndicator) {
    // The answer is held by the web host; the screen goes before it comes.
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/hold";
    ranks->RequestRankList(&recorder, 1, RankItem_Alliance);
    // Waits until the web host holds the request, so the cancellation below meets a transfer that
    // is really under way and not one still in the queue.
    ASSERT_TRUE(waitUntil([this] { return web.heldCount() == 1; }, [this] { driver->frame(0.1); }));
    Recorder other;
    ranks->CancelDelegate(&other);
    EXPECT_EQ(ranks->GetRankDelegate(), &recorder) << "only the waiting screen withdraws it";
    EXPECT_TRUE(busy());
    ranks->CancelDelegate(&recorder);
    EXPECT_EQ(ranks->GetRankDelegate(), nullptr);
    EXPECT_FALSE(busy());
    NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
    driver->frame(0.1);
    // Requests that are ending are left out of this sum, because the canceled one's worker may
    // still be finishing; settle() below waits for that too.
    EXPECT_EQ(queue->runningCount() + queue->waitingCount(), 0u) << "dropped at the next tick";
    web.releaseAll();
    ASSERT_TRUE(settle());
    EXPECT_EQ(recorder.calls, 0);
    EXPECT_EQ(alertText(), "") << "a canceled request is no failure";
    EXPECT_EQ(ranks->GetMaxPage(), 0) << "nothing was read";
    // A request still waiting for its place is dropped as well.
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/files";
    ranks->RequestRankList(&recorder, 1, RankItem_Alliance);
    // No frame runs between the request and its withdrawal, so the queue has had no tick in which
    // to start it. The single request counted below is the held one from before.
    ranks->CancelDelegate(&recorder);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(web.requests().size() == 1u) << "the second request never went out";
    EXPECT_EQ(recorder.calls, 0);
}

} // namespace

namespace {

TEST_F(RankService, AWithdrawalReturnsWithoutWaitingForTheWorkerAndItsAnswerIsDropped) {
    // The helper points the host at an error status only while the first function runs, and itself
    // checks the delegate, the indicator and the missing alert.
    goWhileTheWorkerIsHeld([this] { ranks->RequestRankList(&recorder, 1, RankItem_Lord); },
                           [this] { ranks->CancelDelegate(&recorder); });
    EXPECT_EQ(recorder.calls, 0);
}

TEST_F(RankService, ARequestOutlivingTheModuleReportsToNoOne) {
    web.setFile(file(1, 1), Answer().menu({{"UserName", "名字"}}).count(2).text());
    ranks->RequestRankList(&recorder, 1, RankItem_City);
    // The module goes while its request is open, but the recorder stays alive, so a late report
    // would be counted and not crash the test.
    RankDataModule::DestoryIntance();
    // The old pointer is dead after the destruction and has to be fetched again. Were the old
    // answer to reach the new module, its page count would become 2.
    ranks = RankDataModule::GetInstance();
    ASSERT_TRUE(settle());
    EXPECT_EQ(recorder.calls, 0);
    EXPECT_EQ(ranks->GetMaxPage(), 0) << "the new module read nothing";
}

} // namespace
