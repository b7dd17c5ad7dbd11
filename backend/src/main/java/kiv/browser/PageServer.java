package kiv.browser;

import com.sun.net.httpserver.Headers;
import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.logging.Level;
import java.util.logging.Logger;

/**
 * The page's web server, the JDK's own, on the loopback address and a port the system chose. Every request
 * passes the {@link Gate} first. What it serves, below the token:
 *
 * <ul>
 * <li>GET "" (the page), "page.js", "page.css": the page itself, from kiv.jar;</li>
 * <li>GET "events": the stream of news for the page ({@link PageStream}); to a page beyond the
 * {@link #STREAMS} open at once, only the news that it is one too many, after which the browser asks again
 * every {@link #FULL_RETRY_MILLIS} ms until one of the others has gone;</li>
 * <li>GET "frame?w=ID": the latest picture of a window's canvas, as PNG;</li>
 * <li>GET "picture?w=ID" and "output": Save Picture and Save Output, as downloads;</li>
 * <li>GET "sound?n=N": the file of a sound the program played, by the number the page was told;</li>
 * <li>POST "input": what a person did, one {@link Form} per line, carried out in order.</li>
 * </ul>
 * A HEAD request is answered as its GET would be, without the body (and, for "events", without a stream).
 *
 * <p>Nothing a request holds can hurt the program: a body is read only up to {@link #LARGEST_BODY} bytes, and
 * any failure ends that request alone with an error status. At most {@link #STREAMS} pages may be open at
 * once, since each holds a thread (and browsers open no more connections than that to one server).
 *
 * <p>The JDK's server reads a request's headers on the thread that then handles it, before anyone can tell
 * whether the request has the token. So that a client without it cannot keep the page's own requests
 * waiting by sending its headers a byte at a time, a request must arrive whole within
 * {@link #REQUEST_SECONDS} seconds or its connection is closed, and the threads are many: up to
 * {@link #THREADS}, made when requests come and ended when idle, so that slow clients that each hold one
 * for those seconds leave plenty for the page.
 */
final class PageServer {
    /** Room for a pasted line of a few megabytes; the page splits its batches to stay inside it. */
    static final int LARGEST_BODY = 4 * 1024 * 1024;
    static final int STREAMS = 6;
    static final int FULL_RETRY_MILLIS = 2000;
    /** Long enough for a body of {@link #LARGEST_BODY} over a slow ssh tunnel, short enough not to be a siege. */
    static final int REQUEST_SECONDS = 5;
    static final int THREADS = 64;
    /**
     * The JDK's server logs what it thinks odd on standard error, which is the program's terminal; nothing of
     * it is for the person there. Held here, since the logging keeps only weak references to its loggers.
     */
    private static final Logger SERVER_LOG = Logger.getLogger("com.sun.net.httpserver");

    private final BrowserView view;
    private final Gate gate = new Gate();
    private final AtomicInteger streams = new AtomicInteger();
    private HttpServer server;
    private ExecutorService pool;

    PageServer(BrowserView view) {
        this.view = view;
    }

