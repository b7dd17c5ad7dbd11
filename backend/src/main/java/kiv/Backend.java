package kiv;

import java.io.File;
import java.io.IOException;
import java.io.PrintStream;
import java.io.UncheckedIOException;
import java.nio.file.Path;
import java.time.Duration;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.BooleanSupplier;
import java.util.function.Function;
import java.util.function.IntConsumer;
import kiv.browser.BrowserView;
import kiv.commands.ConsoleCommands;
import kiv.commands.Dialogs;
import kiv.commands.Dispatcher;
import kiv.commands.FileDialog;
import kiv.commands.GraphicsCommands;
import kiv.commands.WaitingCommands;
import kiv.events.EventQueue;
import kiv.life.ProgramLife;
import kiv.model.Console;
import kiv.model.NoConsole;
import kiv.model.Scene;
import kiv.model.ShownConsole;
import kiv.model.SwingThread;
import kiv.model.TerminalConsole;
import kiv.model.View;
import kiv.model.WindowLife;
import kiv.protocol.Catalogue;
import kiv.protocol.Complaints;
import kiv.protocol.Replies;
import kiv.swing.ConsoleWindow;
import kiv.swing.Pictures;
import kiv.swing.SwingView;
import kiv.swing.SwingWindows;

/**
 * A back end put together: the {@link Catalogue} of every command, filled by the groups that carry them out,
 * the {@link Dispatcher} that takes the program's lines to them, and the {@link ProgramLife} that knows when
 * the program and the back end end. {@link Main} runs one over the pipes; the tests drive one in their own
 * process.
 *
 * <p>The groups of commands: {@link GraphicsCommands} (windows, graphical objects and interactors, on the
 * Swing thread), {@link ConsoleCommands}, {@link WaitingCommands} (events, pause, timers and sounds), the
 * {@link FileDialog}, the {@link Dialogs} (which the view with a display, or the web page, shows), and the
 * program's own end in {@link ProgramLife}. Everything that must happen on the
 * Swing thread goes there through {@link SwingThread}.
 *
 * <p>The models the commands change, the {@link Scene} and the console, are shown to a person by a
 * {@link View}: the {@link SwingView}, with frames on the screen when there is a display and without them
 * (for measuring, layout and pictures only) when there is none, and the {@link BrowserView}, the same
 * windows in a web page, when it is chosen or there is no display. The console is in the Swing view with a
 * display, in the page when the page was chosen, nowhere here when the program keeps it on its own
 * standard streams, and on the terminal otherwise.
 *
 * <h2>The program's end</h2>
 * The pictures are saved, if asked for, and the page gets its last frames. Then, when the program waits for
 * the back end to end ({@link Setup#programWaits}): with pictures asked for, the back end ends at once; with
 * no display and a terminal to say it on, the page keeps showing the windows until the person closes them
 * there (or presses Ctrl+C, which ends program and back end together). Otherwise the windows on the screen
 * stay until the person closes them, as ever, and the page ends with the program.
 */
public final class Backend {
    private final EventQueue events = new EventQueue();
    private final Catalogue catalogue = new Catalogue();
    private final Scene scene;
    private final Console console;
    private final SwingView view;
    private final BrowserView browser;
    private final ProgramLife life;
    private final Dispatcher dispatcher;
    private final Complaints complaints;
    private final Path pictures;
    private final boolean display;
    private final boolean programWaits;
    private final boolean terminal;
    private final Runnable releaseErrors;
    private final AtomicBoolean ending = new AtomicBoolean();

    /** Whether the program is shown in a web page too, and from when. */
    public enum Browser {
        /** No page. */
        OFF,
        /** Graphics in a page, from the first window on; the console stays where it is. */
        FIRST_WINDOW,
        /** Console and graphics in a page, from the start, and nothing on the screen. */
        ALL
    }

    /** What a back end is made of; tests give their own streams, console and exit. */
    public static final class Setup {
        public Replies replies;
        public PrintStream errors = System.err;
        public boolean display;
        public File directory = new File(System.getProperty("user.dir"));
        /** Ends the back end with the status given. */
        public IntConsumer exit = System::exit;
        /** The program keeps its console on its own standard streams, so there is none here. */
        public boolean consoleOnStreams;
        /** The program, as it ends, waits until the back end has ended (with no display, or for pictures). */
        public boolean programWaits;
        /** The program's standard output and error are a terminal, where a person reads what is said. */
        public boolean terminal;
        /** Lets go of the program's standard error, which windows that stay must not hold from its reader. */
        public Runnable releaseErrors = () -> {};
        /** How long a page that stays after the program is kept when nobody has ever opened it. */
        public Duration unopenedPageKept = Duration.ofMinutes(10);
        /** Whether the program's process is still there; once it has gone nobody waits for a page that stays. */
        public BooleanSupplier programAlive = () -> true;
        /** The program's name, which the console window's title shows. */
        public String programName = "kiv";
        /** How many lines of output the console window keeps. */
        public int consoleLines = 20_000;
        /** How many characters of output the console window keeps. */
        public int consoleChars = 1_000_000;
        /**
         * Makes a console of the caller's own, given the window-life callbacks it must report to; when null,
         * the console is a window with a display and the terminal without one.
         */
        public Function<WindowLife, Console> console;
        public Browser browser = Browser.OFF;
        /** Where a picture of every window is saved when the program ends; null for none. */
        public Path pictures;
    }

