/*
 * Turns an error code into the text that a SocketException carries. The constructor hands code and
 * errno to textOf, which either formats the errno into the unknown-error text or uses the code as
 * an index into a table of fixed texts. The text is built once, at construction.
 */
#include "Framework/NetworkFramework/SocketConn/SocketException.h"

#include <cstdio>

namespace {

// The position is the key: entry n belongs to ErrorCodes value n, from 0 to 37. A text inserted in
// the middle would shift the later ones onto the wrong codes.
const char* const kTexts[] = {
    "Specified Host Name is Invalid\n",
    "No IP Address for this host\n",
    "DNS Error - Try again later\n",
    "Protocol Type not Supported\n",
    "Out of Kernel Memory\n",
    "IP Address is not an IPv4-mapped IPv6 address, cannot convert it to an IPv4 address\n",
    "No Descriptors left for Socket\n",
    "Permission to create Socket denied\n",
    "Out of Memory Error\n",
    "Protocol unknown or not available\n",
    "Bad Socket Descriptor\n",
    "Pointer is outside the user's address space\n",
    "The socket is already connected\n",
    "Server refused the Connection\n",
    "Timeout while attempting connection\n",
    "The Network is unreachable\n",
    "The specified IP Host is unreachable\n",
    "The provided Address is already in use\n",
    "Socket is Non-Blocking, operation currently in progress\n",
    "Socket is Non-Blocking, previous connect still in progress\n",
    "Incorrect Address Family\n",
    "Broadcast flag was not enabled\n",
    "The socket is already bound to an address\n",
    "Permission to Access the specified Port Number is denied\n",
    "Listen Operation not Supported on this Socket\n",
    "Cannot Accept Connection - not a TCP Socket\n",
    "Socket is Non-Blocking, no pending connections\n",
    "Firewall rules forbid connection\n",
    "Illegal operation on an unconnected Socket\n",
    "Socket is Non-Blocking, requested operation would block\n",
    "The send/receive was interrupted by a signal\n",
    "An invalid argument was presented\n",
    "Message too Big for atomic transmission\n",
    "Local Socket is not bound to an address/port number\n",
    "This options is unsupported at the specified Code Level\n",
    "An unknown error occured\n",
    "Timeout while waiting for the Socket to become readable\n",
    "Timeout while waiting for the Socket to become writable\n",
};

ExceptionText textOf(SocketException::ErrorCodes code, int errnoValue) {
    if (code == SocketException::errUnknown && errnoValue != 0) {
        char text[64];
        // Prints 0x and eight hex digits: errno 110 gives 0x0000006e and a text of 46 characters,
        // which fits the 64 bytes.
        std::snprintf(text, sizeof text, "An unknown error occured (errno = %#.8x)\n",
                      static_cast<unsigned>(errnoValue));
        return ExceptionText(text);
    }
    int index = static_cast<int>(code);
    bool known = index >= 0 && index < static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
    // A value outside the table gives a null text instead of a read past the array, so users of
    // Text() have to test it, as SocketThread::Initialise does.
    return ExceptionText(known ? kTexts[index] : nullptr);
}

} // namespace

SocketException::SocketException(ErrorCodes code, int errnoValue) : m_code(code), m_text(textOf(code, errnoValue)) {}
