// The development asset builder: writes a complete, small asset tree for the game below a resource root:
//   LocalPlist/Battle_Data.zip     the configuration database (entry "Battle_Data.sqlite", every entry
//                                  encrypted with the archive password)
//   LocalPlist/*.plist             the 29 per-language dictionaries
//   LocalPlist/Localizable         the strings file
//   LocalPlist_General/*.plist     market settings, game settings, login records, server list, update state
//   LocalPlist/LoginType.plist     the login choices per market type
//   LanguageType.plist             device language numbers to language directory suffixes
//   Image_General/UIImage/image1.plist, Background/background.png   the stand-in pictures (DevelopmentImages)
//   Image_General/MapLayerRes/...  the city map, its pictures and plates, LocalPlist/CityBuildImage.plist
//                                  (DevelopmentCityMap)
// Tests build the same tree (or its parts) into temporary directories, so nothing binary is committed.
#pragma once

#include <cstddef>
#include <string>

namespace assetbuilder {

struct AssetTreeOptions {
    // The archive password (the build's setting in the program; tests pass their own).
    std::string archivePassword;
    // 0: the development rows; more: every table padded to that many rows (load tests).
    std::size_t rowsPerTable = 0;
    // Where the market settings send the server-list request: a host and an optional ":port" (the
    // development game server's web port); letters, digits, '.', '-' and one ':' only.
    std::string serverListAddr = "127.0.0.1";
};

// Whether the text is a host with an optional port as serverListAddr takes it.
bool isServerListAddr(const std::string& addr);

// Writes the whole tree below `root` (created when missing; files there are replaced). False, with `error`
// set, on any failure.
bool buildAssetTree(const std::string& root, const AssetTreeOptions& options, std::string* error);

// The pieces, for tests that change the database between writing and packing it:
// the development database as a plain SQLite file;
bool writeDevelopmentDatabase(const std::string& sqlitePath, std::size_t rowsPerTable, std::string* error);
// a database file packed as the configuration archive (one entry "Battle_Data.sqlite");
bool packConfigArchive(const std::string& sqlitePath, const std::string& zipPath, const std::string& password,
                       std::string* error);
// the property lists, the strings file and the stand-in pictures alone (not the city map).
bool writeDevelopmentPlists(const std::string& root, std::string* error,
                            const std::string& serverListAddr = "127.0.0.1");

// The archive's entry name and its place below the resource root.
extern const char* const kConfigArchiveEntry;
extern const char* const kConfigArchivePath;

} // namespace assetbuilder
