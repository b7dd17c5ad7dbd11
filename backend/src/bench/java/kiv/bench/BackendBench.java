package kiv.bench;

import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.image.BufferedImage;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * How fast the real kiv.jar takes the program's commands, measured over its pipes as the library drives it:
 * console prints per second, graphics commands per second, and the time from start until the first prompt
 * is on the screen. Each throughput run ends with a query, so its time includes carrying out every command
 * before it. Needs a display (run it under xvfb-run); prints one line per measurement.
 */
public final class BackendBench {
    private final Process process;
    private final OutputStream commands;
    private final BufferedReader replies;

    private BackendBench(String jar) throws IOException {
        process = new ProcessBuilder(System.getProperty("java.home") + "/bin/java", "-jar", jar, "bench")
                .redirectError(ProcessBuilder.Redirect.INHERIT).start();
        commands = new java.io.BufferedOutputStream(process.getOutputStream(), 1 << 16);
        replies = new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.ISO_8859_1));
    }

    private void send(String line) throws IOException {
        commands.write(line.getBytes(StandardCharsets.ISO_8859_1));
        commands.write('\n');
    }

    private String result() throws IOException {
        commands.flush();
        for (String line = replies.readLine(); line != null; line = replies.readLine()) {
            if (line.startsWith("result:")) {
                return line;
            }
        }
        throw new IOException("kiv.jar ended");
    }

    private void stop() throws Exception {
        commands.close();
        process.destroy();
        process.waitFor();
    }

    private static void report(String name, long count, long nanos) {
        System.out.printf("%-32s %10d commands %8.0f ms %12.0f per second%n", name, count, nanos / 1e6,
                count / (nanos / 1e9));
    }

    public static void main(String[] args) throws Exception {
        String jar = args[0];
        int n = args.length > 1 ? Integer.parseInt(args[1]) : 100_000;
        Robot robot = new Robot();
        Rectangle screen = new Rectangle(Toolkit.getDefaultToolkit().getScreenSize());

        long start = System.nanoTime();
        BackendBench first = new BackendBench(jar);
        first.send("PEXConsole.print(\"> \")");
        first.send("PEXConsole.getLine()");
        first.commands.flush();
        boolean shown = false;
        while (!shown && System.nanoTime() - start < 30_000_000_000L) {
            BufferedImage s = robot.createScreenCapture(screen);
            for (int y = 0; y < s.getHeight() && !shown; y += 4) {
                for (int x = 0; x < s.getWidth() && !shown; x += 4) {
                    shown = (s.getRGB(x, y) & 0xFFFFFF) == 0xFFFFFF;
                }
            }
        }
        System.out.printf("%-32s %8.0f ms%n", "start to first prompt shown", (System.nanoTime() - start) / 1e6);
        first.stop();

        BackendBench console = new BackendBench(jar);
        console.send("PEXConsole.print(\"warm up\")");
        console.send("GWindow.getScreenWidth()");
        console.result();
        long t = System.nanoTime();
        for (int i = 0; i < n; i++) {
            console.send("PEXConsole.print(\"line " + i + " of the benchmark output\")");
            console.send("PEXConsole.println()");
        }
        console.send("GWindow.getScreenWidth()");
        console.result();
        report("console print and println", 2L * n, System.nanoTime() - t);
        console.stop();

        BackendBench graphics = new BackendBench(jar);
        graphics.send("GCompound.create(\"0xtop\")");
        graphics.send("GWindow.create(\"0xw\", 400, 300, \"0xtop\")");
        graphics.send("GRect.create(\"0xr\", 20, 20)");
        graphics.send("GCompound.add(\"0xtop\", \"0xr\")");
        graphics.send("GWindow.getScreenWidth()");
        graphics.result();
        t = System.nanoTime();
        for (int i = 0; i < n; i++) {
            graphics.send("GObject.setLocation(\"0xr\", " + (i % 380) + ", " + (i % 280) + ")");
        }
        graphics.send("GWindow.getScreenWidth()");
        graphics.result();
        report("GObject.setLocation", n, System.nanoTime() - t);
        t = System.nanoTime();
        int queries = n / 10;
        for (int i = 0; i < queries; i++) {
            graphics.send("GObject.getBounds(\"0xr\")");
            graphics.result();
        }
        report("GObject.getBounds round trips", queries, System.nanoTime() - t);
        graphics.stop();
        System.exit(0);
    }
}
