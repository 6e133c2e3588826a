package com.quenbrok.tarnwickHD;

import android.content.Context;
import java.nio.charset.StandardCharsets;
import java.util.regex.Pattern;

/**
 * The shell's main activity as the desktop host plays it. Every call of the library is answered with one log
 * line saying what the desktop does instead of the phone: web views, the chat window, payments, social
 * networks, achievements and downloads are not there and only log; the loading progress bar logs its text;
 * text metrics measure as the engine's text metric does (an ASCII character half the font size, any other a
 * whole one; lines of 1.2 × the size), so layouts match the labels; the e-mail check is a plain pattern; the
 * app version is the host's setting. The callbacks into the library that act on the game state at once
 * (busy indicator, exit, campaign data, last server address) are reached only through {@link RenderThread}.
 */
public class KelmoreActivity extends Context {
    public static KelmoreActivity sns_activity = new KelmoreActivity();

    private static final Pattern MAIL =
            Pattern.compile("[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]{1,63}(\\.[A-Za-z0-9-]{1,63})*\\.[A-Za-z]{2,24}");
    private static final int MAX_MAIL_LENGTH = 254;

    private static void log(String text) {
        ShellLog.log("KelmoreActivity", text);
    }

    private static void absent(String call) {
        log(call + ": not available in the desktop host");
    }

    public static void LoadingProgressBar(String text) { log("LoadingProgressBar(" + ShellLog.quote(text) + "): shown"); }
    public static void StopProgressBar() { log("StopProgressBar(): hidden"); }

    public static void loadChatHTMLString(String html) {
        log("loadChatHTMLString(" + (html == null ? 0 : html.length()) + " chars): no chat web view");
    }

    public static void loadSystemHTMLString(String html) {
        log("loadSystemHTMLString(" + (html == null ? 0 : html.length()) + " chars): no chat web view");
    }

    public static float GetWidth(String text, String font, int size, int scale, int width) {
        float measured = widest(text == null ? "" : text, Math.max(0, size));
        log("GetWidth(" + ShellLog.quote(text) + ", " + size + "): " + measured);
        return measured;
    }

    public static float GetHeight(String text, String font, int size, int scale, int width) {
        String t = text == null ? "" : text;
        int s = Math.max(0, size);
        int lines = 0;
        for (String line : t.split("\n", -1)) {
            float w = lineWidth(line, s);
            lines += width > 0 && w > width ? (int) Math.ceil(w / width) : 1;
        }
        float measured = t.isEmpty() ? 0 : lines * (s * 6) / 5f;
        log("GetHeight(" + ShellLog.quote(text) + ", " + size + ", " + width + "): " + measured);
        return measured;
    }

    // The game asks for the chat web view's state many times a second: only changes are logged.
    private static volatile Boolean chatShown;

    private static void chatView(boolean shown) {
        if (chatShown != null && chatShown == shown) return;
        chatShown = shown;
        log((shown ? "showWebView()" : "hideWebView()") + ": no chat web view (repeats are not logged)");
    }

    public static void hideWebView() { chatView(false); }
    public static void showWebView() { chatView(true); }
    public static void showRankWebView(String url) { absent("showRankWebView(" + ShellLog.quote(url) + ")"); }
    public static void showUserHelpView() { absent("showUserHelpView()"); }
    public static void requestServerList(String url) { absent("requestServerList(" + ShellLog.quote(url) + ")"); }

    /** The events board's web service is not fetched: the library hears of no entries, on its rendering thread. */
    public static void requestCampaignData(String url) {
        log("requestCampaignData(" + ShellLog.quote(url) + "): no events board; answering with no entries");
        RenderThread.post(() -> RequestCampaignDataCallBack(new String[0]));
    }

    public static void showLoginWeb() { absent("showLoginWeb()"); }

    public static boolean checkMailRegex(String account) {
        boolean ok = account != null && account.length() <= MAX_MAIL_LENGTH && MAIL.matcher(account).matches();
        log("checkMailRegex(" + ShellLog.quote(account) + "): " + ok);
        return ok;
    }

    public static void sendMessagePayPal(float amount, int first, int second) {
        absent("sendMessagePayPal(" + amount + ", " + first + ", " + second + ")");
    }

    public static void sendMessageFbLogin() { absent("sendMessageFbLogin()"); }
    public static void sendMessageFbCancel() { absent("sendMessageFbCancel()"); }
    public static void sendMessageFbShare(String text) { absent("sendMessageFbShare(" + ShellLog.quote(text) + ")"); }
    public static void ShowMoreGoldsHandler() { absent("ShowMoreGoldsHandler()"); }
    public static void sendMessageTapjoyAd() { absent("sendMessageTapjoyAd()"); }
    public static void ShowFeedBack(int playerId) { absent("ShowFeedBack(" + playerId + ")"); }
    public static void changeToPrivate() { log("changeToPrivate(): no chat web view"); }

    public static String getAppVersionName(Context context) {
        String version = ShellSettings.appVersion;
        log("getAppVersionName(): " + ShellLog.quote(version));
        return version;
    }

    public static void downloadgame(String url) { absent("downloadgame(" + ShellLog.quote(url) + ")"); }
    public static void OpenChatView() { log("OpenChatView(): no chat web view"); }

    public static void OpenFbLoginViewToBindAccount(int loginType) {
        absent("OpenFbLoginViewToBindAccount(" + loginType + ")");
    }

    public static void OpenAchievements() { absent("OpenAchievements()"); }
    public static void UnlockAchievements(String id) { absent("UnlockAchievements(" + ShellLog.quote(id) + ")"); }
    public static void OpenGoogleRank() { absent("OpenGoogleRank()"); }
    public static void SumitLeaderboard(String id, int score) {
        absent("SumitLeaderboard(" + ShellLog.quote(id) + ", " + score + ")");
    }
    public static void openinvitecodeview(String url) { absent("openinvitecodeview(" + ShellLog.quote(url) + ")"); }

    // The engine's text metric: the widest line.
    static float widest(String text, int size) {
        float best = 0;
        for (String line : text.split("\n", -1)) best = Math.max(best, lineWidth(line, size));
        return best;
    }

    static float lineWidth(String line, int size) {
        float width = 0;
        byte[] bytes = line.getBytes(StandardCharsets.UTF_8);
        for (byte b : bytes) {
            int c = b & 0xFF;
            if (c < 0x80) width += size / 2f;
            else if (c >= 0xC0) width += size; // the first byte of a longer character
        }
        return width;
    }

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
