package kiv.swing;

import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.event.ComponentAdapter;
import java.awt.event.ComponentEvent;
import java.awt.event.FocusAdapter;
import java.awt.event.FocusEvent;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.event.KeyListener;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.MouseWheelEvent;
import javax.swing.JPanel;
import kiv.events.Event;
import kiv.model.SceneWindow;

/**
 * The drawing surface of a graphics window: what the window's {@link SceneWindow} shows, its background,
 * the pixels left behind by {@code GWindow.draw} and the top compound, or the last frame the program showed. Interactors placed on the
 * canvas are real Swing children laid over the drawing.
 *
 * <p>Keys reach the canvas without a click first: it takes the keyboard focus when its window is shown and
 * again on every press of a mouse button. What it sees also keeps the event queue's {@link
 * kiv.events.InputState} up to date: the keys and buttons held, and where the mouse is; losing the keyboard
 * lets go of every key.
 */
final class Canvas extends JPanel {
    private static final long serialVersionUID = 1L;

    private final transient GraphicsWindow window;
    /** The size the program last knew of: first the one it asked for. */
    private Dimension known;
    /** The modifier keys held at the last press of a mouse button. */
    private int keysAtPress;

    private static final int KEYS = InputEvent.SHIFT_DOWN_MASK | InputEvent.CTRL_DOWN_MASK
            | InputEvent.META_DOWN_MASK | InputEvent.ALT_DOWN_MASK | InputEvent.ALT_GRAPH_DOWN_MASK;

    Canvas(GraphicsWindow window, int width, int height) {
        super(null);
        this.window = window;
        setBackground(window.record.background());
        setOpaque(true);
        setPreferredSize(new Dimension(width, height));
        setSize(width, height);
        setFocusable(true);
        known = new Dimension(width, height);
        listen();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = (Graphics2D) graphics.create();
        try {
            window.record.paintShown(g, getWidth(), getHeight());
        } finally {
            g.dispose();
        }
    }

    private void listen() {
        MouseAdapter mouse = new MouseAdapter() {
            @Override
            public void mouseClicked(MouseEvent e) {
                post(Event.MOUSE_CLICKED, e);
            }

            @Override
            public void mousePressed(MouseEvent e) {
                requestFocusInWindow();
                post(Event.MOUSE_PRESSED, e);
            }

            @Override
            public void mouseReleased(MouseEvent e) {
                post(Event.MOUSE_RELEASED, e);
            }

            @Override
            public void mouseMoved(MouseEvent e) {
                post(Event.MOUSE_MOVED, e);
            }

            @Override
            public void mouseDragged(MouseEvent e) {
                post(Event.MOUSE_DRAGGED, e);
            }

            @Override
            public void mouseWheelMoved(MouseWheelEvent e) {
                window.events.input().mouse(window.id(), e.getX(), e.getY(), e.getModifiersEx());
                window.events.post(Event.wheel(window.id(), e.getWhen(), e.getModifiersEx(), e.getX(), e.getY(),
                        e.getPreciseWheelRotation()));
            }
        };
        addMouseListener(mouse);
        addMouseMotionListener(mouse);
        addMouseWheelListener(mouse);
        addFocusListener(new FocusAdapter() {
            @Override
            public void focusLost(FocusEvent e) {
                window.events.input().keyboardLost();
            }
        });
        addKeyListener(new KeyListener() {
            @Override
            public void keyPressed(KeyEvent e) {
                post(Event.KEY_PRESSED, e);
            }

            @Override
            public void keyReleased(KeyEvent e) {
                post(Event.KEY_RELEASED, e);
            }

            @Override
            public void keyTyped(KeyEvent e) {
                post(Event.KEY_TYPED, e);
            }
        });
        addComponentListener(new ComponentAdapter() {
            @Override
            public void componentResized(ComponentEvent e) {
                window.record.canvasShown(getWidth(), getHeight());
                if (!getSize().equals(known) && window.isShowing()) {
                    known = getSize();
                    window.events.post(Event.window(Event.WINDOW_RESIZED, window.id(), System.currentTimeMillis()));
                }
            }
        });
    }

    /**
     * The modifiers are Java's extended ones, with two mendings so that a program can tell a right click:
     * a press, release or click also names its own button, which Java leaves out once the button is up; and
     * a release or click reports the keys held when its button went down, since Java reports the right
     * button's release as the Meta key held and the middle one's as Alt.
     */
    private void post(int type, MouseEvent e) {
        int modifiers = e.getModifiersEx();
        window.events.input().mouse(window.id(), e.getX(), e.getY(), modifiers);
        if (type == Event.MOUSE_PRESSED) {
            keysAtPress = modifiers & KEYS;
        } else if (type == Event.MOUSE_RELEASED || type == Event.MOUSE_CLICKED) {
            modifiers = (modifiers & ~KEYS) | keysAtPress;
        }
        if (e.getButton() != MouseEvent.NOBUTTON) {
            modifiers |= InputEvent.getMaskForButton(e.getButton());
        }
        window.events.post(Event.mouse(type, window.id(), e.getWhen(), modifiers, e.getX(), e.getY()));
    }

    private void post(int type, KeyEvent e) {
        if (type != Event.KEY_TYPED) {
            window.events.input().key(e.getKeyCode(), type == Event.KEY_PRESSED);
        }
        int keyChar = e.getKeyChar() == KeyEvent.CHAR_UNDEFINED ? 0 : e.getKeyChar();
        window.events.post(Event.key(type, window.id(), e.getWhen(), e.getModifiersEx(), keyChar, e.getKeyCode()));
    }
}
