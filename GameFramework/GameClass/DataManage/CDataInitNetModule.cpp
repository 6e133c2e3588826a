#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/GameDataInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

namespace {

CDataInitNetModule* g_instance = nullptr;

constexpr float kTimerInterval = 1.0f / 15;

} // namespace

CDataInitNetModule* CDataInitNetModule::GetSharedInstance() {
    if (!g_instance) {
        g_instance = new CDataInitNetModule();
        g_instance->init();
    }
    return g_instance;
}

void CDataInitNetModule::DestroyInstance() {
    CDataInitNetModule* module = g_instance;
    g_instance = nullptr;
    if (module) module->release();
}

bool CDataInitNetModule::HasSharedInstance() {
    return g_instance != nullptr;
}

CDataInitNetModule::~CDataInitNetModule() {
    engine::Director::shared()->getScheduler()->unscheduleAllForTarget(this);
    SocketManage::forgetDelegate(this);
}

void CDataInitNetModule::IntoDealNetCommand() {
    SocketManage::Instance()->addDelegate(this);
}

void CDataInitNetModule::LeaveNetCommand() {
    SocketManage::Instance()->removeDelegate(this);
}

// ---- requests ----

void CDataInitNetModule::BeginRequestInfo() {
    switch (m_requestType) {
    case 1:
        m_outstanding = 1;
        RequestFarmData();
        m_profilePending = false;
        RequestPlayerInfo(m_hub ? m_hub->GetPlayID() : GeneralDataManage::GetIntance()->GetPlayID());
        m_outstanding = 2;
        m_profilePending = true;
        break;
    case 2:
        engine::log("==========请求主城场景初始化");
        m_outstanding = 2;
        RequestCitySceneData();
        RequestPlayerInfo(GeneralDataManage::GetIntance()->GetPlayID());
        m_profilePending = true;
        PetNetModule::GetsharedInstance()->CTS_RequestPetData();
        break;
    case 3:
        m_worldTimer = 0;
        scheduler()->scheduleSelector(engine::scheduleSelector(&CDataInitNetModule::updateTimer), this, kTimerInterval,
                                      false);
        break;
    default:
        break;
    }
}

void CDataInitNetModule::RequestFarmData() {
    const int owner = m_hub ? m_hub->GetPlayID() : GeneralDataManage::GetIntance()->GetPlayID();
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    NetModuleBase::sendCommand(4103, 1, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(owner);
        body.WriteInt(own);
    });
}

void CDataInitNetModule::RequestCitySceneData() {
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    NetModuleBase::sendCommand(4104, 1, OwnPlayerTargetID(), [own](CommandMessage& body) { body.WriteInt(own); });
}

void CDataInitNetModule::RequestPlayerInfo(int playerId) {
    NetModuleBase::sendCommand(4114, 20, OwnPlayerTargetID(), [playerId](CommandMessage& body) {
        body.WriteInt(1);
        body.WriteInt(playerId);
    });
}

void CDataInitNetModule::RequestAllianceInfo() {
    AllianceInfo info;
    if (CAllianceInfoDataManage::GetIntance()->GetAInfo(info) == 0) CheckRequestInfo();
}

void CDataInitNetModule::RequestFriendList() {
    FriendNetManage::GetsharedInstance()->IntoDealNetCommand();
}

// ---- outcome ----

void CDataInitNetModule::CheckRequestInfo() {
    --m_outstanding;
    if (m_outstanding == 0) informDelegateSuccess();
}

void CDataInitNetModule::informDelegateSuccess() {
    if (m_requestType == 2) {
        RequestAllianceInfo();
        RequestFriendList();
        MoremoneyNetManage::GetsharedInstance()->IntoDealNetCommand();
    }
    engine::log("************informDelegateSuccess***************\n");
    if (!m_delegate) return;
    scheduler()->unscheduleSelector(engine::scheduleSelector(&CDataInitNetModule::updateTimer), this);
    m_delegate->GameDataInitComplete();
}

void CDataInitNetModule::informDelegateFailed() {
    if (m_delegate) m_delegate->GameDataInitError();
}

void CDataInitNetModule::informDelegateCreatePlayerComplete() {
    if (m_delegate) m_delegate->GameCreatePlayerComplete();
}

void CDataInitNetModule::updateTimer(float dt) {
    m_worldTimer += dt;
    if (m_worldTimer > 1) {
        m_worldTimer = 0;
        informDelegateSuccess();
    }
}

// ---- answers ----

void CDataInitNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("DataInitNetModule 指令类型 cmd =%0x\n", message->Cmd());
    if (message->Cmd() == 4104 && message->Action() == 67)
        CityBuildingNetModule::GetsharedInstance()->STC_BindFriendFacebook_Back(message);
}

void CDataInitNetModule::aDataRetrieved(AllianceMessageMap& /*map*/) {
    CheckRequestInfo();
}

void CDataInitNetModule::aOperationDone(AllianceMessageMap& /*map*/) {}

void CDataInitNetModule::AddFriendBack(unsigned char /*result*/) {}
void CDataInitNetModule::DelFriendBack(unsigned char /*result*/) {}

void CDataInitNetModule::LoadFriendListBack(unsigned char /*result*/) {
    CheckRequestInfo();
}

void CDataInitNetModule::ValidateFriendBack(unsigned char /*result*/) {}
void CDataInitNetModule::LoadNeighborsListBack(unsigned char /*result*/) {}
void CDataInitNetModule::LoadEnemyListBack(unsigned char /*result*/) {}
void CDataInitNetModule::DelEnemyBack(unsigned char /*result*/) {}
