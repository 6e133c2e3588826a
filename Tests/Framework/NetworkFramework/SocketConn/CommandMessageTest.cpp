#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/LogCapture.h"

namespace {

uint32_t floatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// ---- header ----

TEST(CommandMessageHeader, NewMessageIsTwentyFourZeroBytesButWhatWasPut) {
    CommandMessage message;
    EXPECT_EQ(message.CmdSize(), 24u);
    EXPECT_EQ(wireOf(message), zeros(24));

    message.PutCmd(0x1234);
    message.PutAction(0x5678);
    message.SetTargetID(0x9ABCDEF0);
    EXPECT_EQ(wireOf(message),
              Bytes({0x34, 0x12, 0x78, 0x56, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0xDE, 0xBC, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CommandMessageHeader, RequestWithoutBodyHasTheKnownWireBytes) {
    CommandMessage message;
    message.PutCmd(4104);
    message.PutAction(64);
    message.SetTargetID(1000);
    const Bytes expected = {0x08, 0x10, 0x40, 0x00, 0, 0, 0, 0, 0,    0,    0,    0,
                            0xE8, 0x03, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(wireOf(message), expected);
    EXPECT_EQ(message.Cmd(), 4104);
    EXPECT_EQ(message.Action(), 64);
    EXPECT_EQ(message.Extension_2(), 1000u);
}

TEST(CommandMessageHeader, GetCmdWritesTheBodyLength) {
    CommandMessage message;
    message.PutCmd(7);
    message.WriteInt(1);
    message.WriteByte(2);
    EXPECT_EQ(message.CmdSize(), 29u);
    EXPECT_EQ(wireOf(message), Bytes({7, 0, 0, 0}) + zeros(16) + Bytes({5, 0, 0, 0, 1, 0, 0, 0, 2}));
}

TEST(CommandMessageHeader, ResetKeepsGroupAndActionAndClearsTheRest) {
    CommandMessage message(4110);
    message.PutAction(3);
    message.SetTargetID(77);
    message.WriteInt(5);
    message.GetCmd();
    message.ReadUInt();
    message.ReadUInt();
    ASSERT_EQ(message.CheckError(), -1);

    message.Reset();
    EXPECT_EQ(message.CheckError(), 0);
    EXPECT_EQ(message.BytesLeft(), 0);
    EXPECT_EQ(wireOf(message), Bytes({0x0E, 0x10, 3, 0}) + zeros(20));
}

// ---- writers: every type against bytes written out by hand ----

struct WriterCase {
    const char* name;
    std::function<void(CommandMessage&)> write;
    Bytes body;
};

class CommandMessageWriters : public ::testing::TestWithParam<WriterCase> {};

TEST_P(CommandMessageWriters, AppendsLittleEndianBytes) {
    CommandMessage message;
    GetParam().write(message);
    EXPECT_EQ(bodyOf(message), GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Types, CommandMessageWriters,
    ::testing::Values(
        WriterCase{"Int", [](CommandMessage& m) { m.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        WriterCase{"UInt", [](CommandMessage& m) { m.WriteUInt(0x01020304u); }, {0x04, 0x03, 0x02, 0x01}},
        WriterCase{"Short", [](CommandMessage& m) { m.WriteShort(-3); }, {0xFD, 0xFF}},
        WriterCase{"UShort", [](CommandMessage& m) { m.WriteUShort(0xBEEF); }, {0xEF, 0xBE}},
        WriterCase{"Byte", [](CommandMessage& m) { m.WriteByte(static_cast<char>(0x80)); }, {0x80}},
        WriterCase{"UByte", [](CommandMessage& m) { m.WriteUByte(7); }, {0x07}},
        WriterCase{"Float", [](CommandMessage& m) { m.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        WriterCase{"Binary", [](CommandMessage& m) { m.WriteBinary("\x01\x00\x02", 3); }, {3, 0, 1, 0, 2}},
        WriterCase{"EmptyBinary", [](CommandMessage& m) { m.WriteBinary(nullptr, 0); }, {0, 0}},
        WriterCase{"String", [](CommandMessage& m) { m.WriteString("abc"); }, {0x04, 0x00, 0x61, 0x62, 0x63, 0x00}},
        WriterCase{"EmptyString", [](CommandMessage& m) { m.WriteString(""); }, {0x01, 0x00, 0x00}},
        WriterCase{"Utf8String", [](CommandMessage& m) { m.WriteString("\xE4\xBD\xA0"); }, {4, 0, 0xE4, 0xBD, 0xA0, 0}},
        WriterCase{"WString",
                   [](CommandMessage& m) { m.WriteWString(L"A\u4F60"); },
                   {12, 0, 0x41, 0, 0, 0, 0x60, 0x4F, 0, 0, 0, 0, 0, 0}},
        WriterCase{"FieldsInOrder",
                   [](CommandMessage& m) {
                       m.WriteByte(1);
                       m.WriteShort(2);
                       m.WriteString("x");
                       m.WriteInt(3);
                   },
                   {1, 2, 0, 2, 0, 'x', 0, 3, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(CommandMessageWriters, BlockLongerThanItsLengthCanStateIsRefusedAndLogged) {
    testing_support::LogCapture log;
    CommandMessage message;
    message.WriteByte(9);
    std::string big(65536, 'z');
    message.WriteBinary(big.data(), 65536);
    message.WriteString(std::string(65535, 'y').c_str()); // 65,536 bytes with its zero
    EXPECT_EQ(bodyOf(message), Bytes({9}));
    EXPECT_EQ(log.count("refused a block of 65536 bytes"), 2) << log.dump();

    // The longest block that fits goes out whole.
    message.WriteBinary(big.data(), 65535);
    EXPECT_EQ(message.CmdSize(), 24u + 1 + 2 + 65535);
    message.ReadByte();
    size_t length = 0;
    const char* block = message.ReadBinary(length);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(length, 65535u);
    EXPECT_EQ(std::string(block, length), big.substr(0, 65535));
}

// ---- readers ----

TEST(CommandMessageReaders, ReadEveryTypeFromHandWrittenBytes) {
    const Bytes body = {0x01,                                            // byte
                        0xFE,                                            // unsigned byte
                        0xFD, 0xFF,                                      // short -3
                        0xEF, 0xBE,                                      // unsigned short
                        0xFE, 0xFF, 0xFF, 0xFF,                          // int -2
                        0x04, 0x03, 0x02, 0x01,                          // unsigned int
                        0x00, 0x00, 0xC0, 0x3F,                          // float 1.5
                        0x04, 0x00, 0x61, 0x62, 0x63, 0x00,              // "abc"
                        0x02, 0x00, 0xAA, 0xBB,                          // block
                        0x08, 0x00, 0x42, 0,    0,    0,    0, 0, 0, 0}; // wide "B"
    CommandMessage message;
    loadInto(message, commandHeader(4102, 5, 0, static_cast<uint32_t>(body.size())) + body);
    EXPECT_EQ(message.Cmd(), 4102);
    EXPECT_EQ(message.Action(), 5);
    EXPECT_EQ(message.ReadByte(), 1);
    EXPECT_EQ(message.ReadUByte(), 0xFE);
    EXPECT_EQ(message.ReadShort(), -3);
    EXPECT_EQ(message.ReadUShort(), 0xBEEF);
    EXPECT_EQ(message.ReadInt(), -2);
    EXPECT_EQ(message.ReadUInt(), 0x01020304u);
    EXPECT_EQ(message.ReadFloat(), 1.5f);
    EXPECT_EQ(message.BytesLeft(), 20);
    EXPECT_EQ(message.ReadString(), "abc");
    EXPECT_EQ(message.BytesLeft(), 14);
    size_t length = 0;
    const char* block = message.ReadBinary(length);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Bytes(block, block + length), Bytes({0xAA, 0xBB}));
    EXPECT_EQ(message.ReadWString(), L"B");
    EXPECT_EQ(message.BytesLeft(), 0);
    EXPECT_EQ(message.CheckError(), 0);
}

TEST(CommandMessageReaders, ByteReadersGiveZeroTo255) {
    CommandMessage message;
    loadInto(message, commandHeader(1, 1, 0, 2) + Bytes({0xFF, 0x80}));
    EXPECT_EQ(message.ReadByte(), 255);
    EXPECT_EQ(message.ReadByte(), 128);
}

struct PastEndCase {
    const char* name;
    int size; // bytes the reader asks for
    std::function<bool(CommandMessage&)> readGivesFixedValue;
};

class CommandMessagePastEnd : public ::testing::TestWithParam<PastEndCase> {};

// Each reader on an empty body: its fixed value, the flag, and a read position moved on as if the field
// had been there.
TEST_P(CommandMessagePastEnd, GivesTheFixedValueAndSetsTheFlag) {
    CommandMessage message;
    loadInto(message, commandHeader(1, 2, 3, 0));
    EXPECT_TRUE(GetParam().readGivesFixedValue(message));
    EXPECT_EQ(message.CheckError(), -1);
    EXPECT_EQ(message.BytesLeft(), -GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, CommandMessagePastEnd,
    ::testing::Values(PastEndCase{"Int", 4, [](CommandMessage& m) { return m.ReadInt() == -1; }},
                      PastEndCase{"UInt", 4, [](CommandMessage& m) { return m.ReadUInt() == 4294967295u; }},
                      PastEndCase{"Short", 2, [](CommandMessage& m) { return m.ReadShort() == -1; }},
                      PastEndCase{"UShort", 2, [](CommandMessage& m) { return m.ReadUShort() == 65535; }},
                      PastEndCase{"Byte", 1, [](CommandMessage& m) { return m.ReadByte() == 255; }},
                      PastEndCase{"UByte", 1, [](CommandMessage& m) { return m.ReadUByte() == 255; }},
                      PastEndCase{"Float", 4,
                                  [](CommandMessage& m) { return floatBits(m.ReadFloat()) == 0x3727C5ACu; }},
                      PastEndCase{"Binary", 2 + 65535,
                                  [](CommandMessage& m) {
                                      size_t length = 0;
                                      return m.ReadBinary(length) == nullptr && length == 65535;
                                  }},
                      PastEndCase{"String", 2 + 65535, [](CommandMessage& m) { return m.ReadString().empty(); }},
                      PastEndCase{"WString", 2 + 65535, [](CommandMessage& m) { return m.ReadWString().empty(); }}),
    [](const ::testing::TestParamInfo<PastEndCase>& info) { return std::string(info.param.name); });

TEST(CommandMessageReaders, IntReadOverAShortFieldThenAByte) {
    CommandMessage message;
    loadInto(message, commandHeader(4104, 2, 0, 2) + Bytes({0x05, 0x00}));
    EXPECT_EQ(message.ReadInt(), -1);
    EXPECT_EQ(message.CheckError(), -1);
    EXPECT_EQ(message.BytesLeft(), -2);
    EXPECT_EQ(message.ReadByte(), 255);
}

TEST(CommandMessageReaders, TextWhoseLengthPointsPastTheEndIsEmpty) {
    CommandMessage message;
    loadInto(message, commandHeader(1, 1, 0, 5) + Bytes({0x09, 0x00, 'a', 'b', 'c'}));
    EXPECT_EQ(message.ReadString(), "");
    EXPECT_EQ(message.CheckError(), -1);
    EXPECT_EQ(message.BytesLeft(), 3 - 9);
}

TEST(CommandMessageReaders, TextStopsAtItsFirstZeroAndNeverLeavesItsBlock) {
    CommandMessage message;
    // A block without a zero, then a block with one inside, then a byte.
    loadInto(message, commandHeader(1, 1, 0, 12) + Bytes({2, 0, 'h', 'i', 4, 0, 'a', 0, 'b', 0, 'Z', 0}));
    EXPECT_EQ(message.ReadString(), "hi");
    EXPECT_EQ(message.ReadString(), "a");
    EXPECT_EQ(message.ReadByte(), 'Z');
    EXPECT_EQ(message.CheckError(), 0);
}

// A failed text read moves the read position on by 65,537. Compared in 32 bits, the check passed again
// after about 65,500 of them and the read landed far outside the buffer; it must fail every time.
TEST(CommandMessageReaders, ManyFailedTextReadsStayEmpty) {
    CommandMessage empty;
    loadInto(empty, commandHeader(1, 1, 0, 0));
    int nonEmpty = 0;
    for (int i = 0; i < 100000; ++i)
        if (!empty.ReadString().empty()) ++nonEmpty;
    EXPECT_EQ(nonEmpty, 0);
    EXPECT_EQ(empty.CheckError(), -1);
    EXPECT_LT(empty.BytesLeft(), 0);

    // With a body, the read position must not come round into it either: a wrapping one would stand on
    // the body's last two bytes after 131,070 failed block reads from its end.
    CommandMessage message;
    loadInto(message, commandHeader(1, 1, 0, 8) + Bytes({4, 0, 'a', 'b', 'c', 0, 0x11, 0x22}));
    EXPECT_EQ(message.ReadString(), "abc");
    message.SeekRPos(8);
    int wrong = 0;
    for (int i = 0; i < 150000; ++i) {
        size_t length = 0;
        if (message.ReadBinary(length) != nullptr || length != 65535) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(message.BytesLeft(), 0);

    // Rewinding still reads the body.
    message.SeekRPos(0);
    EXPECT_EQ(message.ReadString(), "abc");
}

TEST(CommandMessageReaders, SeekRPosRereadsAndStaysInTheBody) {
    CommandMessage message;
    loadInto(message, commandHeader(1, 1, 0, 6) + Bytes({1, 0, 0, 0, 2, 0}));
    EXPECT_EQ(message.ReadInt(), 1);
    EXPECT_EQ(message.ReadShort(), 2);
    message.SeekRPos(0);
    EXPECT_EQ(message.ReadInt(), 1);
    message.SeekRPos(4);
    EXPECT_EQ(message.ReadShort(), 2);
    // Out of range: kept at the body's ends, never into the header.
    message.SeekRPos(-20);
    EXPECT_EQ(message.BytesLeft(), 6);
    message.SeekRPos(100);
    EXPECT_EQ(message.BytesLeft(), 0);
}

// ---- growth, copies and loads ----

TEST(CommandMessageGrowth, ThousandIntsKeepEveryValueAndGrowInSteps) {
    CommandMessage message;
    EXPECT_EQ(message.BufferSize(), 512u);
    for (int i = 0; i < 121; ++i)
        message.WriteInt(i * 7919 - 500000);
    EXPECT_EQ(message.BufferSize(), 512u); // 28 + 121 * 4 fills it exactly
    for (int i = 121; i < 1000; ++i) {
        message.WriteInt(i * 7919 - 500000);
        ASSERT_EQ((message.BufferSize() - 512) % 256, 0u);
    }
    EXPECT_EQ(message.BufferSize(), 512u + 14 * 256); // 4,028 bytes held
    EXPECT_EQ(message.CmdSize(), 24u + 4000);
    message.GetCmd();
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(message.ReadInt(), i * 7919 - 500000) << i;
    EXPECT_EQ(message.CheckError(), 0);
}

TEST(CommandMessageGrowth, LargeBlockGrowsByWhatItNeeds) {
    CommandMessage message;
    std::string filler(470, 'f');
    message.WriteBinary(filler.data(), 470); // ends at 500
    std::string block(300, 'b');
    message.WriteBinary(block.data(), 300);
    EXPECT_EQ(message.BufferSize(), 512u + 302);
    message.WriteBinary(filler.data(), 20); // 802 + 22 passes 814: one step of 256
    EXPECT_EQ(message.BufferSize(), 512u + 302 + 256);
}

TEST(CommandMessageCopy, LoadsWireBytesAndClearsTheFlag) {
    CommandMessage message;
    message.ReadInt();
    ASSERT_EQ(message.CheckError(), -1);
    const Bytes wire = commandHeader(4116, 9, 55, 3) + Bytes({'o', 'k', 0});
    loadInto(message, wire);
    EXPECT_EQ(message.CheckError(), 0);
    EXPECT_EQ(message.Extension_2(), 55u);
    EXPECT_EQ(wireOf(message), wire);
}

TEST(CommandMessageCopy, GrowsForALongCommand) {
    Bytes body(3000, 0x5A);
    CommandMessage message;
    loadInto(message, commandHeader(1, 1, 0, 3000) + body);
    EXPECT_GE(message.BufferSize(), 3028u);
    EXPECT_EQ(bodyOf(message), body);
}

TEST(CommandMessageCopy, NeverTrustsTheHeaderPastTheBytesGiven) {
    CommandMessage message;
    // The header announces 1,000 body bytes; 2 came.
    loadInto(message, commandHeader(3, 4, 0, 1000) + Bytes({0x07, 0x00}));
    EXPECT_EQ(message.CmdSize(), 26u);
    EXPECT_EQ(message.ReadShort(), 7);
    EXPECT_EQ(message.ReadByte(), 255);
    EXPECT_EQ(message.CheckError(), -1);

    // Fewer bytes than a header: nothing to read, no group left from before.
    loadInto(message, Bytes({0x09, 0x00}));
    EXPECT_EQ(message.CmdSize(), 24u);
    EXPECT_EQ(message.Cmd(), 9);
    EXPECT_EQ(message.Action(), 0);
    EXPECT_EQ(message.BytesLeft(), 0);

    message.Copy(nullptr, 10);
    EXPECT_EQ(message.CmdSize(), 24u);
}

TEST(CommandMessageCopy, DuplicateTakesGroupActionAndBodyOnly) {
    CommandMessage source(4121);
    source.PutAction(11);
    source.SetTargetID(99);
    source.WriteString("hello");
    CommandMessage copy;
    copy.SetTargetID(5);
    copy.Duplicate(&source);
    EXPECT_EQ(wireOf(copy),
              Bytes({0x19, 0x10, 11, 0}) + zeros(16) + Bytes({8, 0, 0, 0, 6, 0}) + Bytes({'h', 'e', 'l', 'l', 'o', 0}));
    EXPECT_EQ(copy.ReadString(), "hello");
}

TEST(CommandMessageCopy, CopyConstructionSharesAndAssignmentCopies) {
    auto* original = new CommandMessage(8);
    original->WriteInt(42);
    {
        CommandMessage shared(*original);
        EXPECT_EQ(shared.ReadInt(), 42);
        // Growing one holder gives it a buffer of its own; the other keeps the old one.
        for (int i = 0; i < 200; ++i)
            shared.WriteInt(i);
        EXPECT_EQ(original->CmdSize(), 28u);
    }
    EXPECT_EQ(original->ReadInt(), 42); // still alive after the sharer went
    CommandMessage assigned;
    assigned = *original;
    EXPECT_EQ(wireOf(assigned), wireOf(*original));
    delete original;
    assigned.SeekRPos(0);
    EXPECT_EQ(assigned.ReadInt(), 42);
}

TEST(CommandMessageCopy, ReleaseRefBelowZeroStartsOverEmpty) {
    CommandMessage message(5);
    message.WriteInt(1);
    message.AddRef();
    message.ReleaseRef(); // back to no sharer: buffer kept
    EXPECT_EQ(message.CmdSize(), 28u);
    message.ReleaseRef(); // below zero: freed, a new empty one
    EXPECT_EQ(message.CmdSize(), 24u);
    EXPECT_EQ(wireOf(message), zeros(24));
    message.WriteShort(3);
    EXPECT_EQ(bodyOf(message), Bytes({3, 0}));
}

// ---- checksum ----

TEST(CommandMessageChecksum, FoldsTheByteSum) {
    Bytes ff(300, 0xFF); // sum 76,500 = 0x12AD4: high 1, low 0x2AD4
    EXPECT_EQ(CommandMessage::CalCheckSum(ff.data(), 300), 0x2AD4u * 65536u + 0x2AD5u);
    EXPECT_EQ(CommandMessage::CalCheckSum(nullptr, 5), 0u);

    CommandMessage message(1);
    message.WriteString("payload");
    message.AddCheckSum();
    EXPECT_TRUE(message.CheckSum());
    message.PutExtension_2(message.Extension_2() + 1);
    EXPECT_FALSE(message.CheckSum());
}

} // namespace
