package com.quenbrok.tarnwickHD;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The desktop stand-in of the Android activity: loads the game library, points it at a resource root and a
 * writable directory, starts its renderer with a frame size, and runs frames from the wall clock at the frame
 * interval the game sets, on this (the rendering) thread. Input comes from a script (see {@link HostScript});
 * at the end the host can print the running scene's tree and write a PNG picture of it.
 *
 * <pre>
 * DesktopHost &lt;libgame.so&gt; [--resources DIR] [--writable DIR] [--size WxH] [--market N]
 *             [--app-version V] [--heartbeat SECONDS] [--key-store FILE] [--script FILE] [--wait-for-tag N]
 *             [--timeout SECONDS] [--dump] [--screenshot FILE] [--interactive]
 * </pre>
 *
 * The key store (default: see {@link ShellSettings#keyStoreFile}) keeps the key of the passwords the game
 * remembers; it must lie outside the writable directory.
 *
 * Exit status: 0 when the script ran through (and the tag waited for appeared), 1 when a wait ran out of time,
 * 2 for a usage or script error.
 */
public final class DesktopHost {
    private static volatile boolean stopRequested;
    /** The JVM is shutting down (an interrupt): exiting again would block. */
    private static volatile boolean shuttingDown;

    private DesktopHost() {}

    static final class Options {
        String library;
        String resources = "";
        String writable = "";
        int width = 960;
        int height = 640;
        String script;
        Integer waitForTag;
        double timeout = 120;
        boolean dump;
        String screenshot;
        boolean interactive;
    }

    public static void main(String[] args) {
        Options o;
        try {
            o = parse(args);
        } catch (IllegalArgumentException e) {
            System.err.println("DesktopHost: " + e.getMessage());
            System.err.println("usage: DesktopHost <libgame.so> [--resources DIR] [--writable DIR] [--size WxH]"
                    + " [--market N] [--app-version V] [--heartbeat SECONDS] [--key-store FILE] [--script FILE]"
                    + " [--wait-for-tag N] [--timeout SECONDS] [--dump] [--screenshot FILE] [--interactive]");
            System.exit(2);
            return;
        }
        HostScript script = new HostScript();
        if (o.script != null) {
            try {
                script = HostScript.parse(Files.readAllLines(Paths.get(o.script), StandardCharsets.UTF_8));
            } catch (IOException | IllegalArgumentException e) {
                System.err.println("DesktopHost: script " + o.script + ": " + e.getMessage());
                System.exit(2);
                return;
            }
        }
        if (o.waitForTag != null) script.add(HostScript.waitForTag(o.waitForTag, o.timeout));
        int status = run(o, script);
        if (!shuttingDown) System.exit(status);
    }

    static Options parse(String[] args) {
        if (args.length < 1 || args[0].startsWith("--")) throw new IllegalArgumentException("no library given");
        Options o = new Options();
        o.library = args[0];
        for (int i = 1; i < args.length; i++) {
            String a = args[i];
            switch (a) {
                case "--dump": o.dump = true; continue;
                case "--interactive": o.interactive = true; continue;
                default: break;
            }
            if (i + 1 >= args.length) throw new IllegalArgumentException(a + " needs a value");
            String v = args[++i];
            try {
                switch (a) {
                    case "--resources": o.resources = v; break;
                    case "--writable": o.writable = v; break;
                    case "--size": {
                        String[] wh = v.split("x");
                        if (wh.length != 2) throw new IllegalArgumentException("--size takes WxH");
                        o.width = Integer.parseInt(wh[0]);
                        o.height = Integer.parseInt(wh[1]);
                        if (o.width < 1 || o.height < 1 || o.width > 8192 || o.height > 8192)
                            throw new IllegalArgumentException("--size out of range");
                        break;
                    }
                    case "--market": ShellSettings.marketType = Integer.parseInt(v); break;
                    case "--app-version": ShellSettings.appVersion = v; break;
                    case "--heartbeat": {
                        double s = Double.parseDouble(v);
                        if (!(s > 0)) throw new IllegalArgumentException("--heartbeat must be positive");
                        ShellSettings.heartbeatSeconds = s;
                        break;
                    }
                    case "--key-store": ShellSettings.keyStoreFile = v; break;
                    case "--script": o.script = v; break;
                    case "--wait-for-tag": o.waitForTag = Integer.parseInt(v); break;
                    case "--timeout": {
                        o.timeout = Double.parseDouble(v);
                        if (!(o.timeout > 0)) throw new IllegalArgumentException("--timeout must be positive");
                        break;
                    }
                    case "--screenshot": o.screenshot = v; break;
                    default: throw new IllegalArgumentException("unknown option " + a);
                }
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException(a + ": not a number: " + v);
            }
        }
        return o;
    }

    static int run(Options o, HostScript script) {
        String writable = o.writable;
        try {
            if (writable.isEmpty()) writable = Files.createTempDirectory("game-writable").toString();
            Files.createDirectories(Paths.get(writable));
        } catch (IOException e) {
            System.err.println("DesktopHost: no writable directory: " + e.getMessage());
            return 2;
        }
        if (Paths.get(ShellSettings.keyStoreFile).toAbsolutePath().normalize()
                .startsWith(Paths.get(writable).toAbsolutePath().normalize())) {
            System.err.println("DesktopHost: the key store " + ShellSettings.keyStoreFile
                    + " lies inside the writable directory");
            return 2;
        }
        System.load(Paths.get(o.library).toAbsolutePath().toString());
        log("loaded " + o.library + "; resources " + (o.resources.isEmpty() ? "." : o.resources) + ", writable "
                + writable + ", frame " + o.width + "x" + o.height + ", store channel " + ShellSettings.marketType
                + ", key store " + ShellSettings.keyStoreFile);

        CountDownLatch finished = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            shuttingDown = true;
            stopRequested = true;
            try {
                finished.await(5, TimeUnit.SECONDS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "host-stop"));

        RenderThread.becomeRenderer();
        String resources = o.resources.isEmpty() ? "" : Paths.get(o.resources).toAbsolutePath().toString();
        GameRenderer.nativeSetResourcePaths(resources, Paths.get(writable).toAbsolutePath().toString());
        GameRenderer.nativeUseWallClock(true);
        GameRenderer.nativeInit(o.width, o.height);

        int status = 0;
        HostScript.Runner runner = script.runner(System.nanoTime());
        long next = System.nanoTime();
        while (!stopRequested) {
            RenderThread.runPending();
            HostScript.Result r = runner.step(System.nanoTime());
            if (r == HostScript.Result.FAILED) {
                status = 1;
                break;
            }
            if (r == HostScript.Result.DONE && !o.interactive) break;
            GameRenderer.nativeRender();
            double interval = GameRenderer.nativeGetAnimationInterval();
            if (!(interval > 0) || interval > 1) interval = 1.0 / 60;
            next += (long) (interval * 1e9);
            long now = System.nanoTime();
            if (next < now) next = now; // behind: no burst of frames to catch up
            sleepUntil(next);
        }
        if (o.dump) {
            System.out.println("---- scene tree ----");
            System.out.print(GameRenderer.nativeDumpScene());
            System.out.println("---- end of scene tree ----");
            System.out.flush();
        }
        if (o.screenshot != null) {
            if (GameRenderer.nativeScreenshot(o.screenshot)) {
                log("screen picture written to " + o.screenshot);
            } else {
                log("screen picture could not be written to " + o.screenshot);
                if (status == 0) status = 1;
            }
        }
        log(status == 0 ? "run finished" : "run failed");
        finished.countDown();
        return status;
    }

    static void log(String text) {
        ShellLog.log("DesktopHost", text);
    }

    private static void sleepUntil(long nanoTime) {
        long wait = nanoTime - System.nanoTime();
        if (wait <= 0) return;
        try {
            TimeUnit.NANOSECONDS.sleep(wait);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            stopRequested = true;
        }
    }
}
