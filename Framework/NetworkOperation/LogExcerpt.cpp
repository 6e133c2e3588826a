#include "Framework/NetworkOperation/LogExcerpt.h"

std::string logExcerpt(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...(" + std::to_string(text.size()) + " bytes)";
}
