package kiv;

import java.io.File;
import java.io.PrintStream;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import javax.swing.JFileChooser;
import kiv.console.Console;
import kiv.console.TerminalConsole;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.graphics.GraphicsCommands;
import kiv.graphics.Scene;
import kiv.graphics.WindowLife;
import kiv.protocol.Args;
import kiv.protocol.Bytes;
import kiv.protocol.Catalogue;
import kiv.protocol.CommandLine;
import kiv.protocol.CommandParser;
import kiv.protocol.ProtocolException;

/**
 * The back end: carries out the program's command lines one at a time, in the order they came, and answers
 * exactly the commands the program waits for.
 *
 * <p>The rules that keep the program and the back end in step:
 * <ul>
 * <li>A command that awaits a reply gets exactly one "result:" line, even when it cannot be carried out
 * (then the result is the error text, which the program raises); no other command ever gets one.</li>
 * <li>A line that cannot be read, an unknown command and a command that fails are reported on standard
 * error, which is the program's own terminal, and the back end goes on with the next line.</li>
 * <li>Events wait in an {@link EventQueue} and go out only in answer to GEvent.getNextEvent and
 * GEvent.waitForEvent, ahead of their result, filtered by the mask; the one exception is
 * "lastWindowClosed", which goes out at once, since the program must end whatever it is waiting for.</li>
 * </ul>
 *
 * <p>Windows: the console counts as a window. When a person closes the console, or the last window, the
 * program is told to end. When the program has ended (its commands reach end of file), the back end stays
 * until the person has closed every window, then exits; if no window is open it exits at once.
 *
 * <p>Corner cases: a line for a known command with the wrong number of arguments is reported and, when
 * every form of that command awaits a reply, answered with an error text so the program does not hang.
 * After the program was told to end, waiting commands (a line from the console, an event, a pause) are
 * answered at once.
 */
public final class Backend {
    private final Replies replies;
    private final PrintStream errors;
    private final EventQueue events = new EventQueue();
    private final Catalogue catalogue = new Catalogue();
    private final Scene scene;
    private final Console console;
    private final Timers timers;
    private final Sounds sounds;
    private final boolean display;
    private final Runnable exit;
    private final Utf8Carry consoleBytes = new Utf8Carry();
    private final AtomicInteger openWindows = new AtomicInteger();
    private final AtomicBoolean told = new AtomicBoolean();
    private final Object sleeper = new Object();
    private volatile boolean programEnded;

    /** What a back end is made of; tests give their own streams, console and exit. */
    public static final class Setup {
        public Replies replies;
        public PrintStream errors = System.err;
        public boolean display;
        public File directory = new File(System.getProperty("user.dir"));
        public Runnable exit = () -> System.exit(0);
        /** Makes the console, given the window-life callbacks it must report to. */
        public java.util.function.Function<WindowLife, Console> console;
    }

    public Backend(Setup setup) {
        this.replies = setup.replies;
        this.errors = setup.errors;
        this.display = setup.display;
        this.exit = setup.exit;
        this.scene = new Scene(events, display, windowLife(false));
        this.console = setup.console.apply(windowLife(true));
        this.timers = new Timers(events);
        this.sounds = new Sounds(setup.directory, setup.errors);
        new GraphicsCommands(scene, setup.directory).register(catalogue);
        registerConsole();
        registerWaiting(setup.directory);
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
        CommandLine command;
        try {
            command = CommandParser.parse(line);
        } catch (ProtocolException e) {
            complain(e.getMessage());
            String name = line.indexOf('(') > 0 ? line.substring(0, line.indexOf('(')) : line;
            if (catalogue.surelyAwaited(name)) {
                replies.result("kiv.jar could not read the command: " + e.getMessage());
            }
            return;
        }
        Catalogue.Entry entry = catalogue.find(command.name(), command.arity());
        if (entry == null) {
            String why = catalogue.knows(command.name())
                    ? command.name() + "( cannot take " + command.arity() + " arguments"
                    : "unknown command " + command.name() + "(";
            complain(why);
            if (catalogue.surelyAwaited(command.name())) {
                replies.result(why);
            }
            return;
        }
        Args args;
        try {
            args = catalogue.bind(entry, command);
        } catch (ProtocolException e) {
            complain(e.getMessage());
            if (entry.awaitsReply) {
                replies.result(e.getMessage());
            }
            return;
        }
        if (entry.where == Catalogue.Where.COMMAND_THREAD) {
            String reply = run(entry, args);
            if (entry.awaitsReply) {
                replies.result(reply == null ? "" : reply);
            }
        } else if (!entry.awaitsReply) {
            SwingThread.post(() -> run(entry, args));
        } else {
            String[] reply = new String[1];
            SwingThread.await(() -> reply[0] = run(entry, args));
            replies.result(reply[0] == null ? "" : reply[0]);
        }
    }

