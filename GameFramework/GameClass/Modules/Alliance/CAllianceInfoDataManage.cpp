#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace {
CAllianceInfoDataManage* g_instance = nullptr;
}

CAllianceInfoDataManage* CAllianceInfoDataManage::GetIntance() {
    if (!g_instance) g_instance = new CAllianceInfoDataManage();
    return g_instance;
}

void CAllianceInfoDataManage::DestoryIntance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CAllianceInfoDataManage::HasIntance() {
    return g_instance != nullptr;
}

void CAllianceInfoDataManage::requestOwnAID() {
    const unsigned int own = OwnPlayerTargetID();
    NetModuleBase::sendCommand(4108, 1, own, [own](CommandMessage& body) { body.WriteUInt(own); });
}

int CAllianceInfoDataManage::GetAInfo(AllianceInfo& info) {
    if (mHasAInfo) {
        info = mAInfo;
        return 0;
    }
    requestOwnAID();
    return 1;
}

void CAllianceInfoDataManage::SetAInfo(const AllianceInfo& info) {
    mAInfo = info;
    mHasAInfo = true;
}

unsigned int CAllianceInfoDataManage::CachedAID() const {
    if (mHasAInfo) return mAInfo.mAID;
    return mAIDReqState == 2 ? mAID : 0;
}

int CAllianceInfoDataManage::GetAID(unsigned int& aid) {
    if (mAIDReqState == 2) {
        aid = mAID;
        return 0;
    }
    if (mAIDReqState == 1) aid = 0;
    requestOwnAID();
    mAIDReqState = 1;
    return 1;
}

int CAllianceInfoDataManage::GetAllianceTroopDispatch(std::vector<ATroopDispatch>& list) {
    if (mHasTroopDispatch) {
        list = mTroopDispatch;
        return 0;
    }
    const unsigned int own = OwnPlayerTargetID();
    NetModuleBase::sendCommand(4108, 147, own, [own](CommandMessage& body) { body.WriteUInt(own); });
    return 1;
}

void CAllianceInfoDataManage::SetAllianceTroopDispatch(const std::vector<ATroopDispatch>& list) {
    mTroopDispatch = list;
    mHasTroopDispatch = true;
    if (!mDelegate) return;
    AllianceMessageMap map{{"AllianceDataTypeKey", 11}};
    mDelegate->aDataRetrieved(map);
}
