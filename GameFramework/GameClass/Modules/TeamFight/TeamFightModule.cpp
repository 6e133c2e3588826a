/*
 * Builds the parts of the team protocol and passes its commands on to the control. The model and
 * the offices are made before the control, because its Init takes both pointers. Commands are
 * asked for with IntoDealNetCommand and given up with LeaveNetCommand.
 */
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/COfficeManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"

namespace {
TeamFightModule* g_module = nullptr;
}

TeamFightModule* TeamFightModule::GetsharedInstance() {
    if (!g_module) {
        // The pointer is set before init runs, so a call back into GetsharedInstance from there
        // finds this object and does not make a second one.
        g_module = new TeamFightModule();
        g_module->init();
    }
    return g_module;
}

TeamFightModule* TeamFightModule::GetsharedInstanceIfMade() {
    return g_module;
}

void TeamFightModule::DestroyInstance() {
    TeamFightModule* module = g_module;
    // Cleared before the release, so code that runs during destruction finds no instance through
    // GetsharedInstanceIfMade.
    g_module = nullptr;
    if (module) module->release();
}

void TeamFightModule::init() {
    m_factory = CTeamCreateModule::SharedIntance();
    m_model = new CTeamModuleData();
    m_offices = new COfficeManager();
    m_offices->Init();
    m_control = new CCreateTeamControl();
    m_control->Init(m_offices, m_model);
}

TeamFightModule::~TeamFightModule() {
    SocketManage::forgetDelegate(this);
    // The three objects made in init are owned and deleted here; the factory is shared and stays.
    delete m_model;
    m_model = nullptr;
    delete m_control;
    m_control = nullptr;
    delete m_offices;
    m_offices = nullptr;
}

void TeamFightModule::IntoDealNetCommand() {
    SocketManage::Instance()->addDelegate(this);
}

void TeamFightModule::LeaveNetCommand() {
    SocketManage::Instance()->removeDelegate(this);
}

void TeamFightModule::cmdHandle(CommandMessage* message) {
    if (!message || message->Cmd() != CCreateTeamControl::kCommand) return;
    m_control->ResponseMessage(message);
}
