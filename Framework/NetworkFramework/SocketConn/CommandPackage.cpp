/*
 * Packs commands back to back behind an 8-byte header and takes them out again. Push appends at
 * m_wpos and rewrites total and count; on the receiving side Duplicate loads the bytes,
 * CheckIntegrity walks them without moving m_rpos, and PopNext or PopCommands step m_rpos from
 * command to command. Both pops rely on NextCommandSize for their bounds. The buffer is either
 * owned or a caller's, and m_owned decides whether Push and Duplicate may grow it and whether
 * Release frees it.
 */
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"

#include <cstring>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/LittleEndian.h"

namespace {

const unsigned int kCountOffset = 4;
const unsigned int kCommandHeader = 24;
const unsigned int kBodyLengthOffset = 20;
// Received bytes that overflow an owned buffer grow it by this much beyond what they need.
const unsigned int kReceiveSlack = 512;

} // namespace

CommandPackage::CommandPackage() : CommandPackage(kDefaultSize) {}

CommandPackage::CommandPackage(unsigned int size) {
    Allocate(size <= 32 ? kDefaultSize : size);
    Reset();
}

CommandPackage::CommandPackage(char const* buffer, unsigned int capacity, unsigned int held) {
    if (!buffer || capacity < kHeaderSize) {
        // With m_wpos at 0 CheckIntegrity fails and the pops find nothing.
        m_rpos = m_wpos = 0;
        return;
    }
    // Push, Reset and DataBytes write into the caller's buffer, which must outlive its use here.
    m_buffer = reinterpret_cast<unsigned char*>(const_cast<char*>(buffer));
    iBufSize = capacity;
    m_wpos = held < capacity ? held : capacity;
}

CommandPackage::~CommandPackage() {
    Release();
}

void CommandPackage::Allocate(unsigned int size) {
    m_buffer = new unsigned char[size]();
    iBufSize = size;
    m_owned = true;
}

void CommandPackage::EnsureBuffer() {
    if (!m_buffer) Allocate(kDefaultSize);
}

void CommandPackage::Release() {
    if (m_owned) delete[] m_buffer;
    m_buffer = nullptr;
    iBufSize = 0;
    m_owned = false;
    m_rpos = m_wpos = 0;
}

void CommandPackage::WriteHeader(uint32_t total, uint32_t count) {
    if (iBufSize < kHeaderSize) return;
    StoreLittleEndian(m_buffer, total, 2);
    StoreLittleEndian(m_buffer + 2, 0, 2);
    StoreLittleEndian(m_buffer + kCountOffset, count, 4);
}

uint32_t CommandPackage::Load(unsigned int offset, unsigned int width) const {
    return LoadLittleEndian(m_buffer + offset, width);
}

void CommandPackage::Reset() {
    EnsureBuffer();
    m_error = 0;
    m_rpos = m_wpos = kHeaderSize;
    WriteHeader(kHeaderSize, 0);
}

void CommandPackage::Push(CommandMessage& message) {
    if (!m_buffer) Reset();
    uint32_t size = message.CmdSize();
    uint64_t end = static_cast<uint64_t>(m_wpos) + size;
    if (end > kMaxPackage) {
        engine::log("CommandPackage::Push refused a command of %u bytes: the package would hold %llu bytes", size,
                    static_cast<unsigned long long>(end));
        m_error = -1;
        return;
    }
    if (end > iBufSize) {
        if (!m_owned) {
            m_error = -1;
            return;
        }
        Resize(static_cast<unsigned int>(end));
    }
    // GetCmd also writes the body length into the command's header, which the receiver needs to
    // find the next command. A first command of 30 bytes moves m_wpos from 8 to 38.
    std::memcpy(m_buffer + m_wpos, message.GetCmd(), size);
    m_wpos = static_cast<uint32_t>(end);
    WriteHeader(m_wpos, CommandCount() + 1);
}

