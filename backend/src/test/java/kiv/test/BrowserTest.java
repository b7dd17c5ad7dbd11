package kiv.test;

import java.io.BufferedReader;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.PrintStream;
import java.net.Socket;
import java.net.SocketException;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.concurrent.atomic.AtomicInteger;
import kiv.Backend;
import kiv.browser.Act;
import kiv.browser.News;
import kiv.events.Event;
import kiv.model.SwingThread;
import kiv.protocol.Replies;

/**
 * The web page's server in this process, spoken to over raw sockets as any client on the machine could:
 * requests without the token, with a wrong one, naming another host, from another site, too large or
 * malformed are refused, and after each the page still works and the program still hears what a person
 * does.
 */
public final class BrowserTest {
    /** A back end whose console and windows are in the page, with one window, 0xw, open. */
    /** What {@link Page#raw} gives for a connection the server cut short. */
    private static final int CUT = -1;

    private static final class Page implements AutoCloseable {
        private final ByteArrayOutputStream err = new ByteArrayOutputStream();
        private final ByteArrayOutputStream replies = new ByteArrayOutputStream();
        private final AtomicInteger exits = new AtomicInteger();
        private final Backend backend;
        private final URI address;
        /** The Cookie header that the page's browser sends. */
        private String cookie = "";

        /** A page that a browser has opened, whose requests {@link #asThePage} makes. */
        Page() {
            this(true);
        }

        Page(boolean opened) {
            Backend.Setup setup = new Backend.Setup();
            setup.replies = new Replies(replies);
            setup.errors = new PrintStream(err, true, StandardCharsets.UTF_8);
            setup.display = false;
            setup.exit = status -> exits.incrementAndGet();
            setup.browser = Backend.Browser.ALL;
            setup.programName = "browser-test";
            backend = new Backend(setup);
            address = URI.create(backend.browser().address());
            if (opened) {
                cookie = "Cookie: " + admit();
            }
            backend.execute("GCompound.create(\"0xtop\")");
            backend.execute("GWindow.create(\"0xw\", 200, 100, \"0xtop\")");
            SwingThread.settle();
        }

        @Override
        public void close() {
            backend.endOfInput();
        }

        /** Opens the page as the first browser does, and returns the cookie it got: "name=value". */
        private String admit() {
            try {
                String response = response("GET /" + token() + "/ HTTP/1.1\r\nHost: " + hostHeader()
                        + "\r\nConnection: close\r\n\r\n");
                java.util.regex.Matcher set = java.util.regex.Pattern.compile("(?i)\r\nset-cookie: ([^;\r]*)")
                        .matcher(response);
                Check.isTrue(set.find(), "the first browser gets a cookie: " + response);
                return set.group(1) + "\r\n";
            } catch (IOException e) {
                throw new java.io.UncheckedIOException(e);
            }
        }

        /** The headers of the page's own requests: its Host and its cookie. */
        private String asThePage() {
            return "Host: " + hostHeader() + "\r\n" + cookie;
        }

        private String token() {
            return address.getPath().substring(1, address.getPath().length() - 1);
        }

        private String hostHeader() {
            return "127.0.0.1:" + address.getPort();
        }

        /**
         * Sends the bytes as they are and returns the status of the response, 0 when none came, or
         * {@link #CUT} when the server closed the connection on bytes it had not read, which resets it and
         * may throw away the response that went before.
         */
        private int raw(byte[] request) throws IOException {
            try (Socket s = new Socket(address.getHost(), address.getPort())) {
                s.setSoTimeout(10_000);
                OutputStream out = s.getOutputStream();
                out.write(request);
                out.flush();
                s.shutdownOutput();
                InputStream in = s.getInputStream();
                String reply = new String(in.readNBytes(64), StandardCharsets.ISO_8859_1);
                return reply.startsWith("HTTP/1.1 ") ? Integer.parseInt(reply.substring(9, 12)) : 0;
            } catch (SocketException reset) {
                return CUT;
            }
        }

        /** The whole response to the request, read until the server closes the connection. */
        private String response(String request) throws IOException {
            try (Socket s = new Socket(address.getHost(), address.getPort())) {
                s.setSoTimeout(10_000);
                s.getOutputStream().write(request.getBytes(StandardCharsets.UTF_8));
                return new String(s.getInputStream().readAllBytes(), StandardCharsets.ISO_8859_1);
            }
        }

        /** A connection to the page's stream of news, its request sent. */
        private Socket stream() throws IOException {
            Socket s = new Socket(address.getHost(), address.getPort());
            s.setSoTimeout(30_000);
            s.getOutputStream().write(("GET /" + token() + "/events HTTP/1.1\r\n" + asThePage() + "\r\n")
                    .getBytes(StandardCharsets.US_ASCII));
            return s;
        }

