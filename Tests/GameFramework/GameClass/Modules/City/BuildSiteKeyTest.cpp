// A building named by value finds its record while the same building stands on its site, and nothing once the
// record is deleted, moved or replaced by another building.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

namespace {

using city_testing::CityFixture;

// Adds nothing to CityFixture; it only gives these tests their own suite name.
class BuildSiteKeyTest : public CityFixture {};

TEST_F(BuildSiteKeyTest, FindsTheSameBuildingOnlyWhileItStandsOnItsSite) {
    enum class Change { None, Upgrade, Demolish, Move, Replace, Clear };
    struct Case {
        const char* name;
        Change change;
        bool found;
    };
    const Case cases[] = {
        {"unchanged", Change::None, true},
        {"upgraded in place", Change::Upgrade, true},
        {"demolished", Change::Demolish, false},
        {"moved away", Change::Move, false},
        {"another building there", Change::Replace, false},
        {"city emptied", Change::Clear, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for every case, so a building left on site 7 or 9 by the case before cannot
        // decide this one.
        city->ClearData();
        const BuildStruct* record = build(7, 1003, 3);
        // The key is made before the change and looked up after it. The record pointer is not read
        // again, since some of the changes take the building out of the city.
        const BuildSiteKey key = BuildSiteKey::of(0, record);
        EXPECT_FALSE(key.empty());
        switch (c.change) {
        case Change::None:
            break;
        case Change::Upgrade:
            // The level goes from 3 to 4 and the key must still match, so a key must not depend on
            // the level.
            city->GetCityBuildInfo(0, 7)->level = 4;
            break;
        case Change::Demolish:
            city->RemoveCityBuildInfo(0, 7);
            break;
        case Change::Move:
            // Building 1003 still exists afterwards, but on site 9: the key must not follow it
            // there.
            city->ChangeCityBuildPos(7, 9);
            break;
        case Change::Replace:
            city->RemoveCityBuildInfo(0, 7);
            // The site number matches again here, so only the building id, 1005 against 1003,
            // tells the key that its building is gone.
            build(7, 1005, 1);
            break;
        case Change::Clear:
            city->ClearData();
            break;
        }
        const BuildStruct* found = key.find();
        EXPECT_EQ(found != nullptr, c.found);
        if (found) {
            EXPECT_EQ(found->buildIndex, 7);
            EXPECT_EQ(found->buildId, 1003);
        }
    }
}

TEST_F(BuildSiteKeyTest, AKeyOfNoRecordOrOfAnotherCityFindsNothingHere) {
    EXPECT_TRUE(BuildSiteKey::of(0, nullptr).empty());
    EXPECT_EQ(BuildSiteKey().find(), nullptr);
    const BuildStruct* record = build(5, 1003, 1);
    // Site 5 is filled in city 0 only, so a key made for city 1 must miss.
    EXPECT_EQ(BuildSiteKey::of(1, record).find(), nullptr);
    // Set before ofShownCity is called, because that takes the city from the bridge's current
    // index.
    CityBuildViewConnect::GetsharedInstance()->SetCurCityIndex(0);
    EXPECT_EQ(BuildSiteKey::ofShownCity(record).cityIndex, 0);
    EXPECT_NE(BuildSiteKey::ofShownCity(record).find(), nullptr);
}

} // namespace
