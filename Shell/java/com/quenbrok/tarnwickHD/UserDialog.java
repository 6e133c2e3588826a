package com.quenbrok.tarnwickHD;

/** The shell's user dialog of the chat window: its callbacks into the library. */
public final class UserDialog {
    private UserDialog() {}

    public static native void openUserInfoView(int playerId);
    public static native void intoFarmScene(int playerId);
    public static native void addFriend(int playerId);
}
