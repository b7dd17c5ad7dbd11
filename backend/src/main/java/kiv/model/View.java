package kiv.model;

/**
 * One way of showing the program to a person: its graphics windows and its console. The back end keeps one
 * model of each, the {@link Scene} and the {@link ShownConsole}, and tells every view what changed in them,
 * through the view's two faces; what a person does in a view comes back the same way whichever view it was:
 * events into the one event queue, typed lines into the console, and windows opened and closed on the screen
 * to the window-life callbacks the view was given, which count the program's windows.
 *
 * <p>There are two: the Swing view ({@code kiv.swing.SwingView}), the windows on this machine's screen, and
 * the web page ({@code kiv.browser.BrowserView}), which shows the same windows and console in a browser,
 * laid out as the Swing view lays them out (see {@link SceneView#layout}). Neither knows the other's classes.
 */
public interface View {
    /** What the view is told about the graphics windows, on the Swing thread. */
    SceneView scene();

    /** What the view is told about the console, on the command thread; null when it does not show one. */
    ConsoleView console();

    /** Where the view plays the program's sounds; null from a view that leaves them to this machine. */
    default Speaker speaker() {
        return null;
    }

    /** Where the view asks a person the program's dialogs; null from a view that cannot show them. */
    default DialogView dialogs() {
        return null;
    }
}
