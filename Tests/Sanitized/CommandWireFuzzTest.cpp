// Random and truncated byte strings against the package and message readers, under AddressSanitizer.
// Received bytes sit in buffers of exactly their size, and the part of a message's buffer past its write
// position is poisoned while it is read, so any read past the bytes held stops the program.
#include <gtest/gtest.h>

#include <sanitizer/asan_interface.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Poisons a message's buffer past its write position while it lives.
class FencedMessage {
public:
    // The held bytes run from GetCmd() for CmdSize() bytes, and the rest of the buffer after them
    // is fenced. The sizes are taken once, so the message must neither be written to nor destroyed
    // while the fence exists.
    explicit FencedMessage(CommandMessage& message) {
        char* wire = message.GetCmd();
        m_fence = wire + message.CmdSize();
        m_size = message.BufferSize() - CommandMessage::kHeaderIndex - message.CmdSize();
        ASAN_POISON_MEMORY_REGION(m_fence, m_size);
    }
    // The poison has to be lifted here because popAll loads the next command into the same
    // message, and that write would otherwise hit the fence.
    ~FencedMessage() { ASAN_UNPOISON_MEMORY_REGION(m_fence, m_size); }

private:
    char* m_fence;
    size_t m_size;
};

// A heap copy of exactly the given bytes, so that a read past them is caught.
std::unique_ptr<unsigned char[]> exactCopy(const Bytes& bytes) {
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size() ? bytes.size() : 1]);
    // The copy is skipped for empty input because data() of an empty vector may be null, which
    // memcpy does not accept even for zero bytes.
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// Makes inputs from a seeded generator and feeds them to the readers. mt19937 gives the same
// sequence for the same seed everywhere, so a failing input comes up again on the next run.
class Fuzzer {
public:
    explicit Fuzzer(uint32_t seed) : m_random(seed) {}

    // Gives 0 to bound - 1; a bound of 0 gives 0 instead of dividing by zero.
    uint32_t next(uint32_t bound) { return bound ? m_random() % bound : 0; }

    Bytes randomBytes(size_t maxLength) {
        Bytes bytes(next(static_cast<uint32_t>(maxLength) + 1));
        for (auto& b : bytes)
            b = static_cast<unsigned char>(m_random());
        return bytes;
    }

    // Bytes shaped like a package: a header whose fields are sometimes right, commands whose body lengths
    // are sometimes right, and random bytes.
    Bytes plausiblePackage() {
        // The 8-byte package header is reserved now and filled in at the end, once the size and
        // the number of commands are known.
        Bytes bytes(8, 0);
        uint32_t commands = next(5);
        for (uint32_t c = 0; c < commands; ++c) {
            uint32_t body = next(40);
            Bytes header(24, 0);
            for (int i = 0; i < 4; ++i)
                header[i] = static_cast<unsigned char>(m_random());
            // One time in four the length is arbitrary; otherwise it is off by -1, 0 or +1, so a
            // body of 10 declares 9, 10 or 11. A body of 0 with -1 wraps to 0xFFFFFFFF, which
            // tests the largest length.
            uint32_t declared = next(4) == 0 ? static_cast<uint32_t>(m_random()) : body + next(3) - 1;
            for (int i = 0; i < 4; ++i)
                header[20 + i] = static_cast<unsigned char>(declared >> (8 * i));
            bytes.insert(bytes.end(), header.begin(), header.end());
            // The payload has 0 to body bytes, so it can be shorter than a declared length that
            // matches body.
            Bytes payload = randomBytes(body);
            bytes.insert(bytes.end(), payload.begin(), payload.end());
        }
        // Only the low 16 bits are stored, least significant byte first, so a drawn total of 65536
        // is written as 0. A true size always fits: at most 8 + 4 * (24 + 39) = 260 bytes.
        uint32_t total = next(4) == 0 ? next(70000) : static_cast<uint32_t>(bytes.size());
        // The count is off by one in the same way as the lengths, and zero commands with -1 wraps
        // to 0xFFFFFFFF.
        uint32_t count = next(4) == 0 ? static_cast<uint32_t>(m_random()) : commands + next(3) - 1;
        bytes[0] = static_cast<unsigned char>(total);
        bytes[1] = static_cast<unsigned char>(total >> 8);
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<unsigned char>(count >> (8 * i));
        return bytes;
    }

