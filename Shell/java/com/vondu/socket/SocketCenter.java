package com.vondu.socket;

/**
 * The library's socket callbacks: the shell's socket reports a connection, its loss, and each whole package it
 * received (16-bit little-endian total length first), from its own thread.
 */
public final class SocketCenter {
    private SocketCenter() {}

    public static native void socketConnected();

    public static native void socketDisconnected();

    public static native void ReceiveMsg(byte[] data, int size);
}
