// The city's data.
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

#include <algorithm>

void CCPlayerSceneData::SetInitProperty() {
    const std::pair<int, double> initial[] = {{5020, 0}, {5014, 3},     {5025, 0}, {5026, 0}, {5201, 600},
                                              {5202, 1}, {5204, 20000}, {5250, 0}, {5261, 0}, {5265, 0}};
    for (const auto& property : initial)
        SetPlayerProperty(OperateType_Set, property.first, property.second);
}

void CCPlayerSceneData::ClearData() {
    ClearSubData();
    for (auto& city : m_cities) {
        for (auto& site : city.second)
            delete site.second;
    }
    m_cities.clear();
    for (auto it = m_timers.rbegin(); it != m_timers.rend(); ++it)
        delete *it;
    m_timers.clear();
    for (auto& technic : m_technics) {
        for (auto& level : technic.second)
            delete level.second;
        delete technic.first;
    }
    m_technics.clear();
}

void CCPlayerSceneData::InitPlayerCityInfo(int cityIndex, const std::map<int, BuildStruct*>& buildings) {
    auto& city = m_cities[cityIndex];
    for (auto& site : city)
        delete site.second;
    city = buildings;
}

int CCPlayerSceneData::GetAppointBCount(int buildId, int level) const {
    int count = 0;
    for (const auto& city : m_cities) {
        for (const auto& site : city.second) {
            if (site.second && site.second->buildId == buildId && site.second->level >= level) ++count;
        }
    }
    return count;
}

int CCPlayerSceneData::GetBuildMaxLevelOrCount(int buildId, MaxType type) const {
    int highest = 0, count = 0;
    for (const auto& city : m_cities) {
        for (const auto& site : city.second) {
            if (!site.second || site.second->buildId != buildId) continue;
            ++count;
            highest = std::max(highest, static_cast<int>(site.second->level));
        }
    }
    return type == MaxType_Level ? highest : count;
}

void CCPlayerSceneData::SetTechnicInfoList(TechnicClass* key, const std::map<int, TechnicInfo*>& levels) {
    if (!key) return;
    for (auto it = m_technics.begin(); it != m_technics.end(); ++it) {
        if (*it->first == *key) {
            for (auto& level : it->second)
                delete level.second;
            delete it->first;
            m_technics.erase(it);
            break;
        }
    }
    m_technics.emplace_back(key, levels);
}

int CCPlayerSceneData::GetTechnicInfoLevel(const TechnicClass* key) const {
    if (!key) return 0;
    for (const auto& technic : m_technics) {
        if (*technic.first == *key && !technic.second.empty() && technic.second.begin()->second) {
            return technic.second.begin()->second->level;
        }
    }
    return 0;
}

void CCPlayerSceneData::AddBuildTimeList(const TimeStruct* timer) {
    if (timer) m_timers.push_back(new TimeStruct(*timer));
}

bool CCPlayerSceneData::CheckBuildTime(TimeType type, int a, int b) const {
    for (const TimeStruct* timer : m_timers) {
        if (timer->kind != type) continue;
        switch (type) {
        case TimeType_Build:
        case TimeType_WallDefence:
            if (timer->firstId == a) return true;
            break;
        case TimeType_Research:
            if (timer->firstId == a && timer->secondId == b) return true;
            break;
        }
    }
    return false;
}
