package kiv.browser;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.PrintStream;
import java.time.Duration;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.BooleanSupplier;
import java.util.function.Consumer;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.model.ConsoleView;
import kiv.model.Dialog;
import kiv.model.DialogView;
import kiv.model.InteractorObj;
import kiv.model.Scene;
import kiv.model.SceneView;
import kiv.model.SceneWindow;
import kiv.model.ShownConsole;
import kiv.model.Speaker;
import kiv.model.SwingThread;
import kiv.model.View;
import kiv.model.WindowLife;

/**
 * The program in a web page: its graphics windows, and its console when the console is shown here, served
 * on this machine's loopback address to any browser that has the address kiv.jar printed (see
 * {@link PageServer} and {@link Gate} for who may ask).
 *
 * <h2>How the page is drawn</h2>
 * A window's canvas is a picture painted by the scene's own painting, the very code that paints the Swing
 * canvas, so that the page shows the pixels a Swing window shows, fonts and all. The windows' layout, their
 * interactors' places included, is the one the {@link Scene} gets from the view that lays windows out (the
 * Swing view, without frames when there is no display); the page puts real HTML controls there. The
 * {@link Frames} pipeline paints and sends the windows after every change.
 *
 * <h2>What goes to the page</h2>
 * News goes to every open page as one JSON object per server-sent event, with a "kind" ({@link News}), each
 * built by {@link PageMessages}; the {@link PageState} keeps what a page that connects late is sent first.
 *
 * <h2>What comes back</h2>
 * What a person does arrives as {@link Form} lines ({@link Act}), which {@link PageInput} sends where the same
 * act in a Swing window goes: the event queue, the Swing controls, and back here for a typed line (to the
 * {@link ShownConsole}), a closed window or console (to the {@link WindowLife} it reports to) and the answer
 * to a dialog, which the page asks in an HTML dialog of its own while the program waits.
 *
 * <h2>Life</h2>
 * The server starts with the view or, when only graphics are shown here, with the first window, and then
 * prints the address on the terminal, once. When the program ends, the pages get its last frames before
 * they are told it has ended. Then either the server stops once the pages have fetched those frames (or
 * after {@link #LAST_FRAMES_MILLIS}); the windows shown here count as closed, so kiv.jar ends with the
 * program. Or, when the page may stay, the server goes on: a page opened now shows the windows as the
 * program left them, and the terminal is told so in one line. It stays until the person has closed every
 * window of the page, until the program's process has gone (Ctrl+C ends both), or, when nobody ever opened
 * the page, for {@link Setup#unopenedPageKept}.
 */
public final class BrowserView implements View {
    /** What a view is given: the places it reports to and where its address is printed. */
    public static final class Setup {
        public EventQueue events;
        /** The scene the page shows, which gives the windows' layout. */
        public Scene scene;
        public WindowLife windowLife;
        /** The console shown in the page, or null when the console is elsewhere. */
        public ShownConsole console;
        public WindowLife consoleLife;
        public String programName = "kiv";
        /** Where the one line with the page's address goes: the program's terminal. */
        public PrintStream terminal = System.err;
        /** Where the view says what it could not do. */
        public Consumer<String> complain = m -> {};
        /** Ends the back end, for a page that stayed after the program and is no longer wanted. */
        public Runnable end = () -> {};
        public Duration unopenedPageKept = Duration.ofMinutes(10);
        /** Whether the program's process is still there to wait for the page. */
        public BooleanSupplier programAlive = () -> true;
    }

    /** How often a page that stays looks whether it is still wanted. */
    private static final long STAY_CHECK_MILLIS = 250;

    /** How long the server waits, at the end, for the pages to fetch the program's last frames. */
    static final long LAST_FRAMES_MILLIS = 3000;

    private final Setup setup;
    private final PageState state;
    private final Frames frames;
    private final PageInput input;
    private final SceneFace sceneFace = new SceneFace();
    private final ConsoleFace consoleFace;
    private PageServer server;
    private boolean startFailed;
    /** The dialogs the program waits on, by the id the pages know them by. */
    private final Map<String, CompletableFuture<String>> asked = new ConcurrentHashMap<>();
    private final AtomicInteger dialogCount = new AtomicInteger();

    public BrowserView(Setup setup) {
        this.setup = setup;
        state = new PageState(setup.programName, setup.console == null ? null : setup.consoleLife);
        frames = new Frames(setup.scene, state, setup.complain);
        consoleFace = setup.console == null ? null : new ConsoleFace();
        input = new PageInput(this, setup.events);
    }

    @Override
    public SceneView scene() {
        return sceneFace;
    }

    @Override
    public ConsoleView console() {
        return consoleFace;
    }

    /** The program's sounds, played in the page; the server starts for one if it runs not yet. */
    @Override
    public Speaker speaker() {
        return (id, file) -> {
            if (start()) {
                state.playSound(id, file);
            }
        };
    }

