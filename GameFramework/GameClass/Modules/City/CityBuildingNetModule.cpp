#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
CityBuildingNetModule* g_module = nullptr;
}

CityBuildingNetModule* CityBuildingNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void CityBuildingNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void CityBuildingNetModule::MainCityUpgrade() {
    const unsigned int own = OwnPlayerTargetID();
    sendCommand(4104, 28, own, [own](CommandMessage& body) { body.WriteInt(static_cast<int>(own)); });
}

void CityBuildingNetModule::CTS_BindFriendFacebook(const std::string& id, const std::string& name) {
    sendCommand(4104, 66, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteString(id.c_str());
        body.WriteString(name.c_str());
    });
}

void CityBuildingNetModule::STC_BindFriendFacebook_Back(CommandMessage* message) {
    if (!message) return;
    const int result = message->ReadByte();
    engine::log("CityBuildingNetModule::STC_BindFriendFacebook_Back result=%d", result);
}