    private String run(Catalogue.Entry entry, Args args) {
        try {
            return entry.handler.run(args);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return entry.awaitsReply ? "interrupted" : null;
        } catch (Exception | AssertionError | StackOverflowError | OutOfMemoryError e) {
            // A picture too large for the heap, or a recursion too deep for the stack, fails that one command:
            // the failed allocation or the unwound stack leaves the back end as it was, able to go on.
            String message = e.getMessage() == null ? e.toString() : e.getMessage();
            complain(entry.name + ": " + message);
            return entry.awaitsReply ? entry.name + ": " + message : null;
        }
    }

    private void complain(String message) {
        errors.println("kiv.jar: " + message);
        errors.flush();
    }

    /**
     * The program's commands have reached end of file: the program is gone. The windows stay until the
     * person closes them, unless none is open or the person already asked the program to end.
     */
    public void endOfInput() {
        inputClosed();
        SwingThread.settle();
        SwingThread.settle();
        if (told.get() || openWindows.get() <= 0) {
            exit.run();
        }
    }

    /** Wakes everything that waits for the program's sake; called as soon as end of input is seen. */
    public void inputClosed() {
        programEnded = true;
        events.close();
        console.programEnded();
        synchronized (sleeper) {
            sleeper.notifyAll();
        }
    }

    /**
     * Tells the program to end, once; waiting commands are answered from now on. Synchronized so that a
     * caller that finds the program already told knows the event is out: a read that the closing console
     * ended must not be answered before the event that explains the answer.
     */
    private synchronized void tellProgramToEnd() {
        if (told.compareAndSet(false, true)) {
            replies.event("lastWindowClosed");
            events.close();
            synchronized (sleeper) {
                sleeper.notifyAll();
            }
        }
    }

    private void windowGone(boolean endsProgram) {
        int left = openWindows.decrementAndGet();
        if (programEnded) {
            if (left <= 0) {
                exit.run();
            }
        } else if (endsProgram || left <= 0) {
            tellProgramToEnd();
        }
    }

    /** Closing the console ends the program; closing a graphics window does so only when it was the last. */
    private WindowLife windowLife(boolean closingEndsProgram) {
        return new WindowLife() {
            @Override
            public void opened() {
                openWindows.incrementAndGet();
            }

            @Override
            public void closedByPerson() {
                windowGone(closingEndsProgram);
            }

            @Override
            public void closedByProgram() {
                openWindows.decrementAndGet();
            }
        };
    }

    private void registerConsole() {
        Catalogue.Where here = Catalogue.Where.COMMAND_THREAD;
        catalogue.add("PEXConsole.print", "e", false, here, a -> {
            console.print(consoleBytes.decode(a.bytes(0)));
            return null;
        });
        catalogue.add("PEXConsole.println", "", false, here, a -> {
            console.print(consoleBytes.drain());
            console.println();
            return null;
        });
        catalogue.add("PEXConsole.getLine", "", true, here, a -> {
            console.print(consoleBytes.drain());
            String line = told.get() ? null : console.readLine();
            if (line == null) {
                // The console is closed, or no line can ever come: the program has to end.
                tellProgramToEnd();
                return "";
            }
            return Bytes.fromText(line);
        });
        catalogue.add("PEXConsole.clear", "", false, here, a -> {
            console.clear();
            return null;
        });
        catalogue.add("PEXConsole.setFont", "r", false, here, a -> {
            console.setFont(a.raw(0));
            return null;
        });
        catalogue.add("PEXConsole.setSize", "dd", false, here, a -> {
            console.setSize(a.real(0), a.real(1));
            return null;
        });
    }

