/*
 * Builds and reads one command in a single heap buffer, whose first four bytes count the holders
 * beyond the first. Writers append at iWPos after Reserve has made room; readers consume from
 * iRPos after CanRead has checked the bounds. Sending goes from the constructor through the
 * writers to GetCmd, which fills in the body length last; receiving goes from FromWire through
 * Copy to the readers. Copy-constructed messages share the bytes but keep their own positions and
 * error flag.
 */
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

#include <cstring>
#include <cwchar>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/LittleEndian.h"

namespace {

// Positions in m_buffer, so four more than in the wire bytes: the body length at 24 here is at 20
// in a received command.
const unsigned int kGroupIndex = 4;
const unsigned int kActionIndex = 6;
const unsigned int kTargetIndex = 16;
const unsigned int kBodyLengthIndex = 24;
// 1e-5 as an IEEE 754 single: the value of a float read past the end.
const uint32_t kMissingFloatBits = 0x3727C5ACu;

} // namespace

CommandMessage::CommandMessage() {
    NewBuffer(kInitialSize);
    Reset();
}

CommandMessage::CommandMessage(SizedTag, unsigned int capacity) {
    // Reset clears up to index 28 and the header accessors rely on those bytes, so a smaller
    // request is raised to 28.
    NewBuffer(capacity < kBodyIndex ? kBodyIndex : capacity);
    Reset();
}

CommandMessage* CommandMessage::FromWire(const char* wire, size_t length) {
    // A null or oversized input becomes an empty command, and the bound keeps the capacity sum
    // below within 32 bits. A 30-byte command gets 34 bytes, so Copy need not grow the buffer.
    if (!wire || length > UINT32_MAX - kBodyIndex - kGrowStep) length = 0;
    auto* message = new CommandMessage(SizedTag{}, static_cast<unsigned int>(length + kHeaderIndex));
    message->Copy(wire, length);
    return message;
}

CommandMessage::CommandMessage(unsigned short cmd) : CommandMessage() {
    PutCmd(cmd);
}

CommandMessage::CommandMessage(const CommandMessage& other)
    : m_buffer(other.m_buffer), m_capacity(other.m_capacity), iRPos(other.iRPos), iWPos(other.iWPos),
      m_error(other.m_error), m_tag(other.m_tag) {
    AddRef();
}

// Unlike the copy constructor this copies bytes, and it leaves this message's tag and error flag
// as they were. Messages already on the same buffer only need the positions.
CommandMessage& CommandMessage::operator=(const CommandMessage& other) {
    if (this == &other) return *this;
    if (m_buffer != other.m_buffer) {
        if (m_capacity < other.iWPos) Resize(other.iWPos + kGrowStep);
        std::memcpy(m_buffer + kHeaderIndex, other.m_buffer + kHeaderIndex, other.iWPos - kHeaderIndex);
    }
    iRPos = other.iRPos;
    iWPos = other.iWPos;
    return *this;
}

CommandMessage::~CommandMessage() {
    if (m_buffer) DropHold();
}

void CommandMessage::NewBuffer(unsigned int size) {
    m_buffer = new unsigned char[size]();
    m_capacity = size;
}

int32_t CommandMessage::RefCount() const {
    return static_cast<int32_t>(LoadLittleEndian(m_buffer, 4));
}

void CommandMessage::SetRefCount(int32_t count) {
    StoreLittleEndian(m_buffer, static_cast<uint32_t>(count), 4);
}

// The count is zero for a sole holder, so the last drop takes it to -1. With one copy made it is
// 1: the first destructor leaves 0, the second frees the buffer.
bool CommandMessage::DropHold() {
    int32_t count = RefCount() - 1;
    if (count < 0) {
        delete[] m_buffer;
        m_buffer = nullptr;
        m_capacity = 0;
        return true;
    }
    SetRefCount(count);
    return false;
}

void CommandMessage::AddRef() {
    SetRefCount(RefCount() + 1);
}

void CommandMessage::ReleaseRef() {
    if (!DropHold()) return;
    NewBuffer(kInitialSize);
    Reset();
}

CommandMessage& CommandMessage::Reset() {
    m_error = 0;
    iRPos = kBodyIndex;
    iWPos = kBodyIndex;
    // Index 0 to 7 stays: the holder count, group and action. Old body bytes stay too, but with
    // iWPos at 28 no reader reaches them.
    std::memset(m_buffer + 8, 0, kBodyIndex - 8);
    return *this;
}

