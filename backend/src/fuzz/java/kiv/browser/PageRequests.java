package kiv.browser;

import com.sun.net.httpserver.Headers;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import kiv.Backend;
import kiv.events.Event;
import kiv.model.ShownConsole;
import kiv.model.SwingThread;
import kiv.protocol.Replies;

/**
 * The page's request handling in this process: a back end whose console and window are in the page, a page
 * that has been let in, and one request at a time handed to the server's handler as the JDK's server hands
 * it over ({@link MemoryExchange}), without a socket.
 *
 * <p>A request is its bytes as a client sends them: the request line, the headers, an empty line and the
 * body, which for "input" is the page's {@link Form} lines. "$TOKEN" and "$COOKIE" in them stand for the
 * page's token and its browser's cookie ("kiv=..."), and "$PORT" for the server's port, so that a request
 * keeps its meaning from one run to the next. A request the JDK's server would turn away itself (a request
 * line without a version, an address that is not a URI or has no path from "/") is not handed over.
 *
 * <p>What every request must leave true, or {@link #run} throws a {@link Finding}:
 * <ul>
 * <li>the handler answers once, within the JDK server's rules, with a status of the page's own (never 500,
 * a fault of ours), and closes the exchange;</li>
 * <li>nothing is written on the program's standard error, and nothing to the program but the events of what
 * a person closed;</li>
 * <li>a request without the token, from another host, with another method or without the browser's cookie
 * is refused, as is a body too large, and changes nothing: no event, no line, no cookie; without the
 * token, a refusal says only
 * "Not found", "Forbidden" or "Method not allowed";</li>
 * <li>a HEAD request gets the status, type and length of its GET, and no body;</li>
 * <li>every event a request posts is one protocol line;</li>
 * <li>a post of typed lines gives exactly those lines to the program, in order, the ones past the bound of
 * lines waiting left out with a 429, and stops at a malformed one with a 400;</li>
 * <li>the page's own requests are still answered after it.</li>
 * </ul>
 */
public final class PageRequests implements AutoCloseable {
    /** A request that broke one of the rules above. */
    public static final class Finding extends RuntimeException {
        private static final long serialVersionUID = 1L;

        Finding(String why) {
            super(why);
        }
    }

    private static final Set<Integer> STATUSES = Set.of(200, 204, 400, 403, 404, 405, 413, 429);
    private static final Set<String> REFUSALS = Set.of("Not found\n", "Forbidden\n", "Method not allowed\n");
    private static final int ALL_EVENTS = Event.ACTION_EVENT | Event.KEY_EVENT | Event.TIMER_EVENT
            | Event.WINDOW_EVENT | Event.MOUSE_EVENT | Event.CLICK_EVENT;
    private static final String WINDOW = "0xw";

    /** The program's standard error and the lines kiv.jar writes to the program, of this back end. */
    private ByteArrayOutputStream errors;
    private ByteArrayOutputStream replies;
    private Backend backend;
    private BrowserView view;
    private ShownConsole console;
    private PageServer server;
    private Gate gate;
    private String cookie;
    private int errorsBefore;

    public PageRequests() {
        build();
    }

    /** A fresh back end with one window of every kind of control, and a page that has opened it. */
    private void build() {
        errors = new ByteArrayOutputStream();
        replies = new ByteArrayOutputStream();
        Backend.Setup setup = new Backend.Setup();
        setup.replies = new Replies(replies);
        setup.errors = new PrintStream(errors, true, StandardCharsets.UTF_8);
        setup.display = false;
        setup.exit = status -> {};
        setup.browser = Backend.Browser.ALL;
        setup.programName = "page-requests";
        backend = new Backend(setup);
        view = backend.browser();
        console = (ShownConsole) backend.console();
        for (String line : new String[] {"GCompound.create(\"0xtop\")", "GButton.create(\"0xb\", \"OK\")",
            "GCheckBox.create(\"0xc\", \"Fast\")", "GSlider.create(\"0xd\", 0, 100, 50)",
            "GTextField.create(\"0xe\", 10)", "GChooser.create(\"0xf\")", "GChooser.addItem(\"0xf\", \"red\")",
            "GChooser.addItem(\"0xf\", \"blue\")"}) {
            backend.execute(line);
        }
        openWindow();
        // The page shows the console once the program uses it; before, what is typed goes nowhere.
        consoleStillOpen();
        SwingThread.settle();
        server = new PageServer(view);
        gate = server.gate();
        Headers host = new Headers();
        host.add("Host", "127.0.0.1:" + gate.port());
        MemoryExchange opened = new MemoryExchange("GET", URI.create("/" + gate.token() + "/"), host, new byte[0]);
        server.handle(opened);
        String given = opened.getResponseHeaders().getFirst("Set-Cookie");
        if (opened.status() != 200 || given == null) {
            throw new IllegalStateException("the page could not be opened: " + opened.status());
        }
        cookie = given.substring(0, given.indexOf(';'));
        errorsBefore = errors.size();
    }

