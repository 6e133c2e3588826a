package com.quenbrok.tarnwickHD;

/** What the desktop shell answers for the device: set from the host's options before the library starts. */
public final class ShellSettings {
    /** The store channel getMarketType answers. */
    public static volatile int marketType = 509;
    /** The app version getAppVersionName answers. */
    public static volatile String appVersion = "1.0.0";
    /** Seconds between heartbeats when nothing else was sent. */
    public static volatile double heartbeatSeconds = 15;

    private ShellSettings() {}
}
