// Records put into a city model as the city snapshot would put them, for the city's tests.
#pragma once

#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

namespace testing_support {

// A building on a site of a city, keeping the other buildings there (the model deletes the one it replaces).
BuildStruct* putBuilding(CCPlayerSceneData* city, int site, int buildId, int level, int state, int cityIndex);
// A timer as the server sends it: its start text and its full duration.
void putTimer(CCPlayerSceneData* city, int kind, int first, int second, int third, int level, int count,
              const char* start, int remaining);
// A technic with one level record.
void putTechnic(CCPlayerSceneData* city, int group, int technic, int level);

} // namespace testing_support