    /** Opens the window, with the controls in it. */
    private void openWindow() {
        for (String line : new String[] {"GWindow.create(\"0xw\", 300, 200, \"0xtop\")",
            "GWindow.addToRegion(\"0xw\", \"0xb\", \"SOUTH\")", "GWindow.addToRegion(\"0xw\", \"0xc\", \"SOUTH\")",
            "GWindow.addToRegion(\"0xw\", \"0xd\", \"NORTH\")", "GWindow.addToRegion(\"0xw\", \"0xe\", \"NORTH\")",
            "GWindow.addToRegion(\"0xw\", \"0xf\", \"EAST\")"}) {
            backend.execute(line);
        }
    }

    @Override
    public void close() {
        backend.endOfInput();
    }

    /** Ends the back end on a thread of its own, since its server takes a second to stop, and makes another. */
    private void rebuild() {
        Backend old = backend;
        Thread ending = new Thread(old::endOfInput, "page requests: an old back end's end");
        ending.setDaemon(true);
        ending.start();
        build();
    }

    /** The request's bytes with the placeholders replaced, as ISO-8859-1 keeps them byte for byte. */
    private String filledIn(byte[] input) {
        return new String(input, StandardCharsets.ISO_8859_1).replace("$TOKEN", gate.token())
                .replace("$COOKIE", cookie).replace("$PORT", Integer.toString(gate.port()));
    }

    /**
     * Hands one request to the handler and checks what it did. Returns a short text of what happened (the
     * kind of request, the status, the start of a refusal, how many events and lines it gave), by which a
     * fuzzer tells inputs that do something new from those that do not.
     */
    public String run(byte[] input) {
        String text = filledIn(input);
        int end = text.indexOf("\r\n\r\n");
        int endLf = text.indexOf("\n\n");
        int headEnd = end < 0 ? endLf : endLf < 0 ? end : Math.min(end, endLf);
        String head = headEnd < 0 ? text : text.substring(0, headEnd);
        byte[] body = headEnd < 0 ? new byte[0]
                : text.substring(headEnd + (headEnd == end ? 4 : 2)).getBytes(StandardCharsets.ISO_8859_1);
        String[] lines = head.split("\r?\n", -1);
        String[] requestLine = lines[0].split(" ", 3);
        if (requestLine.length < 3 || requestLine[0].isEmpty() || !requestLine[2].startsWith("HTTP/1.")) {
            return "not a request";
        }
        URI uri;
        try {
            uri = new URI(requestLine[1]);
        } catch (URISyntaxException e) {
            return "not a URI";
        }
        if (uri.getPath() == null || !uri.getPath().startsWith("/")) {
            // No handler's path: the JDK's server answers itself.
            return "not a path";
        }
        Headers headers = new Headers();
        for (int i = 1; i < lines.length; i++) {
            int colon = lines[i].indexOf(':');
            if (colon <= 0) {
                continue;
            }
            try {
                headers.add(lines[i].substring(0, colon).strip(), lines[i].substring(colon + 1).strip());
            } catch (IllegalArgumentException notAHeader) {
                // The JDK's server does not take such a line as a header either.
            }
        }
        String length = headers.getFirst("Content-Length");
        if (length != null && length.strip().matches("\\d{1,9}") && Integer.parseInt(length.strip()) < body.length) {
            body = Arrays.copyOf(body, Integer.parseInt(length.strip()));
        }
        return check(requestLine[0], uri, headers, body);
    }