        private int request(String method, String path, String headers, String body) throws IOException {
            String text = method + " " + path + " HTTP/1.1\r\n" + headers + "Connection: close\r\n"
                    + (body == null ? "" : "Content-Length: " + body.getBytes(StandardCharsets.UTF_8).length + "\r\n")
                    + "\r\n" + (body == null ? "" : body);
            return raw(text.getBytes(StandardCharsets.UTF_8));
        }

        private int get(String path) throws IOException {
            return request("GET", path, asThePage(), null);
        }

        private int post(String body) throws IOException {
            return request("POST", "/" + token() + "/input", asThePage(), body);
        }

        /** The page still loads and a click in it still reaches the program. */
        private void stillWorks() throws Exception {
            Check.equal(200, get("/" + token() + "/"), "the page");
            backend.events().takeMatching(Event.MOUSE_EVENT);
            Check.equal(204, post("t=mouse&w=0xw&e=clicked&x=5&y=6&m=0&b=0&button=0"), "a click");
            List<Event> events = backend.events().takeMatching(Event.MOUSE_EVENT);
            Check.equal(1, events.size(), "the click's event " + events);
            Check.isTrue(events.get(0).text().matches("mouseClicked\\(\"0xw\", \\d+, 1024, 5, 6\\)"), events.get(0).text());
            Check.equal(0, exits.get(), "the program goes on");
        }

        private String errors() {
            return err.toString(StandardCharsets.UTF_8);
        }
    }

    @Test
    public void requestsWithoutTheTokenOrWithAWrongOneFindNothing() throws Exception {
        try (Page t = new Page()) {
            String token = t.token();
            String wrong = (token.charAt(0) == 'A' ? "B" : "A") + token.substring(1);
            for (String path : new String[] {"/", "/page.js", "/events", "/input", "/" + wrong + "/",
                "/" + wrong + "/frame?w=0xw", "/" + token, "/" + token.substring(1) + "/", "/" + token + "x/",
                "//" + token + "/", "/%2F" + token + "/"}) {
                Check.equal(404, t.get(path), "GET " + path);
            }
            Check.equal(404, t.request("POST", "/" + wrong + "/input", t.asThePage(),
                    "t=mouse&w=0xw&e=clicked&x=1&y=1&m=0&b=0&button=0"), "a click with a wrong token");
            Check.equal(List.of(), t.backend.events().takeMatching(Event.MOUSE_EVENT), "it reached nobody");
            t.stillWorks();
        }
    }

    @Test
    public void aHeadRequestIsAnsweredAsItsGetWouldBeWithoutTheBody() throws Exception {
        try (Page t = new Page()) {
            String host = t.asThePage();
            String page = "/" + t.token() + "/";
            // The window's first frame is painted and encoded a moment after the window opened.
            for (long deadline = System.currentTimeMillis() + 30_000; t.get(page + "frame?w=0xw") != 200; ) {
                Check.isTrue(System.currentTimeMillis() < deadline, "the window's first frame");
                Thread.sleep(50);
            }
            // Each with the status and content type of its GET; "events" gives no stream.
            String[][] cases = {{page, host, "200", "text/html"}, {page + "page.js", host, "200", "text/javascript"},
                {page + "events", host, "200", "text/event-stream"}, {page + "frame?w=0xw", host, "200", "image/png"},
                {page + "nothing", host, "404", "text/plain"}, {"/", host, "404", "text/plain"},
                {page, "Host: evil.example\r\n", "403", "text/plain"}};
            for (String[] c : cases) {
                String response = t.response("HEAD " + c[0] + " HTTP/1.1\r\n" + c[1] + "Connection: close\r\n\r\n");
                String what = "HEAD " + c[0] + " with " + c[1].strip() + ": " + response;
                Check.isTrue(response.startsWith("HTTP/1.1 " + c[2] + " "), what);
                Check.isTrue(response.toLowerCase().contains("content-type: " + c[3]), what);
                Check.isTrue(response.endsWith("\r\n\r\n"), "nothing after the headers: " + what);
            }
            String get = t.response("GET " + page + " HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n");
            String head = t.response("HEAD " + page + " HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n");
            Check.equal(contentLength(get), contentLength(head), "the length of the page, in both");
            t.stillWorks();
        }
    }

    private static String contentLength(String response) {
        return response.toLowerCase().replaceFirst("(?s).*\r\ncontent-length: *(\\d+)\r\n.*", "$1");
    }

