package kiv.test;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import kiv.Backend;
import kiv.model.SwingThread;
import kiv.protocol.Replies;

/**
 * The program's end with no display, as the program that started the back end asked for it: the page that
 * stays with the windows of a program that ended on a terminal, what ends it, and a back end that ends at
 * once, with its status, when nothing may stay.
 */
public final class EndTest {
    private static final Pattern KIND = Pattern.compile("\"kind\":\"(\\w+)\"");

    /** A back end without a display, its console on the program's streams, and one window with a square. */
    private static final class Ended {
        final ByteArrayOutputStream err = new ByteArrayOutputStream();
        final AtomicInteger exits = new AtomicInteger();
        final AtomicInteger status = new AtomicInteger(-1);
        final AtomicBoolean programAlive = new AtomicBoolean(true);
        final Backend backend;
        /** A browser's client: it keeps the cookie the page lets it in with. */
        final HttpClient client = HttpClient.newBuilder().cookieHandler(new java.net.CookieManager()).build();
        private boolean opened;

        Ended(boolean terminal, Path pictures, Duration unopenedKept) {
            Backend.Setup setup = new Backend.Setup();
            setup.replies = new Replies(new ByteArrayOutputStream());
            setup.errors = new PrintStream(err, true, StandardCharsets.UTF_8);
            setup.display = false;
            setup.browser = Backend.Browser.FIRST_WINDOW;
            setup.consoleOnStreams = true;
            setup.programWaits = true;
            setup.terminal = terminal;
            setup.pictures = pictures;
            setup.unopenedPageKept = unopenedKept;
            setup.programAlive = programAlive::get;
            setup.exit = s -> {
                status.set(s);
                exits.incrementAndGet();
            };
            backend = new Backend(setup);
            for (String line : new String[] {"GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 200, 100, \"0xtop\")",
                "GWindow.setTitle(\"0xw\", \"Square\")", "GRect.create(\"0xr\", 40, 30)", "GObject.setFilled(\"0xr\", true)",
                "GCompound.add(\"0xtop\", \"0xr\")"}) {
                backend.execute(line);
            }
            SwingThread.settle();
        }

        URI page(String rest) {
            return URI.create(backend.browser().address() + rest);
        }

        /** Opens the page itself first, as a browser does, which lets this client in. */
        private void open() throws Exception {
            if (!opened) {
                opened = true;
                client.send(HttpRequest.newBuilder(page("")).build(), HttpResponse.BodyHandlers.discarding());
            }
        }

        /** The kinds of news a page opened now is sent, in order, up to the end of its stream. */
        List<String> newsOfAPage() throws Exception {
            open();
            HttpResponse<String> r = client.send(HttpRequest.newBuilder(page("events")).timeout(Duration.ofSeconds(30))
                    .build(), HttpResponse.BodyHandlers.ofString());
            List<String> kinds = new ArrayList<>();
            for (Matcher m = KIND.matcher(r.body()); m.find();) {
                kinds.add(m.group(1));
            }
            return kinds;
        }

        int get(String rest) throws Exception {
            open();
            return client.send(HttpRequest.newBuilder(page(rest)).build(), HttpResponse.BodyHandlers.discarding())
                    .statusCode();
        }

        int post(String body) throws Exception {
            open();
            return client.send(HttpRequest.newBuilder(page("input")).POST(HttpRequest.BodyPublishers.ofString(body))
                    .build(), HttpResponse.BodyHandlers.discarding()).statusCode();
        }

        String errors() {
            return err.toString(StandardCharsets.UTF_8);
        }

        void awaitExit(String why) throws InterruptedException {
            for (int i = 0; i < 500 && exits.get() == 0; i++) {
                Thread.sleep(20);
            }
            Check.equal(1, exits.get(), why);
        }
    }

