package com.quenbrok.tarnwickHD;

import testsupport.ShellRecorder;

/** Recording variant of the shell's install-tracking class (testsupport.ShellRecorder). */
public final class DataAnalysis {
    private DataAnalysis() {}

    public static void AfTracking_Login(int serverId, int playerId) {
        ShellRecorder.record("AfTracking_Login", serverId, playerId);
    }

    public static void AfTracking_Levelhero(int level) { ShellRecorder.record("AfTracking_Levelhero", level); }
    public static void AfTracking_Levelbuilding(int level) { ShellRecorder.record("AfTracking_Levelbuilding", level); }
    public static void AfTracking_Tutorial() { ShellRecorder.record("AfTracking_Tutorial"); }
    public static void AfTracking_Online() { ShellRecorder.record("AfTracking_Online"); }
}
