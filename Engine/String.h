// A reference-counted text with number and boolean conversions. Texts read from a property list
// remember the kind of scalar they came from, so writing the list back keeps it.
#pragma once

#include <string>

#include "Engine/Object.h"

namespace engine {

class String : public Object {
public:
    enum class Kind { Text, Integer, Real, Boolean };

    explicit String(std::string text = {}, Kind kind = Kind::Text) : m_text(std::move(text)), m_kind(kind) {}

    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithKind(const std::string& text, Kind kind);

    const char* getCString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    unsigned int length() const { return static_cast<unsigned int>(m_text.size()); }
    Kind kind() const { return m_kind; }
    void setString(const std::string& text) { m_text = text; m_kind = Kind::Text; }

    // Leading decimal number as atoi/atof read it; 0 when there is none.
    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0", "false" and "no" (any case); true otherwise.
    bool boolValue() const;

    bool isEqual(const Object* other) const override;
    int compare(const char* text) const;

private:
    std::string m_text;
    Kind m_kind;
};

} // namespace engine
