// XML property-list writing for the asset builder.
#include "Tools/AssetBuilder/PlistValue.h"

#include <cstdio>

namespace assetbuilder {

namespace {

// Holds a tree of typed values and writes it out as indented XML. The static makers fix a value's
// kind, append and set fill the one entry list that arrays and dictionaries share, and toXml puts
// the document's head and tail around the recursion in writeXml. Texts and keys are kept raw and
// escaped only while being written, so text escaped beforehand would come out escaped twice.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
            break;
        }
    }
}

void indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth), '\t');
}

} // namespace

PlistValue PlistValue::string(std::string text) {
    PlistValue value(Kind::String);
    value.m_text = std::move(text);
    return value;
}

PlistValue PlistValue::integer(long long number) {
    PlistValue value(Kind::Integer);
    value.m_integer = number;
    return value;
}

PlistValue PlistValue::real(double number) {
    PlistValue value(Kind::Real);
    value.m_real = number;
    return value;
}

PlistValue PlistValue::boolean(bool flag) {
    PlistValue value(Kind::Boolean);
    value.m_boolean = flag;
    return value;
}

PlistValue PlistValue::array() {
    return PlistValue(Kind::Array);
}
PlistValue PlistValue::dictionary() {
    return PlistValue(Kind::Dictionary);
}

// Meant for arrays. The kind is not checked, and in a dictionary the entry would be written with
// an empty key.
PlistValue& PlistValue::append(PlistValue value) {
    m_entries.emplace_back(std::string(), std::move(value));
    return *this;
}

// Searches the entries in turn, which keeps their order but makes each new key cost a pass over
// those already set.
PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    m_entries.emplace_back(key, std::move(value));
    return *this;
}

std::string PlistValue::toXml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writeXml(out, 0);
    out += "</plist>\n";
    return out;
}

// Expects out to stand at the start of a line and leaves it there: each kind indents itself first
// and ends with a newline, which lets containers simply call this for their children.
void PlistValue::writeXml(std::string& out, int depth) const {
    indent(out, depth);
    switch (m_kind) {
    case Kind::String:
        out += "<string>";
        appendEscaped(out, m_text);
        out += "</string>\n";
        break;
    case Kind::Integer:
        out += "<integer>" + std::to_string(m_integer) + "</integer>\n";
        break;
    case Kind::Real: {
        char buffer[64];
        // 17 significant digits bring the same double back when read: 4.99 is written as
        // 4.9900000000000002, 0.5 stays 0.5.
        std::snprintf(buffer, sizeof buffer, "%.17g", m_real);
        out += std::string("<real>") + buffer + "</real>\n";
        break;
    }
    case Kind::Boolean:
        out += m_boolean ? "<true/>\n" : "<false/>\n";
        break;
    case Kind::Array:
        if (m_entries.empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (const auto& entry : m_entries)
            entry.second.writeXml(out, depth + 1);
        // The opening tag used the indent made on entry; the closing tag needs its own after the
        // children.
        indent(out, depth);
        out += "</array>\n";
        break;
    case Kind::Dictionary:
        if (m_entries.empty()) {
            out += "<dict/>\n";
            break;
        }
        out += "<dict>\n";
        for (const auto& entry : m_entries) {
            indent(out, depth + 1);
            out += "<key>";
            appendEscaped(out, entry.first);
            out += "</key>\n";
            entry.second.writeXml(out, depth + 1);
        }
        indent(out, depth);
        out += "</dict>\n";
        break;
    }
}

} // namespace assetbuilder
