package kiv.test;

import java.awt.Component;
import java.awt.Container;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Toolkit;
import java.awt.datatransfer.DataFlavor;
import java.awt.datatransfer.StringSelection;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.function.Supplier;
import javax.swing.JFrame;
import javax.swing.JTextArea;
import kiv.model.SwingThread;

/**
 * Real windows on a (virtual) screen, used as a person uses them: keys typed and buttons clicked through the
 * X server, pictures taken from the screen. The first tests drive the real kiv.jar over its pipes; the
 * others run the console window in this process, where the test can also read what it shows.
 *
 * <p>Every back end a test starts, the real kiv.jar or one in this process, must leave no complaint on its
 * standard error (a line beginning "kiv.jar: "): each is a command it could not carry out, which a person
 * would not see fail on the screen.
 */
public final class DisplayTest implements AutoCloseable {
    private final Person person = new Person();
    /** The standard error of every back end the test started, read once the test is done. */
    private final List<Supplier<String>> standardErrors = new ArrayList<>();

    private JarProcess jar(String programName) throws IOException {
        JarProcess jar = new JarProcess(programName);
        standardErrors.add(jar::errors);
        return jar;
    }

    private Harness harness(Harness h) {
        standardErrors.add(h::errors);
        return h;
    }

    @Override
    public void close() {
        List<String> complaints = new ArrayList<>();
        for (Supplier<String> errors : standardErrors) {
            errors.get().lines().filter(line -> line.startsWith("kiv.jar: ")).forEach(complaints::add);
        }
        Check.equal(List.of(), complaints, "complaints on the back end's standard error");
    }

    @Test
    public void aPersonAnswersTheRealJarsConsoleAndClosesItAfterTheProgramEnded() throws Exception {
        try (JarProcess jar = jar("dialogue")) {
            jar.send("PEXConsole.print(\"Your name? \")", "PEXConsole.getLine()");
            Point area = person.find(0xFFFFFF, 15000);
            Check.isTrue(area != null, "the console window appears");
            person.click(new Point(area.x + 100, area.y + 100));
            person.type("Ada\n");
            Check.equal(List.of("result:Ada"), jar.untilResult(15), "the typed name");
            jar.send("PEXConsole.print(\"Hello, Ada\")", "PEXConsole.println()", "PEXConsole.getLine()");
            person.type("\n");
            Check.equal(List.of("result:"), jar.untilResult(15), "an empty line");
            jar.endInput();
            Person.pause(1000);
            Check.isTrue(jar.alive(), "the console stays open after the program ended");
            person.shortcut(KeyEvent.VK_W);
            Check.equal(0, jar.exitStatus(15), "exit status once the person closed the console");
            Check.equal("", jar.errors(), "complaints");
        }
    }

    @Test
    public void closingTheRealJarsConsoleDuringAReadEndsTheProgram() throws Exception {
        try (JarProcess jar = jar("closing")) {
            jar.send("PEXConsole.print(\"Waiting: \")", "PEXConsole.getLine()");
            Point area = person.find(0xFFFFFF, 15000);
            Check.isTrue(area != null, "the console window appears");
            person.click(new Point(area.x + 100, area.y + 100));
            person.shortcut(KeyEvent.VK_W);
            List<String> got = jar.untilResult(15);
            Person.pause(500);
            Check.equal(List.of("event:lastWindowClosed", "result:"), got, "told to end, then answered; " + jar.errors());
            jar.endInput();
            Check.equal(0, jar.exitStatus(15), "exit status");
        }
    }

    @Test
    public void theRealJarPaintsEveryShapeAndReportsClicksAndKeys() throws Exception {
        Point inSnapshot;
        try (Harness headless = harness(new Harness())) {
            headless.send(Scenes.SHAPES);
            inSnapshot = firstPixel(headless.snapshot("0xw"), 0xFF0000);
        }
        try (JarProcess jar = jar("shapes")) {
            jar.send(Scenes.SHAPES);
            jar.send("GWindow.getScreenWidth()");
            Check.isTrue(jar.untilResult(15).get(0).matches("result:\\d+"), "screen width");
            Point onScreen = person.find(0xFF0000, 15000);
            Check.isTrue(onScreen != null, "the window appears");
            Point origin = new Point(onScreen.x - inSnapshot.x, onScreen.y - inSnapshot.y);
            Person.pause(300);
            BufferedImage shown = person.robot.createScreenCapture(
                    new Rectangle(origin.x, origin.y, Scenes.WIDTH, Scenes.HEIGHT));
            Scenes.checkPixels(shown);
            Scenes.compareWithCommitted(shown, "shapes.png");

            person.click(new Point(origin.x + 30, origin.y + 25));
            String mouse = "";
            for (int i = 0; i < 50 && !mouse.contains("mouseClicked"); i++) {
                jar.send("GEvent.getNextEvent(256)");
                mouse += String.join("\n", jar.untilResult(15)) + "\n";
            }
            for (String kind : new String[] {"mousePressed", "mouseReleased", "mouseClicked"}) {
                Check.isTrue(mouse.matches("(?s).*event:" + kind + "\\(\"0xw\", \\d+, \\d+, 30, 25\\).*"),
                        kind + " at (30, 25) in " + mouse);
            }
            person.type("k");
            jar.send("GEvent.waitForEvent(32)");
            List<String> keys = jar.untilResult(15);
            Check.isTrue(keys.get(0).matches("event:keyPressed\\(\"0xw\", \\d+, 0, 107, 75\\)"), "key pressed: " + keys);
            person.shortcut(KeyEvent.VK_W);
            Check.equal("event:lastWindowClosed", jar.next(15), "closing the only window ends the program");
            jar.endInput();
            Check.equal(0, jar.exitStatus(15), "exit status");
        }
    }

    /**
     * The word-ladder program beside the jar, started as a person starts it, or a skip when it is not built.
     * Its standard error, which is its back end's too, goes to a file that is read when the test is done.
     */
    private Process startWordLadder() throws IOException {
        File bin = new File(System.getProperty("kiv.test.jar")).getAbsoluteFile().getParentFile();
        File program = new File(bin, "word-ladder");
        if (!program.canExecute() || !new File(bin, "EnglishWords.dat").isFile()) {
            throw new Skipped("word-ladder is not built beside kiv.jar");
        }
        File errors = File.createTempFile("word-ladder", ".err");
        errors.deleteOnExit();
        standardErrors.add(() -> {
            try {
                return java.nio.file.Files.readString(errors.toPath());
            } catch (IOException e) {
                throw new AssertionError(e);
            }
        });
        ProcessBuilder pb = new ProcessBuilder(program.getPath()).directory(bin);
        pb.environment().remove("NOCONSOLE");
        pb.redirectOutput(ProcessBuilder.Redirect.DISCARD).redirectError(errors);
        return pb.start();
    }

