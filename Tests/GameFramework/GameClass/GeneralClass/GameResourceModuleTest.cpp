/*
 * Checks which sprite sheets the resource module puts into the shared frame cache at start and
 * after login, and that they leave it again. The start list depends on the channel set by
 * useMarket. The fixture packages each sheet with a single frame, so the cache's count matches the
 * number of sheets loaded. That cache is shared state, so the tests follow the order of a session:
 * InitModule, LoadImageResourceAfterLogin, then RemoveAllImageResource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/GameResourceModule.h"
#include "Tests/GameFramework/GameClass/GeneralClass/StoreChannelLaunch.h"
#include "Tests/Support/EngineDriver.h"
#include "Tools/AssetBuilder/DevelopmentImages.h"

using assetbuilder::PlistValue;
using engine::SpriteFrameCache;
using testing_support::EngineDriver;

namespace {

// A format-2 sheet with one frame named after the sheet ("image2.plist" holds "image2.png"); no texture, which
// the frame cache logs and does without.
PlistValue sheet(const std::string& relative) {
    // "Image_General/UIImage/image2.plist" becomes "image2.plist" and then "image2". For a name
    // without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string base = relative.substr(relative.rfind('/') + 1);
    base.erase(base.rfind('.'));
    return assetbuilder::frameStrip({base + ".png"}, 8, 8);
}

// Channels 503, 522 and 524 load these four on top of the four common start sheets, which makes
// their 8.
const std::vector<std::string> kExtraStart = {
    "Image_MultiLanguage/image22_1.plist", "Image_MultiLanguage/image22_2.plist", "Image_MultiLanguage/image22_3.plist",
    "Image_MultiLanguage/image22_4.plist"};

class GameResourceModuleTest : public StoreChannelLaunch {
protected:
    void SetUp() override {
        StoreChannelLaunch::SetUp();
        // Every sheet any channel loads, packaged.
        useMarket(503);
        for (const auto& s : GameResourceModule::startSheets())
            assets.write(s, sheet(s));
        for (const auto& s : GameResourceModule::gameSheets())
            assets.write(s, sheet(s));
        module = GameResourceModule::SharedIntance();
    }

    // Sheets are looked up by full path, so one loaded from the writable directory does not count
    // here.
    bool loaded(const std::string& relative) const {
        return SpriteFrameCache::shared()->isSheetLoaded(assets.root() + relative);
    }
    int loadedOf(const std::vector<std::string>& sheets) const {
        int n = 0;
        for (const auto& s : sheets)
            n += loaded(s) ? 1 : 0;
        return n;
    }

    EngineDriver driver; // empties the frame cache before and after
    GameResourceModule* module = nullptr;
};

TEST_F(GameResourceModuleTest, StartSheetsByChannel) {
    const struct {
        int market;
        unsigned sheets;
        bool extra;
    } cases[] = {{503, 8, true}, {522, 8, true}, {524, 8, true}, {509, 4, false}, {519, 4, false}, {0, 4, false}};
    for (const auto& c : cases) {
        // Without this the sheets of the previous channel would still be in the cache and spoil
        // the counts.
        SpriteFrameCache::shared()->removeSpriteFrames();
        useMarket(c.market);
        const std::vector<std::string> start = GameResourceModule::startSheets();
        EXPECT_EQ(start.size(), c.sheets) << c.market;
        EXPECT_EQ(start.front(), "Image_MultiLanguage/image22.plist");
        EXPECT_EQ(start.back(), "Image_General/UIImage/image1.plist");
        module->InitModule();
        // The count and the list together prove an exact match: each listed sheet is loaded, and
        // an equal count leaves no room for another.
        EXPECT_EQ(SpriteFrameCache::shared()->count(), c.sheets) << c.market;
        EXPECT_EQ(loadedOf(start), static_cast<int>(c.sheets)) << c.market;
        EXPECT_EQ(loadedOf(kExtraStart), c.extra ? 4 : 0) << c.market;
        EXPECT_TRUE(SpriteFrameCache::shared()->spriteFrameByName("image1.png"));
    }
}

TEST_F(GameResourceModuleTest, OtherChannelsNeverTouchTheExtraSheets) {
    useMarket(509);
    // Put in by hand as a marker. Channel 509 does not list this sheet, so removing the module's
    // images must leave it, as the only one, in the cache.
    SpriteFrameCache::shared()->addSpriteFramesWithFile(assets.root() + kExtraStart[0]);
    module->InitModule();
    module->LoadImageResourceAfterLogin();
    module->RemoveAllImageResource();
    EXPECT_TRUE(loaded(kExtraStart[0]));
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 1u);
}

TEST_F(GameResourceModuleTest, GameSheetsJoinAndLeaveWithTheGame) {
    const std::vector<std::string> game = GameResourceModule::gameSheets();
    ASSERT_EQ(game.size(), 50u);
    EXPECT_EQ(game.front(), "Image_General/UIImage/image2.plist");
    // Fixed positions pin the loading order: with image21_1 at index 26, its 24 numbered sheets
    // end at index 49, the last of 50.
    EXPECT_EQ(game[8], "Image_General/UIImage/image9_1.plist");
    EXPECT_EQ(game[23], "Image_General/UIImage/image20.plist");
    EXPECT_EQ(game[26], "Image_General/UIImage/image21_1.plist");
    EXPECT_EQ(game.back(), "Image_General/UIImage/image21_24.plist");

    useMarket(503);
    module->InitModule();
    module->LoadImageResourceAfterLogin();
    // 8 start sheets and 50 game sheets.
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 58u);
    EXPECT_EQ(loadedOf(game), 50);

    // Leaving the game and logging in again: the same frames as the first time.
    module->RemoveAllImageResource();
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 0u);
    // The removal took the start sheets as well, so they have to be loaded again before the login.
    module->InitModule();
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 8u);
    module->LoadImageResourceAfterLogin();
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 58u);
    EXPECT_TRUE(SpriteFrameCache::shared()->spriteFrameByName("image21_24.png"));
}

TEST_F(GameResourceModuleTest, AnUnpackedSheetTakesOverThePackagedOne) {
    useMarket(509);
    // The update lies under the base name alone, without the packaged folders.
    const std::string update = assets.writeWritable("image2.plist", sheet("image2.plist"));
    module->LoadImageResourceAfterLogin();
    EXPECT_TRUE(SpriteFrameCache::shared()->isSheetLoaded(update));
    EXPECT_FALSE(loaded("Image_General/UIImage/image2.plist"));
    module->RemoveAllImageResource();
    // The removal has to find the sheet under the path it was loaded from, or the update would
    // stay in the cache.
    EXPECT_FALSE(SpriteFrameCache::shared()->isSheetLoaded(update));
}

TEST_F(GameResourceModuleTest, DestroyingTheModuleEmptiesTheFrameCache) {
    module->InitModule();
    // InitModule does not load this game sheet, so destroying the module has to clear more than
    // the start sheets.
    SpriteFrameCache::shared()->addSpriteFramesWithFile(assets.root() + GameResourceModule::gameSheets()[3]);
    ASSERT_GT(SpriteFrameCache::shared()->count(), 0u);
    GameResourceModule::DestoryIntance();
    EXPECT_EQ(SpriteFrameCache::shared()->count(), 0u);
    // The fixture's pointer still refers to the destroyed instance, so it is replaced by a new
    // one.
    module = GameResourceModule::SharedIntance();
}

} // namespace
