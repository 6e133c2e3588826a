package org.keslamt.utils;

/** The shell's purchase helper: its callback into the library. */
public final class PurchaseHelper {
    private PurchaseHelper() {}

    public static native void stopRunning();
}
