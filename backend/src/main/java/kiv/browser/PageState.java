package kiv.browser;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import kiv.model.InteractorObj;
import kiv.model.SceneWindow;
import kiv.model.ShownConsole;
import kiv.model.WindowLife;

/**
 * What the pages show, and the pages open now: the windows with their latest layout and frame, the console
 * with its output and whether the program waits for a line, the dialog the program asks, and whether the
 * program has ended. Every change goes out at once to every open page; a page that connects late, or again,
 * or that fell too far behind to be sent what it missed, is sent all of it instead ({@link #catchUp}), so
 * that it shows what the others show.
 *
 * <p>Everything here is guarded by this object's lock, which the threads that change the state (the Swing
 * thread, the command thread, the frame pipeline's, the server's) all take; a message goes out under it, so
 * that every page sees the changes in one order.
 */
final class PageState {
    /** A window as the pages show it. */
    private static final class PageWindow {
        final SceneWindow record;
        /** The layout message last sent, or null before the first. */
        String layout;
        /** The interactors the layout placed, by id: the controls a person may act on in the page. */
        Map<String, InteractorObj> controls = new HashMap<>();
        byte[] frame;
        long frameNumber;
        /** The number of the last frame a page fetched. */
        long fetchedNumber;

        PageWindow(SceneWindow record) {
            this.record = record;
        }
    }

    /** What the pages were showing when the program ended, which the program's life counts as closed. */
    static final class Shown {
        final int windows;
        final boolean console;

        Shown(int windows, boolean console) {
            this.windows = windows;
            this.console = console;
        }
    }

    private final String hello;
    private final WindowLife consoleLife;
    private final Map<String, PageWindow> windows = new LinkedHashMap<>();
    private final List<PageStream> streams = new ArrayList<>();
    private final Transcript transcript = new Transcript();
    private boolean consoleShown;
    private boolean consoleClosed;
    private boolean reading;
    private boolean ended;
    /** Whether the pages keep showing the windows after the program has ended. */
    private boolean kept;
    private boolean everConnected;
    /** How many pages were open when the program ended. */
    private int connectedAtEnd;
    private String consoleFont;
    private String consoleSize;
    /** The dialog the pages ask now, its id and its news; null when none is open. */
    private String dialogId;
    private String dialog;
    /**
     * The files of the sounds the program played, by number, which the pages fetch to play them, and the
     * number of each sound's file by the sound's id. A new sound at the address of one gone has the same id
     * and another file, and so gets a number of its own.
     */
    private final Map<Integer, byte[]> soundFiles = new HashMap<>();
    private final Map<String, Integer> soundNumbers = new HashMap<>();
    private int lastSoundNumber;

    /** The console's life is told when the console first shows here; null when the console is elsewhere. */
    PageState(String programName, WindowLife consoleLife) {
        this.hello = PageMessages.hello(programName, consoleLife != null);
        this.consoleLife = consoleLife;
    }

    private void broadcast(String json) {
        streams.removeIf(s -> !s.offer(json));
    }

    // ---- The pages.

    synchronized void connect(PageStream stream) {
        everConnected = true;
        catchUp(stream);
        if (ended) {
            stream.end();
            return;
        }
        streams.add(stream);
    }

    /**
     * Puts the state as it stands in place of whatever the stream holds: for a page that connects, and for
     * one that fell behind. Under the lock, so that the state and the news after it follow each other.
     */
    synchronized void catchUp(PageStream stream) {
        stream.restart(state());
    }

    /**
     * The messages that bring a page that knows nothing to what the pages show now: once the program has
     * ended, what they keep showing, if anything, and that it has ended.
     */
    private List<String> state() {
        List<String> state = new ArrayList<>();
        if (ended && !kept) {
            state.add(PageMessages.ended());
            return state;
        }
        state.add(hello);
        for (PageWindow w : windows.values()) {
            state.add(PageMessages.open(w.record));
            if (w.layout != null) {
                state.add(w.layout);
            }
            if (w.frame != null) {
                state.add(PageMessages.frame(w.record.id(), w.frameNumber));
            }
        }
        if (consoleShown) {
            state.add(PageMessages.console());
            if (consoleFont != null) {
                state.add(consoleFont);
            }
            if (consoleSize != null) {
                state.add(consoleSize);
            }
            flushOutput();
            state.add(PageMessages.print(transcript.text()));
            state.add(PageMessages.reading(reading));
        }
        if (dialog != null && !ended) {
            state.add(dialog);
        }
        if (ended) {
            state.add(PageMessages.ended());
        }
        return state;
    }

