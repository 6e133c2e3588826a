package testsupport;

/**
 * Stands in for the shell's key store (com.quenbrok.tarnwickHD.PasswordKeyStore, through ShellClassSwap.replace):
 * each call is recorded (ShellRecorder), and the answer is the ShellRecorder answer "passwordKey" read as
 * hexadecimal bytes ("" an empty array), null when none is set; "!throw" throws. The array offered last and the
 * array answered last are kept as they were handed over, not copied, so a test can read what the library left in
 * them after the call.
 */
public final class RecordingKeyStore {
    private static byte[] offered;
    private static byte[] answered;

    private RecordingKeyStore() {}

    public static byte[] passwordKey(byte[] key) {
        synchronized (RecordingKeyStore.class) {
            offered = key;
            answered = null;
        }
        ShellRecorder.record("passwordKey", key);
        String answer = ShellRecorder.textAnswer("passwordKey", null);
        if (answer == null) return null;
        byte[] bytes = new byte[answer.length() / 2];
        for (int i = 0; i < bytes.length; i++)
            bytes[i] = (byte) Integer.parseInt(answer.substring(2 * i, 2 * i + 2), 16);
        synchronized (RecordingKeyStore.class) {
            answered = bytes;
        }
        return bytes;
    }

    /** The bytes of the array offered last as they are now, or null when it was null. */
    public static synchronized byte[] offeredNow() {
        return offered == null ? null : offered.clone();
    }

    /** The bytes of the array answered last as they are now, or null when the last call answered none. */
    public static synchronized byte[] answeredNow() {
        return answered == null ? null : answered.clone();
    }
}
