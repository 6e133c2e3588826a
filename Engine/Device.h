// What the engine knows of the device: its language as a two-letter lower-case code ("en" until the host or
// a test says otherwise). Safe to call from any thread.
#pragma once

#include <string>

namespace engine {

class Device {
public:
    static std::string getLanguageCode();
    // Takes "fr", "FR", "fr_FR" or "fr-FR" as "fr"; anything else gives "en", with a log line.
    static void setLanguageCode(const std::string& code);
};

} // namespace engine
