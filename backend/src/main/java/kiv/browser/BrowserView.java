package kiv.browser;

import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.io.IOException;
import java.io.PrintStream;
import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;
import javax.swing.SwingUtilities;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.model.ConsoleView;
import kiv.model.Fonts;
import kiv.model.InteractorObj;
import kiv.model.SceneView;
import kiv.model.SceneWindow;
import kiv.model.ShownConsole;
import kiv.model.View;
import kiv.model.WindowLayout;
import kiv.swing.GraphicsWindow;
import kiv.swing.SwingWindows;

/**
 * The program in a web page: its graphics windows, and its console when the console is shown here, served
 * on this machine's loopback address to any browser that has the address kiv.jar printed (see
 * {@link PageServer} and {@link Gate} for who may ask).
 *
 * <h2>How the page is drawn</h2>
 * A window's canvas is a picture painted by the same code that paints the Swing canvas, into an image, so
 * that the page shows the very pixels a Swing window shows, fonts and all. The windows' layout, their
 * interactors' places included, is the Swing layout's, read from the {@link SwingWindows} that this view is
 * shown beside (without frames when there is no display); the page puts real HTML controls there. After
 * every change the {@link FramePump} paints each window again, and a window whose pixels changed gets a new
 * frame, which the page fetches once it has drawn the last: a page that falls behind skips frames instead of
 * piling them up.
 *
 * <h2>What goes to the page</h2>
 * News goes to every open page as one JSON object per server-sent event, with a "kind":
 * "hello" (program, whether the console is here), "open" (id, title), "layout" (id, w, h, canvas
 * [x, y, w, h], controls [{id, kind, x, y, w, h, visible, what the control shows}]), "control" (a control
 * the program changed), "frame" (id, n), "title", "focus", "close" (id), "console", "print" (text), "error" (a line of the
 * program's error report),
 * "clear", "font" (css), "size" (w, h), "reading" (on), "consoleClosed" and "ended". A page that connects
 * late, or again, is first sent all of the state, so it shows what the others show.
 *
 * <h2>What comes back</h2>
 * What a person does arrives as {@link Form} lines, which {@link PageInput} sends where the same act in a
 * Swing window goes: the event queue, the Swing controls, and back here for a typed line (to the
 * {@link ShownConsole}) and a closed window or console (to the {@link kiv.model.WindowLife} it reports to).
 *
 * <h2>Life</h2>
 * The server starts with the view or, when only graphics are shown here, with the first window, and then
 * prints the address on the terminal, once. When the program ends the pages are told so and the server
 * stops; the pages keep showing what they showed. The windows shown here then count as closed, so kiv.jar
 * ends with the program: a page cannot keep it alive.
 */
public final class BrowserView implements View {
    /** How much of the console's output the view keeps for pages that connect late, in characters. */
    static final int TRANSCRIPT = 1 << 20;

    /** What a view is given: the places it reports to and where its address is printed. */
    public static final class Setup {
        public EventQueue events;
        /** The Swing windows beside this view, whose layout and painting the page shows. */
        public SwingWindows swing;
        public kiv.model.WindowLife windowLife;
        /** The console shown in the page, or null when the console is elsewhere. */
        public ShownConsole console;
        public kiv.model.WindowLife consoleLife;
        public String programName = "kiv";
        /** Where the one line with the page's address goes: the program's terminal. */
        public PrintStream terminal = System.err;
        /** Where the view says what it could not do. */
        public java.util.function.Consumer<String> complain = m -> {};
    }

    /** A window as the page shows it. Guarded by the view's lock. */
    private static final class PageWindow {
        final SceneWindow record;
        String layout;
        Map<String, InteractorObj> controls = new HashMap<>();
        byte[] frame;
        long frameNumber;
        int[] pixels;
        int frameWidth;

        PageWindow(SceneWindow record) {
            this.record = record;
        }
    }

    private final Setup setup;
    private final SceneFace sceneFace = new SceneFace();
    private final ConsoleFace consoleFace;
    private final Object lock = new Object();
    private final Map<String, PageWindow> windows = new LinkedHashMap<>();
    private final List<PageStream> streams = new ArrayList<>();
    private final StringBuilder transcript = new StringBuilder();
    private final StringBuilder pendingOutput = new StringBuilder();
    private final FramePump pump = new FramePump(this::update);
    private final Bands bands = new Bands();
    private final Encoder encoder = new Encoder(this::framed);
    private final PageInput input;
    private boolean consoleShown;
    private boolean consoleClosed;
    private boolean reading;
    private boolean ended;
    private boolean scenePainted = true;
    private String consoleFont;
    private String consoleSize;
    private PageServer server;
    private boolean startFailed;

