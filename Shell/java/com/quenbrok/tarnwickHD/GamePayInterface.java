package com.quenbrok.tarnwickHD;

/** The shell's pay interface: its callback into the library. */
public final class GamePayInterface {
    private GamePayInterface() {}

    public static native String GetEmailLoginAccount();
}