// A shared buffer is not freed under its other holders. Until a message grows, its writes land in
// the bytes all sharers see; from then on it is separate.
void CommandMessage::Resize(unsigned int size) {
    if (size <= m_capacity) return;
    unsigned char* old = m_buffer;
    uint32_t oldCapacity = m_capacity;
    bool shared = RefCount() > 0;
    NewBuffer(size);
    std::memcpy(m_buffer, old, oldCapacity);
    if (shared) {
        // The other holders keep the old buffer; this message leaves it with a buffer of its own.
        StoreLittleEndian(old, static_cast<uint32_t>(static_cast<int32_t>(LoadLittleEndian(old, 4)) - 1), 4);
    } else {
        delete[] old;
    }
    SetRefCount(0);
}

void CommandMessage::Copy(char const* aCmd, size_t length) {
    if (!aCmd) length = 0;
    if (length > UINT32_MAX - kBodyIndex - kGrowStep) {
        engine::log("CommandMessage::Copy refused a command of %zu bytes", length);
        length = 0;
    }
    if (m_capacity < length + kHeaderIndex) Resize(static_cast<unsigned int>(length + kHeaderIndex));
    Reset();
    // A command shorter than its header leaves no group or action of an earlier one behind.
    std::memset(m_buffer + kHeaderIndex, 0, kBodyIndex - kHeaderIndex);
    if (length) std::memcpy(m_buffer + kHeaderIndex, aCmd, length);
    uint64_t end = kBodyIndex;
    if (length >= kBodyIndex - kHeaderIndex) end += GetU32(kBodyLengthIndex);
    // Never past the bytes given: a header announcing more body than arrived is cut to what arrived.
    uint64_t given = kHeaderIndex + static_cast<uint64_t>(length);
    // With 30 bytes given and a body of 10 announced, end falls from 38 to 34, so six body bytes
    // are readable.
    if (end > given) end = given;
    // Ten bytes given make end 14; it goes back to 28 because other methods compute iWPos -
    // kBodyIndex unsigned.
    if (end < kBodyIndex) end = kBodyIndex;
    iWPos = static_cast<uint32_t>(end);
}

void CommandMessage::Duplicate(CommandMessage* aOther) {
    if (!aOther) return;
    uint32_t otherEnd = aOther->iWPos;
    if (m_capacity < otherEnd) Resize(otherEnd);
    // The two may share a buffer, so the moves may overlap.
    std::memmove(m_buffer + kGroupIndex, aOther->m_buffer + kGroupIndex, 4);
    std::memmove(m_buffer + kBodyIndex, aOther->m_buffer + kBodyIndex, otherEnd - kBodyIndex);
    Reset();
    iWPos = otherEnd;
}

void CommandMessage::PutU32(unsigned int index, uint32_t value) {
    StoreLittleEndian(m_buffer + index, value, 4);
}

uint32_t CommandMessage::GetU32(unsigned int index) const {
    return LoadLittleEndian(m_buffer + index, 4);
}

void CommandMessage::PutCmd(unsigned short cmd) {
    StoreLittleEndian(m_buffer + kGroupIndex, cmd, 2);
}

unsigned short CommandMessage::Cmd() const {
    return static_cast<unsigned short>(LoadLittleEndian(m_buffer + kGroupIndex, 2));
}

void CommandMessage::PutAction(unsigned short action) {
    StoreLittleEndian(m_buffer + kActionIndex, action, 2);
}

unsigned short CommandMessage::Action() const {
    return static_cast<unsigned short>(LoadLittleEndian(m_buffer + kActionIndex, 2));
}

void CommandMessage::SetTargetID(unsigned int id) {
    PutU32(kTargetIndex, id);
}

// The same four bytes as SetTargetID, so the later of the two calls wins, and AddCheckSum replaces
// either value.
void CommandMessage::PutExtension_2(unsigned int value) {
    PutU32(kTargetIndex, value);
}

unsigned int CommandMessage::Extension_2() const {
    return GetU32(kTargetIndex);
}

