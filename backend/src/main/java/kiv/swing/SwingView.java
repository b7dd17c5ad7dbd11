package kiv.swing;

import kiv.model.ConsoleView;
import kiv.model.DialogView;
import kiv.model.SceneView;
import kiv.model.View;

/**
 * The program on this machine's screen, drawn by Swing: the scene's windows as {@link SwingWindows}, and the
 * console as a {@link ConsoleWindow} when it is shown in a window (not when the console is the terminal).
 */
public final class SwingView implements View {
    private final SwingWindows windows;
    private final ConsoleWindow console;
    private final SwingDialogs dialogs = new SwingDialogs();

    /** The console window is null when the console is not shown in one. */
    public SwingView(SwingWindows windows, ConsoleWindow console) {
        this.windows = windows;
        this.console = console;
    }

    @Override
    public SceneView scene() {
        return windows;
    }

    @Override
    public ConsoleView console() {
        return console;
    }

    /** Swing's own dialogs, which need a display. */
    @Override
    public DialogView dialogs() {
        return dialogs;
    }

    /** The graphics windows; for tests and pictures. */
    public SwingWindows windows() {
        return windows;
    }

    /** The console window, or null; for tests. */
    public ConsoleWindow consoleWindow() {
        return console;
    }
}