    @Test
    public void theAddressLetsInOneBrowserTheFirstToOpenThePageAndThatOneAfterAReload() throws Exception {
        try (Page t = new Page(false)) {
            String page = "/" + t.token() + "/";
            String host = "Host: " + t.hostHeader() + "\r\nConnection: close\r\n";
            Check.isTrue(t.response("GET " + page + "events HTTP/1.1\r\n" + host + "\r\n")
                    .startsWith("HTTP/1.1 403 "), "before the page is opened its stream is not");
            String head = t.response("HEAD " + page + " HTTP/1.1\r\n" + host + "\r\n");
            Check.isTrue(head.startsWith("HTTP/1.1 403 ") && !head.toLowerCase().contains("set-cookie"),
                    "a HEAD lets nobody in: " + head);
            String first = t.response("GET " + page + " HTTP/1.1\r\n" + host + "\r\n");
            java.util.regex.Matcher set = java.util.regex.Pattern.compile("(?i)\r\nset-cookie: (kiv=[^;\r]+)([^\r]*)")
                    .matcher(first);
            Check.isTrue(first.startsWith("HTTP/1.1 200 ") && set.find(), "the first browser gets a cookie: " + first);
            Check.equal("; Path=" + page + "; HttpOnly; SameSite=Strict", set.group(2), "the cookie's attributes");
            t.cookie = "Cookie: " + set.group(1) + "\r\n";

            // Anyone else with the address: a second browser, or a program that read it off a command line.
            String wrong = set.group(1).substring(0, set.group(1).length() - 1)
                    + (set.group(1).endsWith("A") ? "B" : "A");
            for (String cookie : new String[] {"", "Cookie: " + wrong + "\r\n", "Cookie: other" + set.group(1) + "\r\n",
                "Cookie: kiv=\r\n"}) {
                for (String path : new String[] {"", "page.js", "events", "frame?w=0xw", "picture?w=0xw", "output"}) {
                    String refused = t.response("GET " + page + path + " HTTP/1.1\r\n" + host + cookie + "\r\n");
                    Check.isTrue(refused.startsWith("HTTP/1.1 403 ") && !refused.toLowerCase().contains("set-cookie"),
                            "GET " + path + " with " + Check.show(cookie) + ": " + refused);
                    Check.isTrue(refused.contains("open in another browser"), "which says why: " + refused);
                }
                Check.equal(403, t.request("POST", page + "input", host + cookie,
                        "t=mouse&w=0xw&e=clicked&x=1&y=1&m=0&b=0&button=0"), "a click with " + Check.show(cookie));
            }
            Check.equal(List.of(), t.backend.events().takeMatching(Event.MOUSE_EVENT), "no click reached the program");

            // The first browser, after a reload, with its cookie among others.
            t.cookie = "Cookie: theme=dark; " + set.group(1) + "; lang=en\r\n";
            String again = t.response("GET " + page + " HTTP/1.1\r\n" + t.asThePage() + "Connection: close\r\n\r\n");
            Check.isTrue(again.startsWith("HTTP/1.1 200 ") && !again.toLowerCase().contains("set-cookie"),
                    "the page again, with no new cookie: " + again);
            t.stillWorks();
        }
    }

    @Test
    public void aHostHeaderOtherThanTheLoopbackAddressAndPortIsRefused() throws Exception {
        try (Page t = new Page()) {
            String page = "/" + t.token() + "/";
            int port = t.address.getPort();
            for (String host : new String[] {"Host: evil.example:" + port + "\r\n", "Host: evil.example\r\n",
                "Host: 127.0.0.1\r\n", "Host: 127.0.0.1:" + (port + 1) + "\r\n", "Host: 127.0.0.2:" + port + "\r\n",
                "Host: localhost.evil.example:" + port + "\r\n", ""}) {
                Check.equal(403, t.request("GET", page, host, null), "GET with " + host.strip());
            }
            Check.equal(200, t.request("GET", page, "Host: localhost:" + port + "\r\n" + t.cookie, null), "localhost");
            t.stillWorks();
        }
    }

    @Test
    public void postsFromAnotherSiteAreRefusedEvenWithTheToken() throws Exception {
        try (Page t = new Page()) {
            String click = "t=mouse&w=0xw&e=clicked&x=1&y=1&m=0&b=0&button=0";
            String host = t.asThePage();
            for (String from : new String[] {"Origin: http://evil.example\r\n", "Origin: null\r\n",
                "Origin: http://127.0.0.1:" + (t.address.getPort() + 1) + "\r\n",
                "Origin: https://127.0.0.1:" + t.address.getPort() + "\r\n", "Sec-Fetch-Site: cross-site\r\n",
                "Sec-Fetch-Site: same-site\r\n"}) {
                Check.equal(403, t.request("POST", "/" + t.token() + "/input", host + from, click), from.strip());
            }
            Check.equal(List.of(), t.backend.events().takeMatching(Event.MOUSE_EVENT), "no click reached the program");
            Check.equal(204, t.request("POST", "/" + t.token() + "/input", host + "Origin: http://" + t.hostHeader()
                    + "\r\nSec-Fetch-Site: same-origin\r\n", click), "the page's own post");
            t.stillWorks();
        }
    }

