// The error of the native socket classes (IPAddress, SocketBase and the TCP and UDP sockets), thrown by
// value. It carries its code and its own copy of the code's fixed text; code 35 (an errno no table maps)
// shows the errno when one is given. Codes 36 and 37 are the time-outs of TCPSocket::Select.
#pragma once

#include "Framework/NetworkFramework/SocketConn/ExceptionText.h"

class SocketException {
public:
    enum ErrorCodes {
        errBadHostName = 0,
        errNoIPAddress,
        errDNSError,
        errNoProtocolSupport,
        errKernelMemory,
        errCannotConvertToIPv4,
        errNoDescriptors,
        errPermissionDenied,
        errMemory,
        errInvalidProtocol,
        errBadDescriptor, // 10
        errIllegalPointer,
        errAlreadyConnected,
        errConnectRefused,
        errConnectTimeOut,
        errNetUnreachable,
        errHostUnreachable,
        errAddrInUse,
        errInProgress,
        errAlreadyConnecting,
        errIncorrectAddrFamily, // 20
        errBrdCastNotEnabled,
        errAlreadyBound,
        errAddressProtected,
        errCantListen,
        errNotStreamSock,
        errNoPendingConnections,
        errFirewall,
        errNotConnected,
        errWouldBlock,
        errInterrupted, // 30
        errInvalidArgument,
        errMessageSizeTooBig,
        errNotBound,
        errOptionNotSupported,
        errUnknown,
        errSelectReadTimeOut,  // 36
        errSelectWriteTimeOut, // 37
    };

    // `errnoValue` is shown by code 35 only; 0 means none was given.
    explicit SocketException(ErrorCodes code, int errnoValue = 0);

    ErrorCodes Code() const { return m_code; }
    const char* Text() const { return m_text.Get(); }
    operator ErrorCodes() const { return m_code; }
    operator const char*() const { return m_text.Get(); }

private:
    ErrorCodes m_code;
    ExceptionText m_text;
};
