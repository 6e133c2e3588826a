package testsupport;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The calls the recording shell classes received, in order, for the C++ tests to read and clear through JNI
 * (Tests/Support/ShellRecorder.h), and the answers those classes give.
 *
 * <p>Each call is one line "method(arg, arg)": texts in double quotes, numbers as Java prints them, byte arrays
 * as "byte[n]" with their bytes kept beside the line. Answers are texts set by method name; a method without
 * one answers its fallback. The answer "!throw" makes the method throw an IllegalStateException after recording
 * the call, as a failing shell would.
 *
 * <p>To add a recording class: put it under Tests/java with the shell's package and class name (it then hides
 * the shell's own class, since the test jar comes first on the class path), give it each static method of the
 * shell with its exact signature, have every method call {@code record("name", args...)}, and return
 * {@code intAnswer("name", fallback)} (or the text, float or boolean form) where it returns a value.
 */
public final class ShellRecorder {
    private static final List<String> LINES = new ArrayList<>();
    private static final List<byte[]> BYTES = new ArrayList<>();
    private static final Map<String, String> ANSWERS = new HashMap<>();

    private ShellRecorder() {}

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        byte[] kept = null;
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object arg = args[i];
            if (arg instanceof String) {
                line.append('"').append(arg).append('"');
            } else if (arg instanceof byte[]) {
                kept = ((byte[]) arg).clone();
                line.append("byte[").append(kept.length).append(']');
            } else {
                line.append(arg);
            }
        }
        LINES.add(line.append(')').toString());
        BYTES.add(kept);
        if ("!throw".equals(ANSWERS.get(method))) throw new IllegalStateException(method + " failed");
    }

    public static synchronized int count() {
        return LINES.size();
    }

    public static synchronized String line(int index) {
        return LINES.get(index);
    }

    /** The byte array of a call, or null when it had none. */
    public static synchronized byte[] bytes(int index) {
        return BYTES.get(index);
    }

    /** Forgets every call and every answer. */
    public static synchronized void clear() {
        LINES.clear();
        BYTES.clear();
        ANSWERS.clear();
    }

    public static synchronized void answer(String method, String value) {
        ANSWERS.put(method, value);
    }

    public static synchronized String textAnswer(String method, String fallback) {
        return ANSWERS.getOrDefault(method, fallback);
    }

    public static int intAnswer(String method, int fallback) {
        String value = textAnswer(method, null);
        return value == null ? fallback : Integer.parseInt(value);
    }

    public static float floatAnswer(String method, float fallback) {
        String value = textAnswer(method, null);
        return value == null ? fallback : Float.parseFloat(value);
    }

    public static boolean booleanAnswer(String method, boolean fallback) {
        String value = textAnswer(method, null);
        return value == null ? fallback : Boolean.parseBoolean(value);
    }
}
