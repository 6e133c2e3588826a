// The development asset builder: the configuration archive opens only with its password and holds a
// database of the 56 tables with rows; the property lists read back through the engine's reader with the
// kinds the game expects; padded databases have the asked number of rows with distinct keys.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <fstream>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sqlite3.h>
#include <string>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/DevelopmentCityMap.h"
#include "Tools/AssetBuilder/DevelopmentImages.h"
#include "Tools/AssetBuilder/DevelopmentTables.h"

namespace {

// readEntry puts this between single quotes in a shell command, so it must not contain a single
// quote. It must not be "-" either, which the script takes as no password.
const char* kPassword = "test-Pass_0123!?";

// The entry's bytes as Python's zipfile module reads them (an implementation of the traditional encryption
// independent of ours); false when it cannot open or read the entry with the password (none when null).
bool readEntry(const testing_support::TempDir& scratch, const std::string& zipPath, const char* entry,
               const char* password, std::string& out, bool* encrypted = nullptr) {
    const std::string target = scratch.file("entry.bin");
    const std::string flagFile = scratch.file("flag.txt");
    std::remove(target.c_str());
    // The arguments are the archive, the entry, the password or "-", the output file and the flag
    // file. Bit 0 of the entry's flags is written before the read, so it is known even when the
    // password is refused. Python raises an error for a wrong password or a CRC mismatch, which
    // gives a non-zero exit status.
    const std::string script = "import sys, zipfile\n"
                               "z = zipfile.ZipFile(sys.argv[1])\n"
                               "info = z.getinfo(sys.argv[2])\n"
                               "open(sys.argv[5], 'w').write(str(info.flag_bits & 1))\n"
                               "pwd = sys.argv[3].encode() if sys.argv[3] != '-' else None\n"
                               "open(sys.argv[4], 'wb').write(z.read(sys.argv[2], pwd=pwd))\n";
    const std::string scriptPath = scratch.write("read_entry.py", script);
    // The single quotes keep the shell from interpreting characters such as "?" in the password.
    // Error output is dropped because some tests expect the read to fail.
    const std::string command = std::string("'") + GAME_TEST_PYTHON + "' '" + scriptPath + "' '" + zipPath + "' '" +
                                entry + "' '" + (password ? password : "-") + "' '" + target + "' '" + flagFile +
                                "' 2>/dev/null";
    const bool ok = std::system(command.c_str()) == 0;
    if (encrypted) *encrypted = testing_support::TempDir::read(flagFile) == "1";
    // The script opens its output file before it reads the entry, so a failed read can leave an
    // empty file. The exit status decides, and out stays unchanged on failure.
    if (ok) out = testing_support::TempDir::read(target);
    return ok;
}

// Returns the first column of the first row, so the query should be a count. A query that doesn't
// prepare, for instance because the table is missing, gives -1, which no expected count here
// matches.
int countRows(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return -1;
    int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

// The statement is prepared but not stepped: the column names are known without reading a row. The
// set ignores column order, and a missing table gives an empty set, which fails the comparison
// with the expected names.
std::set<std::string> columnsOf(sqlite3* db, const std::string& table) {
    std::set<std::string> names;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, ("select * from " + table).c_str(), -1, &statement, nullptr) != SQLITE_OK) return names;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        names.insert(sqlite3_column_name(statement, i));
    sqlite3_finalize(statement);
    return names;
}

// Two directories keep the built tree apart from what the tests unpack or write. A test calls
// build() before it looks into root, since the fixture itself builds nothing.
class AssetBuilderTest : public ::testing::Test {
protected:
    // ASSERT_TRUE needs a function returning void and leaves only this function, so the test body
    // goes on after a failed build, with the failure recorded.
    void build(size_t rows = 0) {
        assetbuilder::AssetTreeOptions options;
        options.archivePassword = kPassword;
        options.rowsPerTable = rows;
        std::string error;
        ASSERT_TRUE(assetbuilder::buildAssetTree(root.path(), options, &error)) << error;
    }
    // Unpacks the database into the scratch directory and opens it.
    sqlite3* openDatabase() {
        // SQLite opens a file, not a string, so the unpacked bytes are written out again under
        // scratch. The caller closes the handle. This function returns a value and so can't use
        // ASSERT macros; callers check the pointer themselves.
        std::string bytes;
        EXPECT_TRUE(
            readEntry(scratch, root.file(assetbuilder::kConfigArchivePath), "Battle_Data.sqlite", kPassword, bytes));
        const std::string path = scratch.write("Battle_Data.sqlite", bytes);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        return db;
    }

