package testsupport;

import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.HashMap;
import java.util.Map;

/**
 * A class loader that changes what some shell class names resolve to, for the library's class lookups once it
 * has captured this loader (JniHelper::setJavaVM on the thread whose context loader it is): a hidden name is
 * not found, an emptied name gives EmptyShellClass (a class without the shell's methods), a replaced name gives
 * the test class named for it, and a name taken from a jar gives the class of that jar (the shell's own stand-in
 * rather than the recording variant). Every other name goes to the application's loader.
 */
public final class ShellClassSwap extends ClassLoader {
    private static final String HIDDEN = "";
    private static ClassLoader previous;
    private static ShellClassSwap current;

    private final Map<String, String> swaps = new HashMap<>();
    private final Map<String, Class<?>> loaded = new HashMap<>();
    private URLClassLoader jar;

    private ShellClassSwap() {
        super(ClassLoader.getSystemClassLoader());
    }

    /** Makes a new swapping loader the calling thread's context class loader. */
    public static void install() {
        previous = Thread.currentThread().getContextClassLoader();
        current = new ShellClassSwap();
        Thread.currentThread().setContextClassLoader(current);
    }

    public static void uninstall() {
        Thread.currentThread().setContextClassLoader(previous);
        current = null;
    }

    public static void hide(String name) {
        current.swaps.put(name, HIDDEN);
    }

    public static void empty(String name) {
        current.swaps.put(name, EmptyShellClass.class.getName());
    }

    /** The named class is the class `standIn` (a test class with the methods the library looks up). */
    public static void replace(String name, String standIn) {
        current.swaps.put(name, standIn);
    }

    /** The named class comes from the jar at `path`; the classes it uses come from the application's loader. */
    public static void fromJar(String name, String path) throws MalformedURLException {
        current.swaps.put(name, name);
        current.jar = new URLClassLoader(new URL[] {new URL("file:" + path)}, null);
    }

    @Override
    protected synchronized Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        String swap = swaps.get(name);
        int nested = name.indexOf('$');
        if (swap == null && nested > 0 && name.equals(swaps.get(name.substring(0, nested)) + name.substring(nested)))
            swap = name; // a nested class of a class taken from the jar
        if (swap == null) return super.loadClass(name, resolve);
        if (swap.isEmpty()) throw new ClassNotFoundException(name);
        if (!swap.equals(name)) return super.loadClass(swap, resolve);
        Class<?> cls = loaded.get(name);
        if (cls == null) {
            String resource = name.replace('.', '/') + ".class";
            try (java.io.InputStream in = jar.getResourceAsStream(resource)) {
                if (in == null) throw new ClassNotFoundException(name);
                byte[] bytes = in.readAllBytes();
                cls = defineClass(name, bytes, 0, bytes.length);
            } catch (java.io.IOException e) {
                throw new ClassNotFoundException(name, e);
            }
            loaded.put(name, cls);
        }
        return cls;
    }
}
