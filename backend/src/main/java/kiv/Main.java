package kiv;

import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Locale;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.logging.LogManager;
import javax.swing.SwingUtilities;
import kiv.life.DisplayCheck;
import kiv.life.Settings;
import kiv.protocol.Complaints;
import kiv.protocol.LineReader;
import kiv.protocol.Replies;

/**
 * kiv.jar: the back end that shows a program's console and graphics windows.
 *
 * <h2>How it is used</h2>
 * The program starts it as {@code java -jar kiv.jar <program name>}, in the program's own directory. The
 * back end's standard input carries the program's commands, one per line, such as
 * {@code GRect.create("0x55d0c2a0", 30, 40)}; its standard output carries first the line "ready:kiv.jar",
 * for which the program waits, then "result:" lines (the answer to a command the program waits for) and
 * "event:" lines (what a person did) back. Standard error is the
 * program's terminal and receives the back end's complaints, each line beginning with "kiv.jar: ".
 *
 * <h2>How it works</h2>
 * A line is taken apart by {@link kiv.protocol.CommandParser}, without any Swing, and carried out by the
 * {@link Backend} through the {@link kiv.protocol.Catalogue}, which knows every command's arguments and
 * whether the program waits for its reply. Windows and graphical objects live in a
 * {@link kiv.model.Scene} on the Swing event thread, which each {@link kiv.model.View} shows: the Swing
 * view's windows on the screen, with the console a {@link kiv.swing.ConsoleWindow}, and the web page.
 * Three threads share the work: one only reads standard input, so that the end of the program is noticed
 * even while a command waits (for a typed line, say); the main thread carries the commands out in order;
 * Swing's event thread owns every window, and everything reaches it through {@link kiv.model.SwingThread}.
 *
 * <h2>Corner cases</h2>
 * <ul>
 * <li>No display (no DISPLAY on Linux, a headless Java runtime, or -Dkiv.display=false): the first graphics
 * window starts a web page that shows the windows, whose address is printed on the terminal
 * ({@link kiv.browser.BrowserView}). The program keeps its console on its own standard streams then; should
 * it send the console here all the same, the console is the terminal it was started from.</li>
 * <li>The program says in the environment how it runs the back end: KIV_PROGRAM_CONSOLE=streams when its
 * console is its own standard streams, so that none is shown here; KIV_PROGRAM_WAITS=true when it waits for
 * the back end to end before it ends itself; KIV_PROGRAM_TERMINAL=true when its standard output and error
 * are a terminal. With all of these and no display, the page stays after the program has ended, and
 * pictures asked for end the back end once they are saved ({@link Backend}).</li>
 * <li>KIV_VIEW, in the environment, where the program puts it from ~/.kiv too ({@link Settings}): "browser"
 * shows the console and the windows in the web page, display or not; "swing" never starts the page.
 * KIV_PICTURES names a folder where a PNG picture of every window is saved when the program ends
 * ({@link kiv.swing.Pictures}).</li>
 * <li>When the program ends, its windows stay until the person closes them; the console's title then says
 * the program has ended. Without any window open, the back end ends with the program. Windows that stay
 * while the program's standard error is not a terminal let go of it, so that a pipe's reader sees its end
 * when the program ends.</li>
 * <li>Ids are the program's pointers and may be reused once an object is deleted: a create command for an id
 * in use replaces the old object.</li>
 * </ul>
 *
 * <h2>Known limits</h2>
 * Output is shown as UTF-8 (other bytes as ISO-8859-1); the console keeps its last
 * {@code -Dkiv.console.maxLines} lines (20000 by default) and {@code -Dkiv.console.maxChars} characters (a
 * million by default: a wrapped line of more is slow to show anew after each print), cutting the head of a
 * longer line; windows are placed by the window manager (the
 * console beside the graphics windows already shown), so without one they all open at the top left of the
 * screen.
 */
public final class Main {
    private static final String END = new String("end of input");

    private Main() {}

    /** The view KIV_VIEW asks for: the page, Swing alone (OFF), or null for the choice by the display. */
    static Backend.Browser browserChoice(String setting, Complaints complaints) {
        switch (setting.strip().toLowerCase(Locale.ROOT)) {
            case "browser": return Backend.Browser.ALL;
            case "swing": return Backend.Browser.OFF;
            case "": return null;
            default:
                complaints.say("KIV_VIEW is browser or swing, not " + setting + "; the display decides");
                return null;
        }
    }