    @Test
    public void onATerminalThePageKeepsTheWindowsUntilThePersonClosesThem() throws Exception {
        Ended t = new Ended(true, null, Duration.ofMinutes(10));
        t.backend.endOfInput();
        Check.equal(0, t.exits.get(), "the back end stays");
        Check.isTrue(t.errors().matches("(?s).*\nThe program has ended; its windows stay in the web page at "
                + Pattern.quote(t.backend.browser().address()) + " until you close them there or press Ctrl\\+C here "
                + "\\(a page nobody opens closes after 10 minutes\\)\\.\n"), "the terminal is told: " + t.errors());
        // A page opened now is sent the window and its last frame, and then that the program has ended.
        Check.equal(List.of("hello", "open", "layout", "frame", "ended"), t.newsOfAPage(), "a late page's news");
        Check.equal(200, t.get("frame?w=0xw"), "the last frame");
        Check.equal(204, t.post("t=mouse&w=0xw&e=clicked&x=5&y=6&m=0&b=0&button=0"), "a click, which goes nowhere");
        Check.equal(0, t.exits.get(), "the back end still stays");
        Check.equal(204, t.post("t=close&w=0xw"), "the window closed in the page");
        t.awaitExit("the last window closed ends the back end");
        Check.equal(0, t.status.get(), "with status 0");
    }

    @Test
    public void aPageNobodyOpensIsKeptForItsTimeAndAPageWhoseProgramHasGoneEnds() throws Exception {
        Ended unopened = new Ended(true, null, Duration.ofMillis(300));
        unopened.backend.endOfInput();
        Check.equal(0, unopened.exits.get(), "the back end stays at first");
        Check.isTrue(unopened.errors().contains("(a page nobody opens closes after 0 seconds)"), unopened.errors());
        unopened.awaitExit("a page nobody opened ends after its time");

        Ended orphan = new Ended(true, null, Duration.ofMinutes(10));
        orphan.backend.endOfInput();
        orphan.newsOfAPage();
        orphan.programAlive.set(false);
        orphan.awaitExit("nobody waits for a page whose program has gone");

        // A program that was killed has its terminal's prompt back: nothing stays, and nothing is said.
        Ended killed = new Ended(true, null, Duration.ofMinutes(10));
        killed.programAlive.set(false);
        killed.backend.endOfInput();
        Check.equal(1, killed.exits.get(), "the back end of a killed program ends with it");
        Check.isTrue(!killed.errors().contains("The program has ended"), "nothing is said: " + killed.errors());
    }

    @Test
    public void withoutATerminalOrWithPicturesTheBackEndEndsWithTheProgram() throws Exception {
        Ended grader = new Ended(false, null, Duration.ofMinutes(10));
        String address = grader.backend.browser().address();
        grader.backend.endOfInput();
        Check.equal(1, grader.exits.get(), "the back end ends with the program");
        Check.isTrue(!grader.errors().contains("The program has ended"), "nothing is said: " + grader.errors());
        Check.fails(java.io.IOException.class, () -> grader.client.send(HttpRequest.newBuilder(URI.create(address))
                .build(), HttpResponse.BodyHandlers.discarding()), "the page has gone");

        Path folder = Files.createTempDirectory("kiv-end");
        Ended pictures = new Ended(true, folder, Duration.ofMinutes(10));
        pictures.backend.endOfInput();
        Check.equal(1, pictures.exits.get(), "a run that saves pictures ends once they are saved");
        Check.equal(0, pictures.status.get(), "with status 0");
        Check.isTrue(Files.size(folder.resolve("Square.png")) > 0, "the picture");

        Path notAFolder = Files.createTempFile("kiv-end", ".txt");
        Ended failed = new Ended(true, notAFolder, Duration.ofMinutes(10));
        failed.backend.endOfInput();
        Check.equal(1, failed.status.get(), "a picture that could not be saved ends the back end with status 1");
        Check.isTrue(failed.errors().contains("kiv.jar: could not save the pictures in " + notAFolder),
                failed.errors());
    }
}
