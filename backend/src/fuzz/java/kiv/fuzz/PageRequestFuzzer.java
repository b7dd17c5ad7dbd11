package kiv.fuzz;

import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.HexFormat;
import java.util.List;
import java.util.Random;
import java.util.Set;
import java.util.stream.Stream;
import kiv.browser.PageRequests;

/**
 * A fuzzer of the page's request handling ({@link PageRequests}), in the manner of libFuzzer, whose
 * instrumentation does not reach Java: it mutates the requests of a corpus (bytes flipped, put in, taken
 * out, repeated; words of requests and of the page's lines put in; two requests spliced) and keeps a mutant
 * whose outcome (see {@link PageRequests#run}) no input had before, so that the corpus grows towards every
 * answer the server gives.
 *
 * <pre>
 * replay DIR...                          every file of the folders, once each
 * merge INTO DIR...                      into the first folder, the short inputs of the others with a new outcome
 * fuzz [-max_total_time=S] [-seed=N] [-artifacts=DIR] CORPUS [SEEDS...]
 * </pre>
 * A fuzzing run reads every folder (keeping the inputs of new outcomes), writes each input with a new outcome
 * into the first, and stops at the
 * first finding (a broken rule, an exception, a request that takes more than {@link #TIMEOUT_SECONDS} s),
 * which it writes into the artifacts folder as crash-... or timeout-... and names. At the end it prints the
 * runs, the outcomes seen, the corpus and the processor time taken.
 */
public final class PageRequestFuzzer {
    /** The time a request may take on a busy machine, the collector's pauses included. */
    static final int TIMEOUT_SECONDS = 30;
    static final int MAX_LENGTH = 64 * 1024;
    static final int MERGED_LENGTH = 1024;

    /** Words of requests and of the page's lines, put in whole by a mutation. */
    private static final String[] WORDS = {"GET", "HEAD", "POST", "PUT", "OPTIONS", " HTTP/1.1\r\n", "/$TOKEN/",
        "/$TOKEN", "$TOKEN", "$COOKIE", "kiv=", "127.0.0.1:$PORT", "localhost:$PORT", "\r\n", "\n", "\r\n\r\n",
        "Host: ", "Cookie: ", "Origin: ", "Origin: http://127.0.0.1:$PORT\r\n", "http://evil.example",
        "Sec-Fetch-Site: ", "same-origin", "cross-site", "none", "Content-Length: ", "Transfer-Encoding: chunked",
        "input", "events", "frame?w=", "picture?w=", "output", "page.js", "page.css", "?", "w=0xw", "0xw", "0xb",
        "0xc", "0xd", "0xe", "0xf", "0xnothing", "t=", "line", "mouse", "wheel", "key", "blur", "action", "resize",
        "close", "closeConsole", "&w=0xw", "&e=", "pressed", "released", "clicked", "moved", "dragged", "down",
        "up", "&x=", "&y=", "&m=", "&b=", "&button=", "&r=", "&time=", "&code=", "KeyA", "Enter", "ArrowLeft",
        "&key=", "Dead", "&id=", "&a=", "click", "check", "slide", "text", "choose", "&v=", "&i=", "&enter=1",
        "&text=", "&width=", "&height=", "t=line&text=", "%", "%0A", "%0D", "%0D%0A", "%00", "%zz", "%E2%82%AC",
        "%F0%9F%98%80", "%ED%A0%80", "%C3", "+", "&", "=", "&&", "==", "0", "1", "-1", "2147483647", "-2147483648",
        "2147483648", "99999999999999999999", "1e309", "-0", "NaN", "Infinity", "0x10", "1.5", "\u00ff", "\u0000",
        ";", ",", " ", "\t", "//", "/..", "%2F", "#"};

    private final Random random;
    private final List<byte[]> corpus = new ArrayList<>();
    private final Set<String> outcomes = new HashSet<>();

    private PageRequestFuzzer(long seed) {
        random = new Random(seed);
    }

    public static void main(String[] args) throws Exception {
        if (args.length >= 1 && args[0].equals("replay")) {
            System.exit(replay(Arrays.asList(args).subList(1, args.length)));
        }
        if (args.length >= 3 && args[0].equals("merge")) {
            System.exit(merge(Path.of(args[1]), Arrays.asList(args).subList(2, args.length)));
        }
        if (args.length >= 2 && args[0].equals("fuzz")) {
            System.exit(fuzz(Arrays.asList(args).subList(1, args.length)));
        }
        System.err.println("usage: replay DIR... | merge INTO DIR... | fuzz [-max_total_time=S] [-seed=N] "
                + "[-artifacts=DIR] CORPUS [SEEDS...]");
        System.exit(2);
    }

    private static List<Path> files(List<String> folders) throws IOException {
        List<Path> all = new ArrayList<>();
        for (String folder : folders) {
            try (Stream<Path> in = Files.list(Path.of(folder))) {
                in.filter(Files::isRegularFile).sorted().forEach(all::add);
            }
        }
        return all;
    }

