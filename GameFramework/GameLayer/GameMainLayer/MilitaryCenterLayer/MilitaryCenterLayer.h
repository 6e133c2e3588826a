// The town hall's construction queue screen (screen tag 28, z-order 2). At its least here: it keeps the town hall's
// record it is handed (not owned); the queue's rows, countdowns and buttons come with the town hall's screens.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

struct BuildStruct;

class MilitaryCenterLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(MilitaryCenterLayer)

    void setBuildStruct(BuildStruct* record) { m_record = record; }
    BuildStruct* getBuildStruct() const { return m_record; }

private:
    BuildStruct* m_record = nullptr;
};
