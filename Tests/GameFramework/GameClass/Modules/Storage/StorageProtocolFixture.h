// The storage and lord protocols' tests: the city protocol's session (entered, the city scene's net modules
// registered) with a scripted game server behind the real socket manager, the requests read back by their bytes, a
// configuration row set in the store of the login, and the open screens added under their tags.
#pragma once

#include <utility>
#include <vector>

#include "Tools/AssetBuilder/ConfigTable.h"

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"
#include "Tests/Support/ScriptedGameServer.h"

namespace storage_testing {

using testing_support::BodyWriter;
using testing_support::SentCommand;

// The lord's and the items' configuration through the loader: lord levels 0 to 11 (row L: 100 × (L + 1) experience
// to the next level, 5212 = 100 + 10 L, 5213 = 1 + L / 5, 5203 = 1000 + 100 L, 5215 = 10 + L; no row 12), camps 1
// (growth 3, 1, 1, 1) and 2 (1, 3, 2, 1), the pieces 6101 (attack 10, silver 500), 7201 (level 5; defence 20,
// intelligence 10), 8301 (level 50; intelligence 30) and 6202 (attack 4, defence 8, stamina 2), the gems 21011
// (attack 3) and 21021 (defence 4), and the peerage thresholds 0, 100, 500, 2000 of ranks 1 to 4.
inline std::vector<assetbuilder::ConfigTable> lordTables() {
    using assetbuilder::ConfigTable;
    ConfigTable levels("L_PeopleInitData", "LevelID NextExp SingleMaxArms MaxCampaignerCount ArmsCount Activity");
    for (int level = 0; level <= 11; ++level)
        levels.row({level, 100 * (level + 1), 100 + 10 * level, 1 + level / 5, 1000 + 100 * level, 10 + level});
    ConfigTable camps("L_CountryClass", "CountryID Attack Defense Wit Physical Affixation");
    camps.row({1, 3, 1, 1, 1, 0}).row({2, 1, 3, 2, 1, 0});
    ConfigTable pieces("L_EquipmentInfo",
                       "EquipmentID LimitLevel Attack Defense Wit Physical GoldMoney GameMoney NeedProID");
    pieces.row({6101, 0, 10, 0, 0, 0, 0, 500, 0});
    pieces.row({7201, 5, 0, 20, 10, 0, 50, 1000, 0});
    pieces.row({8301, 50, 0, 0, 30, 0, 100, 0, 0});
    pieces.row({6202, 0, 4, 8, 0, 2, 0, 300, 0});
    ConfigTable gems("L_GemInfo", "GemID GemValue GemRelateID GemMoney CanBuy");
    gems.row({21011, 3, 5304, 5, 1}).row({21021, 4, 5305, 6, 1});
    ConfigTable peerage("L_PeerageInfo", "id val");
    peerage.row({1, 0}).row({2, 100}).row({3, 500}).row({4, 2000});
    return {levels, camps, pieces, gems, peerage};
}

class StorageProtocolTest : public city_testing::CityProtocolTest {
protected:
    testing_support::ScriptedGameServer server;

    // Lets the server answer what was sent and runs dispatch ticks until the answers are handled.
    void exchange() {
        server.serve();
        for (int i = 0; i < 20 && SocketManage::Instance()->cmdVectorSize() > 0; ++i)
            tick();
        tick();
    }
    // A command of the server delivered through the shell's socket and dispatched.
    void push(unsigned short cmd, unsigned short action, const BodyWriter& write) {
        testing_support::deliverFromServer(cmd, action, write);
        for (int i = 0; i < 20 && SocketManage::Instance()->cmdVectorSize() > 0; ++i)
            tick();
        tick();
    }
    // The requests of the group sent since the last clear.
    static std::vector<SentCommand> sentOf(unsigned cmd) {
        std::vector<SentCommand> of;
        for (const SentCommand& sent : testing_support::sentCommands())
            if (sent.cmd == cmd) of.push_back(sent);
        return of;
    }
    static void row(int id, const LocalDataManage::PropertyMap& values) {
        LocalDataManage::GetIntance()->SetSingleKeyProperty(id, values);
    }
    void money(int id, double value) { set(id, value); }
    // An equipment description: i32 id, u8 level, u8 n, n × (u8 position, i16 gem).
    static void describe(CommandMessage& m, int id, int level, std::vector<std::pair<int, int>> gems) {
        m.WriteInt(id);
        m.WriteUByte(static_cast<unsigned char>(level));
        m.WriteUByte(static_cast<unsigned char>(gems.size()));
        for (const auto& gem : gems) {
            m.WriteUByte(static_cast<unsigned char>(gem.first));
            m.WriteShort(static_cast<short>(gem.second));
        }
    }
};

// The same with the lord's and the items' configuration (lordTables).
class LordTablesProtocolTest : public StorageProtocolTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = StorageProtocolTest::extraTables();
        for (const assetbuilder::ConfigTable& table : lordTables())
            tables.push_back(table);
        return tables;
    }
};

} // namespace storage_testing