    testing_support::TempDir root;
    testing_support::TempDir scratch;
};

// The same archive is read with the right password, a wrong one and none, and the flag shows that
// the entry is really marked as encrypted.
TEST_F(AssetBuilderTest, TheArchiveOpensOnlyWithItsPassword) {
    build();
    const std::string zip = root.file("LocalPlist/Battle_Data.zip");
    std::string bytes;
    bool encrypted = false;
    ASSERT_TRUE(readEntry(scratch, zip, "Battle_Data.sqlite", kPassword, bytes, &encrypted));
    EXPECT_TRUE(encrypted);
    // A SQLite 3 file starts with 16 bytes, the last of them a zero byte. The explicit length
    // keeps that byte in the expected string, where the usual constructor would stop before it.
    EXPECT_EQ(bytes.compare(0, 16, std::string("SQLite format 3\0", 16)), 0);

    std::string wrong;
    // This password differs from the right one in the last character alone, so a comparison that
    // ignored the end would show up here.
    EXPECT_FALSE(readEntry(scratch, zip, "Battle_Data.sqlite", "test-Pass_0123!!", wrong));
    EXPECT_FALSE(readEntry(scratch, zip, "Battle_Data.sqlite", nullptr, wrong));
    // No unpacked database is left beside the archive.
    EXPECT_FALSE(std::ifstream(root.file("LocalPlist/Battle_Data.sqlite")).good());
}

TEST_F(AssetBuilderTest, TheDatabaseHoldsThe56TablesEachWithRows) {
    build();
    sqlite3* db = openDatabase();
    ASSERT_NE(db, nullptr);
    const auto names = assetbuilder::configTableNames();
    EXPECT_EQ(names.size(), 56u);
    // A name listed twice would leave the vector at 56 but make the set smaller.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 56u);
    // This counts what the database itself lists, so a table created without being in
    // configTableNames() fails here. SQLite also lists its internal tables there, such as the one
    // it makes for AUTOINCREMENT columns.
    EXPECT_EQ(countRows(db, "select count(*) from sqlite_master where type = 'table'"), 56);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(name.rfind("L_", 0), 0u);
        EXPECT_GE(countRows(db, "select count(*) from " + name), 1);
    }
    // A few tables whose columns several readers share.
    EXPECT_EQ(columnsOf(db, "L_VIPGift"), (std::set<std::string>{"ID", "Point", "StartTime", "EndTime", "Prize"}));
    EXPECT_EQ(columnsOf(db, "L_Build_1002"),
              (std::set<std::string>{"id", "UseUpTime", "UseGrain", "UseWood", "UseStone", "UseIron", "CountLimit",
                                     "LevelLimit", "BuildSpeed", "MaxContain", "Durability", "MaxStationary"}));
    EXPECT_EQ(columnsOf(db, "L_ArmyList"),
              (std::set<std::string>{"armyID", "armyType", "armyLevel", "Time", "Attack", "Recovery", "armycount",
                                     "money", "exp", "probalility"}));
    sqlite3_close(db);
}

