package kiv.commands;

import java.io.File;
import javax.swing.JFileChooser;
import kiv.model.Console;
import kiv.model.ShownConsole;
import kiv.model.SwingThread;
import kiv.model.TerminalConsole;
import kiv.protocol.Bytes;
import kiv.protocol.Catalogue;

/**
 * File.openFileDialog: asks a person for a file name, with a Swing file chooser when there is a display and
 * in the console when there is none (the terminal, or the console of the web page). The mode "save" asks for a file to write, anything else for one to
 * read. The initial path may name a directory or a file; a relative one is taken from the program's
 * directory. Cancelling gives the empty text, and so does a back end with neither a display nor a terminal.
 */
public final class FileDialog {
    private final boolean display;
    private final Console console;
    private final File directory;

    public FileDialog(boolean display, Console console, File directory) {
        this.display = display;
        this.console = console;
        this.directory = directory;
    }

    public void register(Catalogue c) {
        c.waiting("File.openFileDialog", "err", a -> Bytes.fromText(ask(a.text(0), a.raw(1), a.raw(2))));
    }

    private String ask(String title, String mode, String path) throws InterruptedException {
        if (!display) {
            if (console instanceof TerminalConsole || console instanceof ShownConsole) {
                console.print(title + ": ");
                String line = console.readLine();
                return line == null ? "" : line.strip();
            }
            return "";
        }
        String[] chosen = {""};
        SwingThread.await(() -> {
            File start = path.isEmpty() ? directory : new File(path);
            if (!start.isAbsolute()) {
                start = new File(directory, path);
            }
            JFileChooser chooser = new JFileChooser(start.isDirectory() ? start : start.getParentFile());
            if (!start.isDirectory()) {
                chooser.setSelectedFile(start);
            }
            chooser.setDialogTitle(title);
            int answer = mode.equals("save") ? chooser.showSaveDialog(null) : chooser.showOpenDialog(null);
            if (answer == JFileChooser.APPROVE_OPTION && chooser.getSelectedFile() != null) {
                chosen[0] = chooser.getSelectedFile().getPath();
            }
        });
        return chosen[0];
    }
}
