/*
 * Pins the byte layout that CommandPackage writes and the bounds it keeps when reading. The
 * sending tests push CommandMessage objects and compare the package's bytes with hand-built
 * little-endian ones; the receiving tests go the other way, feeding bytes in through Duplicate or
 * a wrapped buffer, then asking CheckIntegrity and taking commands out with PopNext. Both
 * directions share one layout: an 8-byte header with total length and command count, then a
 * 24-byte header and a body for each command.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/LogCapture.h"

namespace {

// Copies exactly DataSize() bytes, so a comparison checks the length along with the content, and
// the copy stays valid after the package is reset or refilled.
Bytes bytesOf(CommandPackage& package) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(package.DataBytes());
    return Bytes(at, at + package.DataSize());
}

// The parameter is a copy that dies on return, so a package popped afterwards must be reading
// bytes of its own.
bool load(CommandPackage& package, Bytes bytes) {
    return package.Duplicate(bytes.data(), bytes.size());
}

// ---- sending ----

TEST(CommandPackageSend, NewPackageIsAnEmptyHeader) {
    CommandPackage package;
    EXPECT_EQ(package.DataSize(), 8u);
    // The total length counts the header itself, so an empty package says 8 and not 0.
    EXPECT_EQ(bytesOf(package), Bytes({0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(package.CommandCount(), 0u);
}

TEST(CommandPackageSend, HeartbeatIsThirtyTwoKnownBytes) {
    CommandPackage package;
    CommandMessage heartbeat;
    package.Push(heartbeat);
    // 0x20 is 32: 8 bytes of package header plus one 24-byte command header, which is all zero
    // because a default message has no command number, action or body.
    EXPECT_EQ(bytesOf(package), Bytes({0x20, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}) + zeros(24));
}

TEST(CommandPackageSend, TwoPushesCountBothAndFillInBodyLengths) {
    CommandPackage package;
    CommandMessage first(4104);
    first.PutAction(1);
    first.SetTargetID(1000);
    first.WriteString("ab");
    package.Push(first);
    CommandMessage second(4110);
    second.PutAction(3);
    second.WriteInt(-1);
    package.Push(second);

    // 4104 is 0x1008 and goes out as 08 10; the target 1000 is 0x3E8 and sits at offset 12 of the
    // command header, with the body length at offset 20. "ab" takes 5 body bytes: a two-byte
    // length of 3, which counts the terminator, then the three characters.
    const Bytes expected = Bytes({65, 0, 0, 0, 2, 0, 0, 0}) + // 8 + 29 + 28
                           Bytes({0x08, 0x10, 1, 0}) + zeros(8) + Bytes({0xE8, 3, 0, 0}) + zeros(4) +
                           Bytes({5, 0, 0, 0, 3, 0, 'a', 'b', 0}) + // first
                           Bytes({0x0E, 0x10, 3, 0}) + zeros(16) + Bytes({4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(bytesOf(package), expected);
    EXPECT_EQ(package.CommandCount(), 2u);
    EXPECT_EQ(package.CheckError(), 0);
}

TEST(CommandPackageSend, ResetEmptiesForReuse) {
    CommandPackage package;
    CommandMessage message(1);
    package.Push(message);
    package.Reset();
    // Reset has to bring back both the length of 8 and the count of 0, or the next push would land
    // behind the old command.
    EXPECT_EQ(bytesOf(package), packageHeader(8, 0));
    package.Push(message);
    EXPECT_EQ(bytesOf(package), packageHeader(32, 1) + commandHeader(1, 0, 0, 0));
}

TEST(CommandPackageSend, OwnedBufferGrowsWrappedOneRefuses) {
    CommandPackage small(64);
    CommandMessage message(2);
    message.WriteBinary(std::string(100, 'q').data(), 100);
    small.Push(message);
    // The 100 bytes carry a two-byte length prefix, so the package needs 134 bytes and must
    // outgrow its initial 64.
    EXPECT_EQ(small.DataSize(), 8u + 24 + 102);
    EXPECT_EQ(small.CommandCount(), 1u);

    unsigned char outside[40] = {};
    // The last argument is the number of bytes already held. It is 0 here, so Reset has to write
    // an empty header before the first push.
    CommandPackage wrapped(reinterpret_cast<const char*>(outside), sizeof outside, 0);
    wrapped.Reset();
    wrapped.Push(message);
    EXPECT_EQ(wrapped.CheckError(), -1);
    // A refused push leaves length and count as they were; 40 bytes minus the header leave 32, and
    // the command needs 126.
    EXPECT_EQ(wrapped.DataSize(), 8u);
    EXPECT_EQ(wrapped.CommandCount(), 0u);
    CommandMessage empty(3);
    wrapped.Reset();
    wrapped.Push(empty);
    // Looks at the caller's array directly, which shows that Push writes into the wrapped memory.
    // The empty command fits, taking 32 of the 40 bytes.
    EXPECT_EQ(Bytes(outside, outside + 32), packageHeader(32, 1) + commandHeader(3, 0, 0, 0));
}

TEST(CommandPackageSend, PackagePast65535BytesIsRefused) {
    testing_support::LogCapture log;
    CommandPackage package;
    CommandMessage big(5);
    std::string block(40000, 'x');
    big.WriteBinary(block.data(), 40000);
    package.Push(big);
    ASSERT_EQ(package.CommandCount(), 1u);
    package.Push(big);
    // The first push brings the total to 40034; a second would add 40026 and reach 80060. The
    // buffer is an owned one that can grow, so it is the limit on the total that refuses the push.
    EXPECT_EQ(package.CheckError(), -1);
    EXPECT_EQ(package.CommandCount(), 1u);
    EXPECT_EQ(package.DataSize(), 8u + 24 + 40002);
    EXPECT_TRUE(log.contains("CommandPackage::Push refused")) << log.dump();
}

// ---- receiving ----

struct IntegrityCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    Bytes bytes;
    bool intact;
};

class CommandPackageIntegrity : public ::testing::TestWithParam<IntegrityCase> {};

TEST_P(CommandPackageIntegrity, AgreesWithTheHeader) {
    CommandPackage package;
    // Loading must succeed even for the broken packages: Duplicate does not judge the header's
    // contents, which is left to CheckIntegrity.
    ASSERT_TRUE(load(package, GetParam().bytes));
    EXPECT_EQ(package.CheckIntegrity(), GetParam().intact);
}

const Bytes kOne = commandHeader(4104, 2, 0, 2) + Bytes({7, 0}); // 26 bytes
const Bytes kEmpty = commandHeader(0, 0, 0, 0);                  // 24 bytes

// Spare bytes are accepted both inside the total and past it, while missing ones are not. In
// CountTwoRoomForOne the total of 34 leaves 26 bytes, all used by kOne, so kEmpty lies outside
// although its bytes are held. In BodyLengthThatWouldWrap, 24 + 0xFFFFFFF6 is 14 in 32-bit
// arithmetic and would seem to fit, so the check must not rely on that sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandPackageIntegrity,
    ::testing::Values(IntegrityCase{"OneCommand", packageHeader(34, 1) + kOne, true},
                      IntegrityCase{"TwoCommands", packageHeader(58, 2) + kOne + kEmpty, true},
                      IntegrityCase{"CountTwoRoomForOne", packageHeader(34, 2) + kOne + kEmpty, false},
                      IntegrityCase{"TotalBelowEight", packageHeader(7, 0) + zeros(4), false},
                      IntegrityCase{"TotalZero", packageHeader(0, 0), false},
                      IntegrityCase{"TotalAboveBytesHeld", packageHeader(35, 1) + kOne, false},
                      IntegrityCase{"CountZero", packageHeader(8, 0), true},
                      IntegrityCase{"CountZeroWithPadding", packageHeader(20, 0) + zeros(12), true},
                      IntegrityCase{"TrailingBytesInsideTotal", packageHeader(40, 1) + kOne + zeros(6), true},
                      IntegrityCase{"BytesHeldPastTotal", packageHeader(34, 1) + kOne + zeros(9), true},
                      IntegrityCase{"HeaderPastTotal", packageHeader(20, 1) + kOne, false},
                      IntegrityCase{"BodyPastTotal", packageHeader(33, 1) + kOne, false},
                      IntegrityCase{"BodyLengthThatWouldWrap",
                                    packageHeader(34, 1) + commandHeader(1, 1, 0, 0xFFFFFFF6u) + Bytes({0, 0}), false},
                      IntegrityCase{"HugeCount", packageHeader(32, 0xFFFFFFFFu) + kEmpty, false}),
    [](const ::testing::TestParamInfo<IntegrityCase>& info) { return std::string(info.param.name); });

TEST(CommandPackageReceive, ThreeCommandsPopInOrder) {
    const Bytes package = packageHeader(8 + 26 + 24 + 30, 3) + kOne + kEmpty + commandHeader(4110, 9, 42, 6) +
                          Bytes({4, 0, 'x', 'y', 'z', 0});
    CommandPackage received;
    ASSERT_TRUE(load(received, package));
    ASSERT_TRUE(received.CheckIntegrity());
    ASSERT_EQ(received.CommandCount(), 3u);

    CommandMessage a, b, c, d;
    ASSERT_TRUE(received.PopNext(a));
    EXPECT_EQ(a.Cmd(), 4104);
    EXPECT_EQ(a.Action(), 2);
    // Reading starts at the body, not at the command header, right after PopNext.
    EXPECT_EQ(a.ReadShort(), 7);
    ASSERT_TRUE(received.PopNext(b));
    // An all-zero command comes out like the others; PopNext does not filter heartbeats.
    EXPECT_EQ(b.Cmd(), 0);
    EXPECT_EQ(b.BytesLeft(), 0);
    ASSERT_TRUE(received.PopNext(c));
    EXPECT_EQ(c.Cmd(), 4110);
    EXPECT_EQ(c.Action(), 9);
    EXPECT_EQ(c.Extension_2(), 42u);
    EXPECT_EQ(c.ReadString(), "xyz");
    EXPECT_EQ(c.CheckError(), 0);
    EXPECT_FALSE(received.PopNext(d));
}

TEST(CommandPackageReceive, CountZeroYieldsNoCommand) {
    CommandPackage received;
    ASSERT_TRUE(load(received, packageHeader(8, 0)));
    CommandMessage message;
    EXPECT_FALSE(received.PopNext(message));
}

// PopNext is bounded by the bytes held even on a package nobody tested.
TEST(CommandPackageReceive, PopNextRefusesShortAndOverlongCommands) {
    // Passed to each of the three failing pops. Its known command and 4-byte body make a partial
    // overwrite visible in the checks below, where 28 is 24 + 4.
    CommandMessage untouched(77);
    untouched.WriteInt(5);

    CommandPackage shortOne;
    // The header claims 40 bytes, but only 23 follow it, one short of a command header.
    ASSERT_TRUE(load(shortOne, packageHeader(40, 1) + zeros(23)));
    EXPECT_FALSE(shortOne.PopNext(untouched));

    CommandPackage overlong;
    ASSERT_TRUE(load(overlong, packageHeader(40, 1) + commandHeader(9, 9, 0, 3) + Bytes({1, 2})));
    EXPECT_FALSE(overlong.PopNext(untouched));

    CommandPackage wrapping;
    // 24 + 0xFFFFFFFF wraps to 23 in 32 bits, which would pass for a command that fits in the 26
    // bytes held.
    ASSERT_TRUE(load(wrapping, packageHeader(40, 1) + commandHeader(9, 9, 0, 0xFFFFFFFFu) + Bytes({1, 2})));
    EXPECT_FALSE(wrapping.PopNext(untouched));

    EXPECT_EQ(untouched.Cmd(), 77);
    EXPECT_EQ(untouched.CmdSize(), 28u);

    // A whole command before a broken one still comes out.
    CommandPackage mixed;
    ASSERT_TRUE(load(mixed, packageHeader(80, 2) + kOne + commandHeader(9, 9, 0, 100)));
    CommandMessage first;
    EXPECT_TRUE(mixed.PopNext(first));
    EXPECT_EQ(first.Cmd(), 4104);
    EXPECT_FALSE(mixed.PopNext(first));
}

TEST(CommandPackageReceive, DuplicateOfSevenBytesFailsAndLeavesAnEmptyPackage) {
    CommandPackage received;
    // A good package is loaded first, so that the failed load has an old command to get rid of.
    ASSERT_TRUE(load(received, packageHeader(34, 1) + kOne));
    EXPECT_FALSE(load(received, Bytes({1, 2, 3, 4, 5, 6, 7})));
    EXPECT_EQ(received.DataSize(), 8u);
    EXPECT_EQ(bytesOf(received), packageHeader(8, 0));
    EXPECT_FALSE(received.Duplicate(nullptr, 20));
}

TEST(CommandPackageReceive, DuplicateGrowsAnOwnedBufferOnly) {
    // The total field of 0 plays no part: the size passed to Duplicate decides how much is held,
    // here 20008 bytes.
    Bytes big = packageHeader(0, 0) + zeros(20000);
    CommandPackage owned;
    EXPECT_TRUE(load(owned, big));
    EXPECT_EQ(owned.DataSize(), big.size());

    unsigned char outside[64] = {};
    CommandPackage wrapped(reinterpret_cast<const char*>(outside), sizeof outside, 0);
    EXPECT_FALSE(load(wrapped, big));
    EXPECT_TRUE(load(wrapped, packageHeader(32, 1) + kEmpty));
    EXPECT_EQ(Bytes(outside, outside + 8), packageHeader(32, 1));
}

TEST(CommandPackageReceive, WrappedBufferReadsFromTheFirstCommand) {
    const Bytes bytes = packageHeader(34, 1) + kOne;
    // Passing the full size as bytes held makes the content readable without a load, and PopNext
    // still begins behind the header. The array is const, so nothing here may push to or reset
    // this package.
    CommandPackage wrapped(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned int>(bytes.size()),
                           static_cast<unsigned int>(bytes.size()));
    EXPECT_TRUE(wrapped.CheckIntegrity());
    CommandMessage message;
    ASSERT_TRUE(wrapped.PopNext(message));
    EXPECT_EQ(message.ReadShort(), 7);

    // A buffer too small for a header is not wrapped at all.
    CommandPackage tiny(reinterpret_cast<const char*>(bytes.data()), 4, 4);
    // Without a buffer there is not even an empty header, hence 0 and not 8.
    EXPECT_EQ(tiny.DataSize(), 0u);
    EXPECT_FALSE(tiny.CheckIntegrity());
    EXPECT_FALSE(tiny.PopNext(message));
}

TEST(CommandPackageReceive, SetWPosStaysInsideTheBuffer) {
    CommandPackage package(64);
    package.SetWPos(1000);
    EXPECT_EQ(package.DataSize(), 64u);
}

TEST(CommandPackageReceive, ReleasedPackageTakesANewBufferOnReset) {
    CommandPackage package;
    package.Release();
    EXPECT_EQ(package.DataSize(), 0u);
    CommandMessage message;
    EXPECT_FALSE(package.PopNext(message));
    package.Reset();
    package.Push(message);
    // The failed pop left the message in its default state, so pushing it yields 24 zero bytes.
    EXPECT_EQ(bytesOf(package), packageHeader(32, 1) + zeros(24));
}

} // namespace
