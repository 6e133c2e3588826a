package com.quenbrok.tarnwickHD;

/** One friend the library hands the chat window (made without a constructor, fields set by the library). */
public class Friend {
    public int playerlevel;
    public int playerID;
    public String name;
}
