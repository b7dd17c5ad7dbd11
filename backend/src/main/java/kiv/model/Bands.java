package kiv.model;

import java.awt.Dimension;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Future;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

/**
 * Paints a picture in horizontal bands at once, one thread to a band, each clipped to its band: the frames
 * a program shows, and the web page's pictures of its windows. A canvas
 * of a thousand antialiased shapes takes tens of milliseconds to paint on one processor and a few on four;
 * the pixels are the same, since the clip only leaves out what lies outside each band. The caller waits:
 * what is painted must not change meanwhile, which holds when the caller is the Swing thread.
 */
public final class Bands {
    private static final int LOWEST_BAND = 32;

    private final int threads = Math.max(1, Math.min(4, Runtime.getRuntime().availableProcessors() / 2));
    /** Its threads end after a few idle seconds, so that painting nothing holds none. */
    private final ExecutorService pool = idleEnding(new ThreadPoolExecutor(threads, threads, 5, TimeUnit.SECONDS,
            new LinkedBlockingQueue<>(), r -> {
                Thread t = new Thread(r, "kiv painter");
                t.setDaemon(true);
                return t;
            }));

    private static ThreadPoolExecutor idleEnding(ThreadPoolExecutor pool) {
        pool.allowCoreThreadTimeOut(true);
        return pool;
    }

    public BufferedImage paint(Dimension size, Consumer<Graphics2D> painter) {
        int width = Math.max(1, size.width);
        int height = Math.max(1, size.height);
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        int count = Math.max(1, Math.min(threads, height / LOWEST_BAND));
        List<Future<?>> painting = new ArrayList<>();
        for (int b = 0; b < count; b++) {
            int top = height * b / count;
            int bottom = height * (b + 1) / count;
            Runnable band = () -> {
                Graphics2D g = image.createGraphics();
                try {
                    g.clipRect(0, top, width, bottom - top);
                    painter.accept(g);
                } finally {
                    g.dispose();
                }
            };
            if (count == 1) {
                band.run();
            } else {
                painting.add(pool.submit(band));
            }
        }
        for (Future<?> f : painting) {
            try {
                f.get();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                break;
            } catch (ExecutionException e) {
                Throwable cause = e.getCause();
                throw cause instanceof RuntimeException ? (RuntimeException) cause : new IllegalStateException(cause);
            }
        }
        return image;
    }
}
