package kiv.test;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;
import kiv.Backend;
import kiv.model.SwingThread;
import kiv.protocol.Replies;
import kiv.swing.ConsoleWindow;

/**
 * A back end in this process, without a display, with its reply lines, its complaints and its exit captured.
 * {@link #send} carries out command lines exactly as the real command loop does; {@link #replies} returns
 * the reply lines written since the last call, after every command handed to Swing has been carried out.
 */
public class Harness implements AutoCloseable {
    private final ByteArrayOutputStream out = new ByteArrayOutputStream();
    private final ByteArrayOutputStream err = new ByteArrayOutputStream();
    private int taken;
    public final AtomicInteger exits = new AtomicInteger();
    public final Backend backend;
    public ScriptedConsole console;
    public final File directory;

    public Harness() {
        this(new File(System.getProperty("java.io.tmpdir")));
    }

    public Harness(File directory) {
        this(directory, 0);
    }

    /** With maxLines above 0, a back end with a display and a real console window keeping that many lines. */
    public Harness(File directory, int maxLines) {
        this(directory, maxLines, new Backend.Setup().consoleChars);
    }

    /** The same, the console keeping that many characters too. */
    public Harness(File directory, int maxLines, int maxChars) {
        this.directory = directory;
        Backend.Setup setup = new Backend.Setup();
        setup.replies = new Replies(out);
        setup.errors = new PrintStream(err, true, StandardCharsets.UTF_8);
        setup.display = maxLines > 0;
        setup.directory = directory;
        setup.exit = status -> exits.incrementAndGet();
        if (maxLines > 0) {
            setup.programName = "console-test";
            setup.consoleLines = maxLines;
            setup.consoleChars = maxChars;
        } else {
            setup.console = life -> console = new ScriptedConsole(life);
        }
        backend = new Backend(setup);
        window = backend.view().consoleWindow();
    }

    public ConsoleWindow window;

    public Harness send(String... lines) {
        for (String line : lines) {
            backend.execute(line);
        }
        return this;
    }

    /** The reply lines written since the last call. */
    public List<String> replies() {
        SwingThread.settle();
        String all;
        synchronized (out) {
            all = out.toString(StandardCharsets.ISO_8859_1);
        }
        String fresh = all.substring(taken);
        taken = all.length();
        if (fresh.isEmpty()) {
            return new ArrayList<>();
        }
        return new ArrayList<>(Arrays.asList(fresh.substring(0, fresh.length() - 1).split("\n", -1)));
    }

    /** The one reply a command gave; fails unless exactly one line came. */
    public String reply(String line) {
        replies();
        send(line);
        List<String> r = replies();
        Check.equal(1, r.size(), "number of reply lines to " + line + " " + r);
        return r.get(0);
    }

    /** The text of the one result line a command gave. */
    public String result(String line) {
        String r = reply(line);
        Check.isTrue(r.startsWith("result:"), "a result line for " + line + ", not " + r);
        return r.substring("result:".length());
    }

    /** What a window's canvas shows now. */
    public java.awt.image.BufferedImage snapshot(String windowId) {
        java.awt.image.BufferedImage[] image = new java.awt.image.BufferedImage[1];
        SwingThread.settle();
        SwingThread.await(() -> image[0] = backend.view().windows().window(windowId).snapshot());
        return image[0];
    }

    public String errors() {
        SwingThread.settle();
        return err.toString(StandardCharsets.UTF_8);
    }

    @Override
    public void close() {
        backend.inputClosed();
        if (window != null) {
            SwingThread.await(() -> {
                if (window.frame() != null) {
                    window.frame().dispose();
                }
            });
        }
        SwingThread.await(backend.scene()::closeAll);
    }
}