    private static int replay(List<String> folders) throws IOException {
        List<Path> files = files(folders);
        try (PageRequests page = new PageRequests()) {
            for (Path file : files) {
                try {
                    page.run(Files.readAllBytes(file));
                } catch (RuntimeException e) {
                    System.err.println(file + ": " + e);
                    e.printStackTrace();
                    return 1;
                }
            }
        }
        System.out.println("replayed " + files.size() + " inputs: no finding");
        return 0;
    }

    /**
     * Copies into the first folder each input of the others, of at most {@link #MERGED_LENGTH} bytes, whose
     * outcome none of that folder's inputs nor any shorter input had, so that each outcome comes with the
     * shortest request that has it and the corpus stays small (the outcomes of many lines are a fuzzing
     * run's to find again).
     */
    private static int merge(Path into, List<String> folders) throws IOException {
        Files.createDirectories(into);
        List<Path> others = files(folders);
        others.removeIf(file -> size(file) > MERGED_LENGTH);
        others.sort(java.util.Comparator.comparingLong(PageRequestFuzzer::size));
        List<Path> all = files(List.of(into.toString()));
        all.addAll(others);
        Set<String> seen = new HashSet<>();
        int added = 0;
        int kept = 0;
        try (PageRequests page = new PageRequests()) {
            for (Path file : all) {
                byte[] input = Files.readAllBytes(file);
                if (seen.add(page.run(input))) {
                    if (!file.getParent().equals(into)) {
                        Files.write(into.resolve(name(input)), input);
                        added++;
                    }
                    kept++;
                }
            }
        }
        System.out.println("merged: " + kept + " outcomes, " + added + " inputs added to " + into);
        return 0;
    }

    private static long size(Path file) {
        try {
            return Files.size(file);
        } catch (IOException gone) {
            return Long.MAX_VALUE;
        }
    }

    private static int fuzz(List<String> args) throws IOException {
        long seconds = 60;
        long seed = System.nanoTime();
        Path artifacts = Path.of(".");
        List<String> folders = new ArrayList<>();
        for (String a : args) {
            if (a.startsWith("-max_total_time=")) {
                seconds = Long.parseLong(a.substring(16));
            } else if (a.startsWith("-seed=")) {
                seed = Long.parseLong(a.substring(6));
            } else if (a.startsWith("-artifacts=")) {
                artifacts = Path.of(a.substring(11));
            } else {
                folders.add(a);
            }
        }
        Path working = Path.of(folders.get(0));
        Files.createDirectories(working);
        Files.createDirectories(artifacts);
        System.out.println("seed " + seed);
        return new PageRequestFuzzer(seed).loop(seconds, working, artifacts, files(folders));
    }

    private int loop(long seconds, Path working, Path artifacts, List<Path> seeds) throws IOException {
        long start = System.nanoTime();
        long runs = 0;
        Watchdog watchdog = new Watchdog(artifacts);
        try (PageRequests page = new PageRequests()) {
            // Of a long run's working corpus only the inputs whose outcomes are new are kept, in memory too.
            for (Path file : seeds) {
                byte[] input = Files.readAllBytes(file);
                if (outcomes.add(watchdog.run(page, input))) {
                    corpus.add(input);
                }
                runs++;
            }
            if (corpus.isEmpty()) {
                corpus.add("GET /$TOKEN/ HTTP/1.1\r\nHost: 127.0.0.1:$PORT\r\nCookie: $COOKIE\r\n\r\n"
                        .getBytes(StandardCharsets.ISO_8859_1));
            }
            int kept = 0;
            long deadline = start + seconds * 1_000_000_000L;
            for (long lastReport = System.nanoTime(); System.nanoTime() < deadline; runs++) {
                byte[] input = mutant();
                if (outcomes.add(watchdog.run(page, input))) {
                    corpus.add(input);
                    Files.write(working.resolve(name(input)), input);
                    kept++;
                }
                if (System.nanoTime() - lastReport > 60_000_000_000L) {
                    lastReport = System.nanoTime();
                    System.out.println(status(runs, start, kept));
                }
            }
            System.out.println("Done: " + status(runs, start, kept));
            return 0;
        } catch (Found found) {
            System.out.println("Finding after " + runs + " runs: " + found.getMessage());
            return 1;
        }
    }

    private String status(long runs, long start, int kept) {
        long cpu = ((com.sun.management.OperatingSystemMXBean) ManagementFactory.getOperatingSystemMXBean())
                .getProcessCpuTime() / 1_000_000_000L;
        return runs + " runs in " + (System.nanoTime() - start) / 1_000_000_000L + " s, " + cpu + " s of processor time, "
                + outcomes.size() + " outcomes, corpus " + corpus.size() + " (" + kept + " new)";
    }

    static String name(byte[] input) {
        try {
            return HexFormat.of().formatHex(MessageDigest.getInstance("SHA-1").digest(input));
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException(e);
        }
    }

    /** A finding, already written to its file. */
    private static final class Found extends RuntimeException {
        private static final long serialVersionUID = 1L;

        Found(String why) {
            super(why);
        }
    }

