package com.vondu.MarketInterface;

/** The shell's store interface: the platform login's result, into the library. */
public final class MarketInterface {
    private MarketInterface() {}

    public static native void LoginCallBack(String userId, String userName, String loginType);
}
