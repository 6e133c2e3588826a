package com.quenbrok.tarnwickHD;

import android.content.Context;
import testsupport.ShellRecorder;

/** Recording variant of the shell's main activity: every call is recorded (testsupport.ShellRecorder). */
public class KelmoreActivity extends Context {
    public static KelmoreActivity sns_activity = new KelmoreActivity();

    public static void LoadingProgressBar(String text) { ShellRecorder.record("LoadingProgressBar", text); }
    public static void StopProgressBar() { ShellRecorder.record("StopProgressBar"); }
    public static void loadChatHTMLString(String html) { ShellRecorder.record("loadChatHTMLString", html); }
    public static void loadSystemHTMLString(String html) { ShellRecorder.record("loadSystemHTMLString", html); }

    /** The answer "!bytes" measures the text as width = UTF-8 bytes × size / 2, for layouts built on widths. */
    public static float GetWidth(String text, String font, int size, int scale, int width) {
        ShellRecorder.record("GetWidth", text, font, size, scale, width);
        if ("!bytes".equals(ShellRecorder.textAnswer("GetWidth", null))) {
            return text.getBytes(java.nio.charset.StandardCharsets.UTF_8).length * size / 2f;
        }
        return ShellRecorder.floatAnswer("GetWidth", 0f);
    }

    public static float GetHeight(String text, String font, int size, int scale, int width) {
        ShellRecorder.record("GetHeight", text, font, size, scale, width);
        return ShellRecorder.floatAnswer("GetHeight", 0f);
    }

    public static void hideWebView() { ShellRecorder.record("hideWebView"); }
    public static void showWebView() { ShellRecorder.record("showWebView"); }
    public static void showRankWebView(String url) { ShellRecorder.record("showRankWebView", url); }
    public static void showUserHelpView() { ShellRecorder.record("showUserHelpView"); }
    public static void requestServerList(String url) { ShellRecorder.record("requestServerList", url); }
    public static void requestCampaignData(String url) { ShellRecorder.record("requestCampaignData", url); }
    public static void showLoginWeb() { ShellRecorder.record("showLoginWeb"); }

    public static boolean checkMailRegex(String account) {
        ShellRecorder.record("checkMailRegex", account);
        return ShellRecorder.booleanAnswer("checkMailRegex", false);
    }

    public static void sendMessagePayPal(float amount, int first, int second) {
        ShellRecorder.record("sendMessagePayPal", amount, first, second);
    }

    public static void sendMessageFbLogin() { ShellRecorder.record("sendMessageFbLogin"); }
    public static void sendMessageFbCancel() { ShellRecorder.record("sendMessageFbCancel"); }
    public static void sendMessageFbShare(String text) { ShellRecorder.record("sendMessageFbShare", text); }
    public static void ShowMoreGoldsHandler() { ShellRecorder.record("ShowMoreGoldsHandler"); }
    public static void sendMessageTapjoyAd() { ShellRecorder.record("sendMessageTapjoyAd"); }
    public static void ShowFeedBack(int playerId) { ShellRecorder.record("ShowFeedBack", playerId); }
    public static void changeToPrivate() { ShellRecorder.record("changeToPrivate"); }

    public static String getAppVersionName(Context context) {
        ShellRecorder.record("getAppVersionName", context == sns_activity ? "sns_activity" : String.valueOf(context));
        return ShellRecorder.textAnswer("getAppVersionName", "");
    }

    public static void downloadgame(String url) { ShellRecorder.record("downloadgame", url); }
    public static void OpenChatView() { ShellRecorder.record("OpenChatView"); }

    public static void OpenFbLoginViewToBindAccount(int loginType) {
        ShellRecorder.record("OpenFbLoginViewToBindAccount", loginType);
    }

    public static void OpenAchievements() { ShellRecorder.record("OpenAchievements"); }
    public static void UnlockAchievements(String id) { ShellRecorder.record("UnlockAchievements", id); }
    public static void OpenGoogleRank() { ShellRecorder.record("OpenGoogleRank"); }
    public static void SumitLeaderboard(String id, int score) { ShellRecorder.record("SumitLeaderboard", id, score); }
    public static void openinvitecodeview(String url) { ShellRecorder.record("openinvitecodeview", url); }

    // The activity's callbacks into the library.
    public static native void StopRuning();
    public static native void StartRuning();
    public static native void HandleError(String error);
    public static native void ExitGame();
    public static native void ChatTip(String link);
    public static native void LogoutGame();
    public static native void RequestCampaignDataCallBack(String[] entries);
    public static native void NotifyVersionUpdate(String version);
    public static native String GetLastServerIP();
}