    /** Runs one input, and writes it as a finding when it breaks a rule, throws, or takes too long. */
    private static final class Watchdog {
        private final Path artifacts;
        private volatile byte[] current;
        private volatile long started;

        Watchdog(Path artifacts) {
            this.artifacts = artifacts;
            Thread t = new Thread(this::watch, "page fuzzer watchdog");
            t.setDaemon(true);
            t.start();
        }

        private void watch() {
            while (true) {
                try {
                    Thread.sleep(1000);
                } catch (InterruptedException e) {
                    return;
                }
                byte[] input = current;
                if (input != null && System.nanoTime() - started > TIMEOUT_SECONDS * 1_000_000_000L) {
                    Path file = write("timeout-", input);
                    System.out.println("Finding: a request took more than " + TIMEOUT_SECONDS + " s: " + file);
                    Runtime.getRuntime().halt(1);
                }
            }
        }

        private Path write(String prefix, byte[] input) {
            Path file = artifacts.resolve(prefix + name(input));
            try {
                Files.write(file, input);
            } catch (IOException e) {
                System.out.println("could not write " + file + ": " + e.getMessage());
            }
            return file;
        }

        String run(PageRequests page, byte[] input) {
            started = System.nanoTime();
            current = input;
            try {
                return page.run(input);
            } catch (RuntimeException | StackOverflowError | OutOfMemoryError e) {
                Path file = write("crash-", input);
                e.printStackTrace(System.out);
                throw new Found(file + ": " + e);
            } finally {
                current = null;
            }
        }
    }

    // ---- Mutations.

    private byte[] mutant() {
        byte[] input = corpus.get(random.nextInt(corpus.size()));
        for (int n = 1 + random.nextInt(4); n > 0; n--) {
            input = mutate(input);
        }
        return input.length <= MAX_LENGTH ? input : Arrays.copyOf(input, MAX_LENGTH);
    }

    private byte[] mutate(byte[] in) {
        if (in.length >= MAX_LENGTH) {
            return cut(in, MAX_LENGTH / 2, in.length - MAX_LENGTH / 2);
        }
        int room = MAX_LENGTH - in.length;
        int at = in.length == 0 ? 0 : random.nextInt(in.length + 1);
        switch (random.nextInt(9)) {
            case 0: { // flip a bit
                if (in.length == 0) {
                    return in;
                }
                byte[] out = in.clone();
                out[Math.min(at, in.length - 1)] ^= (byte) (1 << random.nextInt(8));
                return out;
            }
            case 1: { // one byte replaced by one that means something here
                if (in.length == 0) {
                    return in;
                }
                byte[] out = in.clone();
                out[Math.min(at, in.length - 1)] = (byte) "&=%\n\r: /?;0-+\u0000\u00ff\u00c3".charAt(random.nextInt(16));
                return out;
            }
            case 2: // a few bytes taken out
                return cut(in, at, Math.min(in.length - at, 1 + random.nextInt(16)));
            case 3: { // a few random bytes put in
                byte[] put = new byte[1 + random.nextInt(4)];
                random.nextBytes(put);
                return insert(in, at, put);
            }
            case 4: case 5: // a word put in
                return insert(in, at, WORDS[random.nextInt(WORDS.length)].getBytes(StandardCharsets.UTF_8));
            case 6: { // a piece repeated, up to thousands of times (many lines, a long value)
                if (in.length == 0) {
                    return in;
                }
                int from = random.nextInt(in.length);
                int length = 1 + random.nextInt(Math.min(64, in.length - from));
                byte[] piece = Arrays.copyOfRange(in, from, from + length);
                int times = 1 << random.nextInt(12);
                byte[] put = new byte[Math.min(room, piece.length * times)];
                for (int i = 0; i < put.length; i++) {
                    put[i] = piece[i % piece.length];
                }
                return insert(in, from, put);
            }
            case 7: { // the start of one request and the end of another
                byte[] other = corpus.get(random.nextInt(corpus.size()));
                int split = other.length == 0 ? 0 : random.nextInt(other.length + 1);
                return insert(Arrays.copyOf(in, at), at, Arrays.copyOfRange(other, split, other.length));
            }
            default: { // a line of the body (or of the head) repeated
                String text = new String(in, StandardCharsets.ISO_8859_1);
                String[] lines = text.split("\n", -1);
                String line = lines[random.nextInt(lines.length)] + "\n";
                int times = Math.min(1 + random.nextInt(1100), room / line.length());
                return insert(in, in.length, line.repeat(times).getBytes(StandardCharsets.ISO_8859_1));
            }
        }
    }

    private static byte[] cut(byte[] in, int at, int n) {
        byte[] out = new byte[in.length - n];
        System.arraycopy(in, 0, out, 0, at);
        System.arraycopy(in, at + n, out, at, in.length - at - n);
        return out;
    }

    private static byte[] insert(byte[] in, int at, byte[] put) {
        byte[] out = new byte[in.length + put.length];
        System.arraycopy(in, 0, out, 0, at);
        System.arraycopy(put, 0, out, at, put.length);
        System.arraycopy(in, at, out, at + put.length, in.length - at);
        return out;
    }
}
