// The VIP tests: the city protocol's session (entered, the scene's net modules registered; membership ends are
// read in the zone the program runs in, as the session's server times are) and the VIP tables of the
// configuration: levels 1-6 from 100, 200, 400, 800, 1200 and 1640 points; packs 1 (from 100 points: 1000 silver
// and 50 gold), 2 (from 1000: 7 vouchers) and 3 (from 300: the prize text "1=2=3,,4=5", so 3 vouchers). The own
// profile is cached; answers of group 4121 are handed to the VIP module from their wire bytes.
#pragma once

#include <string>

#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/RechargeFixture.h"

namespace vip_testing {

struct VIPState {
    int isVip;
    int points;
    std::string start;
    std::string end;
    int giftId;
    int received;
};

inline testing_support::BodyWriter stateBody(const VIPState& state) {
    return [state](CommandMessage& body) {
        body.WriteUByte(1);
        body.WriteUByte(static_cast<unsigned char>(state.isVip));
        body.WriteInt(state.points);
        body.WriteString(state.start.c_str());
        body.WriteString(state.end.c_str());
        body.WriteInt(state.giftId);
        body.WriteUByte(static_cast<unsigned char>(state.received));
    };
}

class VIPTest : public city_testing::CityProtocolTest {
protected:
    CVIPManager* vip = nullptr;

    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        assetbuilder::ConfigTable levels("L_VIPData",
                                         "VipLevel NeedValue NextNeedValue BuildCount MoneyAdd ResouAdd PKTime "
                                         "MoseAttackTime ArmySpeed GameMoneySpeed BuildSpeed",
                                         "VipLevel");
        const int needs[] = {100, 200, 400, 800, 1200, 1640};
        for (int level = 1; level <= 6; ++level)
            levels.row({level, needs[level - 1], level < 6 ? needs[level] : 0, 1, 0, 0, 0, 0, 0, 0, 0});
        assetbuilder::ConfigTable gifts("L_VIPGift", "ID Point StartTime:text EndTime:text Prize:text", "ID");
        gifts.row({1, 100, "2014-01-01 00:00:00", "2038-01-01 00:00:00", "0=0=1000,6=0=50"});
        gifts.row({2, 1000, "2014-01-01 00:00:00", "2038-01-01 00:00:00", "1=0=7"});
        gifts.row({3, 300, "", "", "1=2=3,,4=5"});
        tables.push_back(levels);
        tables.push_back(gifts);
        return tables;
    }

    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
        vip = hub->GetVIPDataManage();
        ASSERT_NE(vip, nullptr);
        PlayerInfo own;
        own.playerID = kPlayer;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    }

    static void answer(unsigned short action, const testing_support::BodyWriter& write = {}) {
        handOver(VIPNetModule::GetsharedInstance(), 4121, action, write);
    }
    static void state(const VIPState& s) { answer(2, stateBody(s)); }
    static void granted(int giftId) {
        answer(4, [giftId](CommandMessage& b) {
            b.WriteUByte(1);
            b.WriteInt(giftId);
        });
    }
    PlayerInfo* profile() const { return hub->GetPlayerInfoDataPointer()->GetPlayInfo(kPlayer); }
};

} // namespace vip_testing
