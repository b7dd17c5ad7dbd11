package kiv.model;

/**
 * What a view of the console is told as the program uses it. Every call comes on the command thread and must
 * return at once: a view takes the news over to its own thread. A line a person types in a view, and the
 * person closing the console, go to the {@link ShownConsole} the view shows.
 */
public interface ConsoleView {
    /** Text the program wrote, to go at the end of the output; empty text shows the console all the same. */
    void consolePrinted(String text);

    /**
     * The program's error report, to go on a line of its own after the output, set apart from it; a view
     * that cannot set text apart shows it as output.
     */
    default void consoleErrorPrinted(String line) {
        consolePrinted(line + "\n");
    }

    void consoleCleared();

    void consoleFontChanged(String font);

    /** The size the program asked for the console, in pixels, which may be no usable number. */
    void consoleSizeChanged(double width, double height);

    /** The program waits for a line: show the console, with the keyboard at the end of its text. */
    void consoleReading();

    /** The program has ended; nothing more will come, but the console stays until the person closes it. */
    void programEnded();
}
