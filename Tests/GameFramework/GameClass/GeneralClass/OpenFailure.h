// A hook on the system's open() for the test: this test program defines open, which the game library's calls
// reach before the C library's; it forwards every call but those a living OpenFailure refuses.
#pragma once

#include <string>

// While it lives, every open of exactly `path` fails with `error` (EIO, EACCES, EMFILE...), as when the file
// cannot be opened for a moment. One at a time.
class OpenFailure {
public:
    OpenFailure(const std::string& path, int error);
    ~OpenFailure();
    OpenFailure(const OpenFailure&) = delete;
    OpenFailure& operator=(const OpenFailure&) = delete;

    // The opens refused so far.
    int refused() const;
};
