package testsupport;

/** Answers the JNI support tests: a static method to find, thread bookkeeping and string samples. */
public final class JniProbe {
    private static Thread remembered;

    private JniProbe() {}

    public static int answer() {
        return 42;
    }

    public static void rememberCurrentThread() {
        remembered = Thread.currentThread();
    }

    public static boolean rememberedThreadAlive() {
        return remembered != null && remembered.isAlive();
    }

    /** The UTF-16 code units of a string, as four-digit hexadecimal numbers separated by spaces. */
    public static String codeUnits(String s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            if (i > 0) out.append(' ');
            out.append(String.format("%04x", (int) s.charAt(i)));
        }
        return out.toString();
    }

    /** Strings the native side converts, by number. */
    public static String sample(int which) {
        switch (which) {
            case 0: return "abc";
            case 1: return "\u57ce\u5899";
            case 2: return "\uD83D\uDE00";
            case 3: return "x\uD800y";
            case 4: return "a\u0000b";
            case 5: return "\uDE00";
            default: return "";
        }
    }
}
