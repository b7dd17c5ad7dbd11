package kiv.test;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;
import kiv.model.SwingThread;
import kiv.protocol.Catalogue;
import kiv.protocol.CommandLine;
import kiv.protocol.CommandParser;
import kiv.protocol.ProtocolException;
import kiv.swing.GraphicsWindow;

/**
 * Random command lines (see {@link FuzzLines}) against a back end in this process, line by line, and against
 * the real kiv.jar over its pipes, batch by batch. Whatever comes, a command that awaits a reply gets exactly
 * one result line and no other command gets any, every line the back end must refuse is reported on standard
 * error, nothing escapes as an uncaught exception, and the back end goes on serving.
 *
 * <p>KIV_JAR_FUZZ_LINES sets the number of lines (a few thousand by default, a few seconds' work), and
 * KIV_JAR_FUZZ_SEED the seed, which every failure names so that the run can be replayed.
 */
public final class FuzzTest extends Harness {
    private static final int LINES = Integer.parseInt(env("KIV_JAR_FUZZ_LINES", "4000"));
    private static final int BATCH = 100;

    private static String env(String name, String otherwise) {
        String value = System.getenv(name);
        return value == null || value.isEmpty() ? otherwise : value;
    }

    private static long seed() {
        return Long.parseLong(env("KIV_JAR_FUZZ_SEED", Long.toString(System.nanoTime() % 1_000_000_000L)));
    }

    /** The number of result lines the line must get: the catalogue's answer for its name and arguments. */
    private static int resultsAwaited(Catalogue catalogue, String line) {
        String name = line.indexOf('(') > 0 ? line.substring(0, line.indexOf('(')) : line;
        if (catalogue.surelyAwaited(name)) {
            return 1;
        }
        try {
            CommandLine command = CommandParser.parse(line);
            Catalogue.Entry entry = catalogue.find(command.name(), command.arity());
            return entry != null && entry.awaitsReply ? 1 : 0;
        } catch (ProtocolException unreadable) {
            return 0;
        }
    }

    private static AssertionError replay(long seed, String where, Throwable why) {
        return new AssertionError("seed " + seed + " (replay with KIV_JAR_FUZZ_SEED=" + seed + "), " + where + ": "
                + why.getMessage(), why);
    }

    private static String shortened(String line) {
        return line.length() <= 300 ? line : line.substring(0, 300) + "... (" + line.length() + " bytes)";
    }

    private static int count(String text, String part) {
        int n = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length())) {
            n++;
        }
        return n;
    }

    @Test
    public void randomLinesGetExactlyTheResultsTheyAwaitAndEveryRefusalIsReported() {
        long seed = seed();
        System.out.println("seed " + seed);
        Catalogue catalogue = backend.catalogue();
        FuzzLines lines = new FuzzLines(seed, catalogue, false);
        ConcurrentLinkedQueue<Throwable> escaped = new ConcurrentLinkedQueue<>();
        Thread.UncaughtExceptionHandler before = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> escaped.add(e));
        int reported = errors().length();
        try {
            for (int i = 0; i < LINES; i++) {
                FuzzLines.Line line = lines.next();
                try {
                    if (line.text.startsWith("PEXConsole.getLine")) {
                        console.type("typed");
                    }
                    send(line.text);
                    List<String> results = new ArrayList<>();
                    for (String reply : replies()) {
                        Check.isTrue(reply.startsWith("result:") || reply.startsWith("event:"), "a reply line: " + reply);
                        if (reply.startsWith("result:")) {
                            results.add(reply);
                        }
                    }
                    Check.equal(resultsAwaited(catalogue, line.text), results.size(), "result lines " + results);
                    String all = errors();
                    String fresh = all.substring(reported);
                    reported = all.length();
                    List<String> complaints = fresh.isEmpty() ? List.of() : List.of(fresh.split("\n"));
                    for (String c : complaints) {
                        Check.isTrue(c.startsWith("kiv.jar: "), "a complaint of the back end's own: " + c);
                    }
                    Check.isTrue(complaints.size() <= 1, "at most one complaint: " + complaints);
                    Check.isTrue(!line.surelyBad || complaints.size() == 1, "the refusal reported: " + complaints);
                    if (i % BATCH == BATCH - 1) {
                        paintEveryWindow();
                    }
                    Check.isTrue(escaped.isEmpty(), "nothing uncaught: " + escaped);
                } catch (AssertionError | RuntimeException e) {
                    throw replay(seed, "line " + i + " " + Check.show(shortened(line.text)), e);
                }
            }
        } finally {
            Thread.setDefaultUncaughtExceptionHandler(before);
        }
    }

    /** Paints every window into a picture, as the screen would, so that what the lines left is drawn too. */
    private void paintEveryWindow() {
        SwingThread.settle();
        SwingThread.await(() -> {
            for (GraphicsWindow w : backend.view().windows().windows()) {
                w.snapshot();
            }
        });
    }

    @Test
    public void randomLinesOverThePipesLeaveTheJarServingAndAnsweringInStep() throws Exception {
        long seed = seed();
        System.out.println("seed " + seed);
        Catalogue catalogue = backend.catalogue();
        // Other lines than the test in this process draws from the same seed.
        FuzzLines lines = new FuzzLines(seed + 1, catalogue, true);
        try (JarProcess jar = JarProcess.withoutDisplay("fuzz")) {
            int index = 0;
            for (int batch = 0; index < LINES / 2; batch++) {
                List<String> sent = new ArrayList<>();
                int awaited = 0;
                int bad = 0;
                for (int k = 0; k < BATCH; k++) {
                    FuzzLines.Line line = lines.next();
                    sent.add(line.text);
                    awaited += resultsAwaited(catalogue, line.text);
                    bad += line.surelyBad ? 1 : 0;
                }
                // A query no random line can give the same answer to closes the batch.
                String barrier = "result:createSound: Cannot open sound file barrier-" + batch;
                sent.add("Sound.create(\"0xbarrier\", \"barrier-" + batch + "\")");
                int before = count(jar.errors(), "kiv.jar: ");
                try {
                    jar.send(sent.toArray(new String[0]));
                    List<String> results = new ArrayList<>();
                    while (results.isEmpty() || !results.get(results.size() - 1).equals(barrier)) {
                        String reply = jar.next(30);
                        if (reply.startsWith("result:")) {
                            results.add(reply);
                        }
                    }
                    Check.equal(awaited + 1, results.size(), "result lines of the batch " + results);
                    Check.isTrue(jar.alive(), "the jar still runs");
                    long until = System.nanoTime() + 10_000_000_000L;
                    while (count(jar.errors(), "kiv.jar: ") - before < bad && System.nanoTime() < until) {
                        Thread.sleep(10);
                    }
                    int complaints = count(jar.errors(), "kiv.jar: ") - before;
                    Check.isTrue(complaints >= bad && complaints <= BATCH,
                            complaints + " complaints for " + bad + " surely bad lines of " + BATCH);
                } catch (AssertionError | RuntimeException e) {
                    throw replay(seed, "the batch of lines " + index + " to " + (index + BATCH - 1), e);
                }
                index += BATCH;
            }
            jar.endInput();
            Check.equal(0, jar.exitStatus(30), "the jar ends with its input");
            Check.isTrue(!jar.errors().contains("Exception"), "no stack traces: " + shortened(jar.errors()));
        }
    }
}
