// The login net module and the holder of the login state. So far: the program-wide values it sets from the
// chosen server, and the header record of the native socket transport's alternative framing, which the
// module builds in InitModule and owns.
#pragma once

#include <cstdint>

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

private:
    LoginNetModule() = default;
    ~LoginNetModule() override;

    int m_startServerId = 0;
    _txPackageHeader* m_txHeader = nullptr;
};
