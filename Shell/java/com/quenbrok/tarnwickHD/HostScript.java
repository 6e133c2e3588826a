package com.quenbrok.tarnwickHD;

import java.util.ArrayList;
import java.util.List;

/**
 * The desktop host's input script: one step a line, run in order on the rendering thread between frames.
 * Blank lines and lines starting with '#' are skipped. Positions are surface pixels, origin top left (as the
 * shell's touches are); times are seconds. A line may start with "@T": the step waits until T seconds after
 * the start of the run.
 *
 * <pre>
 * wait S                     let the game run S seconds
 * tap X Y                    a finger down at (X, Y) and up again 0.05 s later
 * down ID X Y / move ID X Y / up ID X Y      one finger's touch events
 * drag X1 Y1 X2 Y2 S         a finger moved from the first point to the second over S seconds, then lifted
 * wait-for-tag N [S]         until a node with tag N is in the running scene (default at most 60 s; the run
 *                            fails when it does not come)
 * tap-tag N [S]              waits for tag N as above, then taps the centre of that node
 * type TEXT                  the rest of the line typed on the keyboard (UTF-8)
 * key return|backspace|hide  a keyboard key
 * dump                       prints the running scene's tree
 * screenshot FILE            writes a PNG picture of the running scene
 * log TEXT                   writes the text to the host's log
 * </pre>
 */
final class HostScript {
    enum Result { RUNNING, DONE, FAILED }

    static final int MAX_LINES = 10000;
    static final double DEFAULT_WAIT = 60;

    /** One step: `run` is called each frame until it reports done (true) or throws to fail the run. */
    interface Step {
        boolean run(double sinceStart, double sinceStep);
    }

    static final class Timed {
        final double at; // -1: none
        final Step step;
        final String text;

        Timed(double at, Step step, String text) {
            this.at = at;
            this.step = step;
            this.text = text;
        }
    }

    static final class Failure extends RuntimeException {
        Failure(String message) {
            super(message);
        }
    }

    private final List<Timed> steps = new ArrayList<>();

    void add(Step step, String text) {
        steps.add(new Timed(-1, step, text));
    }

    void add(Timed timed) {
        steps.add(timed);
    }

    static Timed waitForTag(int tag, double limit) {
        return new Timed(-1, waitTag(tag, limit), "wait-for-tag " + tag + " " + limit);
    }

    static HostScript parse(List<String> lines) {
        if (lines.size() > MAX_LINES) throw new IllegalArgumentException("more than " + MAX_LINES + " lines");
        HostScript script = new HostScript();
        for (int i = 0; i < lines.size(); i++) {
            String line = lines.get(i).strip();
            if (line.isEmpty() || line.startsWith("#")) continue;
            try {
                script.add(parseLine(line));
            } catch (IllegalArgumentException e) {
                throw new IllegalArgumentException("line " + (i + 1) + ": " + e.getMessage());
            }
        }
        return script;
    }

