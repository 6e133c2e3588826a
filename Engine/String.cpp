/*
 * Makes autoreleased texts and converts them through the C library, so malformed input gives a
 * value and not an error. Both create and createWithFormat end in createWithKind, which alone
 * allocates.
 */
#include "Engine/String.h"

#include "Engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace engine {

String* String::create(const std::string& text) { return createWithKind(text, Kind::Text); }

String* String::createWithKind(const std::string& text, Kind kind) {
    auto* s = new String(text, kind);
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    return create(text);
}

int String::intValue() const { return std::atoi(m_text.c_str()); }
unsigned int String::uintValue() const { return static_cast<unsigned int>(std::strtoul(m_text.c_str(), nullptr, 10)); }
float String::floatValue() const { return static_cast<float>(std::atof(m_text.c_str())); }
double String::doubleValue() const { return std::atof(m_text.c_str()); }

bool String::boolValue() const {
    if (m_text.empty()) return false;
    const char* t = m_text.c_str();
    // The whole text is compared, so "0.0" and " no" are true.
    return !(std::strcmp(t, "0") == 0 || strcasecmp(t, "false") == 0 || strcasecmp(t, "no") == 0);
}

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    // Only the characters count: an Integer "1" equals a Text "1". Null or another type is
    // unequal.
    return s && s->m_text == m_text;
}

// Null compares like the empty text.
int String::compare(const char* text) const { return std::strcmp(m_text.c_str(), text ? text : ""); }

} // namespace engine
