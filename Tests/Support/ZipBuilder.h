// Builds zip archives at test time with minizip's writer, so no archive is committed: entries in the order
// added, a name ending in "/" being a directory entry, files deflated (or stored). With a password every file is
// encrypted with the zip format's standard traditional encryption (the game's ZipCrypto, checked against an
// independent reader in the tests): the system's minizip writer enciphers with a wrong CRC table, so such
// entries are deflated and enciphered here and handed to minizip raw, flagged as encrypted.
// Needs nothing of GoogleTest (the benchmarks use it too).
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class ZipBuilder {
public:
    ZipBuilder& add(const std::string& name, const std::string& contents);
    ZipBuilder& addDirectory(const std::string& name);
    // Deflate level (zlib's 1-9, -1 the default); 0 stores the files uncompressed.
    ZipBuilder& level(int level);
    // Writes the archive; files are encrypted with the password when one is given. False when minizip fails.
    bool write(const std::string& path, const char* password = nullptr) const;

private:
    struct Entry {
        std::string name;
        std::string contents;
        bool directory;
    };
    std::vector<Entry> m_entries;
    int m_level = -1;
};

} // namespace testing_support