char* CommandMessage::GetCmd() {
    // The writers leave this field alone, so it is current only after this call. The pointer
    // returned goes stale once a later write grows the buffer.
    PutU32(kBodyLengthIndex, iWPos - kBodyIndex);
    return reinterpret_cast<char*>(m_buffer + kHeaderIndex);
}

// ---- writers ----

bool CommandMessage::Reserve(uint64_t needed) {
    uint64_t end = static_cast<uint64_t>(iWPos) + needed;
    if (end <= m_capacity) return true;
    // Adding to the capacity is enough, since iWPos does not exceed it. From 512, four bytes at
    // position 510 give 768, and a need of 1,000 gives 1,512.
    uint64_t grown = static_cast<uint64_t>(m_capacity) + (needed > kGrowStep ? needed : kGrowStep);
    if (grown > UINT32_MAX) {
        engine::log("CommandMessage: no room for %llu more bytes", static_cast<unsigned long long>(needed));
        return false;
    }
    Resize(static_cast<unsigned int>(grown));
    return true;
}

void CommandMessage::WriteScalar(uint32_t value, unsigned int width) {
    if (!Reserve(width)) return;
    StoreLittleEndian(m_buffer + iWPos, value, width);
    iWPos += width;
}

bool CommandMessage::BeginBlock(uint64_t length, const char* writer) {
    if (length > kMaxBlock) {
        engine::log("CommandMessage::%s refused a block of %llu bytes (at most %u fit its length)", writer,
                    static_cast<unsigned long long>(length), kMaxBlock);
        return false;
    }
    // Length and contents are reserved together, so a refused block leaves no lone length behind
    // and the caller can copy its bytes without another test.
    if (!Reserve(length + 2)) return false;
    StoreLittleEndian(m_buffer + iWPos, static_cast<uint32_t>(length), 2);
    iWPos += 2;
    return true;
}

void CommandMessage::WriteFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteScalar(bits, 4);
}

void CommandMessage::WriteInt(int value) {
    WriteScalar(static_cast<uint32_t>(value), 4);
}

void CommandMessage::WriteUInt(unsigned int value) {
    WriteScalar(value, 4);
}

void CommandMessage::WriteShort(short value) {
    WriteScalar(static_cast<uint16_t>(value), 2);
}

void CommandMessage::WriteUShort(unsigned short value) {
    WriteScalar(value, 2);
}

void CommandMessage::WriteByte(char value) {
    WriteScalar(static_cast<unsigned char>(value), 1);
}

void CommandMessage::WriteUByte(unsigned char value) {
    WriteScalar(value, 1);
}

void CommandMessage::WriteBinary(char const* data, unsigned int length) {
    if (!data && length) {
        engine::log("CommandMessage::WriteBinary refused a block of %u bytes without data", length);
        return;
    }
    if (!BeginBlock(length, "WriteBinary")) return;
    if (length) std::memcpy(m_buffer + iWPos, data, length);
    iWPos += length;
}

void CommandMessage::WriteString(const char* text) {
    if (!text) text = "";
    // The zero counts: "abc" is sent as length 4 and four bytes, and null as length 1 and a single
    // zero.
    uint64_t length = std::strlen(text) + 1;
    if (!BeginBlock(length, "WriteString")) return;
    std::memcpy(m_buffer + iWPos, text, length);
    iWPos += static_cast<uint32_t>(length);
}

void CommandMessage::WriteWString(const wchar_t* text) {
    if (!text) text = L"";
    uint64_t units = std::wcslen(text) + 1;
    // Four bytes a unit whatever the size of wchar_t, so two characters give length 12.
    if (!BeginBlock(units * 4, "WriteWString")) return;
    for (uint64_t i = 0; i < units; ++i) {
        StoreLittleEndian(m_buffer + iWPos, static_cast<uint32_t>(text[i]), 4);
        iWPos += 4;
    }
}

// ---- readers ----

void CommandMessage::Advance(uint32_t size) {
    iRPos = (UINT32_MAX - iRPos < size) ? UINT32_MAX : iRPos + size;
}

bool CommandMessage::CanRead(uint32_t size) {
    // In 64 bits, so that a read position far past the end cannot wrap back into the buffer.
    if (static_cast<uint64_t>(iRPos) + size <= iWPos) return true;
    // The flag stays until a Reset, so a caller can read a run of fields and test CheckError once.
    // The position then lies past iWPos, which makes the following reads fail too.
    m_error = -1;
    Advance(size);
    return false;
}

