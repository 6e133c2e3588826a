/*
 * Collects entries in memory and writes them as one archive in a single pass. Plain files are
 * handed to minizip, which compresses them and works out their checksums. For files under a
 * password, deflateRaw and encrypted prepare the final bytes first, and minizip only stores them
 * with the size and CRC given to it.
 */
#include "Tests/Support/ZipBuilder.h"

#include <zip.h>
#include <zlib.h>

#include "GameFramework/GameClass/GeneralClass/ZipCrypto.h"

namespace testing_support {
namespace {

// Raw deflate of the bytes (no zlib header), as a zip entry holds them.
std::string deflateRaw(const std::string& data, int level) {
    // Negative window bits ask zlib for raw deflate. The buffer has deflateBound's size, which
    // lets one call with Z_FINISH complete the stream; total_out then gives the real length.
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The 12-byte header (ten filler bytes, then the CRC's two high bytes) and the deflated data, enciphered.
std::string encrypted(const std::string& contents, uLong crc, const char* password, int level, unsigned seed) {
    std::string bytes(ZipCrypto::kHeaderLength, '\0');
    // The filler depends only on the seed and the position, so it is the same on each run, while
    // write gives each encrypted file another seed.
    for (int i = 0; i < ZipCrypto::kHeaderLength - 2; ++i)
        bytes[i] = static_cast<char>((seed * 2654435761u + static_cast<unsigned>(i) * 40503u) >> 13);
    // A reader deciphers the header and compares its last byte with the CRC to detect a wrong
    // password. For the CRC 0x12345678 these bytes are 0x34 and 0x12.
    bytes[10] = static_cast<char>((crc >> 16) & 0xff);
    bytes[11] = static_cast<char>((crc >> 24) & 0xff);
    bytes += level == 0 ? contents : deflateRaw(contents, level);
    ZipCrypto(password).encrypt(reinterpret_cast<unsigned char*>(&bytes[0]), bytes.size());
    return bytes;
}

} // namespace

ZipBuilder& ZipBuilder::add(const std::string& name, const std::string& contents) {
    m_entries.push_back({name, contents, false});
    return *this;
}

ZipBuilder& ZipBuilder::addDirectory(const std::string& name) {
    // Both "maps" and "maps/" become the entry "maps/".
    m_entries.push_back({name.back() == '/' ? name : name + "/", std::string(), true});
    return *this;
}

ZipBuilder& ZipBuilder::level(int level) {
    m_level = level;
    return *this;
}

bool ZipBuilder::write(const std::string& path, const char* password) const {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    unsigned seed = 1;
    for (const Entry& e : m_entries) {
        zip_fileinfo info = {};
        const uLong crc =
            crc32(0L, reinterpret_cast<const Bytef*>(e.contents.data()), static_cast<uInt>(e.contents.size()));
        const bool secret = password && !e.directory;
        const int method = e.directory || m_level == 0 ? 0 : Z_DEFLATED;
        const std::string raw = secret ? encrypted(e.contents, crc, password, m_level, seed++) : e.contents;
        // The raw argument makes minizip take the bytes as they are, and the last argument sets
        // bit 0 of the entry's flags, which marks it as encrypted. Method and level must still
        // match what encrypted() did, since readers choose their decoder by them.
        ok = zipOpenNewFileInZip4(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                  e.directory ? 0 : m_level, secret ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                  Z_DEFAULT_STRATEGY, nullptr, 0, 0, secret ? 1 : 0) == ZIP_OK;
        if (ok && !raw.empty()) ok = zipWriteInFileInZip(zip, raw.data(), static_cast<unsigned>(raw.size())) == ZIP_OK;
        // In raw mode minizip sees only enciphered bytes, so the plain size and the CRC of the
        // plain contents are passed in here.
        if (ok)
            ok = (secret ? zipCloseFileInZipRaw(zip, static_cast<uLong>(e.contents.size()), crc)
                         : zipCloseFileInZip(zip)) == ZIP_OK;
        if (!ok) break;
    }
    // Runs after a failed entry as well, since it also releases the handle; the earlier failure
    // stays in ok.
    if (zipClose(zip, nullptr) != ZIP_OK) ok = false;
    return ok;
}

} // namespace testing_support
