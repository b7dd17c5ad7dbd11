package kiv.browser;

import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Consumer;
import kiv.model.Bands;
import kiv.model.InteractorObj;
import kiv.model.Scene;
import kiv.model.SceneWindow;
import kiv.model.SwingThread;
import kiv.model.WindowLayout;

/**
 * The frame pipeline: after a change, every window the page shows is laid out and painted again, and a
 * window whose pixels changed gets a new PNG frame, which the page fetches once it has drawn the last, so that
 * a page that falls behind skips frames instead of piling them up. The {@link FramePump} decides when an
 * update runs; the update lays each window out as the view that lays windows out does (through the
 * {@link Scene}), paints its canvas with the scene's own painting, on the Swing thread, in {@link Bands}, or
 * takes the last frame the program showed, which is a picture already;
 * the {@link PageState} sends a layout that changed; a picture whose pixels differ from the window's last goes
 * to the {@link Encoder}, which turns it into a frame.
 *
 * <p>The pump also carries the console's output: each update first sends the output that waits.
 */
final class Frames {
    private final Scene scene;
    private final PageState state;
    private final Consumer<String> complain;
    private final AtomicBoolean repaintWanted = new AtomicBoolean();
    private final Bands bands = new Bands();
    private final Encoder encoder;
    /** The pixels of each window's last frame, to compare the next picture with; the pump's thread's own. */
    private final Map<SceneWindow, Picture> last = new HashMap<>();
    private final FramePump pump;

    Frames(Scene scene, PageState state, Consumer<String> complain) {
        this.scene = scene;
        this.state = state;
        this.complain = complain;
        this.encoder = new Encoder(state::framed);
        this.pump = new FramePump(this::update);
    }

    /** The windows may look different: they are painted again soon. */
    void repaintSoon() {
        repaintWanted.set(true);
        pump.wake();
    }

    /** Output waits for the console: it goes out with the next update. */
    void outputWaits() {
        pump.wake();
    }

    /**
     * Runs a last update, which shows everything done so far, and waits until its frames are out; no update
     * runs after it. Not on the Swing thread, which the last update needs.
     */
    void finish() {
        pump.finish();
        encoder.finish();
    }

    /** One window's layout and picture, made on the Swing thread. */
    private static final class Painted {
        final SceneWindow window;
        final String layout;
        final Map<String, InteractorObj> controls;
        final BufferedImage image;

        Painted(SceneWindow window, String layout, Map<String, InteractorObj> controls, BufferedImage image) {
            this.window = window;
            this.layout = layout;
            this.controls = controls;
            this.image = image;
        }
    }

    /** A picture's pixels, row by row, and its width. */
    private static final class Picture {
        final int[] pixels;
        final int width;

        Picture(BufferedImage image) {
            pixels = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
            width = image.getWidth();
        }

        boolean sameAs(Picture other) {
            return other != null && other.width == width && Arrays.equals(other.pixels, pixels);
        }
    }

    /**
     * Paints every window that may have changed and sends what did; returns how long the Swing thread was
     * kept, in milliseconds. Runs on the pump's thread only.
     */
    private long update() {
        try {
            state.flushOutput();
            if (!repaintWanted.getAndSet(false)) {
                return 0;
            }
            List<SceneWindow> shown = state.windows();
            if (shown.isEmpty()) {
                return 0;
            }
            long start = System.nanoTime();
            List<Painted> painted = SwingThread.call(() -> paint(shown));
            long swing = (System.nanoTime() - start) / 1_000_000;
            if (painted != null) {
                for (Painted p : painted) {
                    send(p);
                }
            }
            last.keySet().retainAll(shown);
            return swing;
        } catch (RuntimeException e) {
            complain.accept("could not update the web page: " + e);
            return 0;
        }
    }

    private List<Painted> paint(List<SceneWindow> shown) {
        List<Painted> painted = new ArrayList<>();
        for (SceneWindow w : shown) {
            WindowLayout layout = scene.layout(w);
            if (layout == null) {
                continue;
            }
            Map<String, InteractorObj> controls = new HashMap<>();
            for (WindowLayout.Placed p : layout.controls) {
                controls.put(p.interactor.id(), p.interactor);
            }
            Rectangle canvas = layout.canvas;
            // A frame the program showed is a picture already, which is never changed once made.
            BufferedImage frame = w.frame();
            BufferedImage image = frame != null && frame.getWidth() == canvas.width && frame.getHeight() == canvas.height
                    ? frame : bands.paint(canvas.getSize(), g -> w.paintShown(g, canvas.width, canvas.height));
            painted.add(new Painted(w, PageMessages.layout(w.id(), layout), controls, image));
        }
        return painted;
    }

    /** Sends a window's layout, and hands its picture to the encoder when its pixels changed. */
    private void send(Painted p) {
        String id = p.window.id();
        if (!state.laidOut(id, p.layout, p.controls)) {
            return;
        }
        Picture picture = new Picture(p.image);
        if (!picture.sameAs(last.get(p.window))) {
            last.put(p.window, picture);
            encoder.encode(id, p.image);
        }
    }
}
