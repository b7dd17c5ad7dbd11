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
 */
public final class ShownConsole implements Console {
    /** Marks the end of input in the queue of typed lines. */
    private static final String END = new String("end of input");

    private final List<ConsoleView> views = new CopyOnWriteArrayList<>();
    private final LinkedBlockingQueue<String> typed = new LinkedBlockingQueue<>();
    private volatile boolean closed;

    /** Shows the console in one more view. */
    public void addView(ConsoleView view) {
        views.add(view);
    }

    /** A person finished typing a line (without its newline) in a view. */
    public void typed(String line) {
        typed.offer(line);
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
        return line;
    }

    @Override
    public void programEnded() {
        typed.offer(END);
        tell(ConsoleView::programEnded);
    }
}
