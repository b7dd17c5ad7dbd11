package kiv.test;

import java.util.List;

/**
 * The real kiv.jar over its pipes, without a display: the families of commands answered as the program
 * expects, commands without replies getting none, bad lines reported while the jar goes on, the console on
 * the terminal, the web page's address printed once, and the end of input ending the jar.
 */
public final class JarTest {
    /** Sends the lines and then a query, and returns every reply line up to the query's result. */
    private static List<String> exchange(JarProcess jar, String... lines) throws Exception {
        jar.send(lines);
        jar.send("GWindow.getScreenWidth()");
        List<String> got = jar.untilResult(30);
        String last = got.remove(got.size() - 1);
        Check.isTrue(last.matches("result:\\d+"), "the barrier query's result: " + last);
        return got;
    }

    @Test
    public void eachFamilyOfCommandsIsAnsweredOverThePipesAndOnlyWhereAwaited() throws Exception {
        try (JarProcess jar = JarProcess.withoutDisplay("families")) {
            Check.equal(List.of(), exchange(jar, "GCompound.create(\"0xtop\")",
                    "GWindow.create(\"0xw\", 300, 200, \"0xtop\")", "GWindow.setTitle(\"0xw\", \"Families\")",
                    "GRect.create(\"0x1\", 30, 40)", "GObject.setLocation(\"0x1\", 10, 20)",
                    "GCompound.add(\"0xtop\", \"0x1\")", "GObject.setColor(\"0x1\", \"#FF0000\")",
                    "GLabel.create(\"0x2\", \"Hi\")", "GLabel.setFont(\"0x2\", \"Dialog-13\")",
                    "GButton.create(\"0x3\", \"OK\")", "GWindow.addToRegion(\"0xw\", \"0x3\", \"SOUTH\")",
                    "GSlider.create(\"0x4\", 0, 10, 3)", "GSlider.getValue(\"0x4\", 9)",
                    "GTimer.create(\"0x5\", 10)", "PEXConsole.setFont(\"Monospaced-14\")"), "no-reply commands");
            // Each query with the pattern of its result.
            String[][] queries = {
                {"GObject.getBounds(\"0x1\")", "\\QGRectangle(10, 20, 30, 40)\\E"},
                {"GObject.contains(\"0x1\", 15, 25)", "true"},
                {"GLabel.getGLabelSize(\"0x2\")", "GDimension\\(\\d+, \\d+\\)"},
                {"GInteractor.getSize(\"0x3\")", "GDimension\\(\\d+, \\d+\\)"},
                {"GSlider.getValue(\"0x4\")", "9"},
                {"GImage.create(\"0x6\", \"no-such-picture.png\")", "\\QcreateGImage: Cannot open image file no-such-picture.png\\E"},
                {"Sound.create(\"0x7\", \"no-such-sound.wav\")", "\\QcreateSound: Cannot open sound file no-such-sound.wav\\E"},
                {"GTimer.pause(5)", "ok"},
                {"GEvent.getNextEvent(64)", ""},
            };
            for (String[] q : queries) {
                jar.send(q[0]);
                String got = jar.next(30);
                Check.isTrue(got.matches("result:" + q[1]), q[0] + " answered " + got);
            }
            jar.send("GTimer.startTimer(\"0x5\")", "GEvent.waitForEvent(64)");
            List<String> tick = jar.untilResult(30);
            Check.isTrue(tick.size() == 2 && tick.get(0).startsWith("event:timerTicked(\"0x5\", "), "a tick: " + tick);
            jar.endInput();
            Check.equal(0, jar.exitStatus(30), "a window in the web page does not keep the jar after its input");
            // Without a display the window opened the web page, whose address is the one line on the terminal.
            Check.isTrue(jar.errors().matches("The program's windows are in a web page: open "
                    + "http://127\\.0\\.0\\.1:\\d+/[A-Za-z0-9_-]{32}/ in a browser on this machine\\.\n"),
                    "only the page's address on standard error: " + jar.errors());
        }
    }