    @Test
    public void oversizedBodiesAreRefusedUnread() throws Exception {
        try (Page t = new Page()) {
            String head = "POST /" + t.token() + "/input HTTP/1.1\r\n" + t.asThePage();
            Check.equal(413, t.raw((head + "Content-Length: 1000000000\r\n\r\nt=").getBytes(StandardCharsets.UTF_8)),
                    "a body said to be a gigabyte");
            // A body the server stops reading may end in a reset connection instead of the 413 it was sent.
            Check.isTrue(Set.of(413, CUT).contains(t.post("t=line&text=" + "x".repeat(4 << 20))),
                    "a body just over 4 MB is refused");
            StringBuilder chunked = new StringBuilder(head + "Transfer-Encoding: chunked\r\n\r\n");
            for (int i = 0; i < 1025; i++) {
                chunked.append("1000\r\n").append("y".repeat(0x1000)).append("\r\n");
            }
            chunked.append("0\r\n\r\n");
            Check.isTrue(Set.of(413, CUT).contains(t.raw(chunked.toString().getBytes(StandardCharsets.UTF_8))),
                    "4 MB and more in chunks are refused");
            Check.equal(400, t.raw((head + "Content-Length: -5\r\n\r\n").getBytes(StandardCharsets.UTF_8)),
                    "a negative length");
            t.stillWorks();
        }
    }

    @Test
    public void aLineOfAMegabyteTypedInThePageReachesTheProgramWhole() throws Exception {
        try (Page t = new Page()) {
            String typed = "ab".repeat(1 << 19);
            Thread reader = new Thread(() -> t.backend.execute("PEXConsole.getLine()"));
            reader.start();
            Check.equal(204, t.post("t=line&text=" + typed), "the post of the line");
            reader.join(10_000);
            Check.equal("result:" + typed + "\n", t.replies.toString(StandardCharsets.UTF_8), "the reply");
        }
    }

    /** The form line of a typed text, as the page sends it. */
    private static String typed(String text) {
        return "t=line&text=" + java.net.URLEncoder.encode(text, StandardCharsets.UTF_8);
    }

    @Test
    public void linesTypedAheadPastTheBoundAreNotTakenAndEveryLineTakenReachesTheProgramInOrder() throws Exception {
        try (Page t = new Page()) {
            t.backend.execute("PEXConsole.print(\"Numbers, please\")");
            List<String> numbers = new ArrayList<>();
            for (int i = 0; i < 999; i++) {
                numbers.add(Integer.toString(i));
            }
            Check.equal(204, t.post(typed(String.join("\n", numbers))), "999 lines at once");
            String refused = t.response("POST /" + t.token() + "/input HTTP/1.1\r\n" + t.asThePage()
                    + "Content-Length: 22\r\nConnection: close\r\n\r\n" + typed("999\nnot taken"));
            Check.isTrue(refused.startsWith("HTTP/1.1 429 ") && refused.contains("not read the 999 lines typed ahead"),
                    "two more lines, of which there is room for one: " + refused);
            Check.equal(204, t.post(typed("999")), "the thousandth line");
            Check.equal(429, t.post(typed("not taken either")), "a line past the thousandth");
            // The other acts of the batch are carried out all the same.
            t.backend.events().takeMatching(Event.MOUSE_EVENT);
            Check.equal(429, t.post(typed("nor this") + "\nt=mouse&w=0xw&e=clicked&x=5&y=6&m=0&b=0&button=0"),
                    "a batch with a line not taken");
            Check.equal(1, t.backend.events().takeMatching(Event.MOUSE_EVENT).size(), "the click in it");

            Thread reader = new Thread(() -> {
                for (int i = 0; i < 1000; i++) {
                    t.backend.execute("PEXConsole.getLine()");
                }
            });
            reader.start();
            reader.join(60_000);
            StringBuilder expected = new StringBuilder();
            for (int i = 0; i < 1000; i++) {
                expected.append("result:").append(i).append('\n');
            }
            Check.equal(expected.toString(), t.replies.toString(StandardCharsets.UTF_8), "every line taken, in order");
            Check.equal(204, t.post(typed("room again")), "once the program has read them");
            String output = t.response("GET /" + t.token() + "/output HTTP/1.1\r\n" + t.asThePage()
                    + "Connection: close\r\n\r\n");
            Check.isTrue(output.contains("\n998\n999\nroom again\n") && !output.contains("not taken"),
                    "the page shows the lines taken, and no other: " + output.substring(output.length() - 40));
        }
    }

