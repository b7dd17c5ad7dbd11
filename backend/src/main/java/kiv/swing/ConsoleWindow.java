package kiv.swing;

import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.Frame;
import java.awt.GraphicsEnvironment;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Toolkit;
import java.awt.event.ActionEvent;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import javax.swing.AbstractAction;
import javax.swing.Action;
import javax.swing.JCheckBoxMenuItem;
import javax.swing.JFileChooser;
import javax.swing.JFrame;
import javax.swing.JMenu;
import javax.swing.JMenuBar;
import javax.swing.JMenuItem;
import javax.swing.JOptionPane;
import javax.swing.JScrollPane;
import javax.swing.JTextArea;
import javax.swing.JViewport;
import javax.swing.KeyStroke;
import javax.swing.WindowConstants;
import javax.swing.text.AbstractDocument;
import javax.swing.text.AttributeSet;
import javax.swing.text.BadLocationException;
import javax.swing.text.DefaultEditorKit;
import javax.swing.text.DocumentFilter;
import javax.swing.text.Element;
import javax.swing.text.PlainDocument;
import kiv.model.ConsoleView;
import kiv.model.Fonts;
import kiv.model.ShownConsole;
import kiv.model.SwingThread;
import kiv.model.View;
import kiv.model.WindowLife;

/**
 * The console window: one text area that shows what the program printed and, after it, the line the person
 * is typing.
 *
 * <p>How input works. Everything before {@code inputStart} is output and cannot be changed by the person
 * (it can be selected and copied); everything after it is the line being typed, edited with the usual keys.
 * Enter, or a newline inside pasted text, ends the line: it stays on the screen, as on a terminal, and goes to
 * the {@link ShownConsole}, where the program's reads take it. Output that arrives while a line is half typed
 * is put in front of that line, never inside it.
 *
 * <p>How output stays fast. Prints arrive on the command thread and are only appended to a pending buffer;
 * one task on the Swing thread moves everything pending into the text area at once. A program that prints a
 * hundred thousand lines costs a handful of updates, and only the last {@link ScrollBack#maxLines} lines and
 * {@link ScrollBack#maxChars} characters are kept, with a note at the top saying what went; the output
 * waiting for that task is held within the same bounds, so that even a program that prints one endless line
 * never makes the back end grow without bound.
 *
 * <p>Life. The window appears with the first print, clear or read (not for a font or a size alone). When the
 * program's graphics windows are on the screen by then, it opens beside them (see {@link Placement}) and
 * leaves the keyboard where it is, so that keys meant for a graphics window never become console input; the
 * person clicks the console to type there. Closing it ends the program (see {@link WindowLife}) and the
 * console's input. When the program ends, the window stays, with its output, until the person closes it,
 * and its title says that the program has ended.
 *
 * <p>Long lines wrap at the window's edge, at a blank where there is one; the View menu turns wrapping off,
 * and new output then still brings the view back to the lines' starts.
 *
 * <p>The program's error report, when it ends with one, goes after the output on a line of its own, in red
 * (see {@link ErrorLines}).
 *
 * <p>Known limits: no colours or styles in the output besides the error report's red; a tab is shown as the
 * text area's tab stop; the typed line is sent as UTF-8.
 */
public final class ConsoleWindow implements ConsoleView {
    private final String programName;
    private final WindowLife life;
    private final ShownConsole console;
    private final ScrollBack scrollBack;
    private final ErrorLines errorLines = new ErrorLines();

    private final Object lock = new Object();
    private final StringBuilder pending = new StringBuilder();
    private ScrollBack.Cut droppedPending = ScrollBack.Cut.NONE;
    private boolean clearPending;
    private boolean flushQueued;
    private final AtomicBoolean created = new AtomicBoolean();
    private volatile boolean closed;
    private volatile boolean ended;

    // Owned by the Swing thread.
    private JFrame frame;
    private JTextArea area;
    private PlainDocument document;
    private int inputStart;
    private boolean writing;
    private Dimension askedSize;
    private String askedFont;

    /**
     * Shows the console's output, keeping the last maxLines lines and maxChars characters, and gives it the
     * lines typed here.
     */
    public ConsoleWindow(String programName, WindowLife life, int maxLines, int maxChars, ShownConsole console) {
        this.programName = programName;
        this.life = life;
        this.console = console;
        this.scrollBack = new ScrollBack(maxLines, maxChars);
    }

