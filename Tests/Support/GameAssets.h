// A temporary assets root and writable directory (ResourceDirs) holding the game's standard development
// files, written by code: "LocalPlist_General/{GameSetting,LoginInfoSet,ServerList,MarketConfig,UpdatePackage}
// .plist", "LocalPlist/LoginType.plist", "LocalPlist_es/LoginType.plist" and "LanguageType.plist". Tests
// replace any of them with `write`. Small builders make the XML property lists readable in tests.
#pragma once

#include <string>

#include "Tests/Support/ResourceDirs.h"

namespace testing_support {

class GameAssets {
public:
    GameAssets();

    const std::string& root() const { return m_dirs.root(); }
    const std::string& writable() const { return m_dirs.writable(); }
    // Writes (or replaces) a packaged property list whose root dictionary holds `entries`; returns its path.
    std::string write(const std::string& relative, const std::string& entries) const;
    std::string writeWritable(const std::string& relative, const std::string& entries) const;

    // Property-list pieces: a whole document around a root dictionary's entries, one text entry, one boolean
    // entry, one dictionary entry.
    static std::string document(const std::string& entries);
    static std::string text(const std::string& key, const std::string& value);
    static std::string boolean(const std::string& key, bool value);
    static std::string dict(const std::string& key, const std::string& entries);

    // The standard market settings: entries "0", "509" and "519" (the last with every group).
    static std::string marketConfig();

private:
    ResourceDirs m_dirs;
};

} // namespace testing_support
