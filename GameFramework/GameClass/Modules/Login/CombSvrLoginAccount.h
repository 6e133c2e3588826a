// One character that a merged server offers for a login (a record of the login answer's merged form): an
// engine object, so the login module's account array keeps it alive while the role choice shows it.
// A record of result 1 has error code 0 and a gateway; any other record carries its error code and no gateway.
#pragma once

#include <string>

#include "Engine/Object.h"

class CombSvrLoginAccount : public engine::Object {
public:
    static CombSvrLoginAccount* create();

    // 0 for a character that can be logged in; otherwise the record's error code.
    int errorCode = 0;
    // 0 when the server gave none.
    int playerId = 0;
    std::string gatewayHost;
    int gatewayPort = 0;
    // Sent back in the gateway check.
    int checkCode = 0;
    // Read and not used.
    std::string extraText1;
    std::string extraText2;
    // The former server of the character, and its name shown in the role choice.
    int serverId = 0;
    std::string serverName;
};
