// The city's net module (command group 4104): one instance for the process; the city scene registers it with the socket
// manager. It handles no other command yet. Requests carry the own player id as target.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CityBuildingNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static CityBuildingNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The castle upgrade: 4104/28 with the player id (32-bit); the answer brings the new castle level.
    void MainCityUpgrade();
    // Binds the social-network account: 4104/66 with the account id and the user name as texts.
    void CTS_BindFriendFacebook(const std::string& id, const std::string& name);
    // Its answer 4104/67: a result byte (1 bound), on success the id and the name; logged.
    void STC_BindFriendFacebook_Back(CommandMessage* message);
};
