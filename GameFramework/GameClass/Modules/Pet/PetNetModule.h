// The pet net module (command group 4132): one instance for the process; the city scene registers it with the socket
// manager. It handles no answer yet.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class PetNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static PetNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The player's beasts, 4132/33 with the own player id as target and an empty body.
    void CTS_RequestPetData();
    // The war souls and war-beast fragments, 4132/29 with the own player id as target and an empty body.
    void CTS_RequestPetEquipAndElementData();
};
