// A property-list value the asset builder writes out as an XML property list: strings, integers, reals,
// booleans, arrays and dictionaries (keys kept in the order they were set). Written independently of the
// engine's reader, so a fault of the reader cannot hide itself in the fixtures.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetbuilder {

class PlistValue {
public:
    enum class Kind { String, Integer, Real, Boolean, Array, Dictionary };

    static PlistValue string(std::string text);
    static PlistValue integer(long long value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue array();
    static PlistValue dictionary();

    Kind kind() const { return m_kind; }

    // Arrays: appends. Dictionaries: sets a key (a key set again keeps its place and takes the new value).
    PlistValue& append(PlistValue value);
    PlistValue& set(const std::string& key, PlistValue value);
    // Shorthands for the common string entries.
    PlistValue& append(const char* text) { return append(string(text)); }
    PlistValue& set(const std::string& key, const char* text) { return set(key, string(text)); }

    // The whole document: XML declaration, doctype and the <plist> element around this value.
    std::string toXml() const;

private:
    explicit PlistValue(Kind kind) : m_kind(kind) {}
    void writeXml(std::string& out, int depth) const;

    Kind m_kind;
    std::string m_text;
    long long m_integer = 0;
    double m_real = 0;
    bool m_boolean = false;
    std::vector<std::pair<std::string, PlistValue>> m_entries; // arrays leave the keys empty
};

} // namespace assetbuilder
