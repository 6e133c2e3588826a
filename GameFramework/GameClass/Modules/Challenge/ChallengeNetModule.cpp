#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {
ChallengeNetModule* g_module = nullptr;
constexpr unsigned short kEnter = 1;
constexpr unsigned short kEnterBack = 2;
} // namespace

ChallengeNetModule* ChallengeNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void ChallengeNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void ChallengeNetModule::CTS_EnterChallenge(int which) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(which == 1 ? kSkyCityCommand : kTowerCommand, kEnter, OwnPlayerTargetID());
}

void ChallengeNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    const unsigned short cmd = message->Cmd();
    if (cmd != kTowerCommand && cmd != kSkyCityCommand) return;
    m_skyCity = cmd == kSkyCityCommand ? 1 : 0;
    if (message->Action() == kEnterBack) {
        engine::log("ChallengeNetModule: enter answer of %d", cmd);
        CustomIndicator::sharedInstance()->StopRunning();
    }
}
