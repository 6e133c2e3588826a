/*
 * Walks one archive entry from open through repeated reads to close. open chooses the path: a
 * plain entry is left to minizip, an encrypted one is opened raw and its header deciphered, which
 * also moves the cipher on to the first data byte. read then copies, deciphers or inflates into
 * the caller's buffer while adding up CRC and size, and finish compares these totals at the end of
 * the data. Cipher, inflate state and input buffer carry over between reads, so an entry is read
 * front to back.
 */
#include "GameFramework/GameClass/GeneralClass/ZipEntryReader.h"

namespace {

constexpr unsigned kInputChunk = 8192;

// Reads exactly `count` raw bytes unless the entry ends or fails first; the number read, or an error.
int readRaw(unzFile zip, unsigned char* into, int count) {
    // A single read may return fewer bytes than asked for, so the loop goes on until the count is
    // met.
    int got = 0;
    while (got < count) {
        int n = unzReadCurrentFile(zip, into + got, static_cast<unsigned>(count - got));
        if (n < 0) return n;
        if (n == 0) break;
        got += n;
    }
    return got;
}

} // namespace

int ZipEntryReader::open(const char* password) {
    close();
    unz_file_info info;
    int result = unzGetCurrentFileInfo(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK) return result;
    m_encrypted = (info.flag & 1) != 0;
    m_expectedCrc = info.crc;
    m_expectedSize = info.uncompressed_size;
    m_crc = crc32(0L, Z_NULL, 0);
    m_size = 0;
    m_ended = m_rawEnded = m_streamEnded = false;
    if (!m_encrypted) {
        result = unzOpenCurrentFile(m_zip);
        m_open = result == UNZ_OK;
        return result;
    }
    if (!password) return kBadPassword;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return UNZ_BADZIPFILE;
    int method = 0, level = 0;
    // The final 1 asks for raw bytes: minizip must not inflate data that is still enciphered.
    result = unzOpenCurrentFile2(m_zip, &method, &level, 1);
    if (result != UNZ_OK) return result;
    m_open = true;

    m_cipher = ZipCrypto(password);
    unsigned char header[ZipCrypto::kHeaderLength];
    if (readRaw(m_zip, header, ZipCrypto::kHeaderLength) != ZipCrypto::kHeaderLength) {
        close();
        return UNZ_BADZIPFILE;
    }
    m_cipher.decrypt(header, ZipCrypto::kHeaderLength);
    // Flag bit 3 marks a data descriptor. Without it, a CRC of 0xA1B2C3D4 gives the check byte
    // 0xA1.
    const unsigned char check = (info.flag & 8) ? static_cast<unsigned char>((info.dosDate >> 8) & 0xff)
                                                : static_cast<unsigned char>((info.crc >> 24) & 0xff);
    if (header[ZipCrypto::kHeaderLength - 1] != check) {
        close();
        return kBadPassword;
    }
    m_deflated = info.compression_method == Z_DEFLATED;
    if (m_deflated) {
        m_stream = z_stream{};
        // Negative window bits mean a bare deflate stream, with no zlib header or trailer around
        // it.
        if (inflateInit2(&m_stream, -MAX_WBITS) != Z_OK) {
            // Cleared before close, which would otherwise call inflateEnd on a stream that was
            // never set up.
            m_deflated = false;
            close();
            return UNZ_INTERNALERROR;
        }
        m_input.resize(kInputChunk);
    }
    return UNZ_OK;
}

bool ZipEntryReader::fillInput() {
    int n = unzReadCurrentFile(m_zip, m_input.data(), kInputChunk);
    if (n < 0) return false;
    // avail_in becomes 0 as well; the two together let read recognise data that stops before its
    // deflate stream does.
    if (n == 0) m_rawEnded = true;
    m_cipher.decrypt(m_input.data(), static_cast<size_t>(n));
    m_stream.next_in = m_input.data();
    m_stream.avail_in = static_cast<uInt>(n);
    return true;
}

int ZipEntryReader::finish() {
    m_ended = true;
    return m_crc == m_expectedCrc && m_size == m_expectedSize ? 0 : UNZ_CRCERROR;
}

int ZipEntryReader::read(void* buffer, unsigned size) {
    if (!m_open) return UNZ_PARAMERROR;
    if (m_ended || size == 0) return 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    int produced = 0;
    if (!m_encrypted || !m_deflated) {
        // minizip inflates a plain entry itself, but checks its CRC only at its close and only when the declared
        // size was reached: both are checked here, at the entry's end, whatever the data hold.
        produced = unzReadCurrentFile(m_zip, out, size);
        if (produced < 0) return produced;
        if (produced == 0) return finish();
        if (m_encrypted) m_cipher.decrypt(out, static_cast<size_t>(produced));
    } else {
        if (m_streamEnded) return finish();
        m_stream.next_out = out;
        m_stream.avail_out = size;
        while (m_stream.avail_out > 0) {
            // Input left from the previous call is used up first; fetching earlier would overwrite
            // bytes that inflate has not yet seen.
            if (m_stream.avail_in == 0 && !m_rawEnded && !fillInput()) return UNZ_ERRNO;
            int status = inflate(&m_stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END) {
                // Bytes produced together with the stream's end are still returned by this call;
                // the CRC and size check waits for the next one.
                m_streamEnded = true;
                break;
            }
            // No progress is possible once the raw data is used up: the data stops before the stream does.
            if (status == Z_BUF_ERROR && m_stream.avail_in == 0 && m_rawEnded) return Z_DATA_ERROR;
            if (status != Z_OK && status != Z_BUF_ERROR) return Z_DATA_ERROR;
        }
        produced = static_cast<int>(size - m_stream.avail_out);
        if (produced == 0) return finish();
    }
    m_crc = crc32(m_crc, out, static_cast<uInt>(produced));
    m_size += static_cast<uLong>(produced);
    return produced;
}

int ZipEntryReader::close() {
    if (m_deflated) inflateEnd(&m_stream);
    m_deflated = false;
    int result = UNZ_OK;
    if (m_open) result = unzCloseCurrentFile(m_zip);
    m_open = false;
    return result;
}
