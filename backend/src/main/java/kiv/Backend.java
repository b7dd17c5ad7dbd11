package kiv;

import java.io.File;
import java.io.PrintStream;
import java.util.function.Function;
import kiv.console.Console;
import kiv.events.EventQueue;
import kiv.graphics.GraphicsCommands;
import kiv.graphics.Scene;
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
 */
public final class Backend {
    private final EventQueue events = new EventQueue();
    private final Catalogue catalogue = new Catalogue();
    private final Scene scene;
    private final Console console;
    private final ProgramLife life;
    private final Dispatcher dispatcher;

    /** What a back end is made of; tests give their own streams, console and exit. */
    public static final class Setup {
        public Replies replies;
        public PrintStream errors = System.err;
        public boolean display;
        public File directory = new File(System.getProperty("user.dir"));
        public Runnable exit = () -> System.exit(0);
        /** Makes the console, given the window-life callbacks it must report to. */
        public Function<WindowLife, Console> console;
    }

    public Backend(Setup setup) {
        Complaints complaints = new Complaints(setup.errors);
        life = new ProgramLife(setup.replies, events, setup.exit);
        scene = new Scene(events, setup.display, life.windowLife(false));
        console = setup.console.apply(life.windowLife(true));
        dispatcher = new Dispatcher(catalogue, setup.replies, complaints);
        new GraphicsCommands(scene, setup.directory).register(catalogue);
        new ConsoleCommands(console, life).register(catalogue);
        new WaitingCommands(events, setup.replies, life, setup.directory, complaints).register(catalogue);
        new FileDialog(setup.display, console, setup.directory).register(catalogue);
        life.register(catalogue, scene);
    }

    public Scene scene() {
        return scene;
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