    /** Ends a program that a test started, and the back end it started, if they are still running. */
    private static void stop(Process program) throws InterruptedException {
        program.descendants().forEach(ProcessHandle::destroyForcibly);
        program.destroyForcibly();
        program.waitFor(15, TimeUnit.SECONDS);
        Person.pause(300);
    }

    @Test
    public void wordLadderFindsALadderInTheConsoleWindowAndTheWindowOutlivesIt() throws Exception {
        Process program = startWordLadder();
        try {
            Point area = person.find(0xFFFFFF, 20000);
            Check.isTrue(area != null, "the console window appears");
            person.click(new Point(area.x + 100, area.y + 100));
            person.type("cat\ndog\n");
            Person.pause(1500);
            File saved = new File(java.nio.file.Files.createTempDirectory("kivshown").toFile(), "shown.txt");
            BufferedImage console = person.screen();
            person.shortcut(KeyEvent.VK_S);
            person.waitForNewWindow(console, 20000);
            person.shortcut(KeyEvent.VK_A);
            person.type(saved.getPath() + "\n");
            for (int i = 0; i < 150 && !saved.isFile(); i++) {
                Person.pause(100);
            }
            // A key pressed while the keyboard is still on its way back from the dialog would be lost.
            person.waitForWindowGone(console, 20000);
            String shown = java.nio.file.Files.readString(saved.toPath());
            Check.isTrue(shown.startsWith("Enter the starting word (or nothing to quit): cat\n"
                    + "Enter the ending word: dog\nSearching...\nLadder found: cat -> cot -> dot -> dog"),
                    "what the console showed: " + shown);
            person.click(new Point(area.x + 100, area.y + 100));
            person.type("\n");
            Check.isTrue(program.waitFor(15, TimeUnit.SECONDS), "the program ends after an empty word");
            Check.equal(0, program.exitValue(), "its exit status");
            Person.pause(500);
            Check.isTrue(person.find(0xFFFFFF, 1000) != null, "the console stays after the program ended");
            person.shortcut(KeyEvent.VK_W);
        } finally {
            stop(program);
        }
    }

    @Test
    public void closingTheConsoleEndsWordLadderWithStatusZero() throws Exception {
        Process program = startWordLadder();
        try {
            Point area = person.find(0xFFFFFF, 20000);
            Check.isTrue(area != null, "the console window appears");
            person.click(new Point(area.x + 100, area.y + 100));
            person.shortcut(KeyEvent.VK_W);
            Check.isTrue(program.waitFor(15, TimeUnit.SECONDS), "the program ends when its console closes");
            Check.equal(0, program.exitValue(), "its exit status");
        } finally {
            stop(program);
        }
    }

    @Test
    public void keysReachANewGraphicsWindowWithoutAClickFirst() throws Exception {
        try (JarProcess jar = jar("keys")) {
            jar.send("GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 200, 100, \"0xtop\")",
                    "GRect.create(\"0xbg\", 200, 100)", "GObject.setColor(\"0xbg\", \"#123456\")",
                    "GObject.setFilled(\"0xbg\", true)", "GCompound.add(\"0xtop\", \"0xbg\")");
            Check.isTrue(person.find(0x123456, 15000) != null, "the window appears");
            Person.pause(500);
            person.type("x");
            jar.send("GEvent.waitForEvent(32)");
            List<String> keys = jar.untilResult(15);
            Check.isTrue(keys.get(0).matches("event:keyPressed\\(\"0xw\", \\d+, 0, 120, 88\\)"), "key pressed: " + keys);
        }
    }

    /** Waits for events of the mask until one line matches the pattern; all the event lines that came. */
    private static String eventsUntil(JarProcess jar, int mask, String pattern) throws Exception {
        StringBuilder seen = new StringBuilder();
        for (int i = 0; i < 50; i++) {
            jar.send("GEvent.waitForEvent(" + mask + ")");
            for (String line : jar.untilResult(15)) {
                seen.append(line).append('\n');
                if (line.matches(pattern)) {
                    return seen.toString();
                }
            }
        }
        throw new AssertionError("no event line like " + pattern + " in " + seen);
    }

    @Test
    public void specialKeysModifiersAndMouseButtonsArriveAsJavasKeyCodesAndModifierMasks() throws Exception {
        try (JarProcess jar = jar("special-keys")) {
            jar.send("GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 200, 100, \"0xtop\")",
                    "GRect.create(\"0xbg\", 200, 100)", "GObject.setColor(\"0xbg\", \"#123456\")",
                    "GObject.setFilled(\"0xbg\", true)", "GCompound.add(\"0xtop\", \"0xbg\")");
            // The window manager may still move a window that has just appeared.
            Point canvas = settledPlace(0x123456);
            // The values the library names: Java's virtual key codes and its extended modifier masks.
            person.click(new Point(canvas.x + 50, canvas.y + 50), java.awt.event.InputEvent.BUTTON3_DOWN_MASK);
            String mouse = eventsUntil(jar, 256, "event:mouseClicked\\(.*");
            Check.isTrue(mouse.matches("(?s).*event:mousePressed\\(\"0xw\", \\d+, 4096, 50, 50\\).*"
                    + "event:mouseReleased\\(\"0xw\", \\d+, 4096, 50, 50\\).*"
                    + "event:mouseClicked\\(\"0xw\", \\d+, 4096, 50, 50\\).*"),
                    "a right click names the right button in its press, release and click: " + mouse);
            person.robot.keyPress(KeyEvent.VK_SHIFT);
            person.key(KeyEvent.VK_LEFT);
            person.robot.keyRelease(KeyEvent.VK_SHIFT);
            person.key(KeyEvent.VK_F1);
            String keys = eventsUntil(jar, 32, "event:keyReleased\\(\"0xw\", \\d+, 0, 0, 112\\)");
            Check.isTrue(keys.contains(", 64, 0, 37)"), "Shift and the left arrow: 64 and 37 in " + keys);
            Check.isTrue(keys.matches("(?s).*event:keyPressed\\(\"0xw\", \\d+, 0, 0, 112\\).*"), "F1: 112 in " + keys);
        }
    }

