package testsupport;

/** Loads the game library into the test VM as the shell does, so JNI_OnLoad runs and native methods bind. */
public final class LibraryLoader {
    private LibraryLoader() {}

    public static void load(String path) {
        System.load(path);
    }
}