    public BrowserView(Setup setup) {
        this.setup = setup;
        consoleFace = setup.console == null ? null : new ConsoleFace();
        input = new PageInput(this, setup.events);
    }

    /** Carries out what the page sent; null, or what was wrong with it (see {@link PageInput#carryOut}). */
    String input(String body) {
        return input.carryOut(body);
    }

    /** A person resized a window in the page; on the Swing thread. */
    void resizedByPerson(String window, int width, int height) {
        GraphicsWindow w = shown(window) ? setup.swing.window(window) : null;
        if (w != null) {
            w.resizeByPerson(width, height);
            repaintSoon();
        }
    }

    @Override
    public SceneView scene() {
        return sceneFace;
    }

    @Override
    public ConsoleView console() {
        return consoleFace;
    }

    /**
     * Starts the server, unless it runs already, and prints the page's address on the terminal. Returns
     * whether the page can be shown.
     */
    public boolean start() {
        synchronized (lock) {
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
        }
        String what = consoleFace != null ? "console and windows" : "windows";
        setup.terminal.println("The program's " + what + " are in a web page: open " + server.address()
                + " in a browser on this machine.");
        setup.terminal.flush();
        return true;
    }

    /** The page's address, or null before the server runs; for tests. */
    public String address() {
        synchronized (lock) {
            return server == null ? null : server.address();
        }
    }

    /**
     * The program has ended: the pages get what it did last and are told it has ended, and the server
     * stops. Call after the Swing thread has caught up with the program's commands.
     */
    public void programEnded() {
        synchronized (lock) {
            if (ended) {
                return;
            }
        }
        pump.stop();
        update();
        encoder.finish();
        List<PageWindow> shown;
        boolean console;
        synchronized (lock) {
            ended = true;
            reading = false;
            broadcast(new Json().put("kind", "ended").toString());
            for (PageStream s : streams) {
                s.end();
            }
            shown = new ArrayList<>(windows.values());
            windows.clear();
            console = consoleShown;
            consoleShown = false;
        }
        for (int i = 0; i < shown.size(); i++) {
            setup.windowLife.closedByProgram();
        }
        if (console) {
            setup.consoleLife.closedByProgram();
        }
        PageServer s;
        synchronized (lock) {
            s = server;
        }
        if (s != null) {
            s.stop();
        }
    }

    // ---- The page's requests, on the server's threads.

    void connect(PageStream stream) {
        synchronized (lock) {
            if (ended) {
                stream.offer(new Json().put("kind", "ended").toString());
                stream.end();
                return;
            }
            stream.offer(new Json().put("kind", "hello").put("program", setup.programName)
                    .put("console", consoleFace != null).toString());
            for (Map.Entry<String, PageWindow> e : windows.entrySet()) {
                PageWindow w = e.getValue();
                stream.offer(openMessage(w.record));
                if (w.layout != null) {
                    stream.offer(w.layout);
                }
                if (w.frame != null) {
                    stream.offer(frameMessage(e.getKey(), w.frameNumber));
                }
            }
            if (consoleShown) {
                stream.offer(new Json().put("kind", "console").toString());
                if (consoleFont != null) {
                    stream.offer(consoleFont);
                }
                if (consoleSize != null) {
                    stream.offer(consoleSize);
                }
                flushOutput();
                stream.offer(new Json().put("kind", "print").put("text", transcript.toString()).toString());
                stream.offer(new Json().put("kind", "reading").put("on", reading).toString());
            }
            streams.add(stream);
        }
    }

    void disconnect(PageStream stream) {
        synchronized (lock) {
            streams.remove(stream);
        }
    }

    /** The latest frame of a window, or null. */
    byte[] frame(String id) {
        synchronized (lock) {
            PageWindow w = windows.get(id);
            return w == null ? null : w.frame;
        }
    }

