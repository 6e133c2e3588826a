// The storage and lord protocols' tests: the city protocol's session (entered, the city scene's net modules
// registered) with a scripted game server behind the real socket manager, the requests read back by their bytes, a
// configuration row set in the store of the login, and the open screens added under their tags.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"
#include "Tests/Support/ScriptedGameServer.h"

namespace storage_testing {

using testing_support::BodyWriter;
using testing_support::SentCommand;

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
};

} // namespace storage_testing