    @Test
    public void linesTypedAheadPastTheBoundInBytesAreNotTaken() throws Exception {
        try (Page t = new Page()) {
            t.backend.execute("PEXConsole.print(\"Long lines, please\")");
            Check.equal(204, t.post(typed("a".repeat(3 << 20))), "three megabytes");
            Check.equal(429, t.post(typed("b".repeat(1 << 20))), "one more, past four");
            Check.equal(204, t.post(typed("c".repeat(1000))), "a line that still fits");
        }
    }

    @Test
    public void malformedRequestsAreRefusedAndTheServerGoesOn() throws Exception {
        try (Page t = new Page()) {
            for (String body : new String[] {"t=mouse&w=0xw&e=clicked&x=abc&y=1&m=0&b=0",
                "t=mouse&w=0xw&e=clicked&x=NaN&y=1&m=0&b=0", "t=mouse&w=0xw&e=wiggled&x=1&y=1&m=0&b=0",
                "t=mouse&w=0xw", "t=key&w=0xw&e=down&code=KeyA&m=0", "t=nothing", "no fields at all", "%zz=1",
                "t=%E0%A4%A", "t=resize&w=0xw&width=1e99&height=2", "t=action&w=0xw&id=0x9"}) {
                Check.equal(400, t.post(body), "POST " + body);
            }
            for (String line : new String[] {"HELLO\r\n\r\n", "GET\r\n\r\n", "GET / HTTP/9.9\r\n\r\n",
                "GET /" + t.token() + "/ HTTP/1.1\r\nHost\r\n\r\n", "\u0000\u0001\u0002\r\n\r\n", "\r\n\r\n"}) {
                int status = t.raw(line.getBytes(StandardCharsets.ISO_8859_1));
                Check.isTrue(status == 0 || status >= 400, "refused: " + line.strip() + " got " + status);
            }
            Check.equal(405, t.request("PUT", "/" + t.token() + "/input", t.asThePage(), "x"),
                    "PUT");
            Check.equal(405, t.request("DELETE", "/" + t.token() + "/", t.asThePage(), null),
                    "DELETE");
            // More bad clients at once than the server has threads, each leaving at once.
            List<Thread> many = new ArrayList<>();
            for (int i = 0; i < 40; i++) {
                Thread c = new Thread(() -> {
                    try {
                        t.raw("GET /nothing HTTP/1.1\r\nHost: x\r\n".getBytes(StandardCharsets.US_ASCII));
                    } catch (IOException ignored) {
                        // The server may close first.
                    }
                });
                c.start();
                many.add(c);
            }
            for (Thread c : many) {
                c.join(20_000);
            }
            Check.isTrue(!t.errors().contains("kiv.jar: "), "no complaints: " + t.errors());
            t.stillWorks();
        }
    }

    @Test
    public void clientsThatSendTheirHeadersSlowlyCannotHoldUpThePageAndAreCutOff() throws Exception {
        try (Page t = new Page()) {
            // Each sends a request line and then a header line every half second, for longer than it may.
            List<Socket> slow = new ArrayList<>();
            List<Thread> writers = new ArrayList<>();
            AtomicInteger cutOff = new AtomicInteger();
            for (int i = 0; i < 20; i++) {
                Socket s = new Socket(t.address.getHost(), t.address.getPort());
                slow.add(s);
                Thread w = new Thread(() -> {
                    try {
                        OutputStream out = s.getOutputStream();
                        out.write("GET / HTTP/1.1\r\n".getBytes(StandardCharsets.US_ASCII));
                        for (int n = 0; n < 60; n++) {
                            out.write(("X-Slow-" + n + ": 1\r\n").getBytes(StandardCharsets.US_ASCII));
                            out.flush();
                            Thread.sleep(500);
                        }
                    } catch (IOException closedByTheServer) {
                        cutOff.incrementAndGet();
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                    }
                });
                w.start();
                writers.add(w);
            }
            Thread.sleep(1000);
            for (String path : new String[] {"", "page.js", "page.css", "frame?w=0xw"}) {
                long start = System.nanoTime();
                Check.equal(200, t.get("/" + t.token() + "/" + path), "GET " + path);
                long millis = (System.nanoTime() - start) / 1_000_000;
                // The page's requests take a few milliseconds; waiting for a slow client to be cut off takes seconds.
                Check.isTrue(millis < 2000, "GET " + path + " answered beside the slow clients, in " + millis + " ms");
            }
            t.stillWorks();
            for (Thread w : writers) {
                w.join(20_000);
            }
            Check.equal(20, cutOff.get(), "slow clients cut off before they sent their headers for 30 s");
            for (Socket s : slow) {
                s.close();
            }
        }
    }