    public static void main(String[] args) throws InterruptedException {
        // Standard error is the program's terminal: nothing the Java libraries log there is for its reader.
        LogManager.getLogManager().reset();
        endOnAnyUncaughtFailure(new Complaints(System.err));
        Replies replies = new Replies(new BufferedOutputStream(new FileOutputStream(FileDescriptor.out), 1 << 16));
        // The program waits for this line, the sign that kiv.jar runs, before it goes on; the rest of the start
        // goes on beside the program's own.
        replies.ready();
        String programName = args.length > 0 ? new File(args[0]).getName() : "kiv";
        Settings settings = Settings.ofThisProcess();
        Complaints complaints = new Complaints(System.err);
        Backend.Browser browser = browserChoice(settings.get("KIV_VIEW"), complaints);
        boolean display = browser != Backend.Browser.ALL && DisplayCheck.available();
        if (!display) {
            System.setProperty("java.awt.headless", "true");
            if (browser == null) {
                browser = Backend.Browser.FIRST_WINDOW;
            }
        }
        Backend.Setup setup = new Backend.Setup();
        setup.browser = browser == null ? Backend.Browser.OFF : browser;
        String pictures = settings.get("KIV_PICTURES");
        if (!pictures.isEmpty()) {
            setup.pictures = Path.of(pictures);
        }
        setup.replies = replies;
        setup.display = display;
        setup.consoleOnStreams = "streams".equals(System.getenv("KIV_PROGRAM_CONSOLE"));
        setup.programWaits = "true".equals(System.getenv("KIV_PROGRAM_WAITS"));
        setup.terminal = "true".equals(System.getenv("KIV_PROGRAM_TERMINAL"));
        // Closing the standard error stream points descriptor 2 at /dev/null: the program's stream is let go.
        setup.releaseErrors = System.err::close;
        // The program is this process's parent until it ends, when the system gives this process another.
        long program = parentPid();
        setup.programAlive = () -> parentPid() == program;
        setup.programName = programName;
        setup.consoleLines = Integer.getInteger("kiv.console.maxLines", 20_000);
        setup.consoleChars = Integer.getInteger("kiv.console.maxChars", 1_000_000);
        Backend backend = new Backend(setup);

        BlockingQueue<String> lines = new ArrayBlockingQueue<>(4096);
        Thread reader = new Thread(() -> {
            LineReader in = new LineReader(System.in);
            try {
                for (String line = in.readLine(); line != null; line = in.readLine()) {
                    lines.put(line);
                }
            } catch (IOException | InterruptedException e) {
                // Either way there are no more commands.
            }
            backend.inputClosed();
            try {
                lines.put(END);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "kiv command reader");
        reader.setDaemon(true);
        reader.start();

        for (String line = lines.take(); line != END; line = lines.take()) {
            backend.execute(line);
        }
        backend.endOfInput();
    }

    private static long parentPid() {
        return ProcessHandle.current().parent().map(ProcessHandle::pid).orElse(-1L);
    }

    /**
     * A failure nothing catches (an OutOfMemoryError in the thread that reads the commands, say) would leave a
     * back end that neither answers nor ends, with the program waiting for ever. So it is said on standard error
     * and the back end halts at once, which closes its pipes: the program then reports the lost connection.
     * Only an exception that Swing's own thread survives (a fault in one component's painting or listener) is
     * said and left to Swing, which goes on; an Error ends the back end there too.
     */
    private static void endOnAnyUncaughtFailure(Complaints complaints) {
        Thread.setDefaultUncaughtExceptionHandler((thread, failure) -> {
            boolean survivable = failure instanceof Exception && SwingUtilities.isEventDispatchThread();
            try {
                complaints.say((survivable ? "" : "ending: ") + "the thread \"" + thread.getName() + "\" failed: "
                        + failure);
            } catch (Throwable cannotSay) {
                // Nothing more can be done to say it; ending matters more.
            } finally {
                if (!survivable) {
                    Runtime.getRuntime().halt(1);
                }
            }
        });
    }
}