    @Override
    public void consolePrinted(String text) {
        if (text.isEmpty()) {
            ensureShown();
            return;
        }
        synchronized (lock) {
            pending.append(text);
            if (scrollBack.pendingTooLong(pending)) {
                droppedPending = droppedPending.then(scrollBack.keepTail(pending));
            }
            queueFlush();
        }
        ensureShown();
    }

    @Override
    public void consoleErrorPrinted(String line) {
        ensureShown();
        SwingThread.later(() -> showError(line));
    }

    @Override
    public void consoleCleared() {
        synchronized (lock) {
            pending.setLength(0);
            droppedPending = ScrollBack.Cut.NONE;
            clearPending = true;
            queueFlush();
        }
        ensureShown();
    }

    @Override
    public void consoleFontChanged(String name) {
        SwingThread.later(() -> {
            askedFont = name;
            if (area != null) {
                area.setFont(Fonts.parse(name));
            }
        });
    }

    @Override
    public void consoleSizeChanged(double width, double height) {
        SwingThread.later(() -> {
            askedSize = new Dimension(pixels(width, 100), pixels(height, 60));
            if (frame != null) {
                frame.setSize(askedSize);
            }
        });
    }

    /** A size asked for, in pixels from the smallest usable up to 16384; NaN, which compares false, the smallest. */
    private static int pixels(double asked, int smallest) {
        return asked >= smallest ? (int) Math.min(asked, 16384) : smallest;
    }

    @Override
    public void consoleReading() {
        ensureShown();
        if (closed) {
            return;
        }
        SwingThread.later(() -> {
            if (area != null) {
                area.setCaretPosition(document.getLength());
                area.requestFocusInWindow();
            }
        });
    }

    @Override
    public void programEnded() {
        ended = true;
        SwingThread.later(() -> {
            if (frame != null) {
                frame.setTitle(programName + " [program ended]");
            }
        });
    }

    /** The text the window shows; for tests. Call on the Swing thread. */
    public String shownText() {
        try {
            return document == null ? "" : document.getText(0, document.getLength());
        } catch (BadLocationException impossible) {
            throw new AssertionError(impossible);
        }
    }

    /** The window's frame, or null before it was shown; for tests. Call on the Swing thread. */
    public JFrame frame() {
        return frame;
    }

    private void queueFlush() {
        if (!flushQueued) {
            flushQueued = true;
            SwingThread.later(this::flush);
        }
    }

    private void ensureShown() {
        if (created.compareAndSet(false, true)) {
            SwingThread.later(this::create);
        }
    }