// Asks for 50 rows a table and checks that the total is exactly that, then that keys stay distinct
// in three tables that tests or readers look up by id.
TEST_F(AssetBuilderTest, PaddedTablesHaveTheRowsAskedForWithDistinctKeys) {
    build(50);
    sqlite3* db = openDatabase();
    ASSERT_NE(db, nullptr);
    for (const auto& name : assetbuilder::configTableNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(countRows(db, "select count(*) from " + name), 50);
    }
    EXPECT_EQ(countRows(db, "select count(distinct id) from L_PropertyInfo"), 50);
    EXPECT_EQ(countRows(db, "select count(distinct GemID) from L_GemInfo"), 50);
    EXPECT_EQ(countRows(db, "select count(distinct TID) from L_Task"), 50);
    // Just four of the 50 gems lie in this id range, so the other 46 rows need ids outside it.
    // Padding that ran into the range would change what a lookup over it finds.
    EXPECT_EQ(countRows(db, "select count(*) from L_GemInfo where GemID between 21011 and 21123"), 4);
    sqlite3_close(db);
}

TEST_F(AssetBuilderTest, PropertyListsReadBackWithTheirKinds) {
    build();
    // The flag tells which of the engine's two readers must accept the file: the array reader when
    // true, the dictionary reader otherwise. A new property list is covered by adding its path and
    // top-level kind below.
    struct Expect {
        const char* path;
        bool array;
    };
    const Expect files[] = {
        {"LocalPlist/GameName.plist", false},
        {"LocalPlist/ProDescribe.plist", false},
        {"LocalPlist/EquipDescribe.plist", false},
        {"LocalPlist/Monster.plist", false},
        {"LocalPlist/Country.plist", false},
        {"LocalPlist/FarmImage.plist", false},
        {"LocalPlist/PKName.plist", false},
        {"LocalPlist/PKAttackDescribe.plist", true},
        {"LocalPlist/ChallengeMonDes.plist", true},
        {"LocalPlist/ChallengeDescribe.plist", true},
        {"LocalPlist/PeerageName.plist", true},
        {"LocalPlist/MailMessage.plist", false},
        {"LocalPlist/Chat.plist", false},
        {"LocalPlist/Quest.plist", false},
        {"LocalPlist/ExpeditionType.plist", true},
        {"LocalPlist/FarmEvent.plist", false},
        {"LocalPlist/ChatType.plist", false},
        {"LocalPlist/DayTips.plist", true},
        {"LocalPlist/RelicEvent.plist", false},
        {"LocalPlist/RelicDescribe.plist", false},
        {"LocalPlist/SuitName.plist", false},
        {"LocalPlist/RuinName.plist", false},
        {"LocalPlist/RuinEvent.plist", false},
        {"LocalPlist/vipLevels.plist", true},
        {"LocalPlist/LivenessDesc.plist", false},
        {"LocalPlist/PetDes.plist", false},
        {"LocalPlist/ChallengePetMonDes.plist", true},
        {"LocalPlist/PetAnimationRect.plist", false},
        {"LocalPlist/AchievementRankID.plist", false},
        {"LocalPlist_General/GameSetting.plist", false},
        {"LocalPlist_General/LoginInfoSet.plist", false},
        {"LocalPlist_General/ServerList.plist", false},
        {"LocalPlist_General/UpdatePackage.plist", false},
        {"LocalPlist_General/MarketConfig.plist", false},
        {"LocalPlist_General/SystemLinks.plist", false},
        {"LocalPlist/LoginType.plist", false},
        {"LanguageType.plist", false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path);
        const std::string path = root.file(file.path);
        if (file.array) {
            EXPECT_NE(engine::arrayWithContentsOfFile(path), nullptr);
        } else {
            EXPECT_NE(engine::dictionaryWithContentsOfFile(path), nullptr);
        }
    }
    engine::Dictionary* markets =
        engine::dictionaryWithContentsOfFile(root.file("LocalPlist_General/MarketConfig.plist"));
    ASSERT_NE(markets, nullptr);
    EXPECT_NE(markets->get<engine::Dictionary>("0"), nullptr);
    // An ASSERT, because the next line goes through the pointer; market "0" is only tested for
    // being there.
    ASSERT_NE(markets->get<engine::Dictionary>("509"), nullptr);
    // The value is a printf format, so "%.2f" must come through the property list unchanged for an
    // amount such as 5 to be shown as $5.00.
    EXPECT_STREQ(markets->get<engine::Dictionary>("509")->valueForKey("GAME_Money_Unit")->getCString(), "$%.2f");

    engine::Dictionary* names = engine::dictionaryWithContentsOfFile(root.file("LocalPlist/GameName.plist"));
    ASSERT_NE(names, nullptr);
    ASSERT_NE(names->get<engine::Dictionary>("5005"), nullptr);
    EXPECT_STREQ(names->get<engine::Dictionary>("5005")->valueForKey("Name")->getCString(), "Silver");

    // Localizable is checked as plain text, with its quotes, semicolon and line break. The number
    // placeholder has to appear in both the key and the translation, as the level is filled in
    // afterwards.
    const std::string strings = testing_support::TempDir::read(root.file("LocalPlist/Localizable"));
    EXPECT_NE(strings.find("\"%d级防御宝石\" = \"Level %d defence gem\";\n"), std::string::npos);
}