    // Every reader in a random order, with random rewinds.
    void readAll(CommandMessage& message) {
        FencedMessage fence(message);
        for (int step = 0; step < 48; ++step) {
            size_t length = 0;
            switch (next(13)) {
            case 0:
                message.ReadInt();
                break;
            case 1:
                message.ReadUInt();
                break;
            case 2:
                message.ReadShort();
                break;
            case 3:
                message.ReadUShort();
                break;
            case 4:
                message.ReadByte();
                break;
            case 5:
                message.ReadUByte();
                break;
            case 6:
                message.ReadFloat();
                break;
            case 7: {
                const char* block = message.ReadBinary(length);
                // Touches the last byte of the returned block, so a block reaching past the held
                // bytes runs into the fence even though the reader itself never read that far.
                if (block && length) m_sink += static_cast<unsigned char>(block[length - 1]);
                break;
            }
            case 8:
                m_sink += message.ReadString().size();
                break;
            case 9:
                m_sink += message.ReadWString().size();
                break;
            case 10:
                message.SeekRPos(static_cast<int>(next(80)) - 10);
                // Positions from -10 to 69, so some seeks land before the start and others past
                // the end of short bodies.
                break;
            case 11:
                m_sink += static_cast<unsigned>(message.BytesLeft()) + message.CheckSum();
                break;
            default:
                m_sink += message.Cmd() + message.Action() + message.Extension_2();
                break;
            }
        }
    }

    // The receive road on untested bytes: load, test, and take commands out whatever the test said.
    void receive(const Bytes& bytes) {
        // Declared first and therefore destroyed last, so the bytes outlive the package wrapped
        // around them.
        std::unique_ptr<unsigned char[]> exact = exactCopy(bytes);
        CommandPackage owned;
        bool loaded = owned.Duplicate(exact.get(), bytes.size());
        // Loading must succeed exactly when the 8-byte package header is there. After a refused
        // load the package is still popped, so that state is tested as well.
        ASSERT_EQ(loaded, bytes.size() >= 8);
        popAll(owned);

        // Wrapped around a buffer of exactly the bytes held.
        CommandPackage wrapped(reinterpret_cast<const char*>(exact.get()), static_cast<unsigned int>(bytes.size()),
                               static_cast<unsigned int>(bytes.size()));
        popAll(wrapped);

        // Loaded straight into a message.
        CommandMessage message;
        message.Copy(reinterpret_cast<const char*>(exact.get()), bytes.size());
        // A message never claims more than it was given, except that input shorter than a 24-byte
        // header may count as a bare header: 5 bytes allow up to 24, 100 bytes allow up to 100.
        ASSERT_LE(message.CmdSize(), bytes.size() < 24 ? 24u : bytes.size());
        readAll(message);
    }

    uint64_t sink() const { return m_sink; }

private:
    void popAll(CommandPackage& package) {
        bool intact = package.CheckIntegrity();
        uint32_t popped = 0;
        CommandMessage message;
        // The cap bounds the loop whatever command count the header claims.
        while (popped < 4000 && package.PopNext(message)) {
            ++popped;
            readAll(message);
        }
        // An intact package must yield at least the commands it counts. More are accepted, and a
        // package that fails the test carries no expectation beyond clean reads.
        if (intact) {
            EXPECT_GE(popped, package.CommandCount());
        }
    }

    std::mt19937 m_random;
    uint64_t m_sink = 0;
};

class CommandWireFuzz : public ::testing::Test {
protected:
    void SetUp() override { engine::setLogToStderr(false); }
    // Runs even when a test returns early after a fatal failure, so logging is always switched
    // back on.
    void TearDown() override { engine::setLogToStderr(true); }
};

