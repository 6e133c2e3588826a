/*
 * Holds the process-wide language code and normalises what is set. Both accessors take the same
 * mutex, and the getter returns a copy, so no reference to the shared string leaves the lock.
 */
#include "Engine/Device.h"

#include <mutex>

#include "Engine/Log.h"

namespace engine {
namespace {

std::mutex& languageMutex() {
    static std::mutex m;
    return m;
}
std::string& language() {
    static std::string code = "en";
    return code;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string Device::getLanguageCode() {
    std::lock_guard<std::mutex> lock(languageMutex());
    return language();
}

void Device::setLanguageCode(const std::string& code) {
    // "fr" and "fr_FR" pass, but "fra" fails because its third character is not a separator.
    // Whatever follows the separator is not checked.
    bool valid = code.size() >= 2 && isLetter(code[0]) && isLetter(code[1]) &&
                 (code.size() == 2 || code[2] == '_' || code[2] == '-');
    std::string two = "en";
    if (valid) {
        two = code.substr(0, 2);
        for (char& c : two)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    } else {
        log("Device: \"%.16s\" is no language code; using \"en\"", code.c_str());
    }
    std::lock_guard<std::mutex> lock(languageMutex());
    language() = two;
}

} // namespace engine
