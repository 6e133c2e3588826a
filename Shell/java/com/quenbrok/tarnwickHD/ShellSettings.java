package com.quenbrok.tarnwickHD;

import java.nio.file.Paths;

/** What the desktop shell answers for the device: set from the host's options before the library starts. */
public final class ShellSettings {
    /** The store channel getMarketType answers. */
    public static volatile int marketType = 509;
    /** The app version getAppVersionName answers. */
    public static volatile String appVersion = "1.0.0";
    /** Seconds between heartbeats when nothing else was sent. */
    public static volatile double heartbeatSeconds = 15;
    /**
     * The desktop key store of the saved passwords' key (see {@link PasswordKeyStore}): the system property
     * "com.quenbrok.tarnwickHD.keyStore" when set, else "tarnwickHD/keystore.p12" under $XDG_DATA_HOME or
     * ~/.local/share. It must lie outside the game's writable directory.
     */
    public static volatile String keyStoreFile = defaultKeyStoreFile();
    /**
     * The desktop key store's password. None by default: on a desktop the store is protected by being its
     * owner's file only, and a password built into the shell would open it for anyone.
     */
    public static volatile String keyStorePassword = "";
    /**
     * How long a use of the desktop key store waits for its lock while another process holds it, in seconds;
     * after that it answers no key for now.
     */
    public static volatile double keyStoreLockSeconds = 3;

    private ShellSettings() {}

    static String defaultKeyStoreFile() {
        String set = System.getProperty("com.quenbrok.tarnwickHD.keyStore");
        if (set != null && !set.isEmpty()) return set;
        String data = System.getenv("XDG_DATA_HOME");
        if (data == null || data.isEmpty())
            data = Paths.get(System.getProperty("user.home"), ".local", "share").toString();
        return Paths.get(data, "tarnwickHD", "keystore.p12").toString();
    }
}
