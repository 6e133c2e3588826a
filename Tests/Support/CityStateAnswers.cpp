/*
 * Writes two server answers into a message, field by field. The sequence and width of the writes
 * are the whole layout, so a write added, dropped or changed in width shifts every field read
 * after it. Neither function sends anything; the caller delivers the message.
 */
#include "Tests/Support/CityStateAnswers.h"

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Tests/Support/GameSession.h"

namespace testing_support {

void writeCitySnapshot(CommandMessage& m, const char* now, const std::vector<std::pair<int, float>>& properties) {
    m.WriteUByte(0);
    m.WriteString(now);
    m.WriteString(now);
    m.WriteShort(1);
    // This count must match the number of sites in the loop below.
    m.WriteShort(2);
    for (int site : {1, 2}) {
        m.WriteUByte(static_cast<unsigned char>(site));
        // The building follows from the site: site 1 gives 1001 and site 2 gives 1002.
        m.WriteShort(static_cast<short>(1000 + site));
        m.WriteUByte(3);
        m.WriteUByte(0);
    }
    m.WriteShort(0);
    m.WriteShort(0);
    // The count goes ahead of the pairs, as a short.
    m.WriteShort(static_cast<short>(properties.size()));
    for (const auto& [id, value] : properties) {
        m.WriteShort(static_cast<short>(id));
        m.WriteFloat(value);
    }
    m.WriteInt(1); // lord
    m.WriteShort(5301);
    m.WriteFloat(10);
    m.WriteString("Aldo");
    m.WriteUByte(0);
    m.WriteInt(0); // storage
    m.WriteInt(0);
    m.WriteUByte(0); // effects
    for (int i = 0; i < 10; ++i)
        m.WriteInt(0);
    m.WriteUByte(0);
    m.WriteShort(0); // no trade run
    m.WriteString("2026-12-27 00:00:00");
}

void writeProfileAnswer(const SentCommand& request, CommandMessage& m, int namedPlayer, int x, int y, int level,
                        int rank) {
    // The player id is four bytes at offset 4, lowest byte first, so the body needs at least 8
    // bytes: 0xF5 0x01 0x00 0x00 is 245 + 256 = 501. The top byte is made unsigned before its
    // shift, to keep a value of 128 or more out of the sign bit of an int.
    const int id = static_cast<int>(request.body[4] | request.body[5] << 8 | request.body[6] << 16 |
                                    static_cast<unsigned int>(request.body[7]) << 24);
    m.WriteInt(1);
    m.WriteInt(id);
    m.WriteString(id == namedPlayer ? "Aldo" : "Neighbour");
    m.WriteUByte(3);
    m.WriteString("");
    m.WriteUByte(1);
    m.WriteShort(static_cast<short>(level));
    m.WriteInt(rank);
    m.WriteUByte(2);
    m.WriteInt(100);
    m.WriteShort(static_cast<short>(x));
    m.WriteShort(static_cast<short>(y));
    m.WriteUByte(0);
    m.WriteShort(0);
    m.WriteShort(0);
    m.WriteInt(0);
    m.WriteUByte(0);
    m.WriteString("");
}

} // namespace testing_support
