package org.keslamt.utils;

import com.quenbrok.tarnwickHD.ShellLog;

/** The shell's platform-login class as the desktop host plays it: no platform login is there. */
public final class LoginHelper {
    private LoginHelper() {}

    public static void Login(int loginType) {
        ShellLog.log("LoginHelper", "Login(" + loginType + "): no platform login in the desktop host");
    }

    /** The account-binding result, into the library (rendering thread). */
    public static native void BindAccountBack(String accountId, String userName);
}
