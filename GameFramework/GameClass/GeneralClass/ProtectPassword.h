// The stored form of a saved password. A password kept in the local records ("Passwd") is sealed with
// libsodium's secretbox under a random per-installation key, and the stored text is the lower-case
// hexadecimal of the nonce followed by the box. The key lives in the writable directory, outside every
// property list, in a file readable only by its owner (mode 0600) whose name holds a backslash, a name that
// no unpacked package entry may have (uncompress refuses it), so no update can replace the key.
// The empty text stays empty both ways. A stored text that cannot be opened (another key, damaged, or clear
// text) reads as no saved password, the empty text, with a log line that never holds the value; when no key
// can be kept, nothing is saved (the empty text) rather than the clear password.
#pragma once

#include <string>

// The key file's name in the writable directory.
extern const char* const kPasswordKeyFileName;

std::string ProtectPassword(const std::string& clear);
std::string UnprotectPassword(const std::string& stored);