    private static BufferedReader lines(Socket s) throws IOException {
        return new BufferedReader(new InputStreamReader(s.getInputStream(), StandardCharsets.UTF_8));
    }

    @Test
    public void aPageOneTooManyIsToldSoAndConnectsOnceAnotherHasGone() throws Exception {
        try (Page t = new Page()) {
            List<Socket> open = new ArrayList<>();
            for (int i = 0; i < 6; i++) {
                Socket s = t.stream();
                open.add(s);
                newsUntil("hello", lines(s), new TreeMap<>());
            }
            List<String> told = new ArrayList<>();
            try (Socket seventh = t.stream()) {
                BufferedReader in = lines(seventh);
                String line;
                do {
                    line = in.readLine();
                    told.add(line);
                } while (line != null && !line.startsWith("data: "));
            }
            Check.isTrue(told.contains("retry: 2000") && told.contains("data: {\"kind\":\"full\",\"pages\":6}"),
                    "the seventh page is told that it is one too many, and to ask again: " + told);
            open.remove(0).close();
            // As the browser does, the seventh asks again until it is let in.
            long deadline = System.currentTimeMillis() + 30_000;
            boolean connected = false;
            while (!connected && System.currentTimeMillis() < deadline) {
                try (Socket again = t.stream()) {
                    BufferedReader in = lines(again);
                    String line = in.readLine();
                    while (line != null && !line.startsWith("data: ")) {
                        line = in.readLine();
                    }
                    connected = line != null && line.startsWith("data: {\"kind\":\"hello\"");
                }
                Thread.sleep(500);
            }
            Check.isTrue(connected, "the seventh page connects once another page has gone");
            for (Socket s : open) {
                s.close();
            }
        }
    }

    @Test
    public void aWindowResizedInThePageTellsTheProgramOnceItsCanvasChanged() throws Exception {
        try (Page t = new Page()) {
            Check.equal(204, t.post("t=resize&w=0xw&width=200&height=100"), "the size it has");
            Check.equal(204, t.post("t=resize&w=0xw&width=320&height=150"), "a new size");
            List<Event> resized = t.backend.events().awaitMatching(Event.WINDOW_EVENT);
            Check.equal(1, resized.size(), "one event " + resized);
            Check.isTrue(resized.get(0).text().matches("windowResized\\(\"0xw\", \\d+\\)"), resized.get(0).text());
            java.awt.image.BufferedImage[] canvas = new java.awt.image.BufferedImage[1];
            SwingThread.await(() -> canvas[0] = t.backend.view().windows().window("0xw").snapshot());
            Check.equal("320x150", canvas[0].getWidth() + "x" + canvas[0].getHeight(), "the canvas takes the room");
            t.stillWorks();
        }
    }

