// The city tests' world: a configuration database of the city's own rows (castle levels 1-5, town hall, wall,
// dwellings, barracks and warehouse levels, the level awards, the id relations, the research rows of troop
// class 5102 and the interior rows of city technic 11003 and of troop technic 11101, one VIP level) built at test time,
// packed and read through the configuration loader; names and strings of the city in the per-language files; a fresh
// model hub whose game time is pinned to 2014-03-05 10:00:00 on a manual engine clock (the tests run with TZ=UTC).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace city_testing {

// The game time of the fixture, in calendar seconds and as the server writes it.
constexpr long kGameTime = 1394013600; // 2014-03-05 10:00:00 UTC
extern const char* const kGameTimeText;

class CityFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a building on a site of city 0 (or another city), keeping the buildings there already.
    BuildStruct* build(int site, int buildId, int level, int state = 0, int cityIndex = 0);
    // Adds a timer through the store (its remaining seconds as the server sends them).
    void addTimer(int kind, int first, int second, int third, int level, int count, const char* start, int remaining);
    void addBuildingTimer(int buildId, int site, int level, int remaining) {
        addTimer(0, buildId, 0, site, level, 0, kGameTimeText, remaining);
    }
    // Stores a technic at a level.
    void research(int group, int technic, int level);
    // Makes the hub's player a VIP of level 1.
    void makeVip();
    void set(int id, double value) { city->SetPlayerProperty(OperateType_Set, id, value); }
    double get(int id) const { return city->GetPlayerProperty(id); }
    // Moves the engine clock (device and game time) on.
    static void advance(double seconds);

    testing_support::GameAssets assets;
    testing_support::TempDir scratch;
    testing_support::LogCapture log;
    GeneralDataManage* hub = nullptr;
    CCPlayerSceneData* city = nullptr;
};

} // namespace city_testing
