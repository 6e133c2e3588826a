/*
 * Sets up and tears down the state a city test runs on, and puts buildings, timers, technics and a
 * VIP player into it. SetUp drops the stored configuration and the hub before it pins the clock,
 * loads the configuration and fetches hub and city again. The helpers work through those two
 * pointers or the shared clock, so they need a finished SetUp and must not be used after TearDown.
 */
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

#include "Engine/Clock.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/CityRecords.h"

namespace city_testing {

const char* const kGameTimeText = "2014-03-05 10:00:00";

namespace {

void resetStores() {
    testing_support::forgetCityConfiguration();
    GeneralDataManage::DestoryIntance();
}

} // namespace

void CityFixture::SetUp() {
    resetStores();
    engine::Clock::shared().reset();
    engine::Clock::shared().setCalendarSeconds(kGameTime);

    // A fatal failure here ends SetUp and skips the test body, while hub and city are still null.
    ASSERT_TRUE(testing_support::loadCityConfiguration(assets, scratch.path()));

    hub = GeneralDataManage::GetIntance();
    hub->SetCurGameTime(kGameTimeText);
    city = hub->GetPlayerSceneDataPointer();
    ASSERT_NE(city, nullptr);
    log.clear();
}

void CityFixture::TearDown() {
    resetStores();
    engine::Clock::shared().reset();
}

BuildStruct* CityFixture::build(int site, int buildId, int level, int state, int cityIndex) {
    return testing_support::putBuilding(city, site, buildId, level, state, cityIndex);
}

void CityFixture::addTimer(int kind, int first, int second, int third, int level, int count, const char* start,
                           int remaining) {
    testing_support::putTimer(city, kind, first, second, third, level, count, start, remaining);
}

void CityFixture::research(int group, int technic, int level) {
    testing_support::putTechnic(city, group, technic, level);
}

void CityFixture::makeVip() {
    hub->SetPlayID(77);
    CVIPPlayer* player = new CVIPPlayer();
    player->playerId = 77;
    player->vipPoints = 150;
    player->isVip = 1;
    hub->GetVIPDataManage()->AddVIPPlayer(player);
}

void CityFixture::advance(double seconds) {
    engine::Clock::shared().advance(seconds);
}

} // namespace city_testing
