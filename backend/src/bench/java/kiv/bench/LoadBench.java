package kiv.bench;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.concurrent.TimeUnit;

/**
 * The real kiv.jar under load and under faults of the program that drives it, measured: a million console
 * prints (with and without newlines), a hundred thousand graphical objects, a program that dies in the middle
 * of a command, and one that floods commands without reading a reply and then dies. For each it prints
 * whether the jar came through (it answers a query afterwards, or it ends by itself once the program is
 * gone), how long it took, and the jar's peak resident memory (VmHWM in /proc). Run it under xvfb-run, so
 * that the console and the windows are real.
 *
 * <p>A dying program is a child process of this one ({@link Client}) that starts kiv.jar itself and is then
 * killed with SIGKILL, so the jar sees exactly what it sees when a real program dies: its input ends and its
 * output has no reader.
 */
public final class LoadBench {
    private LoadBench() {}

    /**
     * Whether the jar shows its console and windows in the web page (KIV_VIEW=browser), open in a headless
     * Chromium that draws it as a person's browser does, instead of on the screen: KIV_BENCH_PAGE=1.
     */
    static final boolean PAGE = "1".equals(System.getenv("KIV_BENCH_PAGE"));
    static final long PAGE_LOAD_MILLIS = 3000;

    /** The jar, started as the library starts it, with its standard error shown here. */
    private static final class Jar {
        final Process process;
        final OutputStream commands;
        final BufferedReader replies;
        /** The browser that shows the page, when the jar's console and windows are in it, and its port. */
        Process page;
        int pagePort;

        /**
         * What a measurement's outcome adds about the page: how many of the jar's connections on the page's
         * port are open now (the page's stream of news, and its fetches), from the sockets in /proc.
         */
        String pageOutcome() {
            if (page == null) {
                return "";
            }
            long open = 0;
            try (java.util.stream.Stream<Path> fds = Files.list(Paths.get("/proc/" + process.pid() + "/fd"))) {
                java.util.Set<String> sockets = new java.util.HashSet<>();
                fds.forEach(fd -> {
                    try {
                        String link = Files.readSymbolicLink(fd).toString();
                        if (link.startsWith("socket:[")) {
                            sockets.add(link.substring(8, link.length() - 1));
                        }
                    } catch (IOException closed) {
                        // Gone while listed.
                    }
                });
                String port = String.format(":%04X ", pagePort);
                // Local address, remote address, state 01 (established), ..., the socket's inode tenth; the
                // server's sockets are IPv6 ones that hold IPv4 addresses.
                for (String table : new String[] {"tcp", "tcp6"}) {
                    open += Files.readAllLines(Paths.get("/proc/" + process.pid() + "/net/" + table)).stream()
                            .skip(1).map(l -> l.trim().split("\\s+"))
                            .filter(f -> (f[1] + " ").contains(port) && f[3].equals("01") && sockets.contains(f[9]))
                            .count();
                }
            } catch (IOException gone) {
                return ", the jar has gone";
            }
            return open > 0 ? ", with the page connected" : ", but the page NOT connected";
        }