    @Test
    public void aGraphicsWindowSavesWhatItShowsAsAPicture() throws Exception {
        File saved = new File(java.nio.file.Files.createTempDirectory("kivpicture").toFile(), "scene.png");
        try (JarProcess jar = jar("picture")) {
            jar.send(Scenes.SHAPES);
            Point red = person.find(0xFF0000, 15000);
            Check.isTrue(red != null, "the window appears");
            person.click(red);
            BufferedImage window = person.screen();
            person.shortcut(KeyEvent.VK_S);
            person.waitForNewWindow(window, 20000);
            person.shortcut(KeyEvent.VK_A);
            person.type(saved.getPath() + "\n");
            for (int i = 0; i < 150 && !saved.isFile(); i++) {
                Person.pause(100);
            }
            BufferedImage picture = javax.imageio.ImageIO.read(saved);
            Scenes.checkPixels(picture);
            Scenes.compareWithCommitted(picture, "shapes.png");
        }
    }

    @Test
    public void theProgramSavesItsWindowsPictureAsTheScreenShowsIt() throws Exception {
        Point inSnapshot;
        try (Harness headless = harness(new Harness())) {
            headless.send(Scenes.SHAPES);
            inSnapshot = firstPixel(headless.snapshot("0xw"), 0xFF0000);
        }
        File saved = new File(java.nio.file.Files.createTempDirectory("kivpicture").toFile(), "own.png");
        try (JarProcess jar = jar("own-picture")) {
            jar.send(Scenes.SHAPES);
            Point onScreen = person.find(0xFF0000, 15000);
            Check.isTrue(onScreen != null, "the window appears");
            Point origin = new Point(onScreen.x - inSnapshot.x, onScreen.y - inSnapshot.y);
            Person.pause(300);
            jar.send("GWindow.savePicture(\"0xw\", \"" + saved.getPath() + "\")");
            Check.equal(List.of("result:ok"), jar.untilResult(15), "the picture saved");
            BufferedImage shown = person.robot.createScreenCapture(
                    new Rectangle(origin.x, origin.y, Scenes.WIDTH, Scenes.HEIGHT));
            Scenes.compare(javax.imageio.ImageIO.read(saved), shown, "what the screen shows");
        }
    }

    /** The commands of a window "0xw" of 300 by 200 with a square of the colour at (10, 10) on its canvas. */
    private static String[] windowWithSquare(int color) {
        String c = String.format("\"#%06X\"", color);
        return new String[] {"GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 300, 200, \"0xtop\")",
            "GRect.create(\"0xm\", 20, 20)", "GObject.setLocation(\"0xm\", 10, 10)", "GObject.setFilled(\"0xm\", true)",
            "GObject.setColor(\"0xm\", " + c + ")", "GObject.setFillColor(\"0xm\", " + c + ")",
            "GCompound.add(\"0xtop\", \"0xm\")"};
    }

    /** Where the first pixel of the colour stands once the window manager has stopped moving its window. */
    private Point settledPlace(int color) {
        Point before = person.find(color, 15000);
        Check.isTrue(before != null, "the window appears");
        for (int i = 0; i < 50; i++) {
            Person.pause(200);
            Point now = person.find(color, 15000);
            if (before.equals(now)) {
                return now;
            }
            before = now;
        }
        throw new AssertionError("the window never settled");
    }

    /** Asks the command again and again, for ten seconds at most, until its result is the one expected. */
    private static void untilResult(JarProcess jar, String command, String expected) throws Exception {
        String last = null;
        for (int i = 0; i < 100; i++) {
            jar.send(command);
            List<String> lines = jar.untilResult(15);
            last = lines.get(lines.size() - 1);
            if (last.equals("result:" + expected)) {
                return;
            }
            Person.pause(100);
        }
        throw new AssertionError(command + " answered " + last + ", not " + expected);
    }

    @Test
    public void theWheelAndWhatIsHeldDownReachTheProgramFromAPersonsMouseAndKeys() throws Exception {
        try (JarProcess jar = jar("input")) {
            jar.send(windowWithSquare(0x12AB34));
            Point square = settledPlace(0x12AB34);
            Point canvas = new Point(square.x - 10, square.y - 10);
            person.robot.mouseMove(canvas.x + 100, canvas.y + 80);
            untilResult(jar, "GWindow.getMouseLocation(\"0xw\")", "GPoint(100, 80)");
            person.robot.mouseMove(canvas.x + 150, canvas.y + 60);
            untilResult(jar, "GWindow.getMouseLocation(\"0xw\")", "GPoint(150, 60)");

            // The X server reports each notch as an event of its own; the turns add up.
            person.robot.mouseWheel(2);
            person.robot.mouseWheel(-1);
            java.util.regex.Pattern turn = java.util.regex.Pattern.compile(
                    "event:mouseWheelMoved\\(\"0xw\", \\d+, 0, 150, 60, (-?[0-9.]+)\\)");
            List<Double> turns = new ArrayList<>();
            double notches = 0;
            for (int i = 0; i < 20 && notches < 3; i++) {
                jar.send("GEvent.waitForEvent(256)");
                for (String line : jar.untilResult(15)) {
                    java.util.regex.Matcher m = turn.matcher(line);
                    if (m.matches()) {
                        turns.add(Double.parseDouble(m.group(1)));
                        notches += Math.abs(turns.get(turns.size() - 1));
                    }
                }
            }
            double down = 0;
            int firstUp = 0;
            for (; firstUp < turns.size() && turns.get(firstUp) > 0; firstUp++) {
                down += turns.get(firstUp);
            }
            double up = turns.subList(firstUp, turns.size()).stream().mapToDouble(Double::doubleValue).sum();
            Check.isTrue(down == 2 && up == -1, "two notches towards the person, then one away: " + turns);

            person.robot.keyPress(KeyEvent.VK_LEFT);
            untilResult(jar, "GEvent.isKeyDown(37)", "true");
            person.robot.keyRelease(KeyEvent.VK_LEFT);
            untilResult(jar, "GEvent.isKeyDown(37)", "false");
            person.robot.mousePress(java.awt.event.InputEvent.BUTTON3_DOWN_MASK);
            untilResult(jar, "GEvent.isMouseButtonDown(3)", "true");
            jar.send("GEvent.isMouseButtonDown(1)");
            Check.equal(List.of("result:false"), jar.untilResult(15), "the left button not held");
            person.robot.mouseRelease(java.awt.event.InputEvent.BUTTON3_DOWN_MASK);
            untilResult(jar, "GEvent.isMouseButtonDown(3)", "false");
        }
    }

