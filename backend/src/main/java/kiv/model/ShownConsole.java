package kiv.model;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.function.Consumer;

/**
 * The console as views show it: what the program writes goes to every {@link ConsoleView}, and a read takes
 * the oldest line a person finished typing in any of them, waiting until there is one, so a person may type
 * ahead of the program. Once a person has closed the console, or the program has ended, no line can come:
 * a read waiting then, and every later one, gets none.
 *
 * <p>What is typed ahead is bounded, {@link #MOST_LINES} lines holding {@link #MOST_BYTES} bytes (as the
 * program reads them, in UTF-8 with their newlines): a paste of a million lines, or a page's script that
 * posts them, would otherwise fill the back end's memory while a program that does not read holds them all.
 * Lines beyond the bound are not taken, with a text that says so for the person; every line taken reaches
 * the program, in the order typed.
 */
public final class ShownConsole implements Console {
    public static final int MOST_LINES = 1000;
    public static final long MOST_BYTES = 4L << 20;
    /** Marks the end of input in the queue of typed lines. */
    private static final String END = new String("end of input");

    private final List<ConsoleView> views = new CopyOnWriteArrayList<>();
    private final LinkedBlockingQueue<String> typed = new LinkedBlockingQueue<>();
    /** Guards the count of the lines typed and not yet read, and of their bytes. */
    private final Object waiting = new Object();
    private int waitingLines;
    private long waitingBytes;
    private volatile boolean closed;

    /** Shows the console in one more view. */
    public void addView(ConsoleView view) {
        views.add(view);
    }

    /**
     * A person finished typing a line (without its newline) in a view: null when it was taken, else what to
     * tell the person about why not.
     */
    public String typed(String line) {
        return typed(List.of(line));
    }

    /** Lines a person typed at once, in order: all of them are taken, or none (see {@link #typed(String)}). */
    public String typed(List<String> lines) {
        long bytes = 0;
        for (String line : lines) {
            bytes += utf8Length(line) + 1;
        }
        synchronized (waiting) {
            String refused = room(lines.size(), bytes);
            if (refused == null) {
                waitingLines += lines.size();
                waitingBytes += bytes;
                typed.addAll(lines);
            }
            return refused;
        }
    }

    /**
     * Whether lines of that number and size would be taken now: null, or why not. A view may ask before it
     * makes the lines, so that a flood is turned away cheaply.
     */
    public String room(int lines, long bytes) {
        synchronized (waiting) {
            if (waitingLines + lines <= MOST_LINES && waitingBytes + bytes <= MOST_BYTES) {
                return null;
            }
            return "the program has not read the " + waitingLines + (waitingLines == 1 ? " line" : " lines")
                    + " typed ahead of it yet, and at most " + MOST_LINES + " lines (" + (MOST_BYTES >> 20)
                    + " MB) may wait: type it again once the program has read them";
        }
    }

    /** The bytes of the text in UTF-8 (a lone surrogate counts three, more than the "?" it becomes). */
    static long utf8Length(String s) {
        long n = 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x80) {
                n += 1;
            } else if (c < 0x800) {
                n += 2;
            } else if (Character.isHighSurrogate(c) && i + 1 < s.length() && Character.isLowSurrogate(s.charAt(i + 1))) {
                n += 4;
                i++;
            } else {
                n += 3;
            }
        }
        return n;
    }

    /** A person closed the console: no line can come any more. */
    public void closedByPerson() {
        closed = true;
        typed.offer(END);
    }

    private void tell(Consumer<ConsoleView> news) {
        for (ConsoleView v : views) {
            news.accept(v);
        }
    }

    @Override
    public void print(String text) {
        tell(v -> v.consolePrinted(text));
    }

    @Override
    public void println() {
        print("\n");
    }

    @Override
    public void printError(String line) {
        tell(v -> v.consoleErrorPrinted(line));
    }

    @Override
    public void clear() {
        tell(ConsoleView::consoleCleared);
    }

    @Override
    public void setFont(String name) {
        tell(v -> v.consoleFontChanged(name));
    }

    @Override
    public void setSize(double width, double height) {
        tell(v -> v.consoleSizeChanged(width, height));
    }

    @Override
    public String readLine() throws InterruptedException {
        tell(ConsoleView::consoleReading);
        if (closed) {
            return null;
        }
        String line = typed.take();
        if (line == END) {
            typed.offer(END);
            return null;
        }
        synchronized (waiting) {
            waitingLines--;
            waitingBytes -= utf8Length(line) + 1;
        }
        return line;
    }

    @Override
    public void programEnded() {
        typed.offer(END);
        tell(ConsoleView::programEnded);
    }
}
