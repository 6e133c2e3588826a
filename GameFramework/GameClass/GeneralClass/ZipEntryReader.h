// Reads the current entry of an archive opened with minizip's unzip. Plain entries go through minizip's own
// reader. Entries under the zip format's traditional password encryption are read raw through minizip and
// decrypted here (ZipCrypto), because the system's minizip is built without its decryption: the 12-byte encryption
// header must end in the check byte (the high byte of the entry's CRC, or of its time when the entry has a
// data descriptor), so a wrong or missing password fails at open with kBadPassword; the data is then
// inflated (or copied, when stored). For every entry, plain or encrypted, the CRC and the size of the data read
// are checked against the archive's directory when the entry ends: a mismatch is UNZ_CRCERROR. Reads are bounded
// by the caller's buffer and an internal 8 KiB input buffer.
#pragma once

#include <unzip.h>
#include <vector>
#include <zlib.h>

#include "GameFramework/GameClass/GeneralClass/ZipCrypto.h"

class ZipEntryReader {
public:
    // The open result for a wrong or missing password (beside minizip's own UNZ_ codes).
    static constexpr int kBadPassword = -106;

    explicit ZipEntryReader(unzFile zip) : m_zip(zip) {}
    ~ZipEntryReader() { close(); }
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // Opens the archive's current entry; the password is used only for an encrypted entry.
    // UNZ_OK, or minizip's error code.
    int open(const char* password);
    // The number of bytes read into the buffer, 0 at the end of the entry, or a negative error code
    // (Z_DATA_ERROR for damaged data, UNZ_CRCERROR for a CRC or size that does not match).
    int read(void* buffer, unsigned size);
    // Closes the entry (harmless when none is open): UNZ_OK, or minizip's error code (UNZ_CRCERROR among them).
    int close();

private:
    bool fillInput();
    int finish();

    unzFile m_zip;
    bool m_open = false;
    bool m_encrypted = false;
    bool m_deflated = false;
    bool m_ended = false;
    bool m_rawEnded = false;
    bool m_streamEnded = false;
    ZipCrypto m_cipher{nullptr};
    uLong m_expectedCrc = 0;
    uLong m_expectedSize = 0;
    uLong m_crc = 0;
    uLong m_size = 0;
    z_stream m_stream{};
    std::vector<unsigned char> m_input;
};
