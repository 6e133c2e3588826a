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

    /** Where the packaged files are and where the game writes (before the first nativeInit); "" keeps one. */
    public static native void nativeSetResourcePaths(String resourceRoot, String writableDir);

    /** Frames, actions and the game's calendar follow the wall clock. */
    public static native void nativeUseWallClock(boolean wall);

    /** The frame interval the game asked for, in seconds. */
    public static native double nativeGetAnimationInterval();

    /** Text typed on the keyboard into the field that has it. */
    public static native void nativeInsertText(String text);

    /** A keyboard key: "return", "backspace" or "hide"; false for another name. */
    public static native boolean nativeKeyPress(String key);

    /** Whether the running scene holds a node with the tag. */
    public static native boolean nativeHasTag(int tag);

    /** The centre of the first node with the tag in surface pixels {x, y}, or null. */
    public static native float[] nativeNodeCenter(int tag);

    /** Writes the running scene as a PNG picture of the surface; false when it cannot. */
    public static native boolean nativeScreenshot(String path);
}