    /** The file of the sound of that number that the program played here, or null. */
    byte[] sound(int number) {
        return state.sound(number);
    }

    /** The program's dialogs, asked in the page; the server starts for one if it runs not yet. */
    @Override
    public DialogView dialogs() {
        return this::ask;
    }

    private String ask(Dialog d, BooleanSupplier gone) throws InterruptedException {
        if (!start()) {
            return null;
        }
        String id = "d" + dialogCount.incrementAndGet();
        CompletableFuture<String> answer = new CompletableFuture<>();
        asked.put(id, answer);
        try {
            if (!state.openDialog(id, PageMessages.dialog(id, d))) {
                return null;
            }
            while (true) {
                try {
                    return answer.get(200, TimeUnit.MILLISECONDS);
                } catch (TimeoutException e) {
                    if (gone.getAsBoolean() || state.ended()) {
                        return null;
                    }
                } catch (ExecutionException never) {
                    return null;
                }
            }
        } finally {
            asked.remove(id);
            state.closeDialog(id);
        }
    }

    /** A person answered a dialog in a page, or closed it (a null answer). */
    void answered(String id, String answer) {
        CompletableFuture<String> waiting = asked.get(id);
        if (waiting != null) {
            waiting.complete(answer);
        }
    }

    /**
     * Starts the server, unless it runs already, and prints the page's address on the terminal. Returns
     * whether the page can be shown.
     */
    public boolean start() {
        PageServer started;
        synchronized (this) {
            if (server != null || startFailed) {
                return server != null;
            }
            PageServer s = new PageServer(this);
            try {
                s.start();
            } catch (IOException e) {
                startFailed = true;
                setup.complain.accept("could not start the web page: " + e.getMessage());
                return false;
            }
            server = s;
            started = s;
        }
        String what = consoleFace != null ? "console and windows" : "windows";
        setup.terminal.println("The program's " + what + " are in a web page: open " + started.address()
                + " in a browser on this machine.");
        setup.terminal.flush();
        return true;
    }

    /** The page's address, or null before the server runs; for tests. */
    public synchronized String address() {
        return server == null ? null : server.address();
    }

    /**
     * The program has ended: the pages get what it did last and are told it has ended. Then, unless the page
     * may stay and shows something, the server stops once the pages have what it did last. Returns whether the
     * page stays. Call after the Swing thread has caught up with the program's commands, and not on it.
     */
    public boolean programEnded(boolean mayStay) {
        if (state.ended()) {
            return false;
        }
        frames.finish();
        PageServer s;
        synchronized (this) {
            s = server;
        }
        // A program that was killed, or crashed, waits for nobody: the terminal has its prompt back already.
        boolean stays = mayStay && s != null && state.showsAnything() && setup.programAlive.getAsBoolean();
        PageState.Shown shown = state.end(stays);
        if (stays) {
            stay(s, shown);
            return true;
        }
        for (int i = 0; i < shown.windows; i++) {
            setup.windowLife.closedByProgram();
        }
        if (shown.console) {
            setup.consoleLife.closedByProgram();
        }
        if (s != null) {
            awaitLastFrames();
            s.stop();
        }
        return false;
    }

