package kiv.model;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * The console without a display: output goes to the terminal the program was started from, and lines are
 * read from it, so that a console program still works over ssh or in a text terminal. When there is no
 * terminal either (a job without one), output goes to standard error and no line can be read, which ends the
 * program as closing the console window would. Fonts and sizes mean nothing here and are ignored.
 */
public final class TerminalConsole implements Console {
    private final PrintStream out;
    private final BufferedReader in;
    /** Whether the output is the terminal, which clearing clears. */
    private final boolean terminal;

    public TerminalConsole(OutputStream out, BufferedReader in) {
        this(out, in, false);
    }

    private TerminalConsole(OutputStream out, BufferedReader in, boolean terminal) {
        this.out = new PrintStream(out, true, StandardCharsets.UTF_8);
        this.in = in;
        this.terminal = terminal;
    }

    /**
     * Opens the terminal the program was started from, falling back as described above: the controlling
     * terminal, /dev/tty, or on Windows the console, whose two ends are CONIN$ and CONOUT$.
     */
    public static TerminalConsole open() {
        boolean windows = System.getProperty("os.name", "").startsWith("Windows");
        OutputStream out = System.err;
        BufferedReader in = null;
        try {
            out = new java.io.FileOutputStream(windows ? "CONOUT$" : "/dev/tty");
            in = new BufferedReader(new InputStreamReader(new java.io.FileInputStream(windows ? "CONIN$" : "/dev/tty"),
                    StandardCharsets.UTF_8));
        } catch (IOException | SecurityException noTerminal) {
            // No terminal: output stays on standard error and reads report the end.
        }
        return new TerminalConsole(out, in, out != System.err);
    }

    @Override
    public synchronized void print(String text) {
        out.print(text);
        out.flush();
    }

    @Override
    public synchronized void println() {
        out.println();
    }

    /** The program's standard error, the same terminal, has the line already. */
    @Override
    public void printError(String line) {}

    /** Clears the terminal as the clear command does, scroll-back too; standard error in its place is left. */
    @Override
    public synchronized void clear() {
        if (terminal) {
            out.print("\033[H\033[2J\033[3J");
            out.flush();
        }
    }

    @Override
    public void setFont(String name) {}

    @Override
    public void setSize(double width, double height) {}

    @Override
    public String readLine() {
        if (in == null) {
            return null;
        }
        try {
            return in.readLine();
        } catch (IOException e) {
            return null;
        }
    }

    @Override
    public void programEnded() {
        out.flush();
    }
}