    private static Timed parseLine(String line) {
        double at = -1;
        if (line.startsWith("@")) {
            int space = line.indexOf(' ');
            if (space < 0) throw new IllegalArgumentException("a time without a step");
            at = number(line.substring(1, space));
            if (at < 0) throw new IllegalArgumentException("a negative time");
            line = line.substring(space + 1).strip();
        }
        int space = line.indexOf(' ');
        String verb = space < 0 ? line : line.substring(0, space);
        String rest = space < 0 ? "" : line.substring(space + 1);
        String[] a = rest.isEmpty() ? new String[0] : rest.strip().split("\\s+");
        Step step;
        switch (verb) {
            case "wait": {
                need(a, 1, 1);
                double s = number(a[0]);
                step = (since, inStep) -> inStep >= s;
                break;
            }
            case "tap": {
                need(a, 2, 2);
                float x = (float) number(a[0]), y = (float) number(a[1]);
                step = tap(() -> new float[] {x, y});
                break;
            }
            case "down":
            case "move":
            case "up": {
                need(a, 3, 3);
                int id = (int) number(a[0]);
                float x = (float) number(a[1]), y = (float) number(a[2]);
                step = (since, inStep) -> {
                    touch(verb, id, x, y);
                    return true;
                };
                break;
            }
            case "drag": {
                need(a, 5, 5);
                float x1 = (float) number(a[0]), y1 = (float) number(a[1]);
                float x2 = (float) number(a[2]), y2 = (float) number(a[3]);
                double s = number(a[4]);
                boolean[] down = {false};
                step = (since, inStep) -> {
                    if (!down[0]) {
                        touch("down", 0, x1, y1);
                        down[0] = true;
                        return false;
                    }
                    double f = s > 0 ? Math.min(1, inStep / s) : 1;
                    float x = (float) (x1 + (x2 - x1) * f), y = (float) (y1 + (y2 - y1) * f);
                    touch("move", 0, x, y);
                    if (f < 1) return false;
                    touch("up", 0, x2, y2);
                    return true;
                };
                break;
            }
            case "wait-for-tag": {
                need(a, 1, 2);
                step = waitTag((int) number(a[0]), a.length > 1 ? number(a[1]) : DEFAULT_WAIT);
                break;
            }
            case "tap-tag": {
                need(a, 1, 2);
                int tag = (int) number(a[0]);
                Step wait = waitTag(tag, a.length > 1 ? number(a[1]) : DEFAULT_WAIT);
                Step tap = tap(() -> GameRenderer.nativeNodeCenter(tag));
                double[] found = {-1};
                step = (since, inStep) -> {
                    if (found[0] < 0) {
                        if (!wait.run(since, inStep)) return false;
                        found[0] = inStep;
                    }
                    return tap.run(since, inStep - found[0]);
                };
                break;
            }
            case "type": {
                if (rest.isEmpty()) throw new IllegalArgumentException("type needs a text");
                step = (since, inStep) -> {
                    GameRenderer.nativeInsertText(rest);
                    return true;
                };
                break;
            }
            case "key": {
                need(a, 1, 1);
                String key = a[0];
                if (!key.equals("return") && !key.equals("backspace") && !key.equals("hide"))
                    throw new IllegalArgumentException("unknown key " + key);
                step = (since, inStep) -> GameRenderer.nativeKeyPress(key) || true;
                break;
            }
            case "dump": {
                need(a, 0, 0);
                step = (since, inStep) -> {
                    System.out.print(GameRenderer.nativeDumpScene());
                    System.out.flush();
                    return true;
                };
                break;
            }
            case "screenshot": {
                need(a, 1, 1);
                String file = a[0];
                step = (since, inStep) -> {
                    DesktopHost.log(GameRenderer.nativeScreenshot(file) ? "screen picture written to " + file
                            : "screen picture could not be written to " + file);
                    return true;
                };
                break;
            }
            case "log": {
                step = (since, inStep) -> {
                    DesktopHost.log("script: " + rest);
                    return true;
                };
                break;
            }
            default:
                throw new IllegalArgumentException("unknown step " + verb);
        }
        return new Timed(at, step, line);
    }

    private interface Where {
        float[] at();
    }

    private static Step tap(Where where) {
        float[] point = {0, 0};
        boolean[] down = {false};
        return (since, inStep) -> {
            if (!down[0]) {
                float[] p = where.at();
                if (p == null || p.length < 2) throw new Failure("nothing to tap");
                point[0] = p[0];
                point[1] = p[1];
                touch("down", 0, point[0], point[1]);
                down[0] = true;
                return false;
            }
            if (inStep < 0.05) return false;
            touch("up", 0, point[0], point[1]);
            return true;
        };
    }

    private static Step waitTag(int tag, double limit) {
        return (since, inStep) -> {
            if (GameRenderer.nativeHasTag(tag)) return true;
            if (inStep > limit) throw new Failure("no node with tag " + tag + " after " + limit + " s");
            return false;
        };
    }

    private static void touch(String kind, int id, float x, float y) {
        switch (kind) {
            case "down": GameRenderer.nativeTouchesBegin(id, x, y); break;
            case "up": GameRenderer.nativeTouchesEnd(id, x, y); break;
            default: GameRenderer.nativeTouchesMove(new int[] {id}, new float[] {x}, new float[] {y}); break;
        }
    }

    private static void need(String[] a, int min, int max) {
        if (a.length < min || a.length > max)
            throw new IllegalArgumentException("expected " + (min == max ? "" + min : min + " to " + max)
                    + " values, got " + a.length);
    }

    private static double number(String s) {
        try {
            double v = Double.parseDouble(s);
            if (Double.isNaN(v) || Double.isInfinite(v)) throw new NumberFormatException();
            return v;
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("not a number: " + s);
        }
    }

    /** Runs the steps against the clock of System.nanoTime. */
    final class Runner {
        private final long start;
        private int index;
        private long stepStart = -1;

        Runner(long start) {
            this.start = start;
        }

        /** Runs the due steps; RUNNING while one waits, DONE after the last, FAILED when one failed. */
        Result step(long now) {
            while (index < steps.size()) {
                Timed t = steps.get(index);
                double since = (now - start) / 1e9;
                if (t.at >= 0 && since < t.at) return Result.RUNNING;
                if (stepStart < 0) stepStart = now;
                boolean done;
                try {
                    done = t.step.run(since, (now - stepStart) / 1e9);
                } catch (Failure e) {
                    DesktopHost.log("script step \"" + t.text + "\" failed: " + e.getMessage());
                    return Result.FAILED;
                }
                if (!done) return Result.RUNNING;
                index++;
                stepStart = -1;
            }
            return Result.DONE;
        }
    }

    Runner runner(long start) {
        return new Runner(start);
    }
}