    void start() throws IOException {
        // Read once, when the first server is made.
        if (System.getProperty("sun.net.httpserver.maxReqTime") == null) {
            System.setProperty("sun.net.httpserver.maxReqTime", Integer.toString(REQUEST_SECONDS));
        }
        SERVER_LOG.setLevel(Level.OFF);
        server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 50);
        gate.port(server.getAddress().getPort());
        AtomicInteger n = new AtomicInteger();
        // A thread for each request up to THREADS (a pool whose core threads end when idle), then a queue.
        ThreadPoolExecutor threads = new ThreadPoolExecutor(THREADS, THREADS, 10, TimeUnit.SECONDS,
                new LinkedBlockingQueue<>(), r -> {
                    Thread t = new Thread(r, "kiv page " + n.incrementAndGet());
                    t.setDaemon(true);
                    return t;
                });
        threads.allowCoreThreadTimeOut(true);
        pool = threads;
        server.setExecutor(pool);
        server.createContext("/", this::handle);
        server.start();
    }

    /** Who may ask. */
    Gate gate() {
        return gate;
    }

    /** The page's address, token included. */
    String address() {
        return "http://127.0.0.1:" + gate.port() + "/" + gate.token() + "/";
    }

    /** Stops at once; the streams should have been ended first, and those writing get a moment to finish. */
    void stop() {
        if (server != null) {
            server.stop(1);
            pool.shutdownNow();
        }
    }

    /** Answers one request; the server's threads call it, and a fuzzer's driver in this process too. */
    void handle(HttpExchange x) {
        try {
            Headers h = x.getRequestHeaders();
            Refusal refused = gate.check(x.getRequestMethod(), x.getRequestURI().getRawPath(), h.getFirst("Host"),
                    h.getFirst("Origin"), h.getFirst("Sec-Fetch-Site"), h.get("Cookie"),
                    cookie -> x.getResponseHeaders().add("Set-Cookie", cookie));
            if (refused != null) {
                text(x, refused.status, refused.why);
                return;
            }
            String what = gate.rest(x.getRequestURI().getRawPath());
            String query = x.getRequestURI().getRawQuery();
            String window = query != null && query.startsWith("w=") ? decode(query.substring(2)) : null;
            if (x.getRequestMethod().equals("POST")) {
                if (what.equals("input")) {
                    input(x);
                } else {
                    text(x, 404, "Not found");
                }
                return;
            }
            switch (what) {
                case "": resource(x, "page.html", "text/html; charset=utf-8"); break;
                case "page.js": resource(x, "page.js", "text/javascript; charset=utf-8"); break;
                case "page.css": resource(x, "page.css", "text/css; charset=utf-8"); break;
                case "events": events(x); break;
                case "frame": png(x, window == null ? null : view.frame(window), null); break;
                case "picture": png(x, window == null ? null : view.picture(window), "picture.png"); break;
                case "output": output(x); break;
                case "sound": sound(x, query); break;
                default: text(x, 404, "Not found"); break;
            }
        } catch (IOException | UncheckedIOException pageGone) {
            // The page went away in the middle; nothing to tell anyone.
        } catch (RuntimeException | Error e) {
            // A fault of ours must not take the server down: this request fails, the others go on.
            try {
                text(x, 500, "Internal error");
            } catch (IOException | RuntimeException ignored) {
                // The response had begun already.
            }
        } finally {
            x.close();
        }
    }

    private static String decode(String s) {
        try {
            return java.net.URLDecoder.decode(s, StandardCharsets.UTF_8);
        } catch (IllegalArgumentException bad) {
            return null;
        }
    }

    private void input(HttpExchange x) throws IOException {
        byte[] body = body(x);
        if (body == null) {
            text(x, 413, "Too large");
            return;
        }
        Refusal refused = view.input(new String(body, StandardCharsets.UTF_8));
        if (refused == null) {
            send(x, 204, null, null);
        } else {
            text(x, refused.status, refused.why);
        }
    }

    /** The request's body, or null when it is longer than the server takes. */
    private static byte[] body(HttpExchange x) throws IOException {
        String length = x.getRequestHeaders().getFirst("Content-Length");
        if (length != null) {
            try {
                if (Long.parseLong(length.strip()) > LARGEST_BODY) {
                    return null;
                }
            } catch (NumberFormatException e) {
                return null;
            }
        }
        InputStream in = x.getRequestBody();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] chunk = new byte[8192];
        for (int n = in.read(chunk); n >= 0; n = in.read(chunk)) {
            out.write(chunk, 0, n);
            if (out.size() > LARGEST_BODY) {
                return null;
            }
        }
        return out.toByteArray();
    }

    private void events(HttpExchange x) throws IOException {
        if (head(x)) {
            headers(x, "text/event-stream; charset=utf-8");
            x.sendResponseHeaders(200, -1);
            return;
        }
        if (streams.incrementAndGet() > STREAMS) {
            streams.decrementAndGet();
            // A stream that ends, unlike a refusal, makes the browser's EventSource connect again.
            headers(x, "text/event-stream; charset=utf-8");
            byte[] full = ("retry: " + FULL_RETRY_MILLIS + "\ndata: " + PageMessages.full(STREAMS) + "\n\n")
                    .getBytes(StandardCharsets.UTF_8);
            x.sendResponseHeaders(200, full.length);
            try (OutputStream out = x.getResponseBody()) {
                out.write(full);
            }
            return;
        }
        PageStream stream = new PageStream(view::catchUp);
        try {
            headers(x, "text/event-stream; charset=utf-8");
            x.sendResponseHeaders(200, 0);
            view.connect(stream);
            stream.writeTo(x.getResponseBody());
        } catch (InterruptedException stopping) {
            Thread.currentThread().interrupt();
        } finally {
            view.disconnect(stream);
            streams.decrementAndGet();
        }
    }

    private void resource(HttpExchange x, String name, String type) throws IOException {
        try (InputStream in = PageServer.class.getResourceAsStream(name)) {
            if (in == null) {
                text(x, 404, "Not found");
                return;
            }
            send(x, 200, type, in.readAllBytes());
        }
    }

    private void png(HttpExchange x, byte[] png, String downloadName) throws IOException {
        if (png == null) {
            text(x, 404, "No such window");
            return;
        }
        if (downloadName != null) {
            x.getResponseHeaders().set("Content-Disposition", "attachment; filename=\"" + downloadName + "\"");
        }
        send(x, 200, "image/png", png);
    }

    /** A sound's file, labelled by what its first bytes say it is. */
    private void sound(HttpExchange x, String query) throws IOException {
        byte[] file = null;
        if (query != null && query.matches("n=[0-9]{1,9}")) {
            file = view.sound(Integer.parseInt(query.substring(2)));
        }
        if (file == null) {
            text(x, 404, "No such sound");
            return;
        }
        String start = new String(file, 0, Math.min(4, file.length), StandardCharsets.ISO_8859_1);
        String type = start.equals("FORM") ? "audio/aiff" : start.equals(".snd") ? "audio/basic" : "audio/wav";
        send(x, 200, type, file);
    }

    private void output(HttpExchange x) throws IOException {
        x.getResponseHeaders().set("Content-Disposition",
                "attachment; filename=\"" + view.outputFileName() + "\"");
        send(x, 200, "text/plain; charset=utf-8", view.output().getBytes(StandardCharsets.UTF_8));
    }

    private static void text(HttpExchange x, int status, String text) throws IOException {
        send(x, status, "text/plain; charset=utf-8", (text + "\n").getBytes(StandardCharsets.UTF_8));
    }

    /**
     * Headers every response carries: nothing is cached (the token is in every address), no other site may
     * frame the page or read it, and the page may load nothing from anywhere but here.
     */
    private static void headers(HttpExchange x, String type) {
        Headers h = x.getResponseHeaders();
        if (type != null) {
            h.set("Content-Type", type);
        }
        h.set("Cache-Control", "no-store");
        h.set("X-Content-Type-Options", "nosniff");
        h.set("X-Frame-Options", "DENY");
        h.set("Referrer-Policy", "no-referrer");
        h.set("Content-Security-Policy", "default-src 'self'; img-src 'self' blob:; frame-ancestors 'none'");
    }

    private static boolean head(HttpExchange x) {
        return x.getRequestMethod().equals("HEAD");
    }

    /** Sends the response; to a HEAD request, all but the body, whose length the headers still give. */
    private static void send(HttpExchange x, int status, String type, byte[] body) throws IOException {
        headers(x, type);
        if (body == null) {
            x.sendResponseHeaders(status, -1);
            return;
        }
        if (head(x)) {
            x.getResponseHeaders().set("Content-Length", Integer.toString(body.length));
            x.sendResponseHeaders(status, -1);
            return;
        }
        x.sendResponseHeaders(status, body.length);
        try (OutputStream out = x.getResponseBody()) {
            out.write(body);
        }
    }
}
