package kiv.test;

import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import kiv.model.Console;
import kiv.model.WindowLife;

/**
 * A console for tests without a display: it records what was shown and hands out lines the test typed.
 * {@link #close()} behaves as a person closing the console window.
 */
public final class ScriptedConsole implements Console {
    private final WindowLife life;
    private final StringBuilder shown = new StringBuilder();
    private final LinkedBlockingQueue<String> lines = new LinkedBlockingQueue<>();
    private static final String END = new String("end");
    private volatile boolean open;
    private volatile boolean ended;
    public volatile String font = "";
    public volatile String size = "";

    public ScriptedConsole(WindowLife life) {
        this.life = life;
    }

    public void type(String line) {
        lines.add(line);
    }

    public synchronized String shown() {
        return shown.toString();
    }

    public boolean ended() {
        return ended;
    }

    public void close() {
        open = false;
        lines.add(END);
        life.closedByPerson();
    }

    private void appear() {
        if (!open) {
            open = true;
            life.opened();
        }
    }

    @Override
    public synchronized void print(String text) {
        appear();
        shown.append(text);
    }

    @Override
    public synchronized void println() {
        appear();
        shown.append('\n');
    }

    /** An error line shows between square brackets, so that a test can tell it from output. */
    @Override
    public synchronized void printError(String line) {
        appear();
        shown.append("[").append(line).append("]\n");
    }

    @Override
    public synchronized void clear() {
        appear();
        shown.setLength(0);
    }

    @Override
    public void setFont(String name) {
        font = name;
    }

    @Override
    public void setSize(double width, double height) {
        size = width + "x" + height;
    }

    @Override
    public String readLine() throws InterruptedException {
        appear();
        String line = lines.poll(30, TimeUnit.SECONDS);
        if (line == null) {
            throw new AssertionError("the test typed no line for a read");
        }
        if (line == END) {
            lines.add(END);
            return null;
        }
        return line;
    }

    @Override
    public void programEnded() {
        ended = true;
    }
}
