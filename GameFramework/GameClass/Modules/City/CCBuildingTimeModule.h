// The city's clock: once a game second, while the city scene is shown, it lowers the city level when the
// civilization points no longer reach it and counts every running timer of the city model down, applying
// each timer that ends (a building reaches its next level with its awards and property effects, a technic its
// next research level, a batch of wall defences is added). It holds the hub's city model, taken when it is
// made, and owns nothing. A building timer whose site holds no building any more is dropped with a log line.
// Rendering thread only.
#pragma once

class CCPlayerSceneData;
struct TimeStruct;

class CCBuildingTimeModule {
public:
    // Binds the city model of GeneralDataManage::GetIntance().
    CCBuildingTimeModule();

    // cityLevelUpdate, then SceneDataUpdate.
    void Update();
    // The city level becomes the highest level, from the current one down, whose civilization need (5011 of
    // the row (1000, 0, n)) the civilization points less the damaged ones reach; 1 when none does. It never
    // rises; a level of 0 or below is left alone.
    void cityLevelUpdate();
    // Each timer, from the newest to the oldest, loses one second; those left below 1 end and are removed.
    void SceneDataUpdate();

private:
    void finishBuilding(const TimeStruct& timer);
    void finishResearch(const TimeStruct& timer);
    void finishWallDefence(const TimeStruct& timer);

    CCPlayerSceneData* m_sceneData;
};
