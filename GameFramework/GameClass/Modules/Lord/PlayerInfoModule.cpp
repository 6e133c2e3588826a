#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"

namespace {
PlayerInfoModule* g_module = nullptr;
constexpr unsigned short kCommand = 4114;
constexpr unsigned short kCreatePlayer = 3;
constexpr unsigned short kPlayersInfo = 20;
} // namespace

PlayerInfoModule* PlayerInfoModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PlayerInfoModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void PlayerInfoModule::CTS_PlayersInfo(const std::vector<int>& ids) {
    sendCommand(kCommand, kPlayersInfo, static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID()),
                [&ids](CommandMessage& message) {
                    message.WriteInt(static_cast<int>(ids.size()));
                    for (std::size_t i = 0; i < ids.size(); ++i) {
                        engine::log("playersID[%zu] = %d", i, ids[i]);
                        message.WriteInt(ids[i]);
                    }
                });
}

void PlayerInfoModule::CTS_CreatePlayer(const std::string& name, int talent, int head) {
    engine::log("PlayerInfoModule::CTS_CreatePlayer name=%s", name.c_str());
    sendCommand(kCommand, kCreatePlayer, static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID()),
                [&](CommandMessage& message) {
                    message.WriteString(name.c_str());
                    message.WriteByte(static_cast<char>(talent));
                    message.WriteByte(static_cast<char>(head));
                });
}