    /** What Save Picture saves for a window shown here, or null. */
    byte[] picture(String id) {
        synchronized (lock) {
            if (!windows.containsKey(id)) {
                return null;
            }
        }
        BufferedImage image = onSwing(() -> {
            GraphicsWindow w = setup.swing.window(id);
            return w == null ? null : w.snapshot();
        });
        return image == null ? null : Png.encode(image);
    }

    /** What Save Output saves: the console's output, with the lines typed into it. */
    String output() {
        synchronized (lock) {
            flushOutput();
            return transcript.toString();
        }
    }

    String outputFileName() {
        return setup.programName.replaceAll("[^A-Za-z0-9._-]", "_") + "-output.txt";
    }

    /** Whether the page shows the window. */
    boolean shown(String window) {
        synchronized (lock) {
            return windows.containsKey(window);
        }
    }
    /** The interactor of that id among the controls the page shows in the window, or null. */
    InteractorObj control(String window, String id) {
        synchronized (lock) {
            PageWindow w = windows.get(window);
            return w == null ? null : w.controls.get(id);
        }
    }

    /** A person closed a window in the page; on the Swing thread. */
    void closedByPerson(String id) {
        synchronized (lock) {
            if (windows.remove(id) == null) {
                return;
            }
            broadcast(new Json().put("kind", "close").put("id", id).toString());
        }
        setup.events.post(Event.window(Event.WINDOW_CLOSED, id, System.currentTimeMillis()));
        setup.windowLife.closedByPerson();
    }

    /** A person typed lines into the page's console. */
    void typed(String text) {
        if (setup.console == null) {
            return;
        }
        String[] lines = text.split("\r\n|\r|\n", -1);
        synchronized (lock) {
            if (!consoleShown) {
                return;
            }
            flushOutput();
            reading = false;
            for (String line : lines) {
                append(line + "\n");
            }
            broadcast(new Json().put("kind", "reading").put("on", false).toString());
        }
        for (String line : lines) {
            setup.console.typed(line);
        }
    }

    void consoleClosedByPerson() {
        if (setup.console == null) {
            return;
        }
        synchronized (lock) {
            if (!consoleShown) {
                return;
            }
            consoleShown = false;
            consoleClosed = true;
            reading = false;
            broadcast(new Json().put("kind", "consoleClosed").toString());
        }
        setup.console.closedByPerson();
        setup.consoleLife.closedByPerson();
    }

    // ---- Messages.

    private void broadcast(String json) {
        streams.removeIf(s -> !s.offer(json));
    }

    private static String openMessage(SceneWindow w) {
        return new Json().put("kind", "open").put("id", w.id()).put("title", w.title()).toString();
    }

    private static String frameMessage(String id, long n) {
        return new Json().put("kind", "frame").put("id", id).put("n", n).toString();
    }

    private static String layoutMessage(String id, WindowLayout l) {
        List<String> controls = new ArrayList<>();
        for (WindowLayout.Placed p : l.controls) {
            Rectangle r = p.bounds;
            controls.add(Controls.describe(p.interactor).put("x", r.x).put("y", r.y).put("w", r.width)
                    .put("h", r.height).put("visible", p.visible).toString());
        }
        Rectangle c = l.canvas;
        return new Json().put("kind", "layout").put("id", id).put("w", l.width).put("h", l.height)
                .raw("canvas", "[" + c.x + "," + c.y + "," + c.width + "," + c.height + "]")
                .raw("controls", Json.array(controls)).toString();
    }

    /** Output for the console, sent and kept for late pages. */
    private void append(String text) {
        keep(text);
        broadcast(new Json().put("kind", "print").put("text", text).toString());
    }

    /** Keeps the console's text for late pages and Save Output, within {@link #TRANSCRIPT} characters. */
    private void keep(String text) {
        transcript.append(text);
        if (transcript.length() > TRANSCRIPT) {
            int cut = transcript.indexOf("\n", transcript.length() - TRANSCRIPT);
            transcript.delete(0, cut < 0 ? transcript.length() - TRANSCRIPT : cut + 1);
        }
    }

    /** Sends the output that waits; under the lock. */
    private void flushOutput() {
        if (pendingOutput.length() > 0) {
            String text = pendingOutput.toString();
            pendingOutput.setLength(0);
            append(text);
        }
    }

    private void repaintSoon() {
        synchronized (lock) {
            scenePainted = false;
        }
        pump.wake();
    }

    // ---- Updates, on the pump's thread.

