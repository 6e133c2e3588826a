// How a text that came from the web (an address, an answer) goes into a log line: whole when it is short, else its
// first bytes (never cutting a UTF-8 character) followed by its size, so a huge answer never becomes a huge line.
#pragma once

#include <cstddef>
#include <string>

// The text itself when it has at most `limit` bytes; otherwise its first bytes up to `limit` and
// "...(<size> bytes)".
std::string logExcerpt(const std::string& text, std::size_t limit = 96);
