package kiv;

import java.io.File;
import java.io.PrintStream;
import java.util.function.Function;
import kiv.console.Console;
import kiv.console.ConsoleWindow;
import kiv.console.ShownConsole;
import kiv.console.TerminalConsole;
import kiv.events.EventQueue;
import kiv.graphics.GraphicsCommands;
import kiv.graphics.Scene;
import kiv.graphics.SwingWindows;
import kiv.graphics.WindowLife;
import kiv.protocol.Catalogue;

/**
 * A back end put together: the {@link Catalogue} of every command, filled by the groups that carry them out,
 * the {@link Dispatcher} that takes the program's lines to them, and the {@link ProgramLife} that knows when
 * the program and the back end end. {@link Main} runs one over the pipes; the tests drive one in their own
 * process.
 *
 * <p>The groups of commands: {@link GraphicsCommands} (windows, graphical objects and interactors, on the
 * Swing thread), {@link ConsoleCommands}, {@link WaitingCommands} (events, pause, timers and sounds), the
 * {@link FileDialog}, and the program's own end in {@link ProgramLife}. Everything that must happen on the
 * Swing thread goes there through {@link SwingThread}.
 *
 * <p>The models the commands change, the {@link Scene} and the console, are shown to a person by a
 * {@link View}: the {@link SwingView}, with frames on the screen when there is a display and without them
 * (for measuring and pictures only) when there is none. Without a display the console is the terminal.
 */
public final class Backend {
    private final EventQueue events = new EventQueue();
    private final Catalogue catalogue = new Catalogue();
    private final Scene scene;
    private final Console console;
    private final SwingView view;
    private final ProgramLife life;
    private final Dispatcher dispatcher;

    /** What a back end is made of; tests give their own streams, console and exit. */
    public static final class Setup {
        public Replies replies;
        public PrintStream errors = System.err;
        public boolean display;
        public File directory = new File(System.getProperty("user.dir"));
        public Runnable exit = () -> System.exit(0);
        /** The program's name, which the console window's title shows. */
        public String programName = "kiv";
        /** How many lines of output the console window keeps. */
        public int consoleLines = 20_000;
        /**
         * Makes a console of the caller's own, given the window-life callbacks it must report to; when null,
         * the console is a window with a display and the terminal without one.
         */
        public Function<WindowLife, Console> console;
    }

    public Backend(Setup setup) {
        Complaints complaints = new Complaints(setup.errors);
        life = new ProgramLife(setup.replies, events, setup.exit);
        scene = new Scene(events);
        ConsoleWindow consoleWindow = null;
        if (setup.console != null) {
            console = setup.console.apply(life.windowLife(true));
        } else if (setup.display) {
            ShownConsole shown = new ShownConsole();
            consoleWindow = new ConsoleWindow(setup.programName, life.windowLife(true), setup.consoleLines, shown);
            console = shown;
        } else {
            console = TerminalConsole.open();
        }
        view = new SwingView(new SwingWindows(events, setup.display, life.windowLife(false)), consoleWindow);
        show(view);
        dispatcher = new Dispatcher(catalogue, setup.replies, complaints);
        new GraphicsCommands(scene, setup.directory, setup.display).register(catalogue);
        new ConsoleCommands(console, life).register(catalogue);
        new WaitingCommands(events, setup.replies, life, setup.directory, complaints).register(catalogue);
        new FileDialog(setup.display, console, setup.directory).register(catalogue);
        life.register(catalogue, scene);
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
     * The program's commands have reached end of file: the program is gone. The windows stay until the
     * person closes them, unless none is open or the person already asked the program to end.
     */
    public void endOfInput() {
        inputClosed();
        life.exitUnlessWindowsStay();
    }
}
