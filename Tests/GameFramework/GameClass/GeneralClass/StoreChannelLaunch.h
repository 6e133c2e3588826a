// The launch fixture (MarketLaunch) with a market-settings entry for every store channel the game tells apart
// (503, 509, 519, 522, 523, 524 and 0), so a test can launch any of them, and raw files written below the assets
// root or the writable directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Tests/Support/MarketLaunch.h"

class StoreChannelLaunch : public testing_support::MarketLaunch {
protected:
    void useMarket(int market, const std::string& deviceLanguage = "en", const std::string& choice = "") {
        assetbuilder::PlistValue markets = testing_support::GameAssets::marketConfig();
        for (const char* extra : {"503", "522", "523", "524"})
            markets.set(extra, testing_support::GameAssets::texts({{"ServerListAddr", "127.0.0.1"}}));
        assets.write("LocalPlist_General/MarketConfig.plist", markets);
        launch(market, deviceLanguage, choice);
    }

    std::string addResource(const std::string& relative, const std::string& contents) const {
        return writeFile(assets.root() + relative, contents);
    }
    std::string addWritable(const std::string& relative, const std::string& contents) const {
        return writeFile(assets.writable() + relative, contents);
    }

private:
    static std::string writeFile(const std::string& path, const std::string& contents) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        return path;
    }
};
