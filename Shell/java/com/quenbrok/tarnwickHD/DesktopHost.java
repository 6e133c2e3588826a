package com.quenbrok.tarnwickHD;

/** Desktop stand-in of the Android activity: loads the game library and starts it. */
public final class DesktopHost {
    private DesktopHost() {}

    public static void main(String[] args) {
        if (args.length < 1) {
            System.err.println("usage: DesktopHost <path to libgame.so>");
            System.exit(2);
        }
        System.load(args[0]);
        System.err.println("DesktopHost: loaded " + args[0]);
    }
}
