package testsupport;

import java.util.ArrayList;
import java.util.List;

/** A class loader that delegates to the system loader and records every name it is asked for. */
public final class RecordingClassLoader extends ClassLoader {
    private static final List<String> REQUESTED = new ArrayList<>();
    private static ClassLoader previous;

    private RecordingClassLoader() {
        super(ClassLoader.getSystemClassLoader());
    }

    @Override
    public Class<?> loadClass(String name) throws ClassNotFoundException {
        synchronized (REQUESTED) {
            REQUESTED.add(name);
        }
        return super.loadClass(name);
    }

    /** Makes a recording loader the context class loader of the calling thread. */
    public static void install() {
        previous = Thread.currentThread().getContextClassLoader();
        Thread.currentThread().setContextClassLoader(new RecordingClassLoader());
    }

    public static void uninstall() {
        Thread.currentThread().setContextClassLoader(previous);
    }

    public static String requested() {
        synchronized (REQUESTED) {
            return String.join(",", REQUESTED);
        }
    }
}
