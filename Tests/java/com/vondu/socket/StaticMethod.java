package com.vondu.socket;

import testsupport.ShellRecorder;

/** Recording variant of the shell's socket class: every call is recorded (testsupport.ShellRecorder). */
public final class StaticMethod {
    private StaticMethod() {}

    public static void connect(String host, int port) {
        ShellRecorder.record("connect", host, port);
    }

    public static void sendByteMsg(byte[] bytes) {
        ShellRecorder.record("sendByteMsg", (Object) bytes);
    }

    public static void setHeartbeatPackage(byte[] bytes) {
        ShellRecorder.record("setHeartbeatPackage", (Object) bytes);
    }

    public static void DisconnectSocket() {
        ShellRecorder.record("DisconnectSocket");
    }

    public static void resetSocketCenter() {
        ShellRecorder.record("resetSocketCenter");
    }

    public static void setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder) {
        ShellRecorder.record("setPacketLengthSizeAndByteOrder", lengthSize, byteOrder);
    }

    public static String getReceiveMsg() {
        ShellRecorder.record("getReceiveMsg");
        return ShellRecorder.textAnswer("getReceiveMsg", "");
    }
}
