package com.quenbrok.tarnwickHD;

import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The rendering thread's mailbox: the library's game logic runs on the thread that runs frames, so a shell
 * callback that acts on the game state at once is posted here from any thread and runs before the next frame.
 */
public final class RenderThread {
    private static final ConcurrentLinkedQueue<Runnable> PENDING = new ConcurrentLinkedQueue<>();
    private static volatile Thread renderer;

    private RenderThread() {}

    /** Called once by the thread that runs frames. */
    static void becomeRenderer() {
        renderer = Thread.currentThread();
    }

    public static boolean isRenderer() {
        return Thread.currentThread() == renderer;
    }

    /** Runs the task on the rendering thread: now when called there, otherwise before the next frame. */
    public static void post(Runnable task) {
        if (isRenderer()) {
            task.run();
        } else {
            PENDING.add(task);
        }
    }

    /** Runs what was posted (rendering thread). */
    static void runPending() {
        for (Runnable task; (task = PENDING.poll()) != null; ) task.run();
    }
}
