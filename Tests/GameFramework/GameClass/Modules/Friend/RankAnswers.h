// The rankings tests' pieces: JSON answers of the web service written member by member in order (the order is
// part of the answer's meaning: the "menu" head, row arrays of objects whose member values are raw JSON, numbers,
// texts and raw members of any type), a recording screen, and a city session whose web host is a loopback server
// serving answers by page and kind.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"
#include "GameFramework/GameClass/Modules/Friend/RankDelegate.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/LogLineHold.h"
#include "Tests/Support/TestWait.h"

namespace rank_testing {

class Answer {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    Answer& menu(const Members& keysAndTitles) {
        std::string items;
        for (const auto& entry : keysAndTitles)
            items += std::string(items.empty() ? "" : ",") + "{\"key\":\"" + entry.first + "\",\"value\":\"" +
                     entry.second + "\"}";
        return raw("menu", "[" + items + "]");
    }
    // Each row's members are raw JSON values.
    Answer& rows(const std::string& name, const std::vector<Members>& list) {
        std::string items;
        for (const Members& row : list) {
            std::string members;
            for (const auto& member : row)
                members += std::string(members.empty() ? "" : ",") + "\"" + member.first + "\":" + member.second;
            items += std::string(items.empty() ? "" : ",") + "{" + members + "}";
        }
        return raw(name, "[" + items + "]");
    }
    Answer& count(int pages) { return number("count", pages); }
    Answer& number(const std::string& name, int value) { return raw(name, std::to_string(value)); }
    Answer& string(const std::string& name, const std::string& value) { return raw(name, "\"" + value + "\""); }
    Answer& raw(const std::string& name, const std::string& json) {
        m_members += std::string(m_members.empty() ? "" : ",") + "\"" + name + "\":" + json;
        return *this;
    }
    std::string text() const { return "{" + m_members + "}"; }

private:
    std::string m_members;
};

struct Recorder : RankDelegate {
    void requestSuccexx(engine::Dictionary* head, engine::Dictionary* page) override {
        ++calls;
        heads = head ? head->keys() : std::vector<std::string>();
        rows = page ? static_cast<int>(page->count()) : -1;
        lastPage = page;
    }
    int calls = 0;
    std::vector<std::string> heads;
    int rows = -1;
    engine::Dictionary* lastPage = nullptr;
};

class RankWebTest : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        savedHost = LOGIN_WEBNAME;
        LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/files";
        ranks = RankDataModule::GetInstance();
    }
    void TearDown() override {
        settle();
        RankDataModule::DestoryIntance();
        LOGIN_WEBNAME = savedHost;
        StorageProtocolTest::TearDown();
    }
    static std::string file(int page, int kind) {
        return std::string(GAME_SECRET_WEB_PATH_TOKEN) + "/rank/rank.php?p=" + std::to_string(page) +
               "&t=" + std::to_string(kind) + "&id=" + std::to_string(kPlayer);
    }
    // Frames until every request has been reported or dropped and every canceled one's worker has ended.
    bool settle() {
        NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
        return waitUntil([queue] { return queue->runningCount() + queue->waitingCount() + queue->endingCount() == 0; },
                         [this] { driver->frame(0.1); });
    }
    // A screen that goes while its request's worker is held after its transfer (an error status it is about to
    // report): `ask` sends the request, `go` makes the screen go. The going does not wait for the worker, the
    // screen has withdrawn and the indicator stopped; once let go, the worker's end reaches no one.
    void goWhileTheWorkerIsHeld(const std::function<void()>& ask, const std::function<void()>& go) {
        testing_support::LogLineHold hold("was answered with HTTP status 503");
        const std::string savedWeb = LOGIN_WEBNAME;
        LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/status/503";
        ask();
        LOGIN_WEBNAME = savedWeb;
        ASSERT_TRUE(waitUntil([&hold] { return hold.holding() == 1; }, [this] { driver->frame(0.1); }));
        EXPECT_TRUE(busy());
        go();
        EXPECT_EQ(hold.holding(), 1) << "the going waited for the worker";
        EXPECT_FALSE(hold.gaveUp());
        EXPECT_EQ(ranks->GetRankDelegate(), nullptr);
        EXPECT_FALSE(busy());
        hold.release();
        ASSERT_TRUE(settle());
        driver->runFor(0.2);
        EXPECT_EQ(alertText(), "") << "the failed answer is dropped";
    }
    // Serves the body for the page and kind, asks for it and waits for the answer.
    void ask(int page, int kind, const std::string& body) {
        web.setFile(file(page, kind), body);
        ranks->RequestRankList(&recorder, page, static_cast<RankItem>(kind));
        ASSERT_TRUE(settle());
    }

    HttpTestServer web;
    std::string savedHost;
    RankDataModule* ranks = nullptr;
    Recorder recorder;
};


} // namespace rank_testing
