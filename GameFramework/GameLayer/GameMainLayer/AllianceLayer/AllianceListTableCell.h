// One row of the alliance list. At its least here: the alliance it shows and its information button, which
// opens another alliance's popup (AllianceInfoLayer) with a copy of the row's alliance, added to the current
// scene at z 4 without a tag. Its feature builds the row.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"

class AllianceListTableCell : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AllianceListTableCell)

    void setAllianceInfo(const AllianceBasicInfo& info) { m_info = info; }
    const AllianceBasicInfo& getAllianceInfo() const { return m_info; }
    void alliInfoPressed(engine::Object* sender);

private:
    AllianceBasicInfo m_info;
};
