// The stored form of a saved password. A password kept in the local records ("Passwd") is sealed with
// libsodium's secretbox under this application's key, and the stored text is the lower-case hexadecimal of the
// nonce followed by the box. The key is kept by the platform's key store, asked from the shell at each use
// (JNI_GetPasswordKey): no file of the game's holds it, and the library zeroes its copies after use.
//
// Earlier versions kept the key in the writable directory, in the file named below (a name that no unpacked
// package entry may have: uncompress refuses backslashes). Such a file is handed over to the key store on the
// next use and deleted once the store answers with that very key, so passwords saved before stay readable. When
// the store already holds another key, the file is deleted all the same (a file of the writable directory never
// sets the key) and the passwords sealed under it count as not saved; a damaged file is deleted. A file that
// cannot be read for now (no permission, an I/O error, no descriptor left) stays, and until it can be read no key
// is asked and nothing is saved or read, so that a store without a key yet does not make one in its place.
//
// The empty text stays empty both ways. A stored text that cannot be opened (another key, damaged, or clear
// text) reads as no saved password, the empty text, with a log line that never holds the value. Without a key
// from the platform (a shell without a key store, or one that fails) nothing is saved, the empty text, never the
// clear password, and nothing can be read. Rendering thread (the shell is asked through its JNI environment).
#pragma once

#include <string>

// The name of an earlier version's key file in the writable directory.
extern const char* const kPasswordKeyFileName;

std::string ProtectPassword(const std::string& clear);
std::string UnprotectPassword(const std::string& stored);
