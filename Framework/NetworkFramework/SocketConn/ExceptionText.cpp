/*
 * Manages one heap string with strdup and free, passing a null text through as null.
 */
#include "Framework/NetworkFramework/SocketConn/ExceptionText.h"

#include <cstdlib>
#include <cstring>

namespace {

char* copyText(const char* text) {
    return text ? strdup(text) : nullptr;
}

} // namespace

ExceptionText::ExceptionText(const char* text) : m_text(copyText(text)) {}

ExceptionText::ExceptionText(const ExceptionText& other) : m_text(copyText(other.m_text)) {}

ExceptionText& ExceptionText::operator=(const ExceptionText& other) {
    if (this != &other) {
        // The copy is made before the old text is freed; if strdup fails, the text becomes null.
        char* text = copyText(other.m_text);
        std::free(m_text);
        m_text = text;
    }
    return *this;
}

ExceptionText::~ExceptionText() {
    std::free(m_text);
}