    private void registerWaiting(File directory) {
        Catalogue.Where here = Catalogue.Where.COMMAND_THREAD;
        catalogue.add("GEvent.getNextEvent", "n", true, here, a -> {
            SwingThread.settle();
            send(events.takeMatching(a.integer(0)));
            return "";
        });
        catalogue.add("GEvent.waitForEvent", "n", true, here, a -> {
            send(events.awaitMatching(a.integer(0)));
            return "";
        });
        catalogue.add("GTimer.pause", "d", true, here, a -> {
            pause(a.real(0));
            return "ok";
        });
        catalogue.add("GTimer.create", "id", false, here, a -> {
            timers.create(a.id(0), a.real(1));
            return null;
        });
        catalogue.add("GTimer.deleteTimer", "i", false, here, a -> {
            timers.delete(a.id(0));
            return null;
        });
        catalogue.add("GTimer.startTimer", "i", false, here, a -> {
            timers.start(a.id(0));
            return null;
        });
        catalogue.add("GTimer.stopTimer", "i", false, here, a -> {
            timers.stop(a.id(0));
            return null;
        });
        catalogue.add("Sound.create", "ir", true, here, a -> sounds.create(a.id(0), a.raw(1)));
        catalogue.add("Sound.delete", "i", false, here, a -> {
            sounds.delete(a.id(0));
            return null;
        });
        catalogue.add("Sound.play", "i", false, here, a -> {
            sounds.play(a.id(0));
            return null;
        });
        catalogue.add("File.openFileDialog", "err", true, here,
                a -> Bytes.fromText(openFileDialog(a.text(0), a.raw(1), a.raw(2), directory)));
        catalogue.add("GWindow.exitGraphics", "", false, here, a -> {
            SwingThread.await(scene::closeAll);
            exit.run();
            return null;
        });
    }

    private void send(List<Event> list) {
        for (Event e : list) {
            replies.event(e.text());
        }
    }

    private void pause(double millis) throws InterruptedException {
        if (!(millis > 0)) {
            return;
        }
        long until = System.nanoTime() + (long) Math.min(millis * 1e6, 1e15);
        synchronized (sleeper) {
            while (!told.get() && !programEnded) {
                long left = until - System.nanoTime();
                if (left <= 0) {
                    break;
                }
                sleeper.wait(Math.max(1, left / 1_000_000), 0);
            }
        }
    }

    /**
     * Asks for a file name: a Swing file chooser with a display, the terminal without one. The mode "save"
     * asks for a file to write, anything else for one to read. The initial path may name a directory or a
     * file; a relative one is taken from the program's directory. Cancelling gives the empty text.
     */
    private String openFileDialog(String title, String mode, String path, File directory) throws InterruptedException {
        if (!display) {
            if (console instanceof TerminalConsole) {
                console.print(title + ": ");
                String line = console.readLine();
                return line == null ? "" : line.strip();
            }
            return "";
        }
        String[] chosen = {""};
        SwingThread.await(() -> {
            File start = path.isEmpty() ? directory : new File(path);
            if (!start.isAbsolute()) {
                start = new File(directory, path);
            }
            JFileChooser chooser = new JFileChooser(start.isDirectory() ? start : start.getParentFile());
            if (!start.isDirectory()) {
                chooser.setSelectedFile(start);
            }
            chooser.setDialogTitle(title);
            int answer = mode.equals("save") ? chooser.showSaveDialog(null) : chooser.showOpenDialog(null);
            if (answer == JFileChooser.APPROVE_OPTION && chooser.getSelectedFile() != null) {
                chosen[0] = chooser.getSelectedFile().getPath();
            }
        });
        return chosen[0];
    }
}
