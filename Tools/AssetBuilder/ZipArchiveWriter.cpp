// Zip output of the asset builder.
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <minizip/zip.h>
#include <random>
#include <zlib.h>

#include "GameFramework/GameClass/GeneralClass/ZipCrypto.h"

namespace assetbuilder {

namespace {

// Produces each entry's final bytes itself and leaves minizip to write the zip structure around
// them. For a file, writeZipArchive takes the CRC of the plain data, deflates it, then enciphers
// the result; that order is fixed, since enciphered bytes hardly compress and the cipher's header
// needs the CRC. Failures before the final close end in fail, which leaves no archive behind.
bool deflateRaw(const std::string& data, int level, std::string& out) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Negative window bits give a raw deflate stream without zlib's header and checksum, as zip
    // entries require.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // With room for the worst case, the single deflate call below can finish; anything but
    // Z_STREAM_END counts as failure.
    out.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

// The 12-byte header (ten random bytes and the CRC's two high bytes) and the data, enciphered.
std::string encrypt(const std::string& compressed, const std::string& password, uLong crc) {
    std::random_device random;
    std::string out;
    out.reserve(ZipCrypto::kHeaderLength + compressed.size());
    for (int i = 0; i < ZipCrypto::kHeaderLength - 2; ++i)
        out.push_back(static_cast<char>(random()));
    // The cast keeps the low byte: a CRC of 0x12345678 adds 0x34, then 0x12.
    out.push_back(static_cast<char>(crc >> 16));
    out.push_back(static_cast<char>(crc >> 24));
    out += compressed;
    // One call covers header and data, because the cipher's keys change with each byte. A new
    // ZipCrypto per entry starts them from the password again.
    ZipCrypto(password.c_str()).encrypt(reinterpret_cast<unsigned char*>(&out[0]), out.size());
    return out;
}

bool fail(std::string* error, const std::string& what, zipFile zip, const std::string& zipPath) {
    // Closed before removal, since some platforms refuse to delete an open file.
    if (zip) zipClose(zip, nullptr);
    std::remove(zipPath.c_str());
    if (error) *error = what;
    return false;
}

} // namespace

bool writeZipArchive(const std::string& zipPath, const std::vector<ZipEntry>& entries, const std::string& password,
                     std::string* error, int level) {
    std::remove(zipPath.c_str());
    zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return fail(error, "cannot create " + zipPath, nullptr, zipPath);

    for (const ZipEntry& entry : entries) {
        // The empty check comes first because back() on an empty string is undefined.
        const bool directory = !entry.name.empty() && entry.name.back() == '/';
        const std::string data = directory ? std::string() : entry.data;
        const uLong crc =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        const bool deflated = !directory && level != 0;
        std::string stored = deflated ? std::string() : data;
        if (deflated && !deflateRaw(data, level, stored)) {
            return fail(error, "cannot deflate " + entry.name, zip, zipPath);
        }
        const bool encrypted = !directory && !password.empty();
        if (encrypted) stored = encrypt(stored, password, crc);

        zip_fileinfo info;
        std::memset(&info, 0, sizeof info);
        // A fixed time keeps the build moment out of the archive. tm_mon counts from 0, so 2 is
        // March.
        info.tmz_date.tm_year = 2014;
        info.tmz_date.tm_mon = 2;
        info.tmz_date.tm_mday = 5;
        // The 1 after the level selects raw mode. No password is passed, so the last argument has
        // to set the encrypted flag.
        if (zipOpenNewFileInZip4(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                 deflated ? Z_DEFLATED : 0, deflated ? level : 0, 1, -MAX_WBITS, DEF_MEM_LEVEL,
                                 Z_DEFAULT_STRATEGY, nullptr, 0, 0, encrypted ? 1 : 0) != ZIP_OK) {
            return fail(error, "cannot add " + entry.name + " to " + zipPath, zip, zipPath);
        }
        if (!stored.empty() &&
            zipWriteInFileInZip(zip, stored.data(), static_cast<unsigned>(stored.size())) != ZIP_OK) {
            zipCloseFileInZipRaw(zip, static_cast<uLong>(data.size()), crc);
            return fail(error, "cannot write " + entry.name + " into " + zipPath, zip, zipPath);
        }
        // In raw mode minizip cannot know the plain size and CRC, so they are supplied here.
        if (zipCloseFileInZipRaw(zip, static_cast<uLong>(data.size()), crc) != ZIP_OK) {
            return fail(error, "cannot finish " + entry.name, zip, zipPath);
        }
    }
    // zipClose has used up the handle even when it fails, so fail must not be given it again.
    if (zipClose(zip, nullptr) != ZIP_OK) {
        std::remove(zipPath.c_str());
        if (error) *error = "cannot close " + zipPath;
        return false;
    }
    return true;
}

} // namespace assetbuilder
