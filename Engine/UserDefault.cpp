/*
 * Keeps the settings as one dictionary of strings, each tagged with its kind. Getters and setters
 * reach it through values(), which loads it when needed; setters turn their value into text and
 * pass it to store, which writes the whole file.
 */
#include "Engine/UserDefault.h"

#include <cstdio>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"

namespace engine {

UserDefault* UserDefault::shared() {
    static UserDefault instance;
    return &instance;
}

// Compares the path on each call, so a changed writable directory replaces the cached dictionary.
// A file that is absent or gives no dictionary yields an empty one.
Dictionary* UserDefault::values() {
    std::string path = FileUtils::shared()->getWritablePath() + kFileName;
    if (m_values && path == m_path) return m_values.get();
    m_path = path;
    Dictionary* read = FileUtils::shared()->isFileExist(path) ? dictionaryWithContentsOfFile(path) : nullptr;
    m_values.reset(read ? read : Dictionary::create());
    return m_values.get();
}

void UserDefault::reload() {
    // Only drops the cache; the next access reads the file.
    m_values.reset();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    // Null for a missing key, which selects the default.
    auto* s = values()->get<String>(key);
    return s ? s->str() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    auto* s = values()->get<String>(key);
    return s ? s->intValue() : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    auto* s = values()->get<String>(key);
    return s ? s->boolValue() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    auto* s = values()->get<String>(key);
    return s ? s->floatValue() : defaultValue;
}

void UserDefault::store(const std::string& key, const std::string& text, String::Kind kind) {
    values()->setObject(String::createWithKind(text, kind), key);
    flush();
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value, String::Kind::Text);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, std::to_string(value), String::Kind::Integer);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, value ? "true" : "false", String::Kind::Boolean);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char buf[32];
    // Nine significant digits bring any finite float back exactly: 0.1f is stored as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    store(key, buf, String::Kind::Real);
}

bool UserDefault::flush() {
    return writeDictionaryToFile(values(), m_path);
}

} // namespace engine
