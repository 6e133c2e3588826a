package com.quenbrok.tarnwickHD;

import java.util.ArrayList;

/** The shell's chat window: its callbacks into the library. */
public final class ChatView {
    private ChatView() {}

    public static native void SendOneMessage(String text, int playerId);
    public static native ArrayList<Friend> getChatFriendList();
    public static native void SelectChatType(int channel);
}