    private void create() {
        document = new PlainDocument();
        document.setDocumentFilter(new InputFilter());
        area = new JTextArea(document, "", 25, 80);
        area.setUI(errorLines);
        area.setFont(Fonts.parse(askedFont == null ? "Monospaced-14" : askedFont));
        // Long lines wrap at a blank where they can, so that every line is read without scrolling sideways;
        // the View menu turns that off.
        area.setLineWrap(true);
        area.setWrapStyleWord(true);
        area.setMargin(new java.awt.Insets(4, 6, 4, 6));
        frame = new JFrame(ended ? programName + " [program ended]" : programName);
        frame.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        frame.setJMenuBar(menu());
        // The vertical bar is always there, so that 80 columns still fit once the output fills the window.
        frame.getContentPane().add(new JScrollPane(area, JScrollPane.VERTICAL_SCROLLBAR_ALWAYS,
                JScrollPane.HORIZONTAL_SCROLLBAR_AS_NEEDED), BorderLayout.CENTER);
        frame.pack();
        if (askedSize != null) {
            frame.setSize(askedSize);
        }
        List<Rectangle> graphics = graphicsWindows();
        Rectangle place = Placement.beside(GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds(),
                graphics, frame.getWidth(), frame.getHeight());
        if (place != null) {
            frame.setBounds(place);
        } else {
            frame.setLocationByPlatform(true);
        }
        // A graphics window keeps the keyboard it has: keys meant for it must never become console input.
        frame.setAutoRequestFocus(graphics.isEmpty());
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent e) {
                if (!closed) {
                    closed = true;
                    console.closedByPerson();
                    life.closedByPerson();
                }
            }
        });
        flush();
        frame.setVisible(true);
        life.opened();
        area.requestFocusInWindow();
    }

    /** Where the program's graphics windows stand on the screen: every other frame shown. */
    private List<Rectangle> graphicsWindows() {
        List<Rectangle> shown = new ArrayList<>();
        for (Frame f : Frame.getFrames()) {
            if (f != frame && f.isShowing()) {
                shown.add(f.getBounds());
            }
        }
        return shown;
    }

    private JMenuBar menu() {
        int shortcut = Toolkit.getDefaultToolkit().getMenuShortcutKeyMaskEx();
        JMenuBar bar = new JMenuBar();
        JMenu file = new JMenu("File");
        file.setMnemonic(KeyEvent.VK_F);
        file.add(item(new AbstractAction("Save Output...") {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                saveAsked();
            }
        }, KeyStroke.getKeyStroke(KeyEvent.VK_S, shortcut)));
        file.add(item(new AbstractAction("Close") {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                frame.dispatchEvent(new WindowEvent(frame, WindowEvent.WINDOW_CLOSING));
            }
        }, KeyStroke.getKeyStroke(KeyEvent.VK_W, shortcut)));
        JMenu edit = new JMenu("Edit");
        edit.setMnemonic(KeyEvent.VK_E);
        edit.add(item(named(new DefaultEditorKit.CopyAction(), "Copy"), KeyStroke.getKeyStroke(KeyEvent.VK_C, shortcut)));
        edit.add(item(named(new DefaultEditorKit.PasteAction(), "Paste"), KeyStroke.getKeyStroke(KeyEvent.VK_V, shortcut)));
        edit.add(item(new AbstractAction("Select All") {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                area.selectAll();
            }
        }, KeyStroke.getKeyStroke(KeyEvent.VK_A, shortcut)));
        JMenu view = new JMenu("View");
        view.setMnemonic(KeyEvent.VK_V);
        JCheckBoxMenuItem wrap = new JCheckBoxMenuItem("Wrap Long Lines", true);
        wrap.addActionListener(e -> {
            area.setLineWrap(wrap.isSelected());
            showEnd();
        });
        view.add(wrap);
        bar.add(file);
        bar.add(edit);
        bar.add(view);
        return bar;
    }

    private static Action named(Action a, String name) {
        a.putValue(Action.NAME, name);
        return a;
    }

    private static JMenuItem item(Action a, KeyStroke key) {
        JMenuItem item = new JMenuItem(a);
        item.setAccelerator(key);
        return item;
    }

    private void saveAsked() {
        JFileChooser chooser = new JFileChooser();
        chooser.setSelectedFile(new File(programName + "-output.txt"));
        if (chooser.showSaveDialog(frame) != JFileChooser.APPROVE_OPTION) {
            return;
        }
        File target = chooser.getSelectedFile();
        try {
            byte[] text = shownText().getBytes(StandardCharsets.UTF_8);
            SavedFiles.save(target.toPath(), out -> out.write(text));
        } catch (IOException e) {
            JOptionPane.showMessageDialog(frame, "Could not save " + target + ": " + e.getMessage(), "Save Output",
                    JOptionPane.ERROR_MESSAGE);
        }
    }

    /** Moves pending output into the text area; runs on the Swing thread. */
    private void flush() {
        if (document == null) {
            return;
        }
        StringBuilder text;
        boolean clear;
        ScrollBack.Cut droppedBefore;
        synchronized (lock) {
            text = new StringBuilder(pending);
            pending.setLength(0);
            clear = clearPending;
            clearPending = false;
            droppedBefore = droppedPending;
            droppedPending = ScrollBack.Cut.NONE;
            flushQueued = false;
        }
        writing = true;
        try {
            if (clear) {
                document.remove(0, inputStart);
                inputStart = 0;
                scrollBack.cleared();
            }
            ScrollBack.Cut cut = droppedBefore.then(scrollBack.keepTail(text));
            int insertedAt = inputStart;
            if (text.length() > 0) {
                document.insertString(inputStart, text.toString(), null);
                inputStart += text.length();
            }
            trim(cut, insertedAt);
        } catch (BadLocationException impossible) {
            throw new AssertionError(impossible);
        } finally {
            writing = false;
        }
        if (area.getSelectionStart() == area.getSelectionEnd()) {
            showEnd();
        }
    }

    /**
     * Shows the end of the text and the starts of its lines: with wrapping off, the caret at the end of a
     * long line would leave the view scrolled sideways, every line's start hidden. The caret's own scrolling
     * happens once the text area has taken its new size, so the view is moved back after that.
     */
    private void showEnd() {
        area.setCaretPosition(document.getLength());
        SwingThread.later(() -> {
            JViewport viewport = (JViewport) area.getParent();
            Point at = viewport.getViewPosition();
            if (at.x != 0) {
                viewport.setViewPosition(new Point(0, at.y));
            }
        });
    }

    /** Puts the error line after the output, which goes first, on a line of its own; runs on the Swing thread. */
    private void showError(String line) {
        flush();
        writing = true;
        try {
            boolean lineStart = inputStart == 0 || document.getText(inputStart - 1, 1).equals("\n");
            int start = lineStart ? inputStart : inputStart + 1;
            String text = (lineStart ? "" : "\n") + line + "\n";
            document.insertString(inputStart, text, null);
            inputStart += text.length();
            errorLines.add(document, start, start + line.length());
        } catch (BadLocationException impossible) {
            throw new AssertionError(impossible);
        } finally {
            writing = false;
        }
        showEnd();
        area.repaint();
    }

    /**
     * Keeps the output within the scroll-back's bounds. The note about dropped output, when there is one, is the
     * first line and is rewritten with the new count. {@code cutBefore} is output that never reached the text
     * area, which came after the output shown before {@code insertedAt} and before the output inserted there:
     * when some was cut, what was shown before it goes too.
     */
    private void trim(ScrollBack.Cut cutBefore, int insertedAt) throws BadLocationException {
        Element root = document.getDefaultRootElement();
        int outputStart = scrollBack.anyDropped() ? root.getElement(0).getEndOffset() : 0;
        int cut = scrollBack.cutFor(root, outputStart, inputStart);
        if (cut == outputStart && cutBefore.isNone()) {
            return;
        }
        int from = outputStart;
        if (!cutBefore.isNone()) {
            scrollBack.dropped(ScrollBack.Cut.of(document.getText(outputStart, insertedAt - outputStart)));
            scrollBack.dropped(cutBefore);
            from = insertedAt;
            cut = Math.max(cut, insertedAt);
        }
        scrollBack.dropped(ScrollBack.Cut.of(document.getText(from, cut - from)));
        String note = scrollBack.note();
        document.remove(0, cut);
        document.insertString(0, note, null);
        inputStart += note.length() - cut;
    }

    /**
     * Keeps the person's edits after {@code inputStart} and turns newlines into finished lines. Edits the
     * program makes (output, clearing, trimming) pass untouched while {@code writing} is set.
     */
    private final class InputFilter extends DocumentFilter {
        @Override
        public void insertString(FilterBypass fb, int offset, String text, AttributeSet attrs) throws BadLocationException {
            replace(fb, offset, 0, text, attrs);
        }

        @Override
        public void remove(FilterBypass fb, int offset, int length) throws BadLocationException {
            if (writing) {
                fb.remove(offset, length);
                return;
            }
            int start = Math.max(offset, inputStart);
            int end = offset + length;
            if (end > start) {
                fb.remove(start, end - start);
            }
        }

        @Override
        public void replace(FilterBypass fb, int offset, int length, String text, AttributeSet attrs)
                throws BadLocationException {
            if (writing) {
                fb.replace(offset, length, text, attrs);
                return;
            }
            if (closed) {
                return;
            }
            int start = offset;
            int end = offset + length;
            boolean moved = false;
            if (end <= inputStart) {
                // Typing while the caret is in the output: the keys go to the line being typed.
                start = end = fb.getDocument().getLength();
                moved = true;
            } else if (start < inputStart) {
                start = inputStart;
            }
            String t = text == null ? "" : text.replace("\r\n", "\n").replace('\r', '\n');
            int newline = t.indexOf('\n');
            if (newline < 0) {
                fb.replace(start, end - start, t, attrs);
                if (moved) {
                    SwingThread.later(() -> area.setCaretPosition(document.getLength()));
                }
                return;
            }
            fb.replace(start, end - start, t.substring(0, newline), attrs);
            String rest = t.substring(newline + 1);
            while (true) {
                finishLine(fb);
                int next = rest.indexOf('\n');
                if (next < 0) {
                    break;
                }
                fb.insertString(fb.getDocument().getLength(), rest.substring(0, next), attrs);
                rest = rest.substring(next + 1);
            }
            fb.insertString(fb.getDocument().getLength(), rest, attrs);
            SwingThread.later(() -> area.setCaretPosition(document.getLength()));
        }

        private void finishLine(FilterBypass fb) throws BadLocationException {
            AbstractDocument doc = (AbstractDocument) fb.getDocument();
            int length = doc.getLength();
            String line = doc.getText(inputStart, length - inputStart);
            fb.insertString(length, "\n", null);
            inputStart = length + 1;
            String refused = console.typed(line);
            if (refused != null) {
                SwingThread.later(() -> showError("This line was not taken: " + refused + "."));
            }
        }
    }
}