    /** Whether a page was ever opened. */
    synchronized boolean everConnected() {
        return everConnected;
    }

    synchronized void disconnect(PageStream stream) {
        streams.remove(stream);
    }

    /** News that changes nothing kept here, such as a control the program changed. */
    synchronized void tell(String json) {
        broadcast(json);
    }

    synchronized boolean ended() {
        return ended;
    }

    /** Whether the pages show a window or the console. */
    synchronized boolean showsAnything() {
        return !windows.isEmpty() || consoleShown;
    }

    /**
     * The program has ended: the pages are told, their streams end, and the program changes nothing more.
     * The windows' last frames can still be fetched; when kept, a page opened later is sent everything as it
     * stands, and a person may close the windows. Returns what was shown until now.
     */
    synchronized Shown end(boolean keep) {
        ended = true;
        kept = keep;
        reading = false;
        dialog = null;
        dialogId = null;
        connectedAtEnd = streams.size();
        broadcast(PageMessages.ended());
        for (PageStream s : streams) {
            s.end();
        }
        return new Shown(windows.size(), consoleShown);
    }

    /** Whether every window's last frame was fetched since the program ended, or no page was there for it. */
    synchronized boolean lastFramesFetched() {
        if (connectedAtEnd == 0) {
            return true;
        }
        for (PageWindow w : windows.values()) {
            if (w.frame != null && w.fetchedNumber < w.frameNumber) {
                return false;
            }
        }
        return true;
    }

    // ---- Windows.

    /** Shows a window the program opened; false once the program has ended. */
    synchronized boolean open(SceneWindow window) {
        if (ended) {
            return false;
        }
        windows.put(window.id(), new PageWindow(window));
        broadcast(PageMessages.open(window));
        return true;
    }

    /**
     * The program closed the window; false when the pages did not show it (or showed another of its id), and
     * once the program has ended, when the windows shown count as closed already.
     */
    synchronized boolean close(SceneWindow window) {
        PageWindow w = windows.get(window.id());
        if (ended || w == null || w.record != window) {
            return false;
        }
        windows.remove(window.id());
        broadcast(PageMessages.close(window.id()));
        return true;
    }

    /**
     * A person closed the window in a page; false when the pages no longer showed it, or the program has
     * ended and its windows were not kept.
     */
    synchronized boolean closedByPerson(String id) {
        if ((ended && !kept) || windows.remove(id) == null) {
            return false;
        }
        broadcast(PageMessages.close(id));
        return true;
    }

    synchronized void titled(SceneWindow window) {
        if (windows.containsKey(window.id())) {
            broadcast(PageMessages.title(window));
        }
    }

    synchronized void focused(SceneWindow window) {
        if (windows.containsKey(window.id())) {
            broadcast(PageMessages.focus(window.id()));
        }
    }

    /** The window the pages show under that id, or null. */
    synchronized SceneWindow window(String id) {
        PageWindow w = windows.get(id);
        return w == null ? null : w.record;
    }

    /** Every window the pages show, in the order the program opened them. */
    synchronized List<SceneWindow> windows() {
        List<SceneWindow> all = new ArrayList<>();
        for (PageWindow w : windows.values()) {
            all.add(w.record);
        }
        return all;
    }

    /** The interactor of that id among the controls the pages show in the window, or null. */
    synchronized InteractorObj control(String window, String id) {
        PageWindow w = windows.get(window);
        return w == null ? null : w.controls.get(id);
    }

    /**
     * A window laid out anew, with the interactors the layout placed: the layout goes out when it changed.
     * False when the pages no longer show the window.
     */
    synchronized boolean laidOut(String id, String layout, Map<String, InteractorObj> controls) {
        PageWindow w = windows.get(id);
        if (w == null) {
            return false;
        }
        w.controls = controls;
        if (!layout.equals(w.layout)) {
            w.layout = layout;
            broadcast(layout);
        }
        return true;
    }

    /** A window's new frame, encoded: it becomes the one the pages fetch. */
    synchronized void framed(String id, byte[] png) {
        PageWindow w = windows.get(id);
        if (w != null) {
            w.frame = png;
            w.frameNumber++;
            broadcast(PageMessages.frame(id, w.frameNumber));
        }
    }

