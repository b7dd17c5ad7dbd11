package kiv.graphics;

import java.awt.BorderLayout;
import java.awt.Component;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Graphics2D;
import java.awt.Toolkit;
import java.awt.event.ActionEvent;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;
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
import javax.swing.WindowConstants;
import kiv.SavedFiles;
import kiv.events.Event;

/**
 * A graphics window: a canvas in the middle and four border regions (NORTH, SOUTH, EAST, WEST) for
 * interactors; interactors added to CENTER stand in a row across the middle of the canvas. Without a display
 * the window has no frame, but its canvas and regions exist all the same, so it can still be measured and
 * painted into a picture.
 *
 * <p>Closing: a window that a person closes posts windowClosed and tells {@link WindowLife}; a window that
 * the program closes just goes. Each window's File menu saves what it shows as a PNG picture (Ctrl+S).
 */
public final class GraphicsWindow {
    final String id;
    final Scene scene;
    final CompoundObj top;
    final Canvas canvas;
    final JPanel root = new JPanel(new BorderLayout());
    private final Map<String, JPanel> regions = new HashMap<>();
    private final Map<String, Float> columnAlignment = new HashMap<>();
    private JFrame frame;
    private String title = "";
    private boolean closed;
    private WindowLife life;

    GraphicsWindow(String id, Scene scene, int width, int height, CompoundObj top) {
        this.id = id;
        this.scene = scene;
        this.top = top;
        this.canvas = new Canvas(this, width, height);
        top.window = this;
        root.add(canvas, BorderLayout.CENTER);
        root.setSize(root.getPreferredSize());
        root.doLayout();
    }

    public String id() {
        return id;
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
        frame = new JFrame(title);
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
                    scene.events().post(Event.window(Event.WINDOW_CLOSED, id, System.currentTimeMillis()));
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
        scene.syncComponents(this);
        int w = Math.max(1, canvas.getWidth());
        int h = Math.max(1, canvas.getHeight());
        BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = image.createGraphics();
        canvas.paint(g);
        g.dispose();
        return image;
    }

    void setTitle(String t) {
        title = t;
        if (frame != null) {
            frame.setTitle(t);
        }
    }

    String title() {
        return title;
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

    /** Adds an interactor (or any object's control) to a region; CENTER places it on the canvas. */
    void addToRegion(InteractorObj o, String regionName) {
        String r = regionName.toUpperCase(Locale.ROOT);
        o.region = r;
        o.regionWindow = this;
        if (r.equals("CENTER")) {
            scene.componentsChanged();
            return;
        }
        JPanel p = region(r);
        if (p.getLayout() instanceof BoxLayout) {
            // A column would otherwise stretch text fields and choosers to its full height.
            o.component.setMaximumSize(o.component.getPreferredSize());
            o.component.setAlignmentX(columnAlignment.getOrDefault(r, Component.CENTER_ALIGNMENT));
        }
        p.add(o.component);
        relayout();
    }

    void removeFromRegion(InteractorObj o, String regionName) {
        String r = regionName.toUpperCase(Locale.ROOT);
        if (!r.equals(o.region)) {
            return;
        }
        o.region = null;
        o.regionWindow = null;
        JPanel p = regions.get(r);
        if (p != null) {
            p.remove(o.component);
            relayout();
        } else {
            scene.componentsChanged();
        }
    }

    void setRegionAlignment(String regionName, String alignment) {
        JPanel p = region(regionName.toUpperCase(Locale.ROOT));
        String a = alignment.toUpperCase(Locale.ROOT);
        if (p.getLayout() instanceof FlowLayout) {
            int align = a.equals("LEFT") ? FlowLayout.LEFT : a.equals("RIGHT") ? FlowLayout.RIGHT : FlowLayout.CENTER;
            ((FlowLayout) p.getLayout()).setAlignment(align);
        } else {
            float x = a.equals("LEFT") ? Component.LEFT_ALIGNMENT
                    : a.equals("RIGHT") ? Component.RIGHT_ALIGNMENT : Component.CENTER_ALIGNMENT;
            columnAlignment.put(regionName.toUpperCase(Locale.ROOT), x);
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
            root.setSize(root.getPreferredSize());
            root.doLayout();
            for (JPanel p : regions.values()) {
                p.doLayout();
            }
        }
        root.repaint();
    }

    Dimension canvasSize() {
        return canvas.getSize();
    }
}
