// Makes the shell's socket callbacks (com/vondu/socket/SocketCenter's native methods) the way the shell does:
// each from a Java thread of its own, returning when the callback has returned. Needs the test VM (JvmFixture).
#pragma once

#include <vector>

namespace testing_support {

class ShellSocketThread {
public:
    static void socketConnected();
    static void socketDisconnected();
    // ReceiveMsg(bytes, size): `size` may differ from the bytes' count, as a faulty shell's might.
    static void receiveMsg(const std::vector<unsigned char>& bytes, int size);
    static void receiveMsg(const std::vector<unsigned char>& bytes) {
        receiveMsg(bytes, static_cast<int>(bytes.size()));
    }
};

} // namespace testing_support