    /** The latest frame of a window, or null, for a page that fetches it. */
    synchronized byte[] fetchFrame(String id) {
        PageWindow w = windows.get(id);
        if (w == null) {
            return null;
        }
        w.fetchedNumber = w.frameNumber;
        return w.frame;
    }

    // ---- Sounds.

    /** The pages play the sound now; a page that connects later plays only the sounds played after. */
    synchronized void playSound(String id, byte[] file) {
        if (ended) {
            return;
        }
        Integer number = soundNumbers.get(id);
        if (number == null || soundFiles.get(number) != file) {
            if (number != null) {
                soundFiles.remove(number);
            }
            number = ++lastSoundNumber;
            soundNumbers.put(id, number);
            soundFiles.put(number, file);
        }
        broadcast(PageMessages.play(number));
    }

    /** The file of the sound of that number, or null. */
    synchronized byte[] sound(int number) {
        return soundFiles.get(number);
    }

    // ---- Dialogs.

    /** The pages ask the dialog, one at a time; false once the program has ended. */
    synchronized boolean openDialog(String id, String news) {
        if (ended) {
            return false;
        }
        dialogId = id;
        dialog = news;
        broadcast(news);
        return true;
    }

    /** The dialog is done with: the pages that still ask it close it. */
    synchronized void closeDialog(String id) {
        if (id.equals(dialogId)) {
            dialogId = null;
            dialog = null;
            broadcast(PageMessages.answered(id));
        }
    }

    // ---- The console.

    /**
     * Shows the console in the pages, once, and says whether it stands there: not after a person closed it,
     * nor after the program ended. The console's life hears of it here, under the lock, so that it counts
     * the console before any page can close it.
     */
    private boolean consoleShown() {
        if (!consoleShown && !consoleClosed && !ended) {
            consoleShown = true;
            broadcast(PageMessages.console());
            consoleLife.opened();
        }
        return consoleShown;
    }

    /** Output for the console, which goes out with the next update; false when the console is not shown. */
    synchronized boolean print(String text) {
        if (!consoleShown()) {
            return false;
        }
        transcript.await(text);
        return true;
    }

    /** Sends the console's output that waits. */
    synchronized void flushOutput() {
        String text = transcript.takeWaiting();
        if (text != null) {
            broadcast(PageMessages.print(text));
        }
    }

    /** The program's error report, on a line of its own after the output. */
    synchronized void printError(String line) {
        if (!consoleShown()) {
            return;
        }
        flushOutput();
        transcript.keep(line + "\n");
        broadcast(PageMessages.error(line));
    }

    synchronized void clear() {
        consoleShown();
        transcript.clear();
        broadcast(PageMessages.clear());
    }

    synchronized void setFont(String name) {
        consoleFont = PageMessages.font(name);
        broadcast(consoleFont);
    }

    synchronized void setSize(double width, double height) {
        consoleSize = PageMessages.size(width, height);
        broadcast(consoleSize);
    }

    /** The program waits for a line. */
    synchronized void reading() {
        if (!consoleShown()) {
            return;
        }
        flushOutput();
        reading = true;
        broadcast(PageMessages.reading(true));
    }

    /** No more output will come and no line will be read. */
    synchronized void consoleEnded() {
        flushOutput();
        reading = false;
    }

    /**
     * A person typed lines into a page's console: the console takes them, and they are shown after the
     * output, as a terminal shows them, under the lock so that what the program prints on reading them comes
     * after. Returns null, or why the console did not take them; when the console is not shown they go
     * nowhere.
     */
    synchronized String typed(List<String> lines, ShownConsole console) {
        if (!consoleShown) {
            return null;
        }
        String refused = console.typed(lines);
        if (refused != null) {
            return refused;
        }
        flushOutput();
        reading = false;
        for (String line : lines) {
            transcript.keep(line + "\n");
            broadcast(PageMessages.print(line + "\n"));
        }
        broadcast(PageMessages.reading(false));
        return null;
    }

    /** A person closed the console in a page; false when it was not shown, or not kept after the program. */
    synchronized boolean consoleClosedByPerson() {
        if (!consoleShown || (ended && !kept)) {
            return false;
        }
        consoleShown = false;
        consoleClosed = true;
        reading = false;
        broadcast(PageMessages.consoleClosed());
        return true;
    }

    /** What Save Output saves: the console's output, with the lines typed into it. */
    synchronized String output() {
        flushOutput();
        return transcript.text();
    }
}
