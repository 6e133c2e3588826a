package com.quenbrok.tarnwickHD;

/**
 * Stand-in of the shell's GL renderer: the entry points it calls in the game library. The surface size and
 * touch positions are in pixels of the surface, origin top left; touch times come from the library's clock.
 */
public final class GameRenderer {
    private GameRenderer() {}

    /** The surface was created (first time: the library starts; later: the GL state is rebuilt). */
    public static native void nativeInit(int width, int height);

    /** Runs one frame. */
    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** The activity paused and resumed. */
    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** The running scene as text, one line per node (empty without a scene). */
    public static native String nativeDumpScene();
}
