package kiv.model;

/**
 * The console when the program keeps it on its own standard streams (NOCONSOLE, or no display): what it
 * reads and writes never comes here, so nothing is shown, and a read, which the program does not send,
 * gets no line.
 */
public final class NoConsole implements Console {
    @Override
    public void print(String text) {}

    @Override
    public void println() {}

    @Override
    public void printError(String line) {}

    @Override
    public void clear() {}

    @Override
    public void setFont(String name) {}

    @Override
    public void setSize(double width, double height) {}

    @Override
    public String readLine() {
        return null;
    }

    @Override
    public void programEnded() {}
}
