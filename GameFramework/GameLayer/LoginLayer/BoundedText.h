// Texts from the server and the shell (server names, versions) shown in fixed-size places: cut to a number of
// bytes, moved back to the end of the last whole UTF-8 character so that no character is shown half.
#pragma once

#include <cstddef>
#include <string>

class BoundedText {
public:
    // The first bytes of the text, at most maxBytes, ending on a character boundary.
    static std::string cut(const std::string& text, std::size_t maxBytes);
};
