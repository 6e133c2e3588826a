/*
 * Pins the messages of SocketException: one fixed text for each code from 0 to 35, an errno suffix
 * for the unknown error, and the select time-outs, checked only for a key word. It also checks
 * that a copy keeps its text after the original is gone, and that the conversions to text and to
 * code agree with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/NetworkFramework/SocketConn/SocketException.h"

namespace {

TEST(SocketExceptionTexts, EachCodeHasItsFixedText) {
    // The position in this array is the error code, so the order matters: entry 0 is the invalid
    // host name and entry 35 the unknown error. A text put in the middle shifts every later
    // expectation by one.
    const char* texts[] = {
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
    };
    for (int code = 0; code <= 35; ++code) {
        // Built without an errno, so even code 35 shows its plain text with no suffix.
        SocketException e(static_cast<SocketException::ErrorCodes>(code));
        EXPECT_EQ(e.Code(), code);
        ASSERT_NE(e.Text(), nullptr) << code;
        // The match is exact, including spelling and the closing newline, so a reworded message
        // has to be changed in both places.
        EXPECT_STREQ(e.Text(), texts[code]) << code;
    }
}

TEST(SocketExceptionTexts, UnknownErrorShowsTheErrno) {
    // The errno is printed as eight hex digits padded with zeros: 90 is 5 * 16 + 10, hence
    // 0x0000005a.
    SocketException e(SocketException::errUnknown, 90);
    EXPECT_STREQ(e.Text(), "An unknown error occured (errno = 0x0000005a)\n");
    // The errno is shown by code 35 only.
    EXPECT_STREQ(SocketException(SocketException::errNotConnected, 90).Text(),
                 "Illegal operation on an unconnected Socket\n");
}

TEST(SocketExceptionTexts, SelectTimeOutsHaveTextsAndCopiesOwnTheirs) {
    for (auto code : {SocketException::errSelectReadTimeOut, SocketException::errSelectWriteTimeOut}) {
        SocketException e(code);
        ASSERT_NE(e.Text(), nullptr);
        // Only the word is required, so the rest of the wording may differ between the read and
        // write codes.
        EXPECT_NE(std::string(e.Text()).find("Timeout"), std::string::npos);
    }
    // The original lives on the heap so that it can be destroyed before the copy is read. A copy
    // that merely shared the original's text would then point at freed memory. Here 22 is 0x16.
    auto* original = new SocketException(SocketException::errUnknown, 22);
    SocketException copy(*original);
    delete original;
    EXPECT_STREQ(static_cast<const char*>(copy), "An unknown error occured (errno = 0x00000016)\n");
    EXPECT_EQ(static_cast<SocketException::ErrorCodes>(copy), SocketException::errUnknown);
}

} // namespace