    @Test
    public void badLinesAreReportedAndTheJarGoesOn() throws Exception {
        try (JarProcess jar = JarProcess.withoutDisplay("bad-lines")) {
            Check.equal(List.of(), exchange(jar, "garbage", "GRect.create(\"0x1\", 30", "Unknown.command()",
                    "GObject.setColor(\"0x404\", \"#000000\")"), "no replies to bad no-reply lines");
            jar.send("GObject.getBounds(\"0x404\")");
            Check.equal("result:GObject.getBounds: no graphical object with id 0x404", jar.next(30), "an error text");
            jar.endInput();
            Check.equal(0, jar.exitStatus(30), "exit");
            String errors = jar.errors();
            for (String part : new String[] {"not a command: garbage", "missing )", "unknown command Unknown.command(",
                "no graphical object with id 0x404"}) {
                Check.isTrue(errors.contains("kiv.jar: " + part) || errors.contains(part), "reported: " + part + " in " + errors);
            }
        }
    }

    @Test
    public void anErrorInTheThreadThatReadsTheCommandsEndsTheJarWithAComplaint() throws Exception {
        // A line of 60 MiB is more than the reader can hold in a heap of 32 MiB.
        try (JarProcess jar = JarProcess.withoutDisplay("out-of-memory", "-Xmx32m")) {
            byte[] block = new byte[1 << 20];
            java.util.Arrays.fill(block, (byte) 'x');
            try {
                for (int i = 0; i < 60; i++) {
                    jar.sendBytes(block);
                }
                jar.send("", "GWindow.getScreenWidth()");
            } catch (java.io.IOException jarGone) {
                // The jar may have ended before it read all of it.
            }
            Check.equal(1, jar.exitStatus(30), "the jar ends, closing the program's pipes");
            Check.isTrue(jar.errors().matches("(?s).*kiv\\.jar: ending: the thread \"kiv command reader\" failed: "
                    + "java\\.lang\\.OutOfMemoryError.*"), "the complaint: " + jar.errors());
        }
    }

    @Test
    public void withoutDisplayOrTerminalThePrintsGoToStandardErrorAndAReadEndsTheProgram() throws Exception {
        // A DISPLAY naming an X server that is not there, or none that can be, counts as no display, instead
        // of a console that never appears.
        for (String display : new String[] {null, ":987", "localhost:987", ":99999999999"}) {
            try (JarProcess jar = JarProcess.withDisplayVariable("no-terminal", display)) {
                jar.send("PEXConsole.print(\"Hello from the program\")", "PEXConsole.println()", "PEXConsole.getLine()");
                Check.equal(List.of("event:lastWindowClosed", "result:"), jar.untilResult(30),
                        "no line can come, with DISPLAY " + display);
                jar.endInput();
                Check.equal(0, jar.exitStatus(30), "exit");
                Check.isTrue(jar.errors().contains("Hello from the program\n"), "the print shown: " + jar.errors());
            }
        }
    }

    @Test
    public void withoutADisplayWordLadderTalksThroughTheTerminal() throws Exception {
        java.io.File bin = new java.io.File(System.getProperty("kiv.test.jar")).getAbsoluteFile().getParentFile();
        if (!new java.io.File(bin, "word-ladder").canExecute() || !new java.io.File("/usr/bin/script").canExecute()) {
            throw new Skipped("needs word-ladder beside kiv.jar and script(1) for a terminal");
        }
        ProcessBuilder pb = new ProcessBuilder("/usr/bin/script", "-qfec", "./word-ladder", "/dev/null").directory(bin)
                .redirectErrorStream(true);
        pb.environment().remove("DISPLAY");
        pb.environment().remove("NOCONSOLE");
        Process terminal = pb.start();
        try {
            terminal.getOutputStream().write("cat\rdog\r\r".getBytes(java.nio.charset.StandardCharsets.US_ASCII));
            terminal.getOutputStream().flush();
            Check.isTrue(terminal.waitFor(60, java.util.concurrent.TimeUnit.SECONDS), "word-ladder ends after an empty word");
            String shown = new String(terminal.getInputStream().readAllBytes(), java.nio.charset.StandardCharsets.UTF_8)
                    .replace("\r", "");
            Check.isTrue(shown.contains("Ladder found: cat -> cot -> dot -> dog\n"), "the ladder on the terminal: " + shown);
            Check.isTrue(shown.contains("Goodbye!"), "and the goodbye: " + shown);
            Check.equal(0, terminal.exitValue(), "exit status");
        } finally {
            terminal.destroyForcibly();
        }
    }

