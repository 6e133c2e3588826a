// Small key-value settings kept between runs in "UserDefault.plist" in the writable directory (a property
// list of strings, integers, booleans and reals). Every change is written at once, so nothing set is lost;
// flush() writes again. The file is read on first use and read again whenever the writable directory has
// changed since, so tests pointing the writable directory elsewhere see that directory's settings. A value
// stored under another type is converted as String converts it; a missing key gives the default.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/String.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.plist";

    static UserDefault* shared();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    float getFloatForKey(const std::string& key, float defaultValue = 0);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);

    // Writes the settings file; false (logged) when it cannot be written.
    bool flush();
    // Drops what is in memory and reads the file again.
    void reload();

private:
    UserDefault() = default;
    Dictionary* values();
    void store(const std::string& key, const std::string& text, String::Kind kind);

    RefPtr<Dictionary> m_values;
    std::string m_path;
};

} // namespace engine
