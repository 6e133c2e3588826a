// The shell's socket callbacks into the library: the native methods of com/vondu/socket/SocketCenter
//   static native void socketConnected();
//   static native void socketDisconnected();
//   static native void ReceiveMsg(byte[] data, int size);
// each passed on to socketWrapper, the JAVASocketManage that receives them (none at start; while none is
// set the callbacks do nothing). They run on the shell's socket thread.
// ReceiveMsg copies min(size, the array's length) bytes into a buffer of its own and hands them to
// JAVASocketManage::receivedBuf; a size below 1 is ignored.
#pragma once

#include <atomic>

class JAVASocketManage;

extern std::atomic<JAVASocketManage*> socketWrapper;

void JavaSocket_setSocketWrapper(JAVASocketManage* wrapper);
void JavaSocket_resetSocketWrapper();
