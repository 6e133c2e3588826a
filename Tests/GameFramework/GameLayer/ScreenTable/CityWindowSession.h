// What the screen tables open the city's windows with: the building screens' session (CityScreenSession) and the
// data and steps the windows are opened over: a screen added under its tag as its openers add it, a building
// screen bound to its record as the bridge binds it, goods on offer in the shop, the player's stored goods and the
// smithy's offer answered, and a loopback web host for the windows that ask the game's web services.
#pragma once

#include <memory>
#include <string>

#include "BuildSecrets.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/TestWait.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/ProBuyList.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/Support/CityScreenSession.h"

namespace screen_table {

class CityWindowSession : public testing_support::CityScreenSession {
public:
    void TearDown() override {
        if (web) {
            answerWebRequests();
            LOGIN_WEBNAME = savedHost;
            web.reset();
        }
        CityScreenSession::TearDown();
    }
    // A new screen added under its tag as its openers add it.
    template <class Screen> static Screen* add(int tag, int z = 2) {
        Screen* screen = Screen::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, z, tag);
        return screen;
    }
    // A building screen as the bridge opens it: added under its tag, then bound to the building's record.
    template <class Screen> Screen* building(int tag, int site) {
        Screen* screen = add<Screen>(tag);
        screen->setBuildStruct(city->GetCityBuildInfo(0, site));
        return screen;
    }
    // The goods on offer in the shop, with their prices in domestic goods, gold and vouchers.
    static void offer(int id, int domestic, int gold, int vouchers) {
        LocalDataManage* config = LocalDataManage::GetIntance();
        config->SetSingleKeyProperty(id, {{5023, static_cast<float>(domestic)},
                                          {5006, static_cast<float>(gold)},
                                          {5027, static_cast<float>(vouchers)}});
        ProBuyList entry{};
        entry.goodsId = id;
        entry.firstFlag = 1;
        config->AddProBuyList(id, entry);
    }
    CStorageDataManage* storage() const { return hub->GetPlayStorageDataPointer(); }
    // The player's goods: items, gems, and pieces of equipment in the qualities blue to orange, one with a gem.
    void stock() {
        CStorageDataManage* store = storage();
        store->AddGood(20200, 3);
        store->AddGood(21011, 8);
        store->AddGood(21021, 2);
        for (int id : {7401, 8101, 8201, 9101}) {
            auto* piece = new CEquipInfo(id, 5);
            if (id == 8101) piece->AddGem(1, 21011);
            store->AddEquipFromNPC(piece);
        }
    }
    // The game's web host from now on: a loopback server giving the body for the file.
    void serve(const std::string& file, const std::string& body) {
        if (!web) {
            web = std::make_unique<HttpTestServer>();
            savedHost = LOGIN_WEBNAME;
            LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web->port()) + "/files";
        }
        web->setFile(std::string(GAME_SECRET_WEB_PATH_TOKEN) + file, body);
    }
    // The first page of the player's rankings, of two players.
    void serveRankings() {
        serve("/rank/rank.php?p=1&t=0&id=" + std::to_string(kPlayer),
              R"({"menu":[{"key":"C0","value":"Rank"},{"key":"UserName","value":"Name"}],)"
              R"("list":[{"C0":"1","UserName":"Ann","PlayID":1000100},{"C0":"2","UserName":"Bo","PlayID":1000101}],)"
              R"("count":3,"rank":17,"time":"T1"})");
    }
    // Frames of 0.1 s until every web request has been answered and reported.
    void answerWebRequests() {
        NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
        EXPECT_TRUE(waitUntil([queue] { return queue->runningCount() + queue->waitingCount() == 0; },
                              [this] { driver->frame(0.1); }));
    }
    // The answer to the smithy's request for its offer (4104/69): two pieces on sale.
    void answerSmithyOffer() {
        reply(69, [](CommandMessage& m) {
            m.WriteString("2026-12-28 10:00:00");
            m.WriteInt(2);
            m.WriteInt(8101);
            m.WriteInt(7401);
        });
    }

private:
    std::unique_ptr<HttpTestServer> web;
    std::string savedHost;
};

} // namespace screen_table
