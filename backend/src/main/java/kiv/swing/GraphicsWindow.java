package kiv.swing;

import java.awt.BorderLayout;
import java.awt.Component;
import java.awt.Container;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.Toolkit;
import java.awt.event.ActionEvent;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import javax.imageio.ImageIO;
import javax.swing.AbstractAction;
import javax.swing.BoxLayout;
import javax.swing.JComponent;
import javax.swing.JFileChooser;
import javax.swing.JFrame;
import javax.swing.JMenu;
import javax.swing.JMenuBar;
import javax.swing.JMenuItem;
import javax.swing.JOptionPane;
import javax.swing.JPanel;
import javax.swing.KeyStroke;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.model.CompoundObj;
import kiv.model.GObj;
import kiv.model.InteractorObj;
import kiv.model.SceneWindow;
import kiv.model.WindowLayout;
import kiv.model.WindowLife;

/**
 * A window of the scene on this machine's screen: a Swing frame with a canvas in the middle and four border
 * regions (NORTH, SOUTH, EAST, WEST) holding the window's interactors; interactors in CENTER stand in a row
 * across the middle of the canvas. Without a display the window has no frame, but its canvas and regions
 * exist all the same, so it can still be measured and painted into a picture.
 *
 * <p>Closing: a window that a person closes posts windowClosed and tells {@link WindowLife}; a window that
 * the program closes just goes. Each window's File menu saves what it shows as a PNG picture (Ctrl+S).
 */
public final class GraphicsWindow {
    final SceneWindow record;
    final EventQueue events;
    final Canvas canvas;
    final JPanel root = new JPanel(new BorderLayout());
    private final Map<String, JPanel> regions = new HashMap<>();
    private final Map<String, Float> columnAlignment = new HashMap<>();
    private JFrame frame;
    private boolean closed;
    private WindowLife life;
    /** The size a person gave the content in a view without a frame; null until one did. */
    private Dimension personSize;

    GraphicsWindow(SceneWindow record, EventQueue events) {
        this.record = record;
        this.events = events;
        this.canvas = new Canvas(this, record.width(), record.height());
        root.add(canvas, BorderLayout.CENTER);
        root.setSize(root.getPreferredSize());
        root.doLayout();
    }

    public String id() {
        return record.id();
    }

    /** The window's content: canvas and regions; for tests and pictures. */
    public JPanel content() {
        return root;
    }

    /** The window's frame, or null without a display. */
    public JFrame frame() {
        return frame;
    }

    boolean isShowing() {
        return frame != null && frame.isShowing();
    }