    @Test
    public void framesShowWholeOnTheScreenAtTheirRateAndAPersonsClicksStillArrive() throws Exception {
        try (JarProcess jar = jar("frames")) {
            jar.send(windowWithSquare(0x12AB34));
            // Two bars, red above blue, which every frame moves one after the other with many commands
            // between: a frame shown half made would show them apart.
            jar.send("GRect.create(\"0xa\", 20, 40)", "GObject.setFilled(\"0xa\", true)",
                    "GObject.setFillColor(\"0xa\", \"#FF0000\")", "GObject.setColor(\"0xa\", \"#FF0000\")",
                    "GCompound.add(\"0xtop\", \"0xa\")", "GRect.create(\"0xb\", 20, 40)", "GObject.setFilled(\"0xb\", true)",
                    "GObject.setFillColor(\"0xb\", \"#0000FF\")", "GObject.setColor(\"0xb\", \"#0000FF\")",
                    "GCompound.add(\"0xtop\", \"0xb\")");
            for (int i = 0; i < 300; i++) {
                jar.send("GOval.create(\"0xd" + i + "\", 3, 3)", "GCompound.add(\"0xtop\", \"0xd" + i + "\")");
            }
            // From the first frame on, the window shows frames only.
            jar.send("GWindow.nextFrame(\"0xw\", 20)");
            jar.untilResult(15);
            Point square = settledPlace(0x12AB34);
            Point canvas = new Point(square.x - 10, square.y - 10);
            int halfMade = 0;
            double took = 0;
            for (int frame = 0; frame < 120; frame++) {
                int x = 40 + frame;
                jar.send("GObject.setLocation(\"0xa\", " + x + ", 50)");
                for (int i = 0; i < 300; i++) {
                    jar.send("GObject.setLocation(\"0xd" + i + "\", " + (i % 100 * 3) + ", " + (170 + frame % 20) + ")");
                }
                jar.send("GObject.setLocation(\"0xb\", " + x + ", 100)", "GWindow.nextFrame(\"0xw\", 20)");
                if (frame == 60) {
                    person.click(new Point(square.x + 5, square.y + 5));
                }
                BufferedImage shown = person.robot.createScreenCapture(new Rectangle(canvas.x, canvas.y, 300, 150));
                if (leftEdge(shown, 70, 0xFF0000) != leftEdge(shown, 120, 0x0000FF)) {
                    halfMade++;
                }
                List<String> reply = jar.untilResult(15);
                took += Double.parseDouble(reply.get(reply.size() - 1).substring("result:".length()));
            }
            // Each frame is due 20 ms after the one before, so the frames together never come sooner.
            Check.isTrue(took >= 120 * 20 * 0.98, "120 frames of 20 ms came in " + took + " ms");
            Check.equal(0, halfMade, "the pictures of the screen that showed the bars apart");
            jar.send("GEvent.getNextEvent(256)");
            String events = String.join("\n", jar.untilResult(15));
            Check.isTrue(events.matches("(?s).*event:mouseClicked\\(\"0xw\", \\d+, \\d+, \\d+, \\d+\\).*"),
                    "the click made during the frames: " + events);
        }
    }

