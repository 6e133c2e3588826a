// Writes zip archives with minizip's zip writer: each file entry deflated (or stored) and, when a password is given,
// encrypted with the zip format's traditional password encryption (the 12-byte header whose last byte checks
// the password against the entry's CRC). A name ending in "/" is a directory entry (its data is ignored).
// The encryption is done here (the game's ZipCrypto) and the entries handed to minizip raw: the Debian build of minizip
// computes the traditional cipher with a CRC table of the wrong width on 64-bit machines, so its own encrypted entries
// open nowhere else.
#pragma once

#include <string>
#include <vector>

namespace assetbuilder {

struct ZipEntry {
    std::string name;
    std::string data;
};

// Replaces any file at `zipPath`. An empty password writes the entries unencrypted; `level` is zlib's deflate
// level (1-9, -1 the default), and 0 stores the files uncompressed. False, with `error` set, on any failure (the
// partial file is removed).
bool writeZipArchive(const std::string& zipPath, const std::vector<ZipEntry>& entries, const std::string& password,
                     std::string* error, int level = 9);

} // namespace assetbuilder