    /**
     * The page's address as the jar printed it, its port and its path in groups 1 and 2. The page starts when
     * the first window reaches the Swing thread, which may be after the replies that follow it.
     */
    private static java.util.regex.Matcher printedAddress(JarProcess jar) throws InterruptedException {
        java.util.regex.Pattern printed = java.util.regex.Pattern.compile("http://127\\.0\\.0\\.1:(\\d+)(/[^/]+/)");
        long deadline = System.currentTimeMillis() + 30_000;
        while (true) {
            java.util.regex.Matcher address = printed.matcher(jar.errors());
            if (address.find()) {
                return address;
            }
            Check.isTrue(System.currentTimeMillis() < deadline, "the page's address: " + jar.errors());
            Thread.sleep(50);
        }
    }

    @Test
    public void requestsToThePageWriteNothingOnTheProgramsStreams() throws Exception {
        try (JarProcess jar = JarProcess.withoutDisplay("quiet")) {
            jar.send("GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 100, 100, \"0xtop\")",
                    "GWindow.getScreenWidth()");
            jar.untilResult(30);
            java.util.regex.Matcher address = printedAddress(jar);
            int port = Integer.parseInt(address.group(1));
            // Refused or answered, with the token and without, each request as the JDK's server would log.
            for (String request : new String[] {"HEAD / HTTP/1.1\r\nHost: x\r\n\r\n",
                "HEAD " + address.group(2) + " HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n",
                "HEAD " + address.group(2) + "events HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n",
                "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n", "BREW / HTTP/1.1\r\n\r\n", "\r\n\r\n"}) {
                try (java.net.Socket s = new java.net.Socket("127.0.0.1", port)) {
                    s.setSoTimeout(10_000);
                    s.getOutputStream().write(request.getBytes(java.nio.charset.StandardCharsets.US_ASCII));
                    s.shutdownOutput();
                    s.getInputStream().readAllBytes();
                } catch (java.io.IOException cut) {
                    // The server may end the connection early; only what it writes on its streams counts.
                }
            }
            jar.send("GWindow.getScreenWidth()");
            jar.untilResult(30);
            jar.endInput();
            Check.equal(0, jar.exitStatus(30), "exit");
            Check.isTrue(jar.errors().matches("The program's windows are in a web page: open [^ ]+ in a browser on "
                    + "this machine\\.\n"), "only the page's address on standard error: " + jar.errors());
        }
    }

    /** Opens the page as its browser does, at the address's port and path; returns the cookie: "name=value". */
    private static String openPage(int port, String path) throws java.io.IOException {
        try (java.net.Socket s = new java.net.Socket("127.0.0.1", port)) {
            s.setSoTimeout(30_000);
            s.getOutputStream().write(("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + port
                    + "\r\nConnection: close\r\n\r\n").getBytes(java.nio.charset.StandardCharsets.US_ASCII));
            String response = new String(s.getInputStream().readAllBytes(), java.nio.charset.StandardCharsets.UTF_8);
            java.util.regex.Matcher cookie = java.util.regex.Pattern.compile("(?i)\r\nset-cookie: ([^;\r]*)")
                    .matcher(response);
            Check.isTrue(cookie.find(), "the page lets its browser in: " + response);
            return cookie.group(1);
        }
    }