    @Test
    public void aPicturesPixelsSetByTheProgramShowOnTheScreenAndSaveAsTheyShow() throws Exception {
        // A picture of 64 by 32: each pixel's red is its x times 4, its green its y times 8, its blue 200.
        StringBuilder rgb = new StringBuilder();
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 64; x++) {
                bytes.write(x * 4);
                bytes.write(y * 8);
                bytes.write(200);
            }
        }
        rgb.append(java.util.Base64.getEncoder().encodeToString(bytes.toByteArray()));
        File saved = new File(java.nio.file.Files.createTempDirectory("kivpixels").toFile(), "pixels.png");
        try (JarProcess jar = jar("pixels")) {
            jar.send(windowWithSquare(0x12AB34));
            jar.send("GImage.createBlank(\"0xi\", 64, 32, 0)", "GObject.setLocation(\"0xi\", 100, 60)",
                    "GCompound.add(\"0xtop\", \"0xi\")", "GImage.setPixels(\"0xi\", 0, 0, 64, 32, \"" + rgb + "\")",
                    "GImage.save(\"0xi\", \"" + saved.getPath() + "\")");
            Check.equal(List.of("result:ok"), jar.untilResult(15), "saved");
            Point square = settledPlace(0x12AB34);
            Person.pause(300);
            BufferedImage shown = person.robot.createScreenCapture(
                    new Rectangle(square.x - 10 + 100, square.y - 10 + 60, 64, 32));
            BufferedImage picture = javax.imageio.ImageIO.read(saved);
            int wrong = 0;
            for (int y = 0; y < 32; y++) {
                for (int x = 0; x < 64; x++) {
                    int expected = (x * 4) << 16 | (y * 8) << 8 | 200;
                    wrong += Scenes.close(shown.getRGB(x, y), expected, 2) ? 0 : 1;
                    wrong += Scenes.close(picture.getRGB(x, y), expected, 0) ? 0 : 1;
                }
            }
            Check.equal(0, wrong, "pixels unlike the ones set, on the screen and in the saved picture");
        }
    }

    @Test
    public void aPersonAnswersEachDialogOnTheScreenOrClosesIt() throws Exception {
        // Each dialog, the keys the person presses in it, and the result the program reads.
        String options = "\"Move\", \"Your move?\", \"Rock\\nPaper\\nScissors\")";
        Object[][] cases = {
            {"GDialog.showMessage(\"Note\", \"Hello,\\nthere\")", new int[] {KeyEvent.VK_ENTER}, "ok"},
            {"GDialog.showMessage(\"Note\", \"Hello again\")", new int[] {KeyEvent.VK_ESCAPE}, ""},
            {"GDialog.showConfirm(\"Sure\", \"Are you sure?\")", new int[] {KeyEvent.VK_ENTER}, "yes"},
            {"GDialog.showConfirm(\"Sure\", \"Are you sure?\")", new int[] {KeyEvent.VK_TAB, KeyEvent.VK_SPACE}, "no"},
            {"GDialog.showConfirm(\"Sure\", \"Are you sure?\")", new int[] {KeyEvent.VK_ESCAPE}, ""},
            {"GDialog.showInput(\"Name\", \"Who are you?\", \"Bo\")",
                new int[] {KeyEvent.VK_END, KeyEvent.VK_B, KeyEvent.VK_ENTER}, "Bob"},
            {"GDialog.showInput(\"Name\", \"Who are you?\", \"Bo\")", new int[] {KeyEvent.VK_ESCAPE}, ""},
            {"GDialog.showOptions(" + options, new int[] {KeyEvent.VK_TAB, KeyEvent.VK_TAB, KeyEvent.VK_SPACE}, "2"},
            {"GDialog.showOptions(" + options, new int[] {KeyEvent.VK_ESCAPE}, "-1"},
        };
        try (JarProcess jar = jar("dialogs")) {
            for (Object[] c : cases) {
                BufferedImage before = person.screen();
                jar.send((String) c[0]);
                // A dialog is small: a few hundred of the sampled pixels change where it opens.
                for (int i = 0; i < 200 && Person.changedSamples(before, person.screen()) < 200; i++) {
                    Person.pause(100);
                }
                Person.pause(500);
                for (int key : (int[]) c[1]) {
                    person.key(key);
                }
                Check.equal(List.of("result:" + c[2]), jar.untilResult(15), "the answer to " + c[0]);
            }
        }
    }

    @Test
    public void aSoundPlaysOrTheBackEndSaysOnceThatThereIsNoAudioDeviceAndGoesOn() throws Exception {
        File wav = File.createTempFile("kiv-sound", ".wav");
        java.nio.file.Files.write(wav.toPath(), Wav.tone(8000, 800, 440));
        // Not among the back ends whose every complaint fails the test: this one may say one thing.
        try (JarProcess jar = new JarProcess("sound")) {
            jar.send("Sound.create(\"0xs\", \"" + wav.getPath() + "\")");
            Check.equal(List.of("result:ok"), jar.untilResult(15), "the sound loaded");
            jar.send("Sound.play(\"0xs\")", "Sound.play(\"0xs\")", "Sound.play(\"0xs\")", "GWindow.getScreenWidth()");
            Check.isTrue(jar.untilResult(15).get(0).matches("result:\\d+"), "the back end goes on after playing");
            jar.endInput();
            jar.exitStatus(15);
            List<String> said = jar.errors().lines().filter(l -> l.startsWith("kiv.jar: ")).collect(
                    java.util.stream.Collectors.toList());
            Check.isTrue(said.isEmpty() || said.size() == 1 && said.get(0).startsWith(
                    "kiv.jar: there is no audio device to play sounds on, so none is heard"),
                    "nothing, or one line that there is no audio device: " + said);
        }
    }

    /** The first x, in a row of the picture, of a pixel close to the colour; -1 when there is none. */
    private static int leftEdge(BufferedImage picture, int y, int color) {
        for (int x = 0; x < picture.getWidth(); x++) {
            if (Scenes.close(picture.getRGB(x, y), color, 60)) {
                return x;
            }
        }
        return -1;
    }

    @Test
    public void aPersonsClicksOnButtonsAndEnterInTextFieldsBecomeActionEvents() throws Exception {
        try (JarProcess jar = jar("controls")) {
            jar.send("GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 300, 100, \"0xtop\")",
                    "GRect.create(\"0xbg\", 300, 100)", "GObject.setColor(\"0xbg\", \"#123456\")",
                    "GObject.setFilled(\"0xbg\", true)", "GCompound.add(\"0xtop\", \"0xbg\")",
                    "GButton.create(\"0xb\", \"Press me\")", "GInteractor.setActionCommand(\"0xb\", \"pressed\")",
                    "GWindow.addToRegion(\"0xw\", \"0xb\", \"SOUTH\")",
                    "GTextField.create(\"0xt\", 12)", "GTextField.setText(\"0xt\", \"\")",
                    "GWindow.addToRegion(\"0xw\", \"0xt\", \"NORTH\")",
                    "GInteractor.getSize(\"0xb\")", "GInteractor.getSize(\"0xt\")");
            String button = jar.untilResult(15).get(0);
            String field = jar.untilResult(15).get(0);
            int buttonHeight = Integer.parseInt(button.replaceAll(".*, (\\d+)\\)", "$1"));
            int fieldHeight = Integer.parseInt(field.replaceAll(".*, (\\d+)\\)", "$1"));
            Point canvas = person.find(0x123456, 15000);
            Check.isTrue(canvas != null, "the window appears");
            person.click(new Point(canvas.x + 150, canvas.y + 100 + 5 + buttonHeight / 2));
            jar.send("GEvent.waitForEvent(16)");
            List<String> pressed = jar.untilResult(15);
            Check.isTrue(pressed.get(0).matches("event:actionPerformed\\(\"0xb\", \"pressed\", \\d+\\)"),
                    "the button's action: " + pressed);
            person.click(new Point(canvas.x + 150, canvas.y - 5 - fieldHeight / 2));
            person.type("hello\n");
            jar.send("GEvent.waitForEvent(16)");
            List<String> entered = jar.untilResult(15);
            Check.isTrue(entered.get(0).matches("event:actionPerformed\\(\"0xt\", \"\", \\d+\\)"),
                    "Enter in the text field: " + entered);
            jar.send("GTextField.getText(\"0xt\")");
            Check.equal("result:hello", jar.next(15), "the typed text");
        }
    }

    @Test
    public void theFileDialogAnswersWithTheChosenFileOrNothingWhenCancelled() throws Exception {
        File dir = java.nio.file.Files.createTempDirectory("kivdialog").toFile();
        File chosen = new File(dir, "notes.txt");
        java.nio.file.Files.writeString(chosen.toPath(), "some notes");
        try (JarProcess jar = jar("dialog")) {
            BufferedImage before = person.screen();
            jar.send("File.openFileDialog(\"Open a file\", \"load\", \"" + dir.getPath() + "\")");
            person.waitForNewWindow(before, 20000);
            person.type(chosen.getPath() + "\n");
            Check.equal(List.of("result:" + chosen.getPath()), jar.untilResult(15), "the chosen file");
            person.waitForWindowGone(before, 20000);
            jar.send("File.openFileDialog(\"Save it\", \"save\", \"\")");
            person.waitForNewWindow(before, 20000);
            person.key(KeyEvent.VK_ESCAPE);
            Check.equal(List.of("result:"), jar.untilResult(15), "cancelled");
        }
    }

    private static Point firstPixel(BufferedImage image, int rgb) {
        for (int y = 0; y < image.getHeight(); y++) {
            for (int x = 0; x < image.getWidth(); x++) {
                if ((image.getRGB(x, y) & 0xFFFFFF) == rgb) {
                    return new Point(x, y);
                }
            }
        }
        throw new AssertionError("no pixel of colour " + Integer.toHexString(rgb));
    }

    private JTextArea showConsole(Harness h) {
        JTextArea[] area = new JTextArea[1];
        for (int i = 0; i < 100 && area[0] == null; i++) {
            SwingThread.await(() -> {
                JFrame f = h.window.frame();
                if (f != null && f.isShowing()) {
                    area[0] = (JTextArea) find(f.getContentPane(), JTextArea.class);
                }
            });
            Person.pause(100);
        }
        Check.isTrue(area[0] != null, "the console window is shown");
        person.robot.waitForIdle();
        return area[0];
    }

    private static Point centre(javax.swing.JComponent c) {
        Point[] p = new Point[1];
        SwingThread.await(() -> {
            Rectangle visible = c.getVisibleRect();
            Point on = c.getLocationOnScreen();
            p[0] = new Point(on.x + visible.x + visible.width / 2, on.y + visible.y + visible.height / 2);
        });
        return p[0];
    }

    private static Component find(Container c, Class<?> kind) {
        for (Component child : c.getComponents()) {
            if (kind.isInstance(child)) {
                return child;
            }
            if (child instanceof Container) {
                Component found = find((Container) child, kind);
                if (found != null) {
                    return found;
                }
            }
        }
        return null;
    }

    private static String shown(Harness h) {
        SwingThread.settle();
        String[] text = new String[1];
        SwingThread.await(() -> text[0] = h.window.shownText());
        return text[0];
    }

    private static CompletableFuture<String> readLine(Harness h) {
        return CompletableFuture.supplyAsync(() -> h.result("PEXConsole.getLine()"));
    }

    @Test
    public void theTypedLineCanBeEditedAndTheOutputCannot() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send("PEXConsole.print(\"Prompt> \")");
            JTextArea area = showConsole(h);
            CompletableFuture<String> line = readLine(h);
            person.click(centre(area));
            person.type("abx");
            person.key(KeyEvent.VK_BACK_SPACE);
            person.type("c");
            person.key(KeyEvent.VK_LEFT);
            person.key(KeyEvent.VK_LEFT);
            person.type("Z\n");
            Check.equal("aZbc", line.get(15, TimeUnit.SECONDS), "the edited line");
            Check.equal("Prompt> aZbc\n", shown(h), "the console shows the dialogue");

            line = readLine(h);
            person.robot.waitForIdle();
            person.key(KeyEvent.VK_BACK_SPACE);
            person.key(KeyEvent.VK_HOME);
            person.key(KeyEvent.VK_UP);
            person.type("q\n");
            Check.equal("q", line.get(15, TimeUnit.SECONDS), "keys typed with the caret in the output go to the line");
            Check.equal("Prompt> aZbc\nq\n", shown(h), "the output was not changed");

            person.type("half");
            h.send("PEXConsole.print(\"news\")", "PEXConsole.println()");
            Check.equal("Prompt> aZbc\nq\nnews\nhalf", shown(h), "output arriving goes in front of a half-typed line");
            line = readLine(h);
            person.type(" done\n");
            Check.equal("half done", line.get(15, TimeUnit.SECONDS), "the half-typed line, finished");
        }
    }

    @Test
    public void pastedLinesAreReadInTurnAndTheOutputCanBeCopied() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send("PEXConsole.print(\"Words:\")", "PEXConsole.println()");
            JTextArea area = showConsole(h);
            CompletableFuture<String> both = CompletableFuture.supplyAsync(
                    () -> h.result("PEXConsole.getLine()") + "|" + h.result("PEXConsole.getLine()"));
            person.click(centre(area));
            Toolkit.getDefaultToolkit().getSystemClipboard().setContents(new StringSelection("one\ntwo\n"), null);
            person.shortcut(KeyEvent.VK_V);
            Check.equal("one|two", both.get(15, TimeUnit.SECONDS), "two pasted lines");
            person.shortcut(KeyEvent.VK_A);
            person.shortcut(KeyEvent.VK_C);
            Person.pause(300);
            Object copied = Toolkit.getDefaultToolkit().getSystemClipboard().getData(DataFlavor.stringFlavor);
            Check.equal("Words:\none\ntwo\n", copied, "the copied text");
        }
    }

    @Test
    public void aHundredThousandLinesDoNotFreezeTheConsole() throws Exception {
        int kept = 20_000;
        try (Harness h = harness(new Harness(new File("."), kept))) {
            h.send("PEXConsole.print(\"Flood:\")", "PEXConsole.println()");
            JTextArea area = showConsole(h);
            java.util.concurrent.atomic.AtomicInteger printed = new java.util.concurrent.atomic.AtomicInteger();
            CompletableFuture<String> flood = CompletableFuture.supplyAsync(() -> {
                for (int i = 1; i <= 100_000; i++) {
                    h.send("PEXConsole.print(\"line " + i + "\")", "PEXConsole.println()");
                    printed.set(i);
                }
                return h.result("PEXConsole.getLine()");
            });
            while (printed.get() < 10_000) {
                Person.pause(10);
            }
            // The person types while the program is still printing; the line waits for the program's read.
            person.click(centre(area));
            person.type("still here\n");
            Check.equal("still here", flood.get(120, TimeUnit.SECONDS), "the line typed during the flood");
            CountDownLatch idle = new CountDownLatch(1);
            SwingThread.later(idle::countDown);
            Check.isTrue(idle.await(120, TimeUnit.SECONDS), "the window takes the output in and answers again");
            String text = shown(h);
            long lines = text.chars().filter(c -> c == '\n').count();
            Check.isTrue(lines <= kept + kept / 10 + 2, "the scroll-back is capped: " + lines + " lines");
            Check.isTrue(text.matches("(?s)\\[\\d+ earlier lines were dropped from the console\\]\n.*"),
                    "a note says older lines were dropped: " + text.substring(0, 80));
            // The typed line is shown where Enter was pressed: in the flood, or after it when the printing was
            // done first (a half-typed line always stays below the output).
            Check.isTrue(text.endsWith("line 100000\n") || text.endsWith("line 100000\nstill here\n"),
                    "the last line is there: " + text.substring(text.length() - 40));
            Check.equal(1, text.split("still here\n", -1).length - 1, "the typed line is shown once");
        }
    }

    /** How many pixels of the text area, painted as it is now, are clearly red; by the line of text. */
    private static int[] redPixelsByLine(JTextArea area, int lines) {
        int[] red = new int[lines];
        SwingThread.await(() -> {
            BufferedImage image = new BufferedImage(area.getWidth(), area.getHeight(), BufferedImage.TYPE_INT_RGB);
            java.awt.Graphics2D g = image.createGraphics();
            area.paint(g);
            g.dispose();
            int lineHeight = area.getFontMetrics(area.getFont()).getHeight();
            int top = area.getInsets().top;
            for (int y = top; y < Math.min(image.getHeight(), top + lines * lineHeight); y++) {
                for (int x = 0; x < image.getWidth(); x++) {
                    int rgb = image.getRGB(x, y);
                    if (((rgb >> 16) & 0xFF) > 120 && ((rgb >> 8) & 0xFF) < 60 && (rgb & 0xFF) < 60) {
                        red[(y - top) / lineHeight]++;
                    }
                }
            }
        });
        return red;
    }

    @Test
    public void theProgramsErrorShowsInRedOnALineOfItsOwnAfterTheOutputAndBeforeTheEnd() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send("PEXConsole.print(\"Lines so far: 3\")", "PEXConsole.println()", "PEXConsole.print(\"Next: \")",
                    "PEXConsole.printError(\"Error: getLine: Something went wrong\")");
            h.backend.inputClosed();
            JTextArea area = showConsole(h);
            Check.equal("Lines so far: 3\nNext: \nError: getLine: Something went wrong\n", shown(h), "what the console shows");
            int[] red = redPixelsByLine(area, 3);
            Check.equal(0, red[0] + red[1], "red in the output's lines");
            Check.isTrue(red[2] > 50, "the error line is red: " + red[2] + " red pixels");
            SwingThread.await(() -> Check.equal("console-test [program ended]", h.window.frame().getTitle(), "title"));
        }
    }

    /** The commands of a graphics window 0xw whose canvas, 200 by 100, is all one colour: #123456. */
    private static final String[] WINDOW = {"GCompound.create(\"0xtop\")", "GWindow.create(\"0xw\", 200, 100, \"0xtop\")",
        "GRect.create(\"0xbg\", 200, 100)", "GObject.setColor(\"0xbg\", \"#123456\")",
        "GObject.setFilled(\"0xbg\", true)", "GCompound.add(\"0xtop\", \"0xbg\")"};

    /** Waits until the condition holds on the Swing thread; fails when it does not within 10 s. */
    private static void waitUntil(java.util.function.BooleanSupplier condition, String what) {
        boolean[] holds = new boolean[1];
        for (int i = 0; i < 200 && !holds[0]; i++) {
            SwingThread.await(() -> holds[0] = condition.getAsBoolean());
            if (!holds[0]) {
                Person.pause(50);
            }
        }
        Check.isTrue(holds[0], what + " within 10 s");
    }

    /** The frame of a graphics window once it is on the screen with the keyboard, as a new window is. */
    private static JFrame focusedGraphicsWindow(Harness h, String id) {
        JFrame[] frame = new JFrame[1];
        waitUntil(() -> {
            kiv.swing.GraphicsWindow w = h.backend.view().windows().window(id);
            frame[0] = w == null ? null : w.frame();
            return frame[0] != null && frame[0].isFocused();
        }, "the new graphics window is shown with the keyboard");
        return frame[0];
    }

    /** The characters of the key-typed events for the window that arrive, waiting until there are that many. */
    private static String keysTyped(Harness h, String id, int count) {
        StringBuilder typed = new StringBuilder();
        java.util.regex.Pattern typedKey = java.util.regex.Pattern.compile(
                "event:keyTyped\\(\"" + id + "\", \\d+, \\d+, (\\d+), \\d+\\)");
        for (int i = 0; i < 200 && typed.length() < count; i++) {
            h.send("GEvent.getNextEvent(32)");
            for (String line : h.replies()) {
                java.util.regex.Matcher m = typedKey.matcher(line);
                if (m.matches()) {
                    typed.append((char) Integer.parseInt(m.group(1)));
                }
            }
            if (typed.length() < count) {
                Person.pause(50);
            }
        }
        return typed.toString();
    }

    @Test
    public void theConsoleOpensBesideTheGraphicsWindowWithoutTakingItsKeyboard() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send(WINDOW);
            JFrame graphics = focusedGraphicsWindow(h, "0xw");
            h.send("PEXConsole.print(\"Score: 0\")", "PEXConsole.println()");
            showConsole(h);
            person.type("ab");
            Check.equal("ab", keysTyped(h, "0xw", 2), "the keys typed reach the graphics window");
            Check.isTrue(graphics.isFocused(), "the graphics window still has the keyboard");
            Check.equal("Score: 0\n", shown(h), "nothing typed went into the console");
            SwingThread.await(() -> {
                Rectangle g = graphics.getBounds();
                Rectangle c = h.window.frame().getBounds();
                Rectangle screen = java.awt.GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
                Check.isTrue(!g.intersects(c), "the console " + c + " is beside the graphics window " + g);
                Check.isTrue(screen.contains(c), "the console " + c + " is on the screen " + screen);
            });
        }
    }

    @Test
    public void requestFocusTakesTheKeyboardBackFromTheConsole() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send(WINDOW);
            JFrame graphics = focusedGraphicsWindow(h, "0xw");
            h.send("PEXConsole.print(\"Press a key in the window\")", "PEXConsole.println()");
            JTextArea area = showConsole(h);
            person.click(centre(area));
            waitUntil(() -> h.window.frame().isFocused(), "a click gives the console the keyboard");
            h.send("GWindow.requestFocus(\"0xw\")");
            waitUntil(graphics::isFocused, "requestFocus gives the graphics window the keyboard");
            person.type("k");
            Check.equal("k", keysTyped(h, "0xw", 1), "the key typed reaches the graphics window");
            Check.equal("Press a key in the window\n", shown(h), "nothing typed went into the console");
        }
    }

    @Test
    public void aConsoleThatOpensAsTheWindowDoesCoversNoneOfIt() throws Exception {
        try (JarProcess jar = jar("beside")) {
            List<String> lines = new ArrayList<>(List.of(WINDOW));
            lines.add("PEXConsole.print(\"At once\")");
            lines.add("PEXConsole.println()");
            jar.send(lines.toArray(new String[0]));
            Check.isTrue(person.find(0x123456, 15000) != null, "the graphics window appears");
            int shown = person.settledCount(0x123456, 15000);
            Check.equal(200 * 100, shown, "pixels of the graphics window's canvas shown");
        }
    }

    /** Where the console's view stands: how far it is scrolled sideways and whether it can be at all. */
    private static int[] sideways(JTextArea area) {
        int[] view = new int[2];
        SwingThread.await(() -> {
            javax.swing.JScrollPane pane = (javax.swing.JScrollPane) area.getParent().getParent();
            view[0] = ((javax.swing.JViewport) area.getParent()).getViewPosition().x;
            view[1] = pane.getHorizontalScrollBar().isVisible() ? 1 : 0;
        });
        return view;
    }

    @Test
    public void longLinesWrapInTheConsoleAndWithWrappingTurnedOffTheViewStillShowsTheLinesStarts() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            String words = "The quick brown fox jumps over the lazy dog. ".repeat(12);
            h.send("PEXConsole.print(\"" + words + "\")", "PEXConsole.println()");
            JTextArea area = showConsole(h);
            shown(h);
            SwingThread.await(() -> {
                try {
                    double first = area.modelToView2D(0).getY();
                    double last = area.modelToView2D(words.length() - 1).getY();
                    Check.isTrue(last > first, "the long line goes on below its start");
                } catch (javax.swing.text.BadLocationException e) {
                    throw new AssertionError(e);
                }
            });
            Check.equal(0, sideways(area)[1], "no sideways scroll bar while lines wrap");

            javax.swing.JCheckBoxMenuItem[] wrap = new javax.swing.JCheckBoxMenuItem[1];
            SwingThread.await(() -> {
                javax.swing.JMenuBar bar = h.window.frame().getJMenuBar();
                for (int i = 0; i < bar.getMenuCount(); i++) {
                    for (Component c : bar.getMenu(i).getMenuComponents()) {
                        if (c instanceof javax.swing.JCheckBoxMenuItem
                                && ((javax.swing.JCheckBoxMenuItem) c).getText().equals("Wrap Long Lines")) {
                            wrap[0] = (javax.swing.JCheckBoxMenuItem) c;
                        }
                    }
                }
                Check.isTrue(wrap[0] != null && wrap[0].isSelected(), "a menu item that says lines wrap");
                wrap[0].doClick();
            });
            h.send("PEXConsole.print(\"" + words + "\")", "PEXConsole.print(\"and on\")");
            shown(h);
            Check.equal(1, sideways(area)[1], "a sideways scroll bar once wrapping is off");
            Check.equal(0, sideways(area)[0], "the view shows the lines' starts after the long line");
            h.send("PEXConsole.println()", "PEXConsole.print(\"short\")", "PEXConsole.println()");
            shown(h);
            Check.equal(0, sideways(area)[0], "and after the next output");
        }
    }

    @Test
    public void outputWithoutANewlineKeepsTheConsoleWithinItsCharacterBound() throws Exception {
        int kept = 100_000;
        try (Harness h = harness(new Harness(new File("."), 1000, kept))) {
            h.send("PEXConsole.print(\"Start\")", "PEXConsole.println()");
            showConsole(h);
            String block = "x".repeat(1000);
            for (int i = 0; i < 5000; i++) {
                h.send("PEXConsole.print(\"" + block + "\")");
            }
            h.send("PEXConsole.print(\"end\")");
            String text = shown(h);
            String note = "[1 earlier line and the start of the next were dropped from the console]\n";
            Check.isTrue(text.startsWith(note), "a note says what went: " + text.substring(0, 80));
            Check.isTrue(text.length() - note.length() <= kept + kept / 10, "the text is capped: " + text.length());
            Check.isTrue(text.endsWith("xxxend"), "the end of the line is there");
        }
    }

    @Test
    public void fontSizeAndTheProgramsEndShowInTheConsoleWindow() throws Exception {
        try (Harness h = harness(new Harness(new File("."), 1000))) {
            h.send("PEXConsole.setFont(\"Serif-bold-18\")", "PEXConsole.setSize(500, 300)", "PEXConsole.print(\"x\")");
            JTextArea area = showConsole(h);
            SwingThread.settle();
            SwingThread.await(() -> {
                Check.equal("Serif", area.getFont().getName(), "font family");
                Check.isTrue(area.getFont().isBold(), "bold");
                Check.equal(18, area.getFont().getSize(), "font size");
                Check.equal(new java.awt.Dimension(500, 300), h.window.frame().getSize(), "window size");
            });
            h.send("PEXConsole.setSize(nan, -inf)");
            SwingThread.settle();
            SwingThread.await(() -> Check.equal(new java.awt.Dimension(100, 60), h.window.frame().getSize(),
                    "sizes that are no numbers of pixels give the smallest window"));
            h.backend.inputClosed();
            SwingThread.settle();
            SwingThread.await(() -> {
                Check.equal("console-test [program ended]", h.window.frame().getTitle(), "title");
                Check.isTrue(h.window.frame().isShowing(), "still on the screen");
            });
            h.send("PEXConsole.clear()");
            Check.equal("", shown(h), "cleared");
        }
    }
}
