package com.quenbrok.tarnwickHD;

/** The shell's install-tracking class as the desktop host plays it: each event is logged, nothing is sent. */
public final class DataAnalysis {
    private DataAnalysis() {}

    private static void log(String text) {
        ShellLog.log("DataAnalysis", text + ": logged only");
    }

    public static void AfTracking_Login(int serverId, int playerId) {
        log("AfTracking_Login(" + serverId + ", " + playerId + ")");
    }

    public static void AfTracking_Levelhero(int level) { log("AfTracking_Levelhero(" + level + ")"); }
    public static void AfTracking_Levelbuilding(int level) { log("AfTracking_Levelbuilding(" + level + ")"); }
    public static void AfTracking_Tutorial() { log("AfTracking_Tutorial()"); }
    public static void AfTracking_Online() { log("AfTracking_Online()"); }
}
