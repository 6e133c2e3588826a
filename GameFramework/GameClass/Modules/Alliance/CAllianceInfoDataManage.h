// The alliance data cache: the one place that holds the player's alliance data, with the two receiver slots it
// tells of answers (mDelegate: data and operations; mNotifyDelegate: server pushes). So far the player's own
// alliance id (GetAID) and the record of his alliance once the alliance feature has cached it (SetAInfo): until
// then GetAInfo asks the server for the player's alliance id (group 4108, action 1, the own player id as target and
// body) and answers 1, pending; the answer reaches mDelegate through aDataRetrieved when the alliance feature reads
// it. One instance, made on first use. Rendering thread only.
// Also the alliance's support requests (GetAllianceTroopDispatch), asked for while they are not cached.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Alliance/ATroopDispatch.h"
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
    // Caches the own alliance's record (its information, ranks and members are in); ClearAInfo forgets it.
    void SetAInfo(const AllianceInfo& info);
    void ClearAInfo() { mHasAInfo = false; }
    // The own alliance id as the cache holds it, asking nothing: the cached record's, else the answered id, else 0.
    unsigned int CachedAID() const;
    // The own alliance id: 0 with `aid` set to it (0 for no alliance) once its answer is in (mAIDReqState 2);
    // otherwise asks the server for it (4108/1), marks it requested and answers 1, setting `aid` to 0 when a
    // request was already out.
    int GetAID(unsigned int& aid);

    // The own alliance id and the state of its request: 0 not asked, 1 asked, 2 answered (the reply handler
    // sets both).
    unsigned int mAID = 0;
    int mAIDReqState = 0;

    // The receiver told when asked-for data arrive; null clears it.
    void setDelegate(AllianceManagerProtocol* delegate) { mDelegate = delegate; }
    // 0 and a copy of the alliance's support requests when they are cached; otherwise asks the server for them
    // (4108/147, the own player id as target and body) and answers 1, leaving the list as it is.
    int GetAllianceTroopDispatch(std::vector<ATroopDispatch>& list);
    // Forgets the cached support requests, so that the next GetAllianceTroopDispatch asks again.
    void ClearAllianceTroopDispatch() { mHasTroopDispatch = false; }
    // Caches the support requests as their answer brings them and tells mDelegate (aDataRetrieved with
    // "AllianceDataTypeKey" 11).
    void SetAllianceTroopDispatch(const std::vector<ATroopDispatch>& list);

    AllianceManagerProtocol* mDelegate = nullptr;
    AllianceManagerProtocol* mNotifyDelegate = nullptr;

private:
    CAllianceInfoDataManage() = default;
    bool mHasAInfo = false;
    AllianceInfo mAInfo;
    bool mHasTroopDispatch = false;
    std::vector<ATroopDispatch> mTroopDispatch;
    // 4108/1 for the own player id (GetAIDOfPlayer).
    static void requestOwnAID();
};