TEST_F(CommandWireFuzz, RandomBytes) {
    Fuzzer fuzzer(20240501);
    for (int i = 0; i < 40000; ++i) {
        // Every tenth input may be up to 2000 bytes long, the others up to 120.
        fuzzer.receive(fuzzer.randomBytes(i % 10 == 0 ? 2000 : 120));
        // An ASSERT inside receive leaves only receive, so the loop has to stop itself at the
        // first failing input.
        if (HasFatalFailure()) return;
    }
}

TEST_F(CommandWireFuzz, PlausiblePackages) {
    Fuzzer fuzzer(77);
    for (int i = 0; i < 40000; ++i) {
        fuzzer.receive(fuzzer.plausiblePackage());
        if (HasFatalFailure()) return;
    }
}

// Every prefix of valid packages: a package cut anywhere.
TEST_F(CommandWireFuzz, TruncatedValidPackages) {
    Fuzzer fuzzer(4133);
    for (int i = 0; i < 150; ++i) {
        CommandPackage package;
        uint32_t commands = 1 + fuzzer.next(4);
        for (uint32_t c = 0; c < commands; ++c) {
            CommandMessage message(static_cast<unsigned short>(4097 + fuzzer.next(37)));
            message.PutAction(static_cast<unsigned short>(fuzzer.next(60)));
            for (uint32_t f = fuzzer.next(6); f > 0; --f) {
                message.WriteInt(static_cast<int>(fuzzer.next(1000)));
                message.WriteString(std::string(fuzzer.next(12), 'n').c_str());
                message.WriteByte(1);
            }
            package.Push(message);
        }
        Bytes whole(reinterpret_cast<unsigned char*>(package.DataBytes()),
                    reinterpret_cast<unsigned char*>(package.DataBytes()) + package.DataSize());
        // Both ends are included: the first cut is empty and the last is the whole package.
        for (size_t cut = 0; cut <= whole.size(); ++cut) {
            fuzzer.receive(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
            if (HasFatalFailure()) return;
        }
        CommandPackage intact;
        // The uncut package must load and pass, which shows that the prefixes were cut from valid
        // bytes.
        ASSERT_TRUE(intact.Duplicate(whole.data(), whole.size()));
        EXPECT_TRUE(intact.CheckIntegrity());
    }
}

TEST_F(CommandWireFuzz, HundredThousandFailedTextReads) {
    for (uint32_t bodyLength : {0u, 1u, 7u, 300u}) {
        CommandMessage message;
        Bytes wire(24 + bodyLength, 0x41);
        std::memset(wire.data(), 0, 24);
        // The body length goes in least significant byte first: 300 is 0x012C, so byte 20 holds
        // 0x2C and byte 21 holds 0x01. The two higher bytes stay zero from the memset.
        wire[20] = static_cast<unsigned char>(bodyLength);
        wire[21] = static_cast<unsigned char>(bodyLength >> 8);
        message.Copy(reinterpret_cast<const char*>(wire.data()), wire.size());
        // Moves the read position to the end of the body, so that there is no text left for
        // ReadString.
        message.SeekRPos(static_cast<int>(bodyLength));
        FencedMessage fence(message);
        int nonEmpty = 0;
        for (int i = 0; i < 100000; ++i)
            if (!message.ReadString().empty()) ++nonEmpty;
        EXPECT_EQ(nonEmpty, 0);
        EXPECT_EQ(message.CheckError(), -1);
        EXPECT_LT(message.BytesLeft(), 0);
        // The failure has to last: after the failed text reads, the other readers must go on
        // returning null and -1.
        for (int i = 0; i < 1000; ++i) {
            size_t length = 0;
            ASSERT_EQ(message.ReadBinary(length), nullptr);
            ASSERT_EQ(message.ReadInt(), -1);
        }
    }
}

} // namespace