    @Test
    public void thePageIsServedWithHeadersThatKeepOtherSitesOut() throws Exception {
        try (Page t = new Page()) {
            try (Socket s = new Socket(t.address.getHost(), t.address.getPort())) {
                s.getOutputStream().write(("GET /" + t.token() + "/ HTTP/1.1\r\n" + t.asThePage()
                        + "Connection: close\r\n\r\n").getBytes(StandardCharsets.US_ASCII));
                String response = new String(s.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
                for (String header : new String[] {"Content-security-policy: default-src 'self'",
                    "X-frame-options: DENY", "Cache-control: no-store", "Referrer-policy: no-referrer"}) {
                    Check.isTrue(response.toLowerCase().contains(header.toLowerCase()), header + " in " + response);
                }
                Check.isTrue(!response.contains("http://") && !response.contains("https://"),
                        "the page loads nothing from elsewhere: " + response);
            }
        }
    }

    /** The table of page messages (protocol/page-messages.tsv, named by -Dkiv.test.pages): kind to fields. */
    private static Map<String, Set<String>> pageMessages(String direction) throws IOException {
        String path = System.getProperty("kiv.test.pages");
        Check.isTrue(path != null, "the table's path is given with -Dkiv.test.pages");
        Map<String, Set<String>> kinds = new TreeMap<>();
        List<String> lines = Files.readAllLines(Path.of(path), StandardCharsets.UTF_8);
        for (int n = 1; n <= lines.size(); n++) {
            String line = lines.get(n - 1);
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            String where = path + " line " + n + ", " + Check.show(line);
            String[] fields = line.split("\t", -1);
            Check.equal(3, fields.length, where + ": fields separated by tabs");
            Check.isTrue(fields[0].equals("news") || fields[0].equals("act"), where + ": news or act");
            Check.isTrue(fields[1].matches("[a-z][A-Za-z]*"), where + ": a kind");
            Check.isTrue(fields[2].matches("-|[a-z]+\\??( [a-z]+\\??)*"), where + ": fields, or - for none");
            if (fields[0].equals(direction)) {
                Set<String> carried = new TreeSet<>();
                if (!fields[2].equals("-")) {
                    carried.addAll(Arrays.asList(fields[2].split(" ")));
                }
                Check.isTrue(kinds.put(fields[1], carried) == null, where + ": one line per kind");
            }
        }
        Check.isTrue(!kinds.isEmpty(), path + " lists " + direction);
        return kinds;
    }

    @Test
    public void theKindsOfNewsAndOfActsAreTheTablesBothWays() throws IOException {
        Set<String> news = new TreeSet<>();
        for (News n : News.values()) {
            news.add(n.kind());
        }
        Set<String> acts = new TreeSet<>();
        for (Act a : Act.values()) {
            acts.add(a.t());
        }
        Check.equal(pageMessages("news").keySet(), news, "the kinds of news kiv.jar sends");
        Check.equal(pageMessages("act").keySet(), acts, "the kinds of act kiv.jar carries out");
    }

    /** The names of a JSON object's own members, in order; the objects and arrays inside are skipped. */
    private static List<String> members(String json) {
        List<String> names = new ArrayList<>();
        int depth = 0;
        for (int i = 0; i < json.length(); i++) {
            char c = json.charAt(i);
            if (c == '"') {
                int end = i + 1;
                while (json.charAt(end) != '"') {
                    end += json.charAt(end) == '\\' ? 2 : 1;
                }
                if (depth == 1 && json.charAt(end + 1) == ':') {
                    names.add(json.substring(i + 1, end));
                }
                i = end;
            } else if (c == '{' || c == '[') {
                depth++;
            } else if (c == '}' || c == ']') {
                depth--;
            }
        }
        return names;
    }

    /**
     * Reads a page's news into {@code seen}, each kind with the other members it came with, until news of the
     * kind given.
     */
    private static void newsUntil(String last, BufferedReader in, Map<String, Set<String>> seen) throws IOException {
        for (String line = in.readLine(); line != null; line = in.readLine()) {
            if (!line.startsWith("data: ")) {
                continue;
            }
            List<String> names = members(line.substring(6));
            Check.equal("kind", names.isEmpty() ? null : names.get(0), "the first member of " + line);
            String kind = line.substring(6).replaceFirst("^\\{\"kind\":\"([A-Za-z]*)\".*", "$1");
            Set<String> rest = new TreeSet<>(names.subList(1, names.size()));
            Set<String> before = seen.putIfAbsent(kind, rest);
            Check.isTrue(before == null || before.equals(rest), kind + " always with the same members: " + line);
            if (kind.equals(last)) {
                return;
            }
        }
        Check.isTrue(false, "the stream ended before news of " + last);
    }

    @Test
    public void aSoundPlaysInThePageFromItsFileWhichThePageFetchesByItsNumber() throws Exception {
        byte[] low = Wav.tone(8000, 800, 440);
        byte[] high = Wav.tone(8000, 400, 880);
        java.nio.file.Path lowFile = java.nio.file.Files.createTempFile("kiv-page-sound", ".wav");
        java.nio.file.Path highFile = java.nio.file.Files.createTempFile("kiv-page-sound", ".wav");
        java.nio.file.Files.write(lowFile, low);
        java.nio.file.Files.write(highFile, high);
        try (Page t = new Page(); Socket stream = t.stream()) {
            BufferedReader in = lines(stream);
            newsUntil("hello", in, new TreeMap<>());
            t.backend.execute("Sound.create(\"0xs\", \"" + lowFile + "\")");
            t.backend.execute("Sound.play(\"0xs\")");
            t.backend.execute("Sound.play(\"0xs\")");
            Check.equal(List.of("{\"kind\":\"play\",\"sound\":1}", "{\"kind\":\"play\",\"sound\":1}"), plays(in, 2),
                    "the news of each play, by the number of the sound's file");
            String first = t.response(soundRequest(t, "1"));
            Check.isTrue(first.toLowerCase(Locale.ROOT).contains("content-type: audio/wav"),
                    "labelled as WAV: " + first.substring(0, 200));
            Check.isTrue(first.endsWith(new String(low, StandardCharsets.ISO_8859_1)), "the file, as it was read");
            // Another sound at the address of one that went has a file of its own, and the old one is let go.
            t.backend.execute("Sound.delete(\"0xs\")");
            t.backend.execute("Sound.create(\"0xs\", \"" + highFile + "\")");
            t.backend.execute("Sound.play(\"0xs\")");
            Check.equal(List.of("{\"kind\":\"play\",\"sound\":2}"), plays(in, 1), "the news of the new sound");
            Check.isTrue(t.response(soundRequest(t, "2")).endsWith(new String(high, StandardCharsets.ISO_8859_1)),
                    "the new sound's file");
            for (String none : new String[] {"1", "3", "0", "x", "-1", "99999999999", ""}) {
                Check.isTrue(t.response(soundRequest(t, none)).startsWith("HTTP/1.1 404"), "no sound " + none);
            }
        } finally {
            java.nio.file.Files.delete(lowFile);
            java.nio.file.Files.delete(highFile);
        }
    }

    /** The next so many news of plays on the stream. */
    private static List<String> plays(BufferedReader in, int count) throws IOException {
        List<String> plays = new ArrayList<>();
        for (String line = in.readLine(); line != null; line = plays.size() < count ? in.readLine() : null) {
            if (line.startsWith("data: {\"kind\":\"play\"")) {
                plays.add(line.substring(6));
            }
        }
        return plays;
    }

    private static String soundRequest(Page t, String number) {
        return "GET /" + t.token() + "/sound?n=" + number + " HTTP/1.1\r\n" + t.asThePage()
                + "Connection: close\r\n\r\n";
    }

    @Test
    public void everyKindOfNewsReachesAPageWithTheFieldsOfTheTable() throws Exception {
        Map<String, Set<String>> seen = new TreeMap<>();
        try (Page t = new Page(); Socket stream = t.stream()) {
            BufferedReader in = new BufferedReader(new InputStreamReader(stream.getInputStream(), StandardCharsets.UTF_8));
            // The page hears of the changes from its greeting on.
            newsUntil("hello", in, seen);
            for (String line : new String[] {"GCheckBox.create(\"0xc\", \"Tick\")",
                "GWindow.addToRegion(\"0xw\", \"0xc\", \"SOUTH\")", "GCheckBox.setSelected(\"0xc\", true)",
                "GWindow.setTitle(\"0xw\", \"Every kind\")", "GWindow.requestFocus(\"0xw\")",
                "GCompound.create(\"0xtop2\")", "GWindow.create(\"0xw2\", 50, 50, \"0xtop2\")",
                "GWindow.close(\"0xw2\")", "PEXConsole.print(\"hi\")", "PEXConsole.println()",
                "PEXConsole.printError(\"oops\")", "PEXConsole.clear()", "PEXConsole.setFont(\"Monospaced-14\")",
                "PEXConsole.setSize(300, 200)"}) {
                t.backend.execute(line);
            }
            Thread reader = new Thread(() -> t.backend.execute("PEXConsole.getLine()"));
            reader.start();
            while (!t.replies.toString(StandardCharsets.UTF_8).contains("result:typed")) {
                Check.equal(204, t.post("t=line&text=typed"), "a line typed while the program reads");
                reader.join(100);
            }
            // A sound plays in the page.
            java.nio.file.Path wav = java.nio.file.Files.createTempFile("kiv-page-sound", ".wav");
            java.nio.file.Files.write(wav, Wav.tone(8000, 800, 440));
            t.backend.execute("Sound.create(\"0xs\", \"" + wav + "\")");
            t.backend.execute("Sound.play(\"0xs\")");
            newsUntil("play", in, seen);
            java.nio.file.Files.delete(wav);
            // A dialog is asked in the page until a person there answers it.
            Thread asker = new Thread(() -> t.backend.execute("GDialog.showConfirm(\"Sure\", \"Really?\")"));
            asker.start();
            while (!t.replies.toString(StandardCharsets.UTF_8).contains("result:yes")) {
                Check.equal(204, t.post("t=answer&d=d1&a=yes"), "a dialog answered");
                asker.join(100);
            }
            newsUntil("answered", in, seen);
            // A page beyond the most that may be open at once is told just that.
            List<Socket> more = new ArrayList<>();
            for (int i = 0; i < 5; i++) {
                more.add(t.stream());
                newsUntil("hello", lines(more.get(i)), new TreeMap<>());
            }
            try (Socket oneTooMany = t.stream()) {
                newsUntil("full", lines(oneTooMany), seen);
            }
            for (Socket s : more) {
                s.close();
            }
            Check.equal(204, t.post("t=closeConsole"), "the console closed");
            t.backend.endOfInput();
            newsUntil("ended", in, seen);
            reader.join(10_000);
        }
        Check.equal(pageMessages("news"), seen, "the kinds of news a page was sent, with their members");
    }
}
