// The alliance data cache: the one place that holds the player's alliance data, with the two receiver slots it
// tells of answers (mDelegate: data and operations; mNotifyDelegate: server pushes). So far the player's own
// alliance, which it does not hold yet: GetAInfo asks the server for the player's alliance id (group 4108,
// action 1, the own player id as target and body) and answers 1, pending; the answer reaches mDelegate through
// aDataRetrieved when the alliance feature reads it. One instance, made on first use. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"

class AllianceManagerProtocol;

class CAllianceInfoDataManage {
public:
    static CAllianceInfoDataManage* GetIntance();
    static void DestoryIntance();
    static bool HasIntance();

    // 0 and a copy of the own alliance's record when it is cached; otherwise requests what is missing and
    // answers 1, leaving the record as it is.
    int GetAInfo(AllianceInfo& info);

    AllianceManagerProtocol* mDelegate = nullptr;
    AllianceManagerProtocol* mNotifyDelegate = nullptr;

private:
    CAllianceInfoDataManage() = default;
};
