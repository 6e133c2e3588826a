// One command of the game-server protocol: a growable byte buffer holding a 4-byte local reference count,
// the command's 24-byte wire header and its body of typed little-endian fields.
//
// Buffer layout (all values little-endian):
//   0  reference count (int32, never sent)      16  target id / Extension_2 (uint32)
//   4  command group (uint16)                   20  zero (uint32)
//   6  action (uint16)                          24  body length (uint32), written by GetCmd
//   8  zero (uint32)   12  zero (uint32)        28  body
// The wire form of a command is buffer[4 .. iWPos): the header and the body, CmdSize() bytes.
//
// Body fields: integers of 1, 2 and 4 bytes, IEEE 754 single floats, binary blocks (uint16 length, then the
// bytes) and texts (a block whose length counts the terminating zero). A read past the write position sets
// the error flag, moves the read position on as if the field had been there and gives a fixed value: -1
// for signed integers, all ones for unsigned ones, 255 for a byte, 1e-5 for a float, no block, an empty
// text. No reader ever touches a byte at or past the write position, however many reads fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CommandMessage {
public:
    // Buffer index of the wire header and of the body.
    static const unsigned int kHeaderIndex = 4;
    static const unsigned int kBodyIndex = 28;
    // Bytes a new buffer has, and the step in which it grows for scalars and small blocks.
    static const unsigned int kInitialSize = 512;
    static const unsigned int kGrowStep = 256;
    // The longest block (or text with its zero) a 16-bit length can announce.
    static const unsigned int kMaxBlock = 65535;

    CommandMessage();
    explicit CommandMessage(unsigned short cmd);
    // Shares the other message's buffer (its reference count rises by one).
    CommandMessage(const CommandMessage& other);
    // A new message loaded with `Copy` from the command's wire bytes, in a buffer of just their size: the
    // receiving side makes one per received command.
    static CommandMessage* FromWire(const char* wire, size_t length);
    // Copies the other message's header, body and positions into this message's own buffer.
    CommandMessage& operator=(const CommandMessage& other);
    ~CommandMessage();

    // Error flag 0, both positions at the body's start, the header but for group and action zeroed.
    CommandMessage& Reset();
    // Grows the buffer to the given size, keeping its bytes; a size that does not grow it is ignored.
    void Resize(unsigned int size);
    // Loads a command from its wire bytes. The write position never passes the bytes given.
    void Copy(char const* aCmd, size_t length);
    // Copies the other message's group, action and body; target id and body length read 0 afterwards.
    void Duplicate(CommandMessage* aOther);
    void AddRef();
    // Lowers the reference count; when it falls below zero the buffer is freed and the message starts
    // over with a new empty buffer.
    void ReleaseRef();
    int CheckError() const { return m_error; }
    // The buffer's capacity in bytes.
    unsigned int BufferSize() const { return m_capacity; }
    void setTag(long tag) { m_tag = static_cast<int32_t>(tag); }
    long getTag() const { return m_tag; }

    // Header.
    void PutCmd(unsigned short cmd);
    unsigned short Cmd() const;
    void PutAction(unsigned short action);
    unsigned short Action() const;
    void SetTargetID(unsigned int id);
    void PutExtension_2(unsigned int value);
    unsigned int Extension_2() const;
    // Bytes of the command on the wire: 24 + body length.
    unsigned int CmdSize() const { return iWPos - kHeaderIndex; }
    // Writes the body length into the header and gives the wire bytes (CmdSize() of them).
    char* GetCmd();

    // Writers. A block longer than 65,535 bytes is refused: nothing is written and a line is logged.
    void WriteFloat(float value);
    void WriteInt(int value);
    void WriteUInt(unsigned int value);
    void WriteShort(short value);
    void WriteUShort(unsigned short value);
    void WriteByte(char value);
    void WriteUByte(unsigned char value);
    void WriteBinary(char const* data, unsigned int length);
    void WriteString(const char* text);
    // 32-bit code units and a terminating zero unit.
    void WriteWString(const wchar_t* text);

    // Readers.
    float ReadFloat();
    int ReadInt();
    unsigned int ReadUInt();
    short ReadShort();
    unsigned short ReadUShort();
    // The byte as 0 to 255 (255 past the end).
    int ReadByte();
    unsigned char ReadUByte();
    // The block's bytes in place (valid while the message lives and is not written again), or null past the
    // end; `length` receives the length that was read either way.
    const char* ReadBinary(size_t& length);
    // The block's bytes up to its first zero byte (never past the block); empty past the end.
    std::string ReadString();
    std::wstring ReadWString();

    // iWPos - iRPos; negative after a read past the end.
    int BytesLeft() const;
    // Read position to the n-th byte of the body (n is kept between 0 and the body length).
    void SeekRPos(int n);

    // Checksum of a run of bytes; AddCheckSum stores the body's in Extension_2, CheckSum tests it.
    static unsigned int CalCheckSum(const unsigned char* data, int length);
    void AddCheckSum();
    bool CheckSum() const;

private:
    // Makes room for `needed` more bytes at the write position, growing by 256 bytes (or by what is needed
    // when that is more). False, with a log line, when the buffer cannot hold them.
    bool Reserve(uint64_t needed);
    void WriteScalar(uint32_t value, unsigned int width);
    // Checks a block's length and writes it; false (nothing written, a line logged) when it cannot be sent.
    bool BeginBlock(uint64_t length, const char* writer);
    // True when `size` bytes can be read at the read position; otherwise marks the failed read.
    bool CanRead(uint32_t size);
    // Moves the read position on by `size`, stopping at the largest position rather than wrapping.
    void Advance(uint32_t size);
    uint32_t ReadScalar(unsigned int width, uint32_t missing);
    unsigned int BodyChecksum() const;
    void PutU32(unsigned int index, uint32_t value);
    uint32_t GetU32(unsigned int index) const;
    int32_t RefCount() const;
    void SetRefCount(int32_t count);
    // Drops this message's hold on its buffer; true when that freed it.
    bool DropHold();
    struct SizedTag {};
    CommandMessage(SizedTag, unsigned int capacity);
    void NewBuffer(unsigned int size);
    // Reads the next block; null past the end.
    const char* ReadBlock(uint32_t& length);

    unsigned char* m_buffer = nullptr;
    uint32_t m_capacity = 0;
    uint32_t iRPos = kBodyIndex;
    uint32_t iWPos = kBodyIndex;
    int32_t m_error = 0;
    int32_t m_tag = 0;
};