    public Backend(Setup setup) {
        complaints = new Complaints(setup.errors);
        pictures = setup.pictures;
        programWaits = setup.programWaits;
        terminal = setup.terminal;
        releaseErrors = setup.releaseErrors;
        life = new ProgramLife(setup.replies, events, setup.exit);
        scene = new Scene(events);
        boolean inPage = setup.browser == Browser.ALL;
        display = setup.display && !inPage;
        ConsoleWindow consoleWindow = null;
        if (setup.console != null) {
            console = setup.console.apply(life.windowLife(true));
        } else if (setup.consoleOnStreams) {
            console = new NoConsole();
        } else if (display || inPage) {
            ShownConsole shown = new ShownConsole();
            if (display) {
                consoleWindow = new ConsoleWindow(setup.programName, life.windowLife(true), setup.consoleLines,
                        setup.consoleChars, shown);
            }
            console = shown;
        } else {
            console = TerminalConsole.open();
        }
        SwingWindows swing = new SwingWindows(events, display, life.windowLife(false));
        view = new SwingView(swing, consoleWindow);
        show(view);
        if (setup.browser != Browser.OFF) {
            BrowserView.Setup page = new BrowserView.Setup();
            page.events = events;
            page.scene = scene;
            page.windowLife = life.windowLife(false);
            page.console = inPage && console instanceof ShownConsole ? (ShownConsole) console : null;
            page.consoleLife = life.windowLife(true);
            page.programName = setup.programName;
            page.terminal = setup.errors;
            page.complain = complaints::say;
            page.end = life::exit;
            page.unopenedPageKept = setup.unopenedPageKept;
            page.programAlive = setup.programAlive;
            browser = new BrowserView(page);
            show(browser);
            if (inPage) {
                browser.start();
            }
        } else {
            browser = null;
        }
        dispatcher = new Dispatcher(catalogue, setup.replies, complaints, () -> SwingThread.post(scene::showLive));
        new GraphicsCommands(scene, setup.directory, display).register(catalogue);
        new ConsoleCommands(console, life).register(catalogue);
        new WaitingCommands(events, setup.replies, life, scene, setup.directory, complaints,
                display || browser == null ? null : browser.speaker()).register(catalogue);
        new FileDialog(display, console, setup.directory).register(catalogue);
        new Dialogs(display ? view.dialogs() : browser != null ? browser.dialogs() : null, life, complaints)
                .register(catalogue);
        life.register(catalogue, scene, () -> programEnding(false));
    }

    /** Lets a view show the scene, and the console when it is shown by views. */
    private void show(View v) {
        scene.addView(v.scene());
        if (console instanceof ShownConsole && v.console() != null) {
            ((ShownConsole) console).addView(v.console());
        }
    }

    public Scene scene() {
        return scene;
    }

    public SwingView view() {
        return view;
    }

    /** The web page's view, or null when there is none. */
    public BrowserView browser() {
        return browser;
    }

    public Console console() {
        return console;
    }

    public EventQueue events() {
        return events;
    }

    public Catalogue catalogue() {
        return catalogue;
    }

    /** Carries out one command line (without its newline). */
    public void execute(String line) {
        dispatcher.execute(line);
    }

    /** Wakes everything that waits for the program's sake; called as soon as end of input is seen. */
    public void inputClosed() {
        life.programEnded();
        console.programEnded();
    }

    /**
     * The program's commands have reached end of file: the program is gone. See the class comment for what
     * stays.
     */
    public void endOfInput() {
        inputClosed();
        boolean pageMayStay = programWaits && terminal && pictures == null && !display && !life.toldToEnd();
        programEnding(pageMayStay);
        if (programWaits && pictures != null) {
            life.exit();
        } else if (!life.exitUnlessWindowsStay() && !terminal) {
            releaseErrors.run();
        }
    }

    /**
     * What happens once, when the program ends or shuts its graphics down: the pictures of its windows are
     * saved, if asked for, and the web page is told, which keeps showing the windows when it may stay.
     */
    private void programEnding(boolean pageMayStay) {
        if (!ending.compareAndSet(false, true)) {
            return;
        }
        SwingThread.settle();
        if (pictures != null) {
            try {
                SwingThread.await(() -> {
                    try {
                        Pictures.save(view.windows().windows(), pictures);
                    } catch (IOException e) {
                        throw new UncheckedIOException(e);
                    }
                });
            } catch (UncheckedIOException e) {
                complaints.say("could not save the pictures in " + pictures + ": " + e.getCause().getMessage());
                life.failed();
            }
        }
        if (browser != null) {
            browser.programEnded(pageMayStay);
        }
    }
}
