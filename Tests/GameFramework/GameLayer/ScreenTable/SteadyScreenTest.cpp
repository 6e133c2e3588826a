// Screens that stay the same size while they are shown: each screen of the screen manager's table, opened in a
// session with its usual data, keeps the running scene's node count from its tenth frame to its 120th.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

class SteadyCity;
struct Row {
    const char* name;
    std::function<void(SteadyCity&)> open;
    const char* changes;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class SteadyCity : public testing_support::CityScreenSession, public testing::WithParamInterface<Row> {
public:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
    }
    template <class Screen> Screen* add(int tag, int z = 2) {
        Screen* screen = Screen::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, z, tag);
        return screen;
    }
    void offer(int id, int domestic, int gold, int vouchers) {
        LocalDataManage* config = LocalDataManage::GetIntance();
        config->SetSingleKeyProperty(id, {{5023, static_cast<float>(domestic)},
                                          {5006, static_cast<float>(gold)},
                                          {5027, static_cast<float>(vouchers)}});
        ProBuyList entry{};
        entry.goodsId = id;
        entry.firstFlag = 1;
        config->AddProBuyList(id, entry);
    }
    BuildStruct record;
    using CityScreenSession::reply;
};

TEST_P(SteadyCity, KeepsItsNodeCount) {
    GetParam().open(*this);
    driver->frames(10);
    const int settled = testing_support::EngineDriver::sceneNodeCount();
    driver->frames(110);
    EXPECT_EQ(testing_support::EngineDriver::sceneNodeCount(), settled);
}

const Row kCityRows[] = {
    {"Shop",
     [](SteadyCity& s) {
         s.offer(20101, 1, 30, 10);
         s.offer(20102, 1, 50, 0);
         s.add<ShopLayer>(kTagShopLayer);
     },
     nullptr},
    {"BackPack",
     [](SteadyCity& s) {
         CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
         storage->AddGood(20200, 3);
         storage->AddGood(21011, 2);
         s.add<BackPackLayer>(kTagBackPackLayer);
     },
     nullptr},
    {"Blacksmith",
     [](SteadyCity& s) {
         s.record.buildId = 1009;
         s.record.level = 3;
         s.add<BlacksmithLayer>(kTagBlacksmithLayer)->setBuildStruct(&s.record);
         s.reply(69, [](CommandMessage& m) {
             m.WriteString("2026-12-28 10:00:00");
             m.WriteInt(2);
             m.WriteInt(8101);
             m.WriteInt(7401);
         });
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Screens, SteadyCity, testing::ValuesIn(kCityRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
