// Unpacking a resource archive: `uncompress` (entry-name checks first, then the unpack with its logs) beside
// a bare unpack loop over minizip's reader with no checks of ours, on the same archive of 300 files (about
// 6 MB unpacked), built once at start. The encrypted pair reads a password-protected archive (the bare loop
// decrypts through the same ZipEntryReader, since the system's minizip cannot); the plain pair reads the same
// files without a password, where the bare loop is minizip alone. Compare the pairs' medians:
//   build/Bench/bench_UncompressBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unzip.h>
#include <vector>

#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/ZipEntryReader.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

namespace {

const char* const kPassword = "0123456789abcdef";

struct Fixture {
    testing_support::TempDir dir;
    std::string encrypted;
    std::string plain;
    std::string target;

    Fixture() {
        std::vector<assetbuilder::ZipEntry> entries;
        unsigned state = 12345;
        for (int d = 0; d < 10; ++d) {
            const std::string folder = "res" + std::to_string(d) + "/";
            entries.push_back({folder, ""});
            for (int f = 0; f < 30; ++f) {
                // Half text-like (compressible), half noise, 4-36 KB a file.
                std::string data;
                const size_t size = 4096 + static_cast<size_t>((d * 30 + f) % 9) * 4096;
                for (size_t i = 0; i < size; ++i) {
                    state = state * 1103515245u + 12345u;
                    data += (i / 512) % 2 ? static_cast<char>(state >> 16) : static_cast<char>('a' + (i * 7 + f) % 26);
                }
                entries.push_back({folder + "file" + std::to_string(f) + ".bin", data});
            }
        }
        encrypted = dir.file("encrypted.zip");
        plain = dir.file("plain.zip");
        assetbuilder::writeZipArchive(encrypted, entries, kPassword, nullptr, -1);
        assetbuilder::writeZipArchive(plain, entries, "", nullptr, -1);
        target = dir.path() + "out/";
        ::mkdir(target.c_str(), 0755);
        engine::FileUtils::shared()->setWritablePath(target);
        engine::setLogToStderr(false);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The bare loop: every entry in order, directories made, files copied in 8 KiB reads; no name checks, no logs.
bool bareUnpack(const std::string& path, const char* password, bool minizipOnly) {
    unzFile zip = unzOpen(path.c_str());
    if (!zip) return false;
    const std::string& root = fixture().target;
    std::vector<char> buffer(8192);
    char name[513];
    unz_file_info info;
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK) {
        unzGetCurrentFileInfo(zip, &info, name, 512, nullptr, 0, nullptr, 0);
        const std::string out = root + name;
        if (out.back() == '/') {
            ::mkdir(out.c_str(), 0777);
        } else {
            ZipEntryReader entry(zip);
            if (minizipOnly ? unzOpenCurrentFile(zip) != UNZ_OK : entry.open(password) != UNZ_OK) break;
            std::FILE* file = std::fopen(out.c_str(), "wb");
            int n;
            while ((n = minizipOnly ? unzReadCurrentFile(zip, buffer.data(), 8192) : entry.read(buffer.data(), 8192)) >
                   0)
                if (file) std::fwrite(buffer.data(), 1, static_cast<size_t>(n), file);
            if (file) std::fclose(file);
            if (minizipOnly) unzCloseCurrentFile(zip);
        }
        status = unzGoToNextFile(zip);
    }
    unzClose(zip);
    return status == UNZ_END_OF_LIST_OF_FILE;
}

void BM_UncompressEncrypted(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!uncompress(f.encrypted, kPassword)) state.SkipWithError("uncompress failed");
}

void BM_BareUnpackEncrypted(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!bareUnpack(f.encrypted, kPassword, false)) state.SkipWithError("bare unpack failed");
}

void BM_UncompressPlain(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!uncompress(f.plain, nullptr)) state.SkipWithError("uncompress failed");
}

void BM_BareMinizipUnpackPlain(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!bareUnpack(f.plain, nullptr, true)) state.SkipWithError("bare unpack failed");
}

} // namespace

BENCHMARK(BM_UncompressEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareUnpackEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncompressPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMinizipUnpackPlain)->Unit(benchmark::kMillisecond);