        Jar(String jar, String programName) throws IOException {
            java.util.List<String> command = new java.util.ArrayList<>();
            command.add(System.getProperty("java.home") + "/bin/java");
            // The options the library gives java for this jar, from the file beside it; those of
            // KIV_JAR_JAVA_OPTIONS come after them, so that they win.
            if (new java.io.File(jar + ".args").isFile()) {
                command.add("@" + jar + ".args");
            }
            String options = System.getenv("KIV_JAR_JAVA_OPTIONS");
            if (options != null && !options.isBlank()) {
                command.addAll(java.util.List.of(options.trim().split("\\s+")));
            }
            command.addAll(java.util.List.of("-jar", jar, programName));
            ProcessBuilder pb = new ProcessBuilder(command);
            if (PAGE) {
                pb.environment().put("KIV_VIEW", "browser");
            } else {
                pb.redirectError(ProcessBuilder.Redirect.INHERIT);
            }
            process = pb.start();
            commands = new java.io.BufferedOutputStream(process.getOutputStream(), 1 << 16);
            replies = new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.ISO_8859_1));
            if (PAGE) {
                openPage();
            }
        }

        /**
         * Opens the page whose address the jar prints, in a headless Chromium of its own, and gives it a few
         * seconds to load; the jar's other lines on standard error are shown here.
         */
        private void openPage() throws IOException {
            BufferedReader errors = new BufferedReader(new InputStreamReader(process.getErrorStream(),
                    StandardCharsets.UTF_8));
            String line = errors.readLine();
            java.util.regex.Matcher address = line == null ? null
                    : java.util.regex.Pattern.compile("open (http://\\S+) in a browser").matcher(line);
            if (address == null || !address.find()) {
                throw new IOException("kiv.jar printed no page address: " + line);
            }
            Thread shown = new Thread(() -> {
                try {
                    for (String l = errors.readLine(); l != null; l = errors.readLine()) {
                        System.err.println(l);
                    }
                } catch (IOException ended) {
                    // The jar has gone.
                }
            });
            shown.setDaemon(true);
            shown.start();
            pagePort = Integer.parseInt(address.group(1).replaceFirst("http://[^:]+:(\\d+)/.*", "$1"));
            Path profile = Files.createTempDirectory("kiv-load-page");
            page = new ProcessBuilder("chromium", "--headless", "--no-sandbox", "--disable-gpu",
                    "--user-data-dir=" + profile, address.group(1))
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD).redirectError(ProcessBuilder.Redirect.DISCARD)
                    .start();
            try {
                Thread.sleep(PAGE_LOAD_MILLIS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }

        void send(String line) throws IOException {
            commands.write(line.getBytes(StandardCharsets.ISO_8859_1));
            commands.write('\n');
        }

        /** Sends a query and waits for its result: every command before it has been carried out. */
        String barrier() throws IOException {
            send("GWindow.getScreenWidth()");
            commands.flush();
            for (String line = replies.readLine(); line != null; line = replies.readLine()) {
                if (line.startsWith("result:")) {
                    return line;
                }
            }
            throw new IOException("kiv.jar ended");
        }

        void stop() throws InterruptedException {
            if (page != null) {
                page.destroy();
                page.waitFor(30, TimeUnit.SECONDS);
            }
            process.destroy();
            if (!process.waitFor(30, TimeUnit.SECONDS)) {
                process.destroyForcibly();
            }
        }
    }

    /** The peak resident memory of the process in MB, from /proc/pid/status; -1 once it is gone. */
    static long peakMegabytes(long pid) {
        try {
            for (String line : Files.readAllLines(Paths.get("/proc/" + pid + "/status"))) {
                if (line.startsWith("VmHWM:")) {
                    return Long.parseLong(line.replaceAll("[^0-9]", "")) / 1024;
                }
            }
        } catch (IOException | NumberFormatException gone) {
            // The process has ended.
        }
        return -1;
    }

    /** Whether the process is gone: no entry in /proc, or only a zombie waiting to be reaped. */
    static boolean gone(long pid) {
        Path status = Paths.get("/proc/" + pid + "/status");
        try {
            return Files.readAllLines(status).stream().anyMatch(l -> l.startsWith("State:") && l.contains("Z"));
        } catch (IOException noEntry) {
            return true;
        }
    }

    private static void report(String what, String outcome, long millis, long peak) {
        System.out.printf("| %s%s | %s | %d ms | %d MB |%n", what, PAGE ? ", the page open" : "", outcome, millis, peak);
    }

    private static void prints(String jarPath, int count, boolean newlines) throws Exception {
        Jar jar = new Jar(jarPath, "load");
        long start = System.nanoTime();
        String text = newlines ? "line of the load test, number " : "x".repeat(100);
        for (int i = 0; i < count; i++) {
            jar.send("PEXConsole.print(\"" + text + (newlines ? Integer.toString(i) : "") + "\")");
            if (newlines) {
                jar.send("PEXConsole.println()");
            }
        }
        String answer = jar.barrier();
        long millis = (System.nanoTime() - start) / 1_000_000;
        // The console window takes the output in on its own thread; a query after a pause finds it idle.
        Thread.sleep(2000);
        jar.barrier();
        long peak = peakMegabytes(jar.process.pid());
        report(count + " console prints" + (newlines ? ", each with a println" : " of 100 characters, no newline"),
                (answer.startsWith("result:") ? "answers afterwards" : "no answer") + jar.pageOutcome(), millis, peak);
        jar.stop();
    }

    private static void objects(String jarPath, int count) throws Exception {
        Jar jar = new Jar(jarPath, "objects");
        long start = System.nanoTime();
        jar.send("GCompound.create(\"0xtop\")");
        jar.send("GWindow.create(\"0xw\", 800, 600, \"0xtop\")");
        for (int i = 0; i < count; i++) {
            String id = "\"0x" + Integer.toHexString(0x100000 + i) + "\"";
            jar.send("GRect.create(" + id + ", 4, 4)");
            jar.send("GObject.setLocation(" + id + ", " + (i % 790) + ", " + (i / 790 % 590) + ")");
            jar.send("GCompound.add(\"0xtop\", " + id + ")");
        }
        jar.send("GWindow.repaint(\"0xw\")");
        String answer = jar.barrier();
        long millis = (System.nanoTime() - start) / 1_000_000;
        Thread.sleep(2000);
        jar.barrier();
        report(count + " rectangles in one window",
                (answer.startsWith("result:") ? "answers afterwards" : "no answer") + jar.pageOutcome(), millis,
                peakMegabytes(jar.process.pid()));
        jar.stop();
    }

    /** Starts a client that does the scenario, lets it run, kills it, and waits for the jar to end. */
    private static void dyingClient(String jarPath, String scenario, String what, long runMillis) throws Exception {
        Process client = new ProcessBuilder(System.getProperty("java.home") + "/bin/java", "-cp",
                System.getProperty("java.class.path"), Client.class.getName(), jarPath, scenario)
                .redirectError(ProcessBuilder.Redirect.INHERIT).start();
        BufferedReader said =
                new BufferedReader(new InputStreamReader(client.getInputStream(), StandardCharsets.US_ASCII));
        long jarPid = Long.parseLong(said.readLine().trim());
        said.readLine(); // the client has done its part
        Thread.sleep(runMillis);
        long peakWhileRunning = peakMegabytes(jarPid);
        client.destroyForcibly();
        client.waitFor();
        long killed = System.nanoTime();
        while (!gone(jarPid) && System.nanoTime() - killed < 60_000_000_000L) {
            Thread.sleep(10);
        }
        long millis = (System.nanoTime() - killed) / 1_000_000;
        report(what, gone(jarPid) ? "ends by itself after the program is killed" : "STILL RUNNING after 60 s",
                millis, peakWhileRunning);
        if (!gone(jarPid)) {
            ProcessHandle.of(jarPid).ifPresent(ProcessHandle::destroyForcibly);
        }
    }

    /** A program that starts kiv.jar, says its pid, does one thing wrong and waits to be killed. */
    public static final class Client {
        public static void main(String[] args) throws Exception {
            Jar jar = new Jar(args[0], "client");
            System.out.println(jar.process.pid());
            System.out.flush();
            switch (args[1]) {
                case "mid-command":
                    jar.send("GRect.create(\"0x1\", 30, 40)");
                    jar.commands.write("GObject.setLocation(\"0x1\", 1".getBytes(StandardCharsets.ISO_8859_1));
                    jar.commands.flush();
                    break;
                case "waiting":
                    jar.send("GEvent.waitForEvent(16)");
                    jar.commands.flush();
                    break;
                case "flood":
                    Thread flood = new Thread(() -> {
                        try {
                            for (;;) {
                                jar.send("GWindow.getScreenWidth()");
                            }
                        } catch (IOException jarGone) {
                            // Only the kill ends this client.
                        }
                    });
                    flood.setDaemon(true);
                    flood.start();
                    break;
                default:
                    throw new IllegalArgumentException(args[1]);
            }
            System.out.println("done");
            System.out.flush();
            Thread.sleep(Long.MAX_VALUE);
        }
    }

    /** The measurements by name, in the order they run. */
    private interface Measurement {
        void run(String jar) throws Exception;
    }

    private static final java.util.Map<String, Measurement> MEASUREMENTS = new java.util.LinkedHashMap<>();

    static {
        MEASUREMENTS.put("lines", jar -> prints(jar, 1_000_000, true));
        MEASUREMENTS.put("one-line", jar -> prints(jar, 1_000_000, false));
        MEASUREMENTS.put("objects", jar -> objects(jar, 100_000));
        MEASUREMENTS.put("mid-command",
                jar -> dyingClient(jar, "mid-command", "program killed in the middle of a command line", 2000));
        MEASUREMENTS.put("waiting",
                jar -> dyingClient(jar, "waiting", "program killed while it waits for an event", 2000));
        MEASUREMENTS.put("flood", jar -> dyingClient(jar, "flood",
                "program floods queries without reading a reply for 10 s, then is killed", 10_000));
    }

    /** Arguments: the jar, then the names of the measurements to make (all when none is named). */
    public static void main(String[] args) throws Exception {
        String jar = args[0];
        java.util.List<String> names = args.length > 1 ? java.util.List.of(args).subList(1, args.length)
                : java.util.List.copyOf(MEASUREMENTS.keySet());
        System.out.println("| Load or fault | Outcome | Time | kiv.jar's peak memory (VmHWM) |");
        System.out.println("|---|---|---:|---:|");
        for (String name : names) {
            Measurement m = MEASUREMENTS.get(name);
            if (m == null) {
                throw new IllegalArgumentException("no measurement " + name + "; there are " + MEASUREMENTS.keySet());
            }
            m.run(jar);
        }
        System.exit(0);
    }
}