    private void awaitLastFrames() {
        long deadline = System.nanoTime() + LAST_FRAMES_MILLIS * 1_000_000;
        try {
            while (!state.lastFramesFetched() && System.nanoTime() < deadline) {
                Thread.sleep(10);
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    /** The page stays after the program: the terminal is told, and what ends the stay is set up. */
    private void stay(PageServer s, PageState.Shown shown) {
        long minutes = setup.unopenedPageKept.toMinutes();
        String keptFor = minutes >= 1 ? minutes + (minutes == 1 ? " minute" : " minutes")
                : setup.unopenedPageKept.toSeconds() + " seconds";
        String what = shown.console && shown.windows > 0 ? "console and windows"
                : shown.console ? "console" : "windows";
        setup.terminal.println("The program has ended; its " + what + " stay in the web page at " + s.address()
                + " until you close them there or press Ctrl+C here (a page nobody opens closes after " + keptFor
                + ").");
        setup.terminal.flush();
        long unopenedUntil = System.nanoTime() + setup.unopenedPageKept.toNanos();
        Thread kept = new Thread(() -> {
            try {
                while (setup.programAlive.getAsBoolean()
                        && (state.everConnected() || System.nanoTime() - unopenedUntil < 0)) {
                    Thread.sleep(STAY_CHECK_MILLIS);
                }
                setup.end.run();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "kiv page kept");
        kept.setDaemon(true);
        kept.start();
    }

    // ---- The page's requests, on the server's threads.

    /** Carries out what the page sent; null, or why not all of it (see {@link PageInput#carryOut}). */
    Refusal input(String body) {
        return input.carryOut(body);
    }

    void connect(PageStream stream) {
        state.connect(stream);
    }

    void catchUp(PageStream stream) {
        state.catchUp(stream);
    }

    void disconnect(PageStream stream) {
        state.disconnect(stream);
    }

    /** The latest frame of a window, or null. */
    byte[] frame(String id) {
        return state.fetchFrame(id);
    }

    /** What Save Picture saves for a window shown here, or null. */
    byte[] picture(String id) {
        SceneWindow window = state.window(id);
        if (window == null) {
            return null;
        }
        BufferedImage image = SwingThread.call(() -> setup.scene.picture(window));
        return image == null ? null : Png.encode(image);
    }

    /** What Save Output saves: the console's output, with the lines typed into it. */
    String output() {
        return state.output();
    }

    String outputFileName() {
        return setup.programName.replaceAll("[^A-Za-z0-9._-]", "_") + "-output.txt";
    }

    // ---- What a person did in the page, from PageInput.

    /** Whether the page shows the window. */
    boolean shown(String window) {
        return state.window(window) != null;
    }

    /** The interactor of that id among the controls the page shows in the window, or null. */
    InteractorObj control(String window, String id) {
        return state.control(window, id);
    }

    /** A person resized a window in the page; on the Swing thread. */
    void resizedByPerson(String id, int width, int height) {
        SceneWindow window = state.window(id);
        if (window != null) {
            setup.scene.resizeByPerson(window, width, height);
            frames.repaintSoon();
        }
    }

    /** A person closed a window in the page; on the Swing thread. */
    void closedByPerson(String id) {
        if (state.closedByPerson(id)) {
            setup.events.post(Event.window(Event.WINDOW_CLOSED, id, System.currentTimeMillis()));
            setup.windowLife.closedByPerson();
        }
    }

    /**
     * A person typed lines into the page's console: the console takes them all, or none when too many wait
     * for the program already.
     */
    void typed(String text) throws PageInput.NotTaken {
        if (setup.console == null) {
            return;
        }
        // Asked before the text is cut into lines, so that a flood of them is turned away before it is made.
        int breaks = 0;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '\n' || (c == '\r' && (i + 1 == text.length() || text.charAt(i + 1) != '\n'))) {
                breaks++;
            }
        }
        String refused = setup.console.room(breaks + 1, text.length() + 1L);
        if (refused == null) {
            refused = state.typed(List.of(text.split("\r\n|\r|\n", -1)), setup.console);
        }
        if (refused != null) {
            throw new PageInput.NotTaken(refused);
        }
    }

    void consoleClosedByPerson() {
        if (setup.console != null && state.consoleClosedByPerson()) {
            setup.console.closedByPerson();
            setup.consoleLife.closedByPerson();
        }
    }

    // ---- The two faces.

    /** The scene's news, on the Swing thread. */
    private final class SceneFace implements SceneView {
        @Override
        public void windowOpened(SceneWindow window) {
            if (start() && state.open(window)) {
                setup.windowLife.opened();
                frames.repaintSoon();
            }
        }

        @Override
        public void windowClosed(SceneWindow window) {
            if (state.close(window)) {
                setup.windowLife.closedByProgram();
            }
        }

        @Override
        public void windowTitled(SceneWindow window) {
            state.titled(window);
        }

        @Override
        public void focusRequested(SceneWindow window) {
            state.focused(window);
        }

        @Override
        public void interactorAdded(SceneWindow window, InteractorObj interactor, String region) {
            frames.repaintSoon();
        }

        @Override
        public void interactorRemoved(SceneWindow window, InteractorObj interactor, String region) {
            frames.repaintSoon();
        }

        @Override
        public void regionAligned(SceneWindow window, String region, String alignment) {
            frames.repaintSoon();
        }

        @Override
        public void interactorChanged(InteractorObj interactor) {
            state.tell(PageMessages.control(interactor));
            frames.repaintSoon();
        }

        @Override
        public void frameShown(SceneWindow window) {
            frames.repaintSoon();
        }

        @Override
        public void repaint(boolean interactorsMoved) {
            frames.repaintSoon();
        }
    }

    /** The console's news, on the command thread. */
    private final class ConsoleFace implements ConsoleView {
        @Override
        public void consolePrinted(String text) {
            if (start() && state.print(text)) {
                frames.outputWaits();
            }
        }

        /** The program's error report, which the page shows in red, on a line of its own. */
        @Override
        public void consoleErrorPrinted(String line) {
            if (start()) {
                state.printError(line);
            }
        }

        @Override
        public void consoleCleared() {
            state.clear();
        }

        @Override
        public void consoleFontChanged(String font) {
            state.setFont(font);
        }

        @Override
        public void consoleSizeChanged(double width, double height) {
            state.setSize(width, height);
        }

        @Override
        public void consoleReading() {
            if (start()) {
                state.reading();
            }
        }

        @Override
        public void programEnded() {
            state.consoleEnded();
        }
    }
}
