package org.keslamt.utils;

import testsupport.ShellRecorder;

/** Recording variant of the shell's platform-login class (testsupport.ShellRecorder). */
public final class LoginHelper {
    private LoginHelper() {}

    public static void Login(int loginType) { ShellRecorder.record("Login", loginType); }

    /** The account-binding result, into the library. */
    public static native void BindAccountBack(String accountId, String userName);
}