    private String check(String method, URI uri, Headers headers, byte[] body) {
        String tokenGiven = firstSegment(uri.getRawPath());
        boolean hasToken = gate.token().equals(tokenGiven);
        List<String> expectedLines = method.equals("POST") && ("/" + gate.token() + "/input").equals(uri.getRawPath())
                ? typedLines(new String(body, StandardCharsets.UTF_8)) : null;

        MemoryExchange x = new MemoryExchange(method, uri, headers, body);
        server.handle(x);
        String what = method + " " + uri.getRawPath() + " -> " + x.status();
        if (x.broken() != null) {
            throw new Finding(what + ": " + x.broken());
        }
        if (x.status() < 0 || !x.closed()) {
            throw new Finding(what + ": " + (x.status() < 0 ? "no response" : "the exchange was left open"));
        }
        if (!STATUSES.contains(x.status())) {
            throw new Finding(what + ": a status the page never gives");
        }
        if (x.length() > 0 && x.written().length != x.length()) {
            throw new Finding(what + ": " + x.written().length + " bytes of a body of " + x.length());
        }
        boolean refused = x.status() == 403 || x.status() == 404 || x.status() == 405 || x.status() == 413;
        String answer = x.length() > 0 ? new String(x.written(), StandardCharsets.UTF_8) : "";
        if (errors.size() != errorsBefore) {
            throw new Finding(what + ": written on the program's standard error: "
                    + errors.toString(StandardCharsets.UTF_8).substring(errorsBefore));
        }
        // What a person closed in the page the program hears of at once, as events; nothing else.
        String told = replies.toString(StandardCharsets.UTF_8);
        replies.reset();
        if (!told.isEmpty() && (refused || !told.matches("(event:[^\n\r]*\n)+"))) {
            throw new Finding(what + ": written to the program: " + told);
        }
        if (x.getResponseHeaders().containsKey("Set-Cookie")) {
            throw new Finding(what + ": a second browser was let in");
        }
        if (!hasToken && !(refused && (REFUSALS.contains(answer) || method.equals("HEAD")))) {
            throw new Finding(what + ": a request without the token was answered with " + answer);
        }
        if (method.equals("HEAD") && !uri.getRawPath().endsWith("/events")) {
            sameAsGet(what, x, uri, headers);
        }

        SwingThread.settle();
        List<Event> events = backend.events().takeMatching(ALL_EVENTS);
        if (refused && !events.isEmpty()) {
            throw new Finding(what + ": a refused request posted " + events.get(0).text());
        }
        for (Event e : events) {
            if (e.text().indexOf('\n') >= 0 || e.text().indexOf('\r') >= 0) {
                throw new Finding(what + ": an event of more than one line: " + e.text());
            }
        }
        List<String> given = takeTypedLines(what);
        if (refused && !given.isEmpty()) {
            throw new Finding(what + ": a refused request typed " + given);
        }
        if (expectedLines != null && !refused) {
            int status = expectedLines.size() > 0 && expectedLines.get(expectedLines.size() - 1) == null
                    ? 400 : 204;
            List<String> taken = new ArrayList<>(expectedLines);
            taken.remove(null);
            int lineCount = 0;
            List<String> fit = new ArrayList<>();
            for (String line : taken) {
                List<String> parts = List.of(line.split("\r\n|\r|\n", -1));
                if (lineCount + parts.size() <= ShownConsole.MOST_LINES) {
                    fit.addAll(parts);
                    lineCount += parts.size();
                } else {
                    status = 429;
                }
            }
            if (x.status() != status || !fit.equals(given)) {
                throw new Finding(what + " (" + answer.strip() + "): typed lines " + shortened(fit) + " with " + status + ", but the program got "
                        + shortened(given));
            }
        }
        if (!consoleStillOpen()) {
            // A person closed the console, which nothing opens again: a fresh back end for the next request.
            rebuild();
        } else if (!view.shown(WINDOW)) {
            // A person closed the window: the program makes it again, as it was.
            backend.execute("GWindow.delete(\"0xw\")");
            openWindow();
            SwingThread.settle();
            if (!view.shown(WINDOW)) {
                throw new IllegalStateException("the window could not be made again");
            }
        }
        String rest = hasToken ? uri.getRawPath().substring(gate.token().length() + 2) : "no token";
        return (METHODS.contains(method) ? method : "other") + " " + (PATHS.contains(rest) ? rest : "other")
                + (uri.getRawQuery() == null ? "" : "?") + " " + x.status() + " "
                + (x.status() == 200 ? String.valueOf(x.getResponseHeaders().getFirst("Content-Type")) : outline(answer))
                + " events "
                + Math.min(events.size(), 4) + " lines " + Math.min(given.size(), 4);
    }

    private static final Set<String> METHODS = Set.of("GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS");
    private static final Set<String> PATHS = Set.of("no token", "", "page.js", "page.css", "events", "frame",
            "picture", "output", "input");
    /** The words of the page's answers that say which case a request met; the fields of its lines among them. */
    private static final Set<String> WORDS = Set.of("bad", "request:", "no", "field", "is", "not", "a", "whole",
            "number", "finite", "neither", "nor", "escape", "in", "nothing", "to", "do", "for", "mouse", "event",
            "key", "action", "interactor", "forbidden", "found", "too", "large", "method", "allowed", "the",
            "program", "has", "read", "t", "w", "e", "x", "y", "m", "b", "button", "r", "time", "code", "id", "v",
            "i", "text", "enter", "width", "height", "line", "lines", "this", "page's", "open", "another", "browser",
            "forbidden:", "such", "window", "program's", "page");
    /** The words of an answer after which the request's own text follows. */
    private static final Set<String> MARKS = Set.of("in", "for", "event", "action");

