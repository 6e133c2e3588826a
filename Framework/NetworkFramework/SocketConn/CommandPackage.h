// The unit that travels on the game-server connection: an 8-byte header followed by commands in their wire
// form (see CommandMessage), back to back.
//
// Wire format (little-endian):
//   0  total length of the package, header included (uint16)
//   2  zero (uint16)
//   4  number of commands (uint32)
//   8  the commands: each a 24-byte header, whose last field is its body length, then the body
//
// Received bytes are untrusted: load them with Duplicate, test them with CheckIntegrity, then take the
// commands out with PopNext, which never reads past the bytes held even when the package was not tested.
// A package holds at most 65,535 bytes, the most its 16-bit length can state; Push refuses more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

class CommandMessage;

class CommandPackage {
public:
    static const unsigned int kHeaderSize = 8;
    static const unsigned int kDefaultSize = 8192;
    static const unsigned int kMaxPackage = 65535;

    // An owned 8,192-byte buffer.
    CommandPackage();
    // An owned buffer of the given size (8,192 when that is 32 or less).
    explicit CommandPackage(unsigned int size);
    // Wraps a caller's buffer (capacity, bytes held) without owning it; reading starts at offset 8. A null
    // buffer, or one too small for the header, is not wrapped: the package is empty until reset.
    CommandPackage(char const* buffer, unsigned int capacity, unsigned int held);
    ~CommandPackage();
    CommandPackage(const CommandPackage&) = delete;
    CommandPackage& operator=(const CommandPackage&) = delete;

    // Frees the buffer when the package owns it.
    void Release();
    // Error flag 0, both positions 8, an empty header.
    void Reset();
    // Appends the message's wire bytes. Sets the error flag and appends nothing when the command does not
    // fit a wrapped buffer, or would take the package past 65,535 bytes (logged).
    void Push(CommandMessage& message);
    // Takes the next command into the message. False, loading nothing, when no whole command lies between
    // the read position and the bytes held.
    bool PopNext(CommandMessage& message);
    // Takes each counted command, from the read position on, into a new message with the tag and hands it to
    // `take`, which owns it; stops at the first command that cannot be read. A message whose reading failed
    // is logged ("----->检查读入的指令,指令错误指令,不入栈") and destroyed instead.
    void PopCommands(long tag, const std::function<void(CommandMessage*)>& take);
    // True when the total length lies between 8 and the bytes held and every counted command lies within it.
    bool CheckIntegrity() const;
    // Loads received bytes; false for fewer than 8 bytes or a wrapped buffer too small for them.
    bool Duplicate(unsigned char* bytes, size_t length);
    // Grows the buffer, keeping its bytes; a size that does not grow it is ignored.
    void Resize(unsigned int size);
    unsigned int CommandCount() const;
    // Brings the total length up to date and gives the package's bytes (DataSize() of them).
    char* DataBytes();
    unsigned int DataSize() const { return m_wpos; }
    // Sets the number of bytes held (at most the capacity).
    void SetWPos(unsigned int wpos);
    // 0, or -1 after a command was refused.
    int CheckError() const { return m_error; }

private:
    // Wire size of the command at the read position, or 0 when none lies whole before the write position.
    uint64_t NextCommandSize() const;
    void Allocate(unsigned int size);
    // A package whose buffer was released (or never wrapped) takes a new owned one.
    void EnsureBuffer();
    void WriteHeader(uint32_t total, uint32_t count);
    uint32_t Load(unsigned int offset, unsigned int width) const;

    unsigned char* m_buffer = nullptr;
    uint32_t iBufSize = 0;
    uint32_t m_rpos = kHeaderSize;
    uint32_t m_wpos = kHeaderSize;
    bool m_owned = false;
    int32_t m_error = 0;
};