    @Test
    public void aPageThatReadsSlowlyBesideEndlessPrintingKeepsTheHeapBoundedAndCatchesUpLater() throws Exception {
        // A quarter of the heap the build gives kiv.jar: a page that held what it missed would need more in seconds.
        try (JarProcess jar = JarProcess.inPage("flood", "-Xmx48m")) {
            java.util.regex.Matcher address = printedAddress(jar);
            int port = Integer.parseInt(address.group(1));
            String cookie = openPage(port, address.group(2));
            java.net.Socket stream = new java.net.Socket();
            // A small window, so that what the page does not read waits in kiv.jar at once.
            stream.setReceiveBufferSize(4096);
            stream.connect(new java.net.InetSocketAddress("127.0.0.1", port));
            stream.setSoTimeout(60_000);
            stream.getOutputStream().write(("GET " + address.group(2) + "events HTTP/1.1\r\nHost: 127.0.0.1:" + port
                    + "\r\nCookie: " + cookie + "\r\n\r\n").getBytes(java.nio.charset.StandardCharsets.US_ASCII));
            java.io.InputStream news = new ChunkedBody(stream.getInputStream());

            java.util.concurrent.atomic.AtomicBoolean printing = new java.util.concurrent.atomic.AtomicBoolean(true);
            Thread printer = new Thread(() -> {
                String print = "PEXConsole.print(\"" + "flood ".repeat(170) + "\")";
                try {
                    for (long n = 0; printing.get(); n++) {
                        jar.send(print, "PEXConsole.print(\"" + n + "\")", "PEXConsole.println()");
                    }
                } catch (java.io.IOException gone) {
                    // The jar died; the checks below say so.
                }
            });
            printer.start();
            // A page that reads a kilobyte a tenth of a second, for a minute.
            byte[] some = new byte[1024];
            for (long end = System.currentTimeMillis() + 60_000; System.currentTimeMillis() < end; Thread.sleep(100)) {
                Check.isTrue(news.read(some) > 0, "the stream goes on");
                Check.isTrue(jar.alive(), "kiv.jar lives: " + jar.errors());
            }
            printing.set(false);
            printer.join(30_000);
            jar.send("PEXConsole.print(\"the end of the flood\")", "GWindow.getScreenWidth()");
            Check.isTrue(jar.untilResult(60).get(0).startsWith("result:"), "kiv.jar still answers");

            // The page reads as fast as it can now, and comes to the last thing printed.
            java.io.BufferedReader lines = new java.io.BufferedReader(
                    new java.io.InputStreamReader(news, java.nio.charset.StandardCharsets.UTF_8));
            boolean caughtUp = false;
            for (String line = lines.readLine(); line != null && !caughtUp; line = lines.readLine()) {
                caughtUp = line.startsWith("data: ") && line.contains("the end of the flood");
            }
            Check.isTrue(caughtUp, "the page catches up with the program");
            stream.close();
            jar.endInput();
            Check.equal(0, jar.exitStatus(60), "exit");
            Check.isTrue(jar.errors().matches("The program's console and windows are in a web page: open [^ ]+ in a "
                    + "browser on this machine\\.\n"), "no complaint: " + jar.errors());
        }
    }

    @Test
    public void kivJarReadsNoSettingsFileSoANamedPipeThereCannotHoldItsStart() throws Exception {
        java.nio.file.Path home = java.nio.file.Files.createTempDirectory("kiv-home");
        Process fifo = new ProcessBuilder("mkfifo", home.resolve(".kiv").toString()).start();
        Check.equal(0, fifo.waitFor(), "mkfifo");
        // The settings come from the environment, where the program put the file's share of them.
        try (JarProcess jar = JarProcess.withoutDisplay("no-file", java.util.Map.of("HOME", home.toString(),
                "KIV_VIEW", "browser"))) {
            printedAddress(jar);
            jar.send("GWindow.getScreenWidth()");
            Check.isTrue(jar.untilResult(30).get(0).matches("result:\\d+"), "kiv.jar answers");
            jar.endInput();
            Check.equal(0, jar.exitStatus(30), "exit");
        }
        java.nio.file.Files.delete(home.resolve(".kiv"));
        java.nio.file.Files.delete(home);
    }
}
