package com.quenbrok.tarnwickHD;

/**
 * The desktop shell's log: one line per event, "<Class>: text" under the tag "shell", written into the game
 * library's log (so shell and library lines keep their order on standard error) once the library is loaded,
 * and to standard error before. Any thread.
 */
public final class ShellLog {
    private static volatile boolean direct;

    private ShellLog() {}

    public static void log(String source, String text) {
        String line = source + ": " + text;
        if (!direct) {
            try {
                write("shell", line);
                return;
            } catch (UnsatisfiedLinkError e) {
                direct = true;
            }
        }
        System.err.println("shell " + line);
    }

    /** A text for a log line: quoted, cut at 200 characters, line breaks shown as \\n. */
    public static String quote(String text) {
        if (text == null) return "null";
        String cut = text.length() > 200 ? text.substring(0, 200) + "..." : text;
        return '"' + cut.replace("\\", "\\\\").replace("\n", "\\n").replace("\"", "\\\"") + '"';
    }

    private static native void write(String tag, String line);
}
