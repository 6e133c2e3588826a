// The part the building screens share at their least: a screen that keeps the building record the city bridge
// hands it (not owned) and counts the hand-overs. The screens themselves (their lists, panels and buttons) come
// with each building's screens.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

struct BuildStruct;

class CityBuildRecordLayer : public CCPRTLayer {
public:
    void setBuildStruct(BuildStruct* record) {
        m_record = record;
        ++m_bindings;
    }
    BuildStruct* getBuildStruct() const { return m_record; }
    int getBindCount() const { return m_bindings; }

private:
    BuildStruct* m_record = nullptr;
    int m_bindings = 0;
};