// The options are left at their defaults. The message is compared word for word, so rewording it
// in the builder means changing it here.
TEST_F(AssetBuilderTest, AnEmptyPasswordIsRefused) {
    assetbuilder::AssetTreeOptions options;
    std::string error;
    EXPECT_FALSE(assetbuilder::buildAssetTree(root.path(), options, &error));
    EXPECT_EQ(error, "the archive password is empty");
}

TEST_F(AssetBuilderTest, TheServerListAddressGoesIntoTheMarketSettings) {
    assetbuilder::AssetTreeOptions options;
    options.archivePassword = kPassword;
    options.serverListAddr = "127.0.0.1:41234";
    std::string error;
    ASSERT_TRUE(assetbuilder::buildAssetTree(root.path(), options, &error)) << error;
    engine::Dictionary* markets =
        engine::dictionaryWithContentsOfFile(root.file("LocalPlist_General/MarketConfig.plist"));
    ASSERT_NE(markets, nullptr);
    // The one address from the options must reach both market entries, not just the default one.
    for (const char* market : {"0", "509"}) {
        ASSERT_NE(markets->get<engine::Dictionary>(market), nullptr) << market;
        EXPECT_STREQ(markets->get<engine::Dictionary>(market)->valueForKey("ServerListAddr")->getCString(),
                     "127.0.0.1:41234");
    }
    // Only a host and a port: nothing that would change the address's path or scheme.
    for (const char* bad : {"", "127.0.0.1/evil", "http://x", "a:b:c", "host name", ":80", "x:"}) {
        // The options keep the password that worked above, so the address is the one thing that
        // can make these builds fail. The cases are an empty text, a path, a scheme, a second
        // colon, a space, a missing host and a missing port.
        options.serverListAddr = bad;
        // Building into scratch leaves the finished tree in root untouched.
        EXPECT_FALSE(assetbuilder::buildAssetTree(scratch.path(), options, &error)) << bad;
    }
    // A host alone is accepted: the port may be left out, but "x:" above shows that a colon must
    // be followed by one.
    EXPECT_TRUE(assetbuilder::isServerListAddr("localhost"));
}

