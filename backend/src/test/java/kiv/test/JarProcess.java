package kiv.test;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * The real kiv.jar as the library runs it: a child process whose standard input takes command lines and
 * whose standard output gives reply lines, read here on a thread of their own so that a test can wait for
 * a line with a time limit instead of hanging.
 */
final class JarProcess implements AutoCloseable {
    private final Process process;
    private final OutputStream commands;
    private final LinkedBlockingQueue<String> lines = new LinkedBlockingQueue<>();
    private final StringBuilder errors = new StringBuilder();
    private final Thread errorReader;

    JarProcess(String programName) throws IOException {
        this(new ProcessBuilder(System.getProperty("java.home") + "/bin/java", "-jar", System.getProperty("kiv.test.jar"),
                programName));
    }

    /**
     * The jar without a display and without a terminal: in a session of its own (setsid), so that it cannot
     * reach the terminal of whoever runs the tests.
     */
    static JarProcess withoutDisplay(String programName) throws IOException {
        return withDisplayVariable(programName, null);
    }

    /** The same, with the Java runtime given the options (a heap limit, say). */
    static JarProcess withoutDisplay(String programName, String... javaOptions) throws IOException {
        List<String> command = new ArrayList<>(List.of("setsid", System.getProperty("java.home") + "/bin/java"));
        command.addAll(List.of(javaOptions));
        command.addAll(List.of("-jar", System.getProperty("kiv.test.jar"), programName));
        ProcessBuilder pb = new ProcessBuilder(command);
        pb.environment().remove("DISPLAY");
        return new JarProcess(pb);
    }

    /** The jar without a display, its console and windows in the web page (KIV_VIEW=browser). */
    static JarProcess inPage(String programName, String... javaOptions) throws IOException {
        return withoutDisplay(programName, java.util.Map.of("KIV_VIEW", "browser"), javaOptions);
    }

    /** The jar without a display, with these variables set in its environment. */
    static JarProcess withoutDisplay(String programName, java.util.Map<String, String> environment,
            String... javaOptions) throws IOException {
        List<String> command = new ArrayList<>(List.of("setsid", System.getProperty("java.home") + "/bin/java"));
        command.addAll(List.of(javaOptions));
        command.addAll(List.of("-jar", System.getProperty("kiv.test.jar"), programName));
        ProcessBuilder pb = new ProcessBuilder(command);
        pb.environment().remove("DISPLAY");
        pb.environment().putAll(environment);
        return new JarProcess(pb);
    }

    /** The same, with DISPLAY set to the given text (null: unset). */
    static JarProcess withDisplayVariable(String programName, String display) throws IOException {
        ProcessBuilder pb = new ProcessBuilder("setsid", System.getProperty("java.home") + "/bin/java", "-jar",
                System.getProperty("kiv.test.jar"), programName);
        if (display == null) {
            pb.environment().remove("DISPLAY");
        } else {
            pb.environment().put("DISPLAY", display);
        }
        return new JarProcess(pb);
    }

    private JarProcess(ProcessBuilder pb) throws IOException {
        process = pb.start();
        commands = process.getOutputStream();
        Thread out = new Thread(() -> pump(new BufferedReader(
                new InputStreamReader(process.getInputStream(), StandardCharsets.ISO_8859_1)), null));
        errorReader = new Thread(() -> pump(new BufferedReader(
                new InputStreamReader(process.getErrorStream(), StandardCharsets.UTF_8)), errors));
        out.setDaemon(true);
        errorReader.setDaemon(true);
        out.start();
        errorReader.start();
        // kiv.jar's first line says that it runs, as the program waits to hear before it goes on.
        String first;
        try {
            first = lines.poll(60, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new IOException(e);
        }
        if (!kiv.protocol.Replies.READY.equals(first)) {
            process.destroyForcibly();
            throw new AssertionError("kiv.jar's first line is " + first + ", not the ready line; standard error: "
                    + errors());
        }
    }

    private void pump(BufferedReader in, StringBuilder into) {
        try {
            for (String line = in.readLine(); line != null; line = in.readLine()) {
                if (into == null) {
                    lines.add(line);
                } else {
                    synchronized (into) {
                        into.append(line).append('\n');
                    }
                }
            }
        } catch (IOException ended) {
            // The process is gone.
        }
    }

    void sendBytes(byte[] bytes) throws IOException {
        commands.write(bytes);
        commands.flush();
    }

    void send(String... commandLines) throws IOException {
        for (String line : commandLines) {
            commands.write((line + "\n").getBytes(StandardCharsets.ISO_8859_1));
        }
        commands.flush();
    }

    /** The next reply line; fails after the time limit. */
    String next(long seconds) throws InterruptedException {
        String line = lines.poll(seconds, TimeUnit.SECONDS);
        if (line == null) {
            throw new AssertionError("no reply line within " + seconds + " s; standard error: " + errors());
        }
        return line;
    }

    /** The reply lines up to and with the next result line. */
    List<String> untilResult(long seconds) throws InterruptedException {
        List<String> got = new ArrayList<>();
        String line;
        do {
            line = next(seconds);
            got.add(line);
        } while (!line.startsWith("result:"));
        return got;
    }

    /** Sends end of input, as a program that has ended does. */
    void endInput() throws IOException {
        commands.close();
    }

    /** The exit status; fails when the process has not ended within the time limit. */
    int exitStatus(long seconds) throws InterruptedException {
        if (!process.waitFor(seconds, TimeUnit.SECONDS)) {
            throw new AssertionError("kiv.jar still running after " + seconds + " s");
        }
        return process.exitValue();
    }

    boolean alive() {
        return process.isAlive();
    }

    String errors() {
        synchronized (errors) {
            return errors.toString();
        }
    }

    /**
     * Ends the process and waits for it, so that its windows are gone before the next test looks, and for the
     * last of its standard error, so that {@link #errors()} holds all of it from now on.
     */
    @Override
    public void close() {
        process.destroyForcibly();
        try {
            process.waitFor(15, TimeUnit.SECONDS);
            errorReader.join(5000);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        Person.pause(300);
    }
}