    /**
     * A refusal's text up to where what comes from the request begins: after "in", "for", "event" or
     * "action" (as in "bad escape in ...", "no action ..."), or at the first word the server itself never
     * says.
     */
    private static String outline(String answer) {
        StringBuilder outline = new StringBuilder();
        for (String word : answer.strip().split(" +")) {
            String w = word.toLowerCase();
            if (!WORDS.contains(w)) {
                break;
            }
            outline.append(w).append(' ');
            if (MARKS.contains(w)) {
                break;
            }
        }
        return outline.toString().strip();
    }

    private static String shortened(List<String> lines) {
        String all = lines.toString();
        return all.length() <= 200 ? all : all.substring(0, 200) + "... (" + lines.size() + " lines)";
    }

    /** The part of the path before its second slash, without the first. */
    private static String firstSegment(String rawPath) {
        if (rawPath == null || !rawPath.startsWith("/")) {
            return null;
        }
        int end = rawPath.indexOf('/', 1);
        return end < 0 ? null : rawPath.substring(1, end);
    }

    /** The HEAD request's response is its GET's, without the body. */
    private void sameAsGet(String what, MemoryExchange head, URI uri, Headers headers) {
        MemoryExchange get = new MemoryExchange("GET", uri, headers, new byte[0]);
        server.handle(get);
        String type = head.getResponseHeaders().getFirst("Content-Type");
        if (get.status() != head.status() || !String.valueOf(type).equals(
                String.valueOf(get.getResponseHeaders().getFirst("Content-Type")))) {
            throw new Finding(what + ": its GET got " + get.status() + " " + get.getResponseHeaders().getFirst(
                    "Content-Type") + ", the HEAD " + type);
        }
        String length = head.getResponseHeaders().getFirst("Content-Length");
        // A window's frame may have been painted again between the two.
        if (get.length() > 0 && !uri.getRawPath().endsWith("/frame")
                && !Long.toString(get.written().length).equals(length)) {
            throw new Finding(what + ": a length of " + length + ", its GET's body " + get.written().length);
        }
    }

    /**
     * The text of each typed line of the page's lines in order, as the page encodes them, ending in null at a
     * line that is not one; null when the lines are not all typed lines.
     */
    private static List<String> typedLines(String body) {
        List<String> texts = new ArrayList<>();
        for (String line : body.split("\n", -1)) {
            if (line.isEmpty()) {
                continue;
            }
            String t = null;
            String text = null;
            try {
                for (String pair : line.split("&", -1)) {
                    int eq = pair.indexOf('=');
                    String name = URLDecoder.decode(eq < 0 ? pair : pair.substring(0, eq), StandardCharsets.UTF_8);
                    String value = eq < 0 ? "" : URLDecoder.decode(pair.substring(eq + 1), StandardCharsets.UTF_8);
                    if (name.equals("t")) {
                        t = value;
                    } else if (name.equals("text")) {
                        text = value;
                    }
                }
            } catch (IllegalArgumentException badEscape) {
                texts.add(null);
                return texts;
            }
            if (t != null && !t.equals("line")) {
                return null;
            }
            if (t == null || text == null) {
                texts.add(null);
                return texts;
            }
            texts.add(text);
        }
        return texts;
    }

    /** Takes the lines waiting for the program, which a program that reads them gets. */
    private List<String> takeTypedLines(String what) {
        int waiting = ShownConsole.MOST_LINES - countRoom();
        if (waiting < 0 || waiting > ShownConsole.MOST_LINES) {
            throw new Finding(what + ": " + waiting + " lines wait");
        }
        List<String> lines = new ArrayList<>();
        try {
            for (int i = 0; i < waiting; i++) {
                String line = console.readLine();
                if (line == null) {
                    break;
                }
                lines.add(line);
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return lines;
    }

    /** How many more lines the console would take now. */
    private int countRoom() {
        int low = 0;
        int high = ShownConsole.MOST_LINES;
        while (low < high) {
            int mid = (low + high + 1) / 2;
            if (console.room(mid, 0) == null) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return low;
    }

    /** Whether the console still takes lines: a line typed now comes back to a read. */
    private boolean consoleStillOpen() {
        console.typed("still open?");
        try {
            return "still open?".equals(console.readLine());
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
    }
}
