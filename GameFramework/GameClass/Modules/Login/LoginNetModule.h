// The login net module and the holder of the login state. So far: the program-wide values it sets from the
// chosen server, the header record of the native socket transport's alternative framing, which the module
// builds in InitModule and owns, the account of the last login asked for (ClickLogin: user name and login type;
// the password is not kept) and the last selected server as the game settings record it.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Node.h"

// The port of the selected login server, set before connecting to it. The socket manager reports each
// connection state with type 0 for this port and 1 for any other (the gateway).
extern int LOGIN_PORT;

// The prefix that the native socket thread's alternative framing puts before its first package, fields in the
// order the thread writes them (each big-endian on the wire). The thread writes the total length of its first
// framed output back into `totalLength`.
struct _txPackageHeader {
    uint16_t totalLength = 0;
    uint16_t secondWord = 256;
    uint8_t firstFlag = 0;
    uint32_t firstNumber = 2137;
    uint32_t secondNumber = 100005;
    // The selected server's id when the login module was set up.
    uint16_t serverId = 0;
    uint8_t secondFlag = 0;
    // Not owned; never set.
    const char* text = nullptr;
    uint8_t endByte = 0;
};

namespace engine {
class Dictionary;
}

class LoginNetModule : public engine::Node {
public:
    // The single instance, created at the first call.
    static LoginNetModule* getSharedInstance();
    // Destroys the instance (its transmit header with it).
    static void destroyInstance();

    // Sets the module up; so far it builds the transmit header afresh with the start-up server id.
    void InitModule();
    // The transmit header built by InitModule (owned by the module), or null before.
    _txPackageHeader* GetTXPackageHeader() { return m_txHeader; }

    // "ID" of the last-used server, which InitModule puts into the transmit header.
    int getStartServerId() const { return m_startServerId; }
    void setStartServerId(int id) { m_startServerId = id; }

    // Logs in with an account (a platform login's user id, or the e-mail form's account) and a login type.
    // The connection to the login server comes with the login feature.
    void ClickLogin(const std::string& user, const std::string& password, int loginType);
    int GetLoginType() const { return m_loginType; }
    virtual std::string getStrUserName() { return m_userName; }
    void setStrUserName(const std::string& name) { m_userName = name; }

    // A copy (owned by the module, replaced at each call) of the server record stored in the game settings
    // under "loginInfo" at the key its "lastKey" names; the previous copy (empty at first) when there is none.
    engine::Dictionary* GetLastSelectServer();

private:
    LoginNetModule() = default;
    ~LoginNetModule() override;

    int m_startServerId = 0;
    _txPackageHeader* m_txHeader = nullptr;
    std::string m_userName;
    int m_loginType = 0;
    engine::Dictionary* m_lastServer = nullptr;
};
