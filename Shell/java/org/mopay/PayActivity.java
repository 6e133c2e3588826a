package org.mopay;

/** The payment provider's activity: its callback into the library. */
public final class PayActivity {
    private PayActivity() {}

    public static native void stopRunning();
}