// Checks one frame of a sprite sheet for its size and one picture file for its pixels.
TEST_F(AssetBuilderTest, StandInPicturesGiveTheScreensTheirSizes) {
    build();
    engine::Dictionary* sheet = engine::dictionaryWithContentsOfFile(root.file("Image_General/UIImage/image1.plist"));
    ASSERT_NE(sheet, nullptr);
    engine::Dictionary* frames = sheet->get<engine::Dictionary>("frames");
    ASSERT_NE(frames, nullptr);
    engine::Dictionary* start = frames->get<engine::Dictionary>("login_lgButton.png");
    ASSERT_NE(start, nullptr);
    // The sizes are compared as text, the form in which valueForKey's string gives them.
    EXPECT_STREQ(start->valueForKey("width")->getCString(), "240");
    EXPECT_STREQ(start->valueForKey("height")->getCString(), "80");
    // The file pictures are whole PNG files a decoder reads, of one colour.
    testing_support::PngPixels image;
    ASSERT_TRUE(testing_support::readPngPixels(root.file("Background/background.png"), image));
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 640);
    // Pixels are alpha, red, green, blue from the high byte down: opaque, then 0x24, 0x3B and
    // 0x55. The second check takes the last pixel of 960 × 640, so a picture cut short would not
    // pass.
    EXPECT_EQ(image.at(0, 0), 0xFF243B55u);
    EXPECT_EQ(image.at(959, 639), 0xFF243B55u);
    // A side of zero or one of 5000 pixels gives an empty string instead of a picture.
    EXPECT_TRUE(assetbuilder::solidPng(0, 10, 0, 0, 0).empty());
    EXPECT_TRUE(assetbuilder::solidPng(5000, 10, 0, 0, 0).empty());
}

TEST_F(AssetBuilderTest, PaintedPicturesKeepEachPixelWithItsAlpha) {
    const std::string png = assetbuilder::paintedPng(3, 2, [](unsigned x, unsigned y) {
        // Colour depends on both coordinates, so swapped axes or mixed-up channels would change
        // the result. The painted columns are 0 and 1, which keeps 100 * x and 200 * y within a
        // byte.
        return x == 2 ? assetbuilder::Rgba{0, 0, 0, 0}
                      : assetbuilder::Rgba{static_cast<unsigned char>(100 * x), 50, static_cast<unsigned char>(200 * y),
                                           255};
    });
    ASSERT_FALSE(png.empty());
    const std::string path = scratch.file("painted.png");
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before it is read back.
    std::ofstream(path, std::ios::binary) << png;
    testing_support::PngPixels image;
    ASSERT_TRUE(testing_support::readPngPixels(path, image));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.at(0, 0), 0xFF003200u);
    EXPECT_EQ(image.at(1, 0), 0xFF643200u);
    // At (1, 1) red is 100 = 0x64, green 50 = 0x32 and blue 200 = 0xC8, with full alpha in front.
    EXPECT_EQ(image.at(1, 1), 0xFF6432C8u);
    EXPECT_EQ(image.at(2, 1), 0x00000000u); // see-through
    // A width of 4097 is refused with an empty string, whatever the painter would return.
    EXPECT_TRUE(assetbuilder::paintedPng(4097, 1, [](unsigned, unsigned) { return assetbuilder::Rgba{}; }).empty());
}

// Compares the files in the tree with what cityMapFiles() returns, then checks certain files by
// name and looks up one picture entry.
TEST_F(AssetBuilderTest, TheTreeHoldsTheCityMapItsPicturesAndItsPictureList) {
    build();
    const auto files = assetbuilder::cityMapFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::ifstream in(root.file(file.first), std::ios::binary);
        ASSERT_TRUE(in.good()) << file.first;
        // The extra parentheses around the first iterator make this a variable; without them the
        // line would declare a function. Reading in binary keeps the PNG bytes as they are.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, file.second) << file.first;
    }
    // The loop above can't notice a file that cityMapFiles() no longer returns, so these paths are
    // spelled out.
    for (const char* name :
         {"Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx", "Image_General/MapLayerRes/CityBuildBlock/city.png",
          "Image_General/MapLayerRes/CityBuildBlock/ground.png",
          "Image_General/MapLayerRes/CityBuildBlock/BuildStatus.png", "LocalPlist/CityBuildImage.plist"}) {
        EXPECT_TRUE(std::ifstream(root.file(name)).good()) << name;
    }
    engine::Dictionary* pictures = engine::dictionaryWithContentsOfFile(root.file("LocalPlist/CityBuildImage.plist"));
    ASSERT_NE(pictures, nullptr);
    // The picture list is keyed by ids written as text, and each lookup must use the string form.
    EXPECT_NE(pictures->get<engine::Dictionary>("1001"), nullptr);
}

} // namespace
