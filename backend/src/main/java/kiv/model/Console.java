package kiv.model;

/**
 * Where the program's standard input and output go: the console that views show ({@link ShownConsole}, in a
 * window of its own), or the terminal when there is no display. Output calls never block for long;
 * {@link #readLine()} blocks until a person has typed a line. Texts here are characters, already decoded
 * from the program's bytes.
 */
public interface Console {
    void print(String text);

    void println();

    /** A line to show set apart from the output, on a line of its own: the program's error report. */
    void printError(String line);

    void clear();

    void setFont(String name);

    void setSize(double width, double height);

    /** The next line typed, without its newline; null when no line can come any more (the console closed). */
    String readLine() throws InterruptedException;

    /** The program has ended: no more output will come, and a pending read is abandoned. */
    void programEnded();
}