    /** One picture of a window, painted on the Swing thread. */
    private static final class Painted {
        final String id;
        final String layout;
        final Map<String, InteractorObj> controls;
        final BufferedImage image;

        Painted(String id, String layout, Map<String, InteractorObj> controls, BufferedImage image) {
            this.id = id;
            this.layout = layout;
            this.controls = controls;
            this.image = image;
        }
    }

    /**
     * Paints every window that may have changed and sends what did; returns how long the Swing thread was
     * kept, in milliseconds. Synchronized: the pump runs it, and so does the program's end, for the last
     * pictures.
     */
    private synchronized long update() {
        try {
            boolean paint;
            List<String> ids;
            synchronized (lock) {
                flushOutput();
                paint = !scenePainted;
                scenePainted = true;
                ids = new ArrayList<>(windows.keySet());
            }
            if (!paint || ids.isEmpty()) {
                return 0;
            }
            long start = System.nanoTime();
            List<Painted> painted = onSwing(() -> paint(ids));
            long swing = (System.nanoTime() - start) / 1_000_000;
            for (Painted p : painted) {
                send(p);
            }
            return swing;
        } catch (RuntimeException e) {
            setup.complain.accept("could not update the web page: " + e);
            return 0;
        }
    }

    private List<Painted> paint(List<String> ids) {
        List<Painted> painted = new ArrayList<>();
        for (String id : ids) {
            GraphicsWindow w = setup.swing.window(id);
            if (w == null) {
                continue;
            }
            WindowLayout layout = w.layout();
            Map<String, InteractorObj> controls = new HashMap<>();
            for (WindowLayout.Placed p : layout.controls) {
                controls.put(p.interactor.id(), p.interactor);
            }
            BufferedImage image = bands.paint(w.canvasSize(), w::paintCanvas);
            painted.add(new Painted(id, layoutMessage(id, layout), controls, image));
        }
        return painted;
    }

    /** Sends a window's layout when it changed, and hands its picture to the encoder when that changed. */
    private void send(Painted p) {
        int[] pixels = ((DataBufferInt) p.image.getRaster().getDataBuffer()).getData();
        synchronized (lock) {
            PageWindow w = windows.get(p.id);
            if (w == null) {
                return;
            }
            w.controls = p.controls;
            if (!p.layout.equals(w.layout)) {
                w.layout = p.layout;
                broadcast(p.layout);
            }
            if (w.pixels != null && w.frameWidth == p.image.getWidth() && Arrays.equals(w.pixels, pixels)) {
                return;
            }
            w.pixels = pixels;
            w.frameWidth = p.image.getWidth();
        }
        encoder.encode(p.id, p.image);
    }

    /** A window's new frame, encoded: it becomes the one the page fetches. */
    private void framed(String id, byte[] png) {
        synchronized (lock) {
            PageWindow w = windows.get(id);
            if (w != null) {
                w.frame = png;
                w.frameNumber++;
                broadcast(frameMessage(id, w.frameNumber));
            }
        }
    }

    private static <T> T onSwing(Supplier<T> task) {
        if (SwingUtilities.isEventDispatchThread()) {
            return task.get();
        }
        Object[] result = new Object[1];
        try {
            SwingUtilities.invokeAndWait(() -> result[0] = task.get());
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return null;
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            throw cause instanceof RuntimeException ? (RuntimeException) cause : new IllegalStateException(cause);
        }
        @SuppressWarnings("unchecked")
        T t = (T) result[0];
        return t;
    }

    // ---- The two faces.

    /** The scene's news, on the Swing thread. */
    private final class SceneFace implements SceneView {
        @Override
        public void windowOpened(SceneWindow window) {
            if (!start()) {
                return;
            }
            synchronized (lock) {
                if (ended) {
                    return;
                }
                windows.put(window.id(), new PageWindow(window));
                broadcast(openMessage(window));
            }
            setup.windowLife.opened();
            repaintSoon();
        }

        @Override
        public void windowClosed(SceneWindow window) {
            synchronized (lock) {
                PageWindow w = windows.get(window.id());
                if (w == null || w.record != window) {
                    return;
                }
                windows.remove(window.id());
                broadcast(new Json().put("kind", "close").put("id", window.id()).toString());
            }
            setup.windowLife.closedByProgram();
        }

