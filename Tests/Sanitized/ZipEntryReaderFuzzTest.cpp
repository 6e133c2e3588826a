// Mutated archives against the zip entry reader (minizip underneath, our decryption and inflation on top),
// under AddressSanitizer: every entry must open or fail, and read to its end or fail, within bounds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unzip.h>

#include "GameFramework/GameClass/GeneralClass/ZipEntryReader.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

using testing_support::TempDir;

namespace {

// Reads every entry of the archive; false when a read broke a bound.
bool readAll(const std::string& path, const char* password) {
    unzFile zip = unzOpen(path.c_str());
    // An archive that no longer opens passes: only a read that reports too much is a failure.
    if (!zip) return true;
    unsigned char buffer[1000];
    bool bounded = true;
    int entries = 0;
    // The cap of 64 entries ends the walk even if a damaged directory keeps leading to further
    // entries.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && entries < 64;
         status = unzGoToNextFile(zip), ++entries) {
        // Made anew on each pass, so it is destroyed before the loop moves the shared handle to
        // the next entry.
        ZipEntryReader entry(zip);
        if (entry.open(password) != UNZ_OK) continue;
        for (int reads = 0; reads < 100000; ++reads) {
            int n = entry.read(buffer, sizeof buffer);
            // The cast keeps the comparison signed: a negative error code turned into size_t would
            // look like a huge count.
            if (n > static_cast<int>(sizeof buffer)) bounded = false;
            if (n <= 0) break;
        }
    }
    unzClose(zip);
    return bounded;
}

TEST(ZipEntryReaderFuzz, MutatedArchivesNeverReadOutOfBounds) {
    TempDir dir;
    std::string text;
    // 3000 bytes need at least three reads of the 1000-byte buffer, while "short" fits in one.
    for (int i = 0; i < 3000; ++i)
        text += static_cast<char>('a' + (i * 31) % 26);
    struct Seed {
        std::string bytes;
        const char* password;
    };
    std::vector<Seed> seeds;
    for (int level : {0, 6})
        for (const char* password : {static_cast<const char*>(nullptr), "pw"}) {
            const std::string path = dir.file("seed.zip");
            ASSERT_TRUE(assetbuilder::writeZipArchive(path, {{"d/", ""}, {"d/a", text}, {"b", "short"}},
                                                      password ? password : "", nullptr, level));
            // The bytes are copied because the next combination overwrites seed.zip; the password
            // points to a literal, so it stays valid.
            seeds.push_back({TempDir::read(path), password});
        }

    std::mt19937 random(20240611);
    const std::string path = dir.file("mutated.zip");
    for (int round = 0; round < 4000; ++round) {
        // Four seeds take turns, 1000 rounds each: round 5 takes seed 1, level 0 with "pw".
        const Seed& seed = seeds[round % seeds.size()];
        std::string bytes = seed.bytes;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
                break;
            case 2:
                // erase stops at the end of the string, so a count past it is harmless.
                bytes.erase(at, 1 + random() % 16);
                break;
            default:
                bytes.insert(at, std::string(1 + random() % 16, static_cast<char>(random())));
                break;
            }
            // The next edit takes a remainder by the size, which must not be zero.
            if (bytes.empty()) bytes = "PK";
        }
        dir.write("mutated.zip", bytes);
        ASSERT_TRUE(readAll(path, seed.password)) << "round " << round;
        // The same bytes again, now with a password that fits no seed, including those written
        // without one.
        ASSERT_TRUE(readAll(path, "wrong")) << "round " << round;
    }
}

} // namespace
