package testsupport;

/** Stands in for a shell class that has none of the methods the library looks up (see ShellClassSwap). */
public final class EmptyShellClass {
    private EmptyShellClass() {}
}
