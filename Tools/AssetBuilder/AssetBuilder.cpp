// The development asset tree.
#include "Tools/AssetBuilder/AssetBuilder.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Tools/AssetBuilder/ConfigDatabaseWriter.h"
#include "Tools/AssetBuilder/DevelopmentCityMap.h"
#include "Tools/AssetBuilder/DevelopmentImages.h"
#include "Tools/AssetBuilder/DevelopmentPlists.h"
#include "Tools/AssetBuilder/DevelopmentTables.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

namespace assetbuilder {

// Builds the resource tree by running the generators of the neighbouring sources and putting their
// output on disk. buildAssetTree drives the run: property lists and pictures first, then the city
// map, and last the configuration database, which exists as a plain SQLite file only until it is
// packed into the encrypted archive. The steps report by a bool and an optional error text, and a
// failed one keeps the later ones from running; files already written stay where they are.
const char* const kConfigArchiveEntry = "Battle_Data.sqlite";
const char* const kConfigArchivePath = "LocalPlist/Battle_Data.zip";

namespace {

// An empty root leaves the relative path as it is, and a root that ends in '/' gets no second one:
// "out" and "out/" both give "out/LocalPlist/Localizable".
std::string joined(const std::string& root, const std::string& relative) {
    if (root.empty() || root.back() == '/') return root + relative;
    return root + "/" + relative;
}

bool writeFile(const std::string& path, const std::string& data, std::string* error) {
    std::error_code code;
    // With the error code passed, a filesystem failure does not throw here; a directory that could
    // not be made shows up as a failed open and is reported by the stream test below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing before the test flushes the buffer, so a disk that fills up during the last write is
    // still noticed.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool readFile(const std::string& path, std::string& data, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

bool writeDevelopmentDatabase(const std::string& sqlitePath, std::size_t rowsPerTable, std::string* error) {
    return writeConfigDatabase(sqlitePath, developmentTables(), rowsPerTable, error);
}

bool packConfigArchive(const std::string& sqlitePath, const std::string& zipPath, const std::string& password,
                       std::string* error) {
    std::string data;
    if (!readFile(sqlitePath, data, error)) return false;
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(zipPath).parent_path(), code);
    return writeZipArchive(zipPath, {{kConfigArchiveEntry, data}}, password, error);
}

bool isServerListAddr(const std::string& addr) {
    if (addr.empty() || addr.size() > 255 || addr.front() == ':' || addr.back() == ':') return false;
    int colons = 0;
    for (char c : addr) {
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast. Counting colons lets "host:8080" pass and refuses "a:b:c".
        if (c == ':') ++colons;
        else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    }
    return colons <= 1;
}

bool writeDevelopmentPlists(const std::string& root, std::string* error, const std::string& serverListAddr) {
    // Checked before the first file is written, so a refused address leaves the existing lists
    // untouched.
    if (!isServerListAddr(serverListAddr)) {
        if (error) *error = "the server-list address is not a host with an optional port";
        return false;
    }
    for (const auto& file : developmentDictionaries()) {
        if (!writeFile(joined(root, file.first), file.second.toXml(), error)) return false;
    }
    for (const auto& file : developmentGeneralPlists(serverListAddr)) {
        if (!writeFile(joined(root, file.first), file.second.toXml(), error)) return false;
    }
    const auto sheet = developmentSpriteSheet();
    if (!writeFile(joined(root, sheet.first), sheet.second.toXml(), error)) return false;
    for (const auto& picture : developmentPictures()) {
        if (!writeFile(joined(root, picture.first), picture.second, error)) return false;
    }
    return writeFile(joined(root, "LocalPlist/Localizable"), developmentLocalizable(), error);
}

bool buildAssetTree(const std::string& root, const AssetTreeOptions& options, std::string* error) {
    if (options.archivePassword.empty()) {
        if (error) *error = "the archive password is empty";
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(root, code);
    if (!writeDevelopmentPlists(root, error, options.serverListAddr)) return false;
    for (const auto& file : cityMapFiles()) {
        if (!writeFile(joined(root, file.first), file.second, error)) return false;
    }

    // The database is written beside the archive, packed, and removed again.
    const std::string sqlitePath = joined(root, std::string("LocalPlist/") + kConfigArchiveEntry);
    // The && skips packing when the database could not be written, so the error text still names
    // the first failure.
    const bool packed = writeDevelopmentDatabase(sqlitePath, options.rowsPerTable, error) &&
                        packConfigArchive(sqlitePath, joined(root, kConfigArchivePath), options.archivePassword, error);
    // Runs after a failed packing too, so no unencrypted database stays in the tree. Its own
    // result is ignored: the answer depends on the archive alone.
    std::filesystem::remove(sqlitePath, code);
    return packed;
}

} // namespace assetbuilder
