// The recharge tests: the city protocol's session (entered, the scene's net modules registered) with base amounts
// in L_RechargeInfo (package 1: 100, 2: 120, 7: 500), answers of group 4119 handed to the recharge module from their
// wire bytes, and list bodies written entry by entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace vip_testing {

// One list entry as the server writes it; the text goes out only for type 1.
struct Package {
    int id;
    int type;
    float price;
    float amount;
    std::string text;
};

inline testing_support::BodyWriter listBody(const std::vector<Package>& packages) {
    return [packages](CommandMessage& body) {
        body.WriteUByte(1);
        body.WriteUShort(static_cast<unsigned short>(packages.size()));
        for (const Package& p : packages) {
            body.WriteInt(p.id);
            body.WriteUByte(static_cast<unsigned char>(p.type));
            body.WriteFloat(p.price);
            body.WriteFloat(p.amount);
            if (p.type == 1) body.WriteString(p.text.c_str());
        }
    };
}

// A command of the server, read back from its wire bytes, handed to the module.
inline void handOver(CmdHandleDelegate* module, unsigned short cmd, unsigned short action,
                     const testing_support::BodyWriter& write) {
    CommandMessage built(cmd);
    built.PutAction(action);
    if (write) write(built);
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    module->cmdHandle(received.get());
}

class RechargeTest : public city_testing::CityProtocolTest {
protected:
    CMoreMoneyDataManage* money = nullptr;

    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        assetbuilder::ConfigTable recharge("L_RechargeInfo", "Id RToAmount:real", "Id");
        recharge.row({1, 100}).row({2, 120}).row({7, 500});
        tables.push_back(recharge);
        return tables;
    }

    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        money = GeneralDataManage::GetIntance()->GetMoreMoneyDataManage();
        ASSERT_NE(money, nullptr);
    }

    // An answer of group 4119, read back from its wire bytes, handed to the recharge module.
    static void answer(unsigned short action, const testing_support::BodyWriter& write = {}) {
        handOver(MoremoneyNetManage::GetsharedInstance(), 4119, action, write);
    }
    static void list(const std::vector<Package>& packages) { answer(2, listBody(packages)); }
};

} // namespace vip_testing