uint64_t CommandPackage::NextCommandSize() const {
    // The first test keeps the unsigned subtraction from wrapping.
    if (m_rpos >= m_wpos || m_wpos - m_rpos < kCommandHeader) return 0;
    // In 64 bits a length of 0xFFFFFFFF gives 4,294,967,319 and is turned down, where 32 bits
    // would wrap to 23.
    uint64_t size = kCommandHeader + static_cast<uint64_t>(Load(m_rpos + kBodyLengthOffset, 4));
    return size > m_wpos - m_rpos ? 0 : size;
}

bool CommandPackage::PopNext(CommandMessage& message) {
    uint64_t size = NextCommandSize();
    if (!size) return false;
    message.Copy(reinterpret_cast<const char*>(m_buffer + m_rpos), static_cast<size_t>(size));
    m_rpos += static_cast<uint32_t>(size);
    return true;
}

void CommandPackage::PopCommands(long tag, const std::function<void(CommandMessage*)>& take) {
    const unsigned int count = CommandCount();
    for (unsigned int i = 0; i < count; ++i) {
        uint64_t size = NextCommandSize();
        // The count comes from the header and may promise more than the bytes hold; the walk then
        // ends here.
        if (!size) return;
        // Each received command gets a buffer of its own size, filled straight from the package.
        CommandMessage* message =
            CommandMessage::FromWire(reinterpret_cast<const char*>(m_buffer + m_rpos), static_cast<size_t>(size));
        m_rpos += static_cast<uint32_t>(size);
        message->setTag(tag);
        if (message->CheckError() == -1) {
            engine::log("----->检查读入的指令,指令错误指令,不入栈\n");
            delete message;
        } else {
            take(message);
        }
    }
}

bool CommandPackage::CheckIntegrity() const {
    if (m_wpos < kHeaderSize) return false;
    uint32_t total = Load(0, 2);
    // Bytes held beyond the total are accepted.
    if (total < kHeaderSize || total > m_wpos) return false;
    uint32_t count = Load(kCountOffset, 4);
    uint64_t offset = kHeaderSize;
    // Each counted command takes at least its header, so the walk ends within total / 24 steps.
    for (uint32_t i = 0; i < count; ++i) {
        // The header must lie inside before its length is read. With total 70, a body of 10 moves
        // offset from 8 to 42, and a second body of 4 ends exactly at 70.
        if (offset + kCommandHeader > total) return false;
        offset +=
            kCommandHeader + static_cast<uint64_t>(Load(static_cast<unsigned int>(offset) + kBodyLengthOffset, 4));
        if (offset > total) return false;
    }
    return true;
}

bool CommandPackage::Duplicate(unsigned char* bytes, size_t length) {
    // Reset comes first, so a refused load leaves an empty package instead of the previous one.
    Reset();
    if (!bytes || length < kHeaderSize) return false;
    if (length > iBufSize) {
        if (!m_owned || length > UINT32_MAX - kReceiveSlack) return false;
        Resize(static_cast<unsigned int>(length + kReceiveSlack));
    }
    // This replaces the header Reset wrote, so total and count are now the sender's.
    std::memmove(m_buffer, bytes, length);
    m_wpos = static_cast<uint32_t>(length);
    return true;
}

void CommandPackage::Resize(unsigned int size) {
    if (size <= iBufSize) return;
    unsigned char* old = m_buffer;
    uint32_t oldSize = iBufSize;
    // Allocate sets m_owned, so the old value is kept: a wrapped buffer is left to its caller, and
    // the package owns the new one.
    bool owned = m_owned;
    Allocate(size);
    if (old) std::memcpy(m_buffer, old, oldSize);
    if (owned) delete[] old;
}

unsigned int CommandPackage::CommandCount() const {
    return iBufSize < kHeaderSize ? 0 : Load(kCountOffset, 4);
}

char* CommandPackage::DataBytes() {
    if (!m_buffer) return nullptr;
    // SetWPos moves m_wpos without touching the header, so the total is refreshed here.
    if (iBufSize >= kHeaderSize) StoreLittleEndian(m_buffer, m_wpos, 2);
    return reinterpret_cast<char*>(m_buffer);
}

void CommandPackage::SetWPos(unsigned int wpos) {
    m_wpos = wpos < iBufSize ? wpos : iBufSize;
}
