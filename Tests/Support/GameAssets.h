// A temporary resource root and writable directory (ResourceDirs) holding the development property lists of
// the asset builder, with the fixtures of the store and language tests on top: a full market entry "519"
// beside "0" and "509" in "LocalPlist_General/MarketConfig.plist", a server list of two servers, and the
// login choices of market 519 in "LocalPlist_es/LoginType.plist". Tests replace any file with `write`.
#pragma once

#include <string>

#include "Tests/Support/ResourceDirs.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace testing_support {

class GameAssets {
public:
    GameAssets();

    const std::string& root() const { return m_dirs.root(); }
    const std::string& writable() const { return m_dirs.writable(); }
    // Writes (or replaces) a packaged property list, or one in the writable directory; returns its path.
    std::string write(const std::string& relative, const assetbuilder::PlistValue& value) const;
    std::string writeWritable(const std::string& relative, const assetbuilder::PlistValue& value) const;
    // Any other packaged file (a map, an image), byte for byte.
    std::string writeFile(const std::string& relative, const std::string& contents) const;
    // The novice guide's script "LocalPlist/Wizard_new.plist": 43 steps, each with its rectangle, tip and title;
    // the last one names the pointer's frames when `pointerFrames` is given ("arrow0,arrow1").
    std::string writeGuideScript(const std::string& pointerFrames = "") const;

    // A dictionary of text entries.
    static assetbuilder::PlistValue texts(std::initializer_list<std::pair<const char*, const char*>> entries);
    // The market settings: the development entries and the full entry "519", every value distinct.
    static assetbuilder::PlistValue marketConfig();

private:
    ResourceDirs m_dirs;
};

} // namespace testing_support