uint32_t CommandMessage::ReadScalar(unsigned int width, uint32_t missing) {
    if (!CanRead(width)) return missing;
    uint32_t value = LoadLittleEndian(m_buffer + iRPos, width);
    iRPos += width;
    return value;
}

float CommandMessage::ReadFloat() {
    uint32_t bits = ReadScalar(4, kMissingFloatBits);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int CommandMessage::ReadInt() {
    return static_cast<int32_t>(ReadScalar(4, 0xFFFFFFFFu));
}

unsigned int CommandMessage::ReadUInt() {
    return ReadScalar(4, 0xFFFFFFFFu);
}

short CommandMessage::ReadShort() {
    return static_cast<int16_t>(ReadScalar(2, 0xFFFFu));
}

unsigned short CommandMessage::ReadUShort() {
    return static_cast<unsigned short>(ReadScalar(2, 0xFFFFu));
}

int CommandMessage::ReadByte() {
    return static_cast<int>(ReadScalar(1, 0xFFu));
}

unsigned char CommandMessage::ReadUByte() {
    return static_cast<unsigned char>(ReadScalar(1, 0xFFu));
}

const char* CommandMessage::ReadBlock(uint32_t& length) {
    // A missing length reads as 65,535, which cannot fit either, so the block fails as well. An
    // empty block that is present gives a non-null pointer with length 0.
    length = ReadUShort();
    if (!CanRead(length)) return nullptr;
    const char* block = reinterpret_cast<const char*>(m_buffer + iRPos);
    iRPos += length;
    return block;
}

const char* CommandMessage::ReadBinary(size_t& length) {
    uint32_t n = 0;
    const char* block = ReadBlock(n);
    length = n;
    return block;
}

std::string CommandMessage::ReadString() {
    uint32_t length = 0;
    const char* block = ReadBlock(length);
    if (!block) return std::string();
    const void* zero = std::memchr(block, 0, length);
    return std::string(block, zero ? static_cast<const char*>(zero) - block : length);
}

std::wstring CommandMessage::ReadWString() {
    uint32_t length = 0;
    const char* block = ReadBlock(length);
    std::wstring text;
    if (!block) return text;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(block);
    // One to three bytes left over at the end are ignored: length 10 gives at most two units.
    for (uint32_t i = 0; i + 4 <= length; i += 4) {
        uint32_t unit = LoadLittleEndian(at + i, 4);
        if (unit == 0) break;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

int CommandMessage::BytesLeft() const {
    // Signed, as iRPos can pass iWPos: a failed ReadString on an empty body moves on by 65,537 and
    // leaves -65,537.
    int64_t left = static_cast<int64_t>(iWPos) - static_cast<int64_t>(iRPos);
    return left < INT32_MIN ? INT32_MIN : static_cast<int>(left);
}

void CommandMessage::SeekRPos(int n) {
    uint32_t bodyLength = iWPos - kBodyIndex;
    uint32_t offset = n < 0 ? 0 : static_cast<uint32_t>(n);
    if (offset > bodyLength) offset = bodyLength;
    iRPos = kBodyIndex + offset;
}

// ---- checksum ----

unsigned int CommandMessage::CalCheckSum(const unsigned char* data, int length) {
    uint32_t sum = 0;
    for (int i = 0; data && i < length; ++i)
        sum += data[i];
    uint32_t high = sum >> 16;
    uint32_t low = sum & 0xFFFFu;
    // The low half goes on top and the sum of both halves is added: bytes 1, 2 and 3 sum to 6 and
    // give 6 * 65536 + 6 = 393222.
    return low * 65536u + (high + low);
}

unsigned int CommandMessage::BodyChecksum() const {
    // The number of bytes follows iRPos while the bytes start at the body, so the sum covers the
    // whole body only before anything is read.
    int count = iWPos > iRPos ? static_cast<int>(iWPos - iRPos) : 0;
    return CalCheckSum(m_buffer + kBodyIndex, count);
}

// Call it after the last write to the body, as later bytes are not in the sum.
void CommandMessage::AddCheckSum() {
    PutExtension_2(BodyChecksum());
}

bool CommandMessage::CheckSum() const {
    return BodyChecksum() == Extension_2();
}
