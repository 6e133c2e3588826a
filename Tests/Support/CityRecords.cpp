/*
 * Builds building, timer and technic records and hands them to a city model through the model's
 * own entry points, so tests need no server snapshot.
 */
#include "Tests/Support/CityRecords.h"

#include <cstring>

namespace testing_support {

BuildStruct* putBuilding(CCPlayerSceneData* city, int site, int buildId, int level, int state, int cityIndex) {
    BuildStruct* record = new BuildStruct();
    record->buildIndex = site;
    record->buildId = buildId;
    record->level = static_cast<short>(level);
    record->state = state;
    CCPlayerSceneData::CityBuilds sites;
    // The city's buildings are handed over as a whole map, so the present ones are copied first;
    // without this the new map would hold only the new site. Changing the copy leaves the old
    // record in the model's map until InitPlayerCityInfo() runs.
    if (CCPlayerSceneData::CityBuilds* present = city->GetCityBuildsInfo(cityIndex)) sites = *present;
    sites[site] = record;
    city->InitPlayerCityInfo(cityIndex, sites);
    return record;
}

void putTimer(CCPlayerSceneData* city, int kind, int first, int second, int third, int level, int count,
              const char* start, int remaining) {
    TimeStruct timer;
    timer.kind = kind;
    timer.firstId = first;
    timer.secondId = second;
    timer.thirdId = third;
    timer.level = level;
    timer.count = count;
    std::strncpy(timer.startTime, start, sizeof timer.startTime - 1);
    timer.remaining = remaining;
    city->AddBuildTimeList(&timer);
}

void putTechnic(CCPlayerSceneData* city, int group, int technic, int level) {
    TechnicInfo* info = new TechnicInfo();
    info->level = level;
    city->SetTechnicInfoList(new TechnicClass(group, technic), {{level, info}});
}

} // namespace testing_support