    void show(WindowLife windowLife) {
        life = windowLife;
        frame = new JFrame(record.title());
        frame.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        frame.setJMenuBar(menu());
        frame.setContentPane(root);
        frame.pack();
        frame.setLocationByPlatform(true);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowOpened(WindowEvent e) {
                canvas.requestFocusInWindow();
            }

            @Override
            public void windowClosed(WindowEvent e) {
                if (!closed) {
                    closed = true;
                    events.post(Event.window(Event.WINDOW_CLOSED, record.id(), System.currentTimeMillis()));
                    windowLife.closedByPerson();
                }
            }
        });
        frame.setVisible(true);
        windowLife.opened();
        canvas.requestFocusInWindow();
    }

    private JMenuBar menu() {
        JMenuBar bar = new JMenuBar();
        JMenu file = new JMenu("File");
        file.setMnemonic(KeyEvent.VK_F);
        int shortcut = Toolkit.getDefaultToolkit().getMenuShortcutKeyMaskEx();
        JMenuItem save = new JMenuItem(new AbstractAction("Save Picture...") {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                savePictureAsked();
            }
        });
        save.setAccelerator(KeyStroke.getKeyStroke(KeyEvent.VK_S, shortcut));
        JMenuItem close = new JMenuItem(new AbstractAction("Close") {
            private static final long serialVersionUID = 1L;

            @Override
            public void actionPerformed(ActionEvent e) {
                frame.dispatchEvent(new WindowEvent(frame, WindowEvent.WINDOW_CLOSING));
            }
        });
        close.setAccelerator(KeyStroke.getKeyStroke(KeyEvent.VK_W, shortcut));
        file.add(save);
        file.add(close);
        bar.add(file);
        return bar;
    }

    private void savePictureAsked() {
        JFileChooser chooser = new JFileChooser();
        chooser.setSelectedFile(new File("picture.png"));
        if (chooser.showSaveDialog(frame) != JFileChooser.APPROVE_OPTION) {
            return;
        }
        File target = chooser.getSelectedFile();
        if (!target.getName().toLowerCase(Locale.ROOT).endsWith(".png")) {
            target = new File(target.getPath() + ".png");
        }
        try {
            BufferedImage picture = snapshot();
            SavedFiles.save(target.toPath(), out -> ImageIO.write(picture, "png", out));
        } catch (IOException e) {
            JOptionPane.showMessageDialog(frame, "Could not save " + target + ": " + e.getMessage(),
                    "Save Picture", JOptionPane.ERROR_MESSAGE);
        }
    }

    /** What the canvas shows, interactors on it included, as a picture of the canvas's size. */
    public BufferedImage snapshot() {
        placeInteractors();
        int w = Math.max(1, canvas.getWidth());
        int h = Math.max(1, canvas.getHeight());
        BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = image.createGraphics();
        canvas.paint(g);
        g.dispose();
        return image;
    }

    /** Where the layout puts the canvas and every interactor of the window now. */
    WindowLayout layout() {
        placeInteractors();
        List<WindowLayout.Placed> controls = new ArrayList<>();
        collectPlaced(root, controls);
        return new WindowLayout(root.getWidth(), root.getHeight(), canvas.getBounds(), controls);
    }

    private void collectPlaced(Container c, List<WindowLayout.Placed> out) {
        for (Component child : c.getComponents()) {
            InteractorObj o = InteractorObj.of(child);
            if (o != null) {
                Rectangle r = SwingUtilities.convertRectangle(c, child.getBounds(), root);
                out.add(new WindowLayout.Placed(o, r, child.isVisible() && c.isVisible()));
            } else if (child instanceof Container) {
                collectPlaced((Container) child, out);
            }
        }
    }

    /**
     * A person made the window's content this size in a view without a frame: the canvas takes what the
     * regions leave, as in a resized frame, and the program hears of it when the canvas's size changed.
     */
    void resizeByPerson(int width, int height) {
        Dimension before = canvas.getSize();
        personSize = new Dimension(Math.max(1, width), Math.max(1, height));
        root.setSize(personSize);
        root.doLayout();
        for (JPanel p : regions.values()) {
            p.doLayout();
        }
        record.canvasShown(canvas.getWidth(), canvas.getHeight());
        if (!canvas.getSize().equals(before)) {
            placeInteractors();
            events.post(Event.window(Event.WINDOW_RESIZED, record.id(), System.currentTimeMillis()));
        }
    }

    /**
     * Paints the program's new frame on the screen at once, rather than when Swing gets round to it, so that
     * every frame the program shows is seen.
     */
    void showFrame() {
        if (isShowing()) {
            canvas.paintImmediately(0, 0, canvas.getWidth(), canvas.getHeight());
        }
    }

    void setTitle(String t) {
        if (frame != null) {
            frame.setTitle(t);
        }
    }

    /** Closing by the program: no event, since the program asked for it. */
    void close() {
        if (frame != null && !closed) {
            closed = true;
            frame.dispose();
            life.closedByProgram();
        }
        closed = true;
    }

    void requestFocus() {
        if (frame != null) {
            frame.toFront();
        }
        canvas.requestFocusInWindow();
    }

    private JPanel region(String name) {
        return regions.computeIfAbsent(name, n -> {
            JPanel p = new JPanel();
            if (n.equals("EAST") || n.equals("WEST")) {
                p.setLayout(new BoxLayout(p, BoxLayout.Y_AXIS));
            } else {
                p.setLayout(new FlowLayout(FlowLayout.CENTER));
            }
            root.add(p, borderName(n));
            return p;
        });
    }

    static String borderName(String region) {
        switch (region) {
            case "NORTH": return BorderLayout.NORTH;
            case "SOUTH": return BorderLayout.SOUTH;
            case "EAST": return BorderLayout.EAST;
            case "WEST": return BorderLayout.WEST;
            default: return null;
        }
    }

    /** Puts an interactor's control into a border region; those in CENTER are placed on the canvas instead. */
    void addToRegion(InteractorObj o, String region) {
        if (region.equals("CENTER")) {
            return;
        }
        JPanel p = region(region);
        if (p.getLayout() instanceof BoxLayout) {
            // A column would otherwise stretch text fields and choosers to its full height.
            o.component().setMaximumSize(o.component().getPreferredSize());
            o.component().setAlignmentX(columnAlignment.getOrDefault(region, Component.CENTER_ALIGNMENT));
        }
        p.add(o.component());
        relayout();
    }

    void removeFromRegion(InteractorObj o, String region) {
        JPanel p = regions.get(region);
        if (p != null) {
            p.remove(o.component());
            relayout();
        }
    }

    void setRegionAlignment(String region, String alignment) {
        JPanel p = region(region);
        if (p.getLayout() instanceof FlowLayout) {
            int align = alignment.equals("LEFT") ? FlowLayout.LEFT
                    : alignment.equals("RIGHT") ? FlowLayout.RIGHT : FlowLayout.CENTER;
            ((FlowLayout) p.getLayout()).setAlignment(align);
        } else {
            float x = alignment.equals("LEFT") ? Component.LEFT_ALIGNMENT
                    : alignment.equals("RIGHT") ? Component.RIGHT_ALIGNMENT : Component.CENTER_ALIGNMENT;
            columnAlignment.put(region, x);
            for (Component c : p.getComponents()) {
                if (c instanceof JComponent) {
                    ((JComponent) c).setAlignmentX(x);
                }
            }
        }
        relayout();
    }

    /** The canvas keeps the size the program asked for; the window grows around new regions. */
    private void relayout() {
        root.revalidate();
        if (frame != null) {
            frame.pack();
        } else {
            root.setSize(personSize != null ? personSize : root.getPreferredSize());
            root.doLayout();
            for (JPanel p : regions.values()) {
                p.doLayout();
            }
        }
        root.repaint();
    }

    /**
     * Makes the canvas's Swing children match the interactors that stand on it: those held (at any depth) by
     * the window's top compound, at their places, and those in the CENTER region, in a row across the
     * middle.
     */
    void placeInteractors() {
        Map<Component, Rectangle> wanted = new LinkedHashMap<>();
        collect(record.top(), 0, 0, true, wanted);
        List<InteractorObj> row = record.region("CENTER");
        int total = 0;
        for (InteractorObj o : row) {
            total += o.size().width + 5;
        }
        int cx = Math.max(0, (canvas.getWidth() - total) / 2);
        for (InteractorObj o : row) {
            Dimension d = o.size();
            wanted.put(o.component(), new Rectangle(cx, (canvas.getHeight() - d.height) / 2, d.width, d.height));
            cx += d.width + 5;
        }
        Set<Component> present = new HashSet<>(List.of(canvas.getComponents()));
        for (Component c : present) {
            if (!wanted.containsKey(c)) {
                canvas.remove(c);
            }
        }
        for (Map.Entry<Component, Rectangle> e : wanted.entrySet()) {
            if (!present.contains(e.getKey())) {
                canvas.add(e.getKey());
            }
            e.getKey().setBounds(e.getValue());
            e.getKey().validate();
        }
        canvas.repaint();
    }

    private static void collect(CompoundObj c, double ox, double oy, boolean shown, Map<Component, Rectangle> out) {
        for (GObj o : c.elements()) {
            double ax = ox + o.x();
            double ay = oy + o.y();
            if (o instanceof CompoundObj) {
                collect((CompoundObj) o, ax, ay, shown && o.isVisible(), out);
            } else if (o instanceof InteractorObj && ((InteractorObj) o).region() == null) {
                InteractorObj i = (InteractorObj) o;
                i.component().setVisible(shown && o.isVisible());
                Dimension d = i.size();
                out.put(i.component(), new Rectangle((int) Math.round(ax), (int) Math.round(ay), d.width, d.height));
            }
        }
    }
}