        @Override
        public void windowTitled(SceneWindow window) {
            synchronized (lock) {
                if (windows.containsKey(window.id())) {
                    broadcast(new Json().put("kind", "title").put("id", window.id())
                            .put("title", window.title()).toString());
                }
            }
        }

        @Override
        public void focusRequested(SceneWindow window) {
            synchronized (lock) {
                if (windows.containsKey(window.id())) {
                    broadcast(new Json().put("kind", "focus").put("id", window.id()).toString());
                }
            }
        }

        @Override
        public void interactorAdded(SceneWindow window, InteractorObj interactor, String region) {
            repaintSoon();
        }

        @Override
        public void interactorRemoved(SceneWindow window, InteractorObj interactor, String region) {
            repaintSoon();
        }

        @Override
        public void regionAligned(SceneWindow window, String region, String alignment) {
            repaintSoon();
        }

        @Override
        public void interactorChanged(InteractorObj interactor) {
            String json = Controls.describe(interactor).put("kind", "control").toString();
            synchronized (lock) {
                broadcast(json);
            }
            repaintSoon();
        }

        @Override
        public void repaint(boolean interactorsMoved) {
            repaintSoon();
        }
    }

    /** The console's news, on the command thread. */
    private final class ConsoleFace implements ConsoleView {
        /** Shows the console in the page, once, and says whether it stands there; under the lock. */
        private boolean shown() {
            if (!consoleShown && !consoleClosed && !ended) {
                consoleShown = true;
                broadcast(new Json().put("kind", "console").toString());
                setup.consoleLife.opened();
            }
            return consoleShown;
        }

        @Override
        public void consolePrinted(String text) {
            if (!start()) {
                return;
            }
            synchronized (lock) {
                if (!shown()) {
                    return;
                }
                pendingOutput.append(text);
                if (pendingOutput.length() > TRANSCRIPT) {
                    pendingOutput.delete(0, pendingOutput.length() - TRANSCRIPT);
                }
            }
            pump.wake();
        }

        /** The program's error report, which the page shows in red, on a line of its own. */
        @Override
        public void consoleErrorPrinted(String line) {
            if (!start()) {
                return;
            }
            synchronized (lock) {
                if (!shown()) {
                    return;
                }
                flushOutput();
                keep(line + "\n");
                broadcast(new Json().put("kind", "error").put("text", line).toString());
            }
        }

        @Override
        public void consoleCleared() {
            synchronized (lock) {
                shown();
                pendingOutput.setLength(0);
                transcript.setLength(0);
                broadcast(new Json().put("kind", "clear").toString());
            }
        }

        @Override
        public void consoleFontChanged(String font) {
            synchronized (lock) {
                consoleFont = new Json().put("kind", "font").put("css", css(font)).toString();
                broadcast(consoleFont);
            }
        }

        @Override
        public void consoleSizeChanged(double width, double height) {
            synchronized (lock) {
                consoleSize = new Json().put("kind", "size").put("w", pixels(width, 100))
                        .put("h", pixels(height, 60)).toString();
                broadcast(consoleSize);
            }
        }

        @Override
        public void consoleReading() {
            if (!start()) {
                return;
            }
            synchronized (lock) {
                if (!shown()) {
                    return;
                }
                flushOutput();
                reading = true;
                broadcast(new Json().put("kind", "reading").put("on", true).toString());
            }
        }

        @Override
        public void programEnded() {
            synchronized (lock) {
                flushOutput();
                reading = false;
            }
        }
    }

    /** A size asked for, from the smallest usable up to 16384 pixels; NaN, which compares false, the smallest. */
    private static int pixels(double asked, int smallest) {
        return asked >= smallest ? (int) Math.min(asked, 16384) : smallest;
    }

    /** A font as the program names it ("Monospaced-bold-14"), in CSS's terms. */
    static String css(String name) {
        java.awt.Font f = Fonts.parse(name);
        String family;
        switch (f.getName().toLowerCase(java.util.Locale.ROOT)) {
            case "monospaced": family = "monospace"; break;
            case "serif": family = "serif"; break;
            case "sansserif":
            case "dialog":
            case "dialoginput": family = "sans-serif"; break;
            default: family = "\"" + f.getName().replace("\"", "").replace("\\", "") + "\", sans-serif"; break;
        }
        return (f.isItalic() ? "italic " : "") + (f.isBold() ? "bold " : "") + f.getSize() + "px " + family;
    }
}
