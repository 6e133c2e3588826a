// The farm screen (screen tag 40, z-order 1 in the farm scene), so far whether it shows the own farm or a visited
// player's and the calls the farm module and protocol make on it, which it records until its feature draws them:
// the warning bubbles, the plant information asked for, the news loads and clears, and whether a panel (seed
// picker or friend list) covers the map.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"

class CCFarm : public engine::Layer {
public:
    struct Warning {
        std::string text;
        engine::Point point;
    };
    struct PlantInfo {
        FarmStruct record;
        engine::Point point;
    };

    ENGINE_CREATE_FUNC(CCFarm)

    void switchToSelfFarm() { m_friendFarm = false; }
    void switchToFriendFarm() { m_friendFarm = true; }
    bool isFriendFarm() const { return m_friendFarm; }

    void setWarningInfo(const char* text, const engine::Point& point) {
        m_warnings.push_back({text ? text : "", point});
    }
    void setPlantLabText(const FarmStruct* record, const engine::Point& point) {
        if (record) m_plantInfos.push_back({*record, point});
    }
    void loadFarmDataSuccess() { ++m_loadSuccesses; }
    void loadFarmDataFailed() { ++m_loadFailures; }
    void STC_ClearFarmEvent() { ++m_eventClears; }
    bool GetIsFriendsLayerShow() const { return m_panelShown; }
    void SetFriendsLayerShow(bool shown) { m_panelShown = shown; }

    const std::vector<Warning>& GetWarnings() const { return m_warnings; }
    const std::vector<PlantInfo>& GetPlantInfos() const { return m_plantInfos; }
    int GetLoadSuccessCount() const { return m_loadSuccesses; }
    int GetLoadFailureCount() const { return m_loadFailures; }
    int GetEventClearCount() const { return m_eventClears; }

private:
    bool m_friendFarm = false;
    bool m_panelShown = false;
    std::vector<Warning> m_warnings;
    std::vector<PlantInfo> m_plantInfos;
    int m_loadSuccesses = 0;
    int m_loadFailures = 0;
    int m_eventClears = 0;
};
