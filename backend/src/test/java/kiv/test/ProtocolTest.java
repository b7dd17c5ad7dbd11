package kiv.test;

import java.awt.Color;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.List;
import javax.imageio.ImageIO;
import kiv.model.SwingThread;

/**
 * The command catalogue seen from the program's side: which commands are answered and with what, how
 * failures are answered, and the families of window, object, interactor, timer, event and sound commands.
 */
public final class ProtocolTest extends Harness {
    private static final String WINDOW = "\"0xw1\"";
    private static final String TOP = "\"0xc1\"";

    private void window() {
        send("GCompound.create(" + TOP + ")", "GWindow.create(" + WINDOW + ", 200, 100, " + TOP + ")");
    }

    @Test
    public void everyCommandThatAwaitsAReplyGetsExactlyOneAndNoOtherCommandGetsAny() {
        window();
        // Each line with the pattern of its one reply, or null for a command that must get none.
        String[][] lines = {
            {"GWindow.setTitle(" + WINDOW + ", \"Demo\")", null},
            {"GWindow.setBackground(" + WINDOW + ", \"#FFC800\")", null},
            {"GWindow.repaint(" + WINDOW + ")", null},
            {"GWindow.requestFocus(" + WINDOW + ")", null},
            {"GWindow.getScreenWidth()", "result:\\d+"},
            {"GWindow.getScreenHeight()", "result:\\d+"},
            {"GRect.create(\"0x1\", 30, 40)", null},
            {"GRoundRect.create(\"0x2\", 30, 40, 10)", null},
            {"G3DRect.create(\"0x3\", 30, 40, true)", null},
            {"G3DRect.setRaised(\"0x3\", false)", null},
            {"GOval.create(\"0x4\", 30, 40)", null},
            {"GArc.create(\"0x5\", 100, 100, 0, 90)", null},
            {"GArc.setStartAngle(\"0x5\", 10)", null},
            {"GArc.setSweepAngle(\"0x5\", 80)", null},
            {"GArc.setFrameRectangle(\"0x5\", 1, 2, 50, 50)", null},
            {"GLine.create(\"0x6\", 0, 0, 10, 10)", null},
            {"GLine.setStartPoint(\"0x6\", 5, 5)", null},
            {"GLine.setEndPoint(\"0x6\", 20, 20)", null},
            {"GPolygon.create(\"0x7\")", null},
            {"GPolygon.addVertex(\"0x7\", 0, 0)", null},
            {"GCompound.create(\"0x8\")", null},
            {"GLabel.create(\"0x9\", \"Hello\")", null},
            {"GLabel.setFont(\"0x9\", \"Dialog-13\")", null},
            {"GLabel.setLabel(\"0x9\", \"Hello again\")", null},
            {"GLabel.getGLabelSize(\"0x9\")", "result:GDimension\\(\\d+, \\d+\\)"},
            {"GLabel.getFontAscent(\"0x9\")", "result:\\d+"},
            {"GLabel.getFontDescent(\"0x9\")", "result:\\d+"},
            {"GCompound.add(" + TOP + ", \"0x1\")", null},
            {"GObject.setLocation(\"0x1\", 10, 20)", null},
            {"GObject.setSize(\"0x1\", 30, 40)", null},
            {"GObject.setColor(\"0x1\", \"#FF0000\")", null},
            {"GObject.setFillColor(\"0x1\", \"\")", null},
            {"GObject.setFilled(\"0x1\", true)", null},
            {"GObject.setLineWidth(\"0x1\", 2)", null},
            {"GObject.setVisible(\"0x1\", true)", null},
            {"GObject.sendToFront(\"0x1\")", null},
            {"GObject.sendToBack(\"0x1\")", null},
            {"GObject.sendForward(\"0x1\")", null},
            {"GObject.sendBackward(\"0x1\")", null},
            {"GObject.contains(\"0x1\", 15, 25)", "result:true"},
            {"GObject.getBounds(\"0x1\")", "result:GRectangle\\(10, 20, 30, 40\\)"},
            {"GObject.scale(\"0x1\", 2, 1)", null},
            {"GObject.rotate(\"0x1\", 0)", null},
            {"GWindow.draw(" + WINDOW + ", \"0x4\")", null},
            {"GObject.remove(\"0x1\")", null},
            {"GObject.delete(\"0x4\")", null},
            {"GButton.create(\"0xb\", \"OK\")", null},
            {"GInteractor.setActionCommand(\"0xb\", \"go\")", null},
            {"GInteractor.getSize(\"0xb\")", "result:GDimension\\(\\d+, \\d+\\)"},
            {"GWindow.addToRegion(" + WINDOW + ", \"0xb\", \"SOUTH\")", null},
            {"GWindow.setRegionAlignment(" + WINDOW + ", \"SOUTH\", \"LEFT\")", null},
            {"GWindow.removeFromRegion(" + WINDOW + ", \"0xb\", \"SOUTH\")", null},
            {"GCheckBox.create(\"0xc\", \"Fast\")", null},
            {"GCheckBox.setSelected(\"0xc\", true)", null},
            {"GCheckBox.isSelected(\"0xc\")", "result:true"},
            {"GSlider.create(\"0xd\", 0, 100, 50)", null},
            {"GSlider.getValue(\"0xd\", 75)", null},
            {"GSlider.getValue(\"0xd\")", "result:75"},
            {"GTextField.create(\"0xe\", 10)", null},
            {"GTextField.setText(\"0xe\", \"typed\\ttext\")", null},
            {"GTextField.getText(\"0xe\")", "result:typed\ttext"},
            {"GChooser.create(\"0xf\")", null},
            {"GChooser.addItem(\"0xf\", \"red\")", null},
            {"GChooser.addItem(\"0xf\", \"blue\")", null},
            {"GChooser.setSelectedItem(\"0xf\", \"blue\")", null},
            {"GChooser.getSelectedItem(\"0xf\")", "result:blue"},
            {"GTimer.create(\"0xt\", 1000)", null},
            {"GTimer.startTimer(\"0xt\")", null},
            {"GTimer.stopTimer(\"0xt\")", null},
            {"GTimer.deleteTimer(\"0xt\")", null},
            {"GTimer.pause(1)", "result:ok"},
            {"GEvent.getNextEvent(496)", "result:"},
            {"File.openFileDialog(\"Open\", \"load\", \"\")", "result:"},
            {"PEXConsole.setFont(\"Monospaced-14\")", null},
            {"GWindow.clear(" + WINDOW + ")", null},
            {"GWindow.close(" + WINDOW + ")", null},
            {"GWindow.delete(" + WINDOW + ")", null},
        };
        replies();
        for (String[] line : lines) {
            send(line[0]);
            List<String> got = replies();
            if (line[1] == null) {
                Check.equal(List.of(), got, "replies to " + line[0]);
            } else {
                Check.equal(1, got.size(), "replies to " + line[0] + " " + got);
                Check.isTrue(got.get(0).matches(line[1]), line[0] + " answered " + got.get(0));
            }
        }
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void badLinesAreReportedOnStandardErrorAndAwaitedOnesStillAnswered() {
        String[][] cases = {
            {"hello there", null, "not a command"},
            {"Nonsense.command(1)", null, "unknown command Nonsense.command("},
            {"GObject.setColor(\"0x404\", \"#000000\")", null, "no graphical object with id 0x404"},
            {"GObject.setLocation(\"0x404\", \"ten\", 1)", null, "expected a number"},
            {"GObject.getBounds(\"0x404\")", "result:GObject.getBounds: no graphical object with id 0x404", "0x404"},
            {"GObject.getBounds(\"0x404\"", "result:kiv.jar could not read the command: missing ) in GObject.getBounds(\"0x404\"",
                "missing )"},
            {"GObject.contains(\"0x1\")", "result:GObject.contains( cannot take 1 arguments", "cannot take 1"},
            {"GSlider.getValue(\"0x1\", 1, 2)", null, "cannot take 3"},
            {"GRect.create(\"0x1\", 30, 40)", null, null},
            {"GSlider.getValue(\"0x1\")", "result:GSlider.getValue: object 0x1 is not an interactor", "not an interactor"},
        };
        for (String[] c : cases) {
            replies();
            int before = errors().length();
            send(c[0]);
            List<String> got = replies();
            Check.equal(c[1] == null ? List.of() : List.of(c[1]), got, "replies to " + c[0]);
            String complaint = errors().substring(before);
            if (c[2] == null) {
                Check.equal("", complaint, "complaint about " + c[0]);
            } else {
                Check.isTrue(complaint.startsWith("kiv.jar: ") && complaint.contains(c[2]),
                        "complaint about " + c[0] + ": " + complaint);
            }
        }
        Check.equal("ok", result("GTimer.pause(0)"), "the channel still works");
    }

    @Test
    public void boundsAndContainmentFollowScalingAndRotation() {
        send("GRect.create(\"0x1\", 30, 40)", "GObject.setLocation(\"0x1\", 10, 20)", "GObject.rotate(\"0x1\", 90)");
        Check.equal("GRectangle(10, -10, 40, 30)", result("GObject.getBounds(\"0x1\")"), "rotated a quarter turn");
        Check.equal("true", result("GObject.contains(\"0x1\", 45, 0)"), "inside the turned rectangle");
        Check.equal("false", result("GObject.contains(\"0x1\", 15, 30)"), "where it was before turning");
        send("GOval.create(\"0x2\", 10, 10)", "GObject.scale(\"0x2\", 3, 2)");
        Check.equal("GRectangle(0, 0, 30, 20)", result("GObject.getBounds(\"0x2\")"), "scaled oval");
        send("GLine.create(\"0x3\", 0, 0, 100, 0)");
        Check.equal("true", result("GObject.contains(\"0x3\", 50, 1)"), "near the line");
        Check.equal("false", result("GObject.contains(\"0x3\", 50, 2)"), "off the line");
        send("GArc.create(\"0x4\", 100, 100, 0, 90)", "GObject.setFilled(\"0x4\", true)");
        Check.equal("true", result("GObject.contains(\"0x4\", 70, 30)"), "inside the filled quarter");
        Check.equal("false", result("GObject.contains(\"0x4\", 30, 30)"), "outside the quarter's angle");
        send("GPolygon.create(\"0x5\")", "GPolygon.addVertex(\"0x5\", 0, 0)", "GPolygon.addVertex(\"0x5\", 10, 0)",
                "GPolygon.addVertex(\"0x5\", 10, 10)", "GObject.setLocation(\"0x5\", 100, 100)");
        Check.equal("GRectangle(100, 100, 10, 10)", result("GObject.getBounds(\"0x5\")"), "moved polygon");
    }

    @Test
    public void compoundsMoveAndMeasureWhatTheyHold() {
        send("GCompound.create(\"0xc\")", "GRect.create(\"0x1\", 10, 10)", "GObject.setLocation(\"0x1\", 5, 5)",
                "GCompound.add(\"0xc\", \"0x1\")", "GOval.create(\"0x2\", 10, 10)",
                "GObject.setLocation(\"0x2\", 20, 0)", "GCompound.add(\"0xc\", \"0x2\")",
                "GObject.setLocation(\"0xc\", 100, 50)");
        Check.equal("GRectangle(105, 50, 25, 15)", result("GObject.getBounds(\"0xc\")"), "compound bounds");
        Check.equal("true", result("GObject.contains(\"0xc\", 110, 60)"), "a point on an element");
        Check.equal("false", result("GObject.contains(\"0xc\", 10, 10)"), "a point where the element was");
        send("GCompound.add(\"0xc\", \"0xc\")");
        Check.isTrue(errors().contains("cannot hold itself"), "a compound refused inside itself");
    }

    @Test
    public void labelsAreMeasuredInTheirFontAndGrowWithIt() {
        send("GLabel.create(\"0x1\", \"Hello, world\")", "GLabel.setFont(\"0x1\", \"Dialog-13\")");
        String small = result("GLabel.getGLabelSize(\"0x1\")");
        double ascent = Double.parseDouble(result("GLabel.getFontAscent(\"0x1\")"));
        send("GLabel.setFont(\"0x1\", \"Serif-bold-36\")");
        String big = result("GLabel.getGLabelSize(\"0x1\")");
        double bigAscent = Double.parseDouble(result("GLabel.getFontAscent(\"0x1\")"));
        Check.isTrue(width(big) > 2 * width(small), "bigger font is wider: " + small + " " + big);
        Check.isTrue(bigAscent > 2 * ascent, "bigger ascent");
        send("GObject.setLocation(\"0x1\", 10, 50)");
        double[] bounds = numbers(result("GObject.getBounds(\"0x1\")"));
        Check.near(10, bounds[0], 0, "left end of the baseline");
        Check.near(50 - bigAscent, bounds[1], 0, "top is the baseline less the ascent");
        Check.near(width(big), bounds[2], 0, "width as measured");
        send("GLabel.create(\"0x2\", \"a\tb\")", "GLabel.setLabel(\"0x1\", \"a\\tb\")", "GLabel.setFont(\"0x1\", \"Dialog-13\")");
        Check.equal(result("GLabel.getGLabelSize(\"0x2\")"), result("GLabel.getGLabelSize(\"0x1\")"),
                "a raw tab and an escaped one make the same text");
    }

    private static double[] numbers(String reply) {
        String[] parts = reply.substring(reply.indexOf('(') + 1, reply.indexOf(')')).split(", ");
        double[] values = new double[parts.length];
        for (int i = 0; i < parts.length; i++) {
            values[i] = Double.parseDouble(parts[i]);
        }
        return values;
    }

    private static double width(String dimension) {
        return Double.parseDouble(dimension.substring("GDimension(".length(), dimension.indexOf(',')));
    }

    @Test
    public void imagesAnswerWithTheirSizeOrAnErrorText() throws IOException {
        File dir = Files.createTempDirectory("kiv-images").toFile();
        BufferedImage picture = new BufferedImage(17, 9, BufferedImage.TYPE_INT_RGB);
        ImageIO.write(picture, "png", new File(dir, "pic.png"));
        Files.writeString(new File(dir, "broken.png").toPath(), "not a picture");
        try (Harness h = new Harness(dir)) {
            Check.equal("GDimension(17, 9)", h.result("GImage.create(\"0x1\", \"pic.png\")"), "relative name");
            Check.equal("GDimension(17, 9)",
                    h.result("GImage.create(\"0x2\", \"" + new File(dir, "pic.png").getAbsolutePath() + "\")"),
                    "absolute name");
            Check.equal("createGImage: Cannot open image file missing.png",
                    h.result("GImage.create(\"0x3\", \"missing.png\")"), "missing file");
            Check.equal("createGImage: Cannot open image file broken.png",
                    h.result("GImage.create(\"0x4\", \"broken.png\")"), "not an image");
            Check.equal("GRectangle(0, 0, 17, 9)", h.result("GObject.getBounds(\"0x1\")"), "image bounds");
        }
    }

    @Test
    public void aPictureTheProgramMakesTakesItsPixelsInBulkShowsThemAndSavesThemAtItsOwnSize() throws IOException {
        window();
        send("GImage.createBlank(\"0xi\", 4, 2, 255)", "GObject.setLocation(\"0xi\", 10, 20)",
                "GCompound.add(" + TOP + ", \"0xi\")");
        // Red and green in the middle of the first row, three bytes a pixel in base64.
        send("GImage.setPixels(\"0xi\", 1, 0, 2, 1, \"/wAAAP8A\")");
        Check.equal("GPixels(4, 2, AAD//wAAAP8AAAD/AAD/AAD/AAD/AAD/)", result("GImage.getPixels(\"0xi\")"),
                "the pixels, blue but the two set");
        BufferedImage shown = snapshot("0xw1");
        Check.isTrue(Scenes.close(shown.getRGB(11, 20), 0xFF0000, 0) && Scenes.close(shown.getRGB(12, 20), 0x00FF00, 0)
                && Scenes.close(shown.getRGB(10, 21), 0x0000FF, 0), "shown where the picture stands");
        File saved = new File(Files.createTempDirectory("kiv-pixels").toFile(), "own.png");
        Check.equal("ok", result("GImage.save(\"0xi\", \"" + saved.getPath() + "\")"), "saved");
        BufferedImage picture = ImageIO.read(saved);
        Check.equal("4x2 ff0000 00ff00 0000ff", picture.getWidth() + "x" + picture.getHeight()
                + String.format(" %06x %06x %06x", picture.getRGB(1, 0) & 0xFFFFFF, picture.getRGB(2, 0) & 0xFFFFFF,
                        picture.getRGB(3, 1) & 0xFFFFFF), "the saved picture, at its own size");
        Check.equal("", errors(), "complaints");

        // Pixels outside the picture, too few or too many, or not base64, change nothing and are refused.
        send("GImage.setPixels(\"0xi\", 3, 0, 2, 1, \"/wAAAP8A\")", "GImage.setPixels(\"0xi\", 0, 0, 1, 1, \"/wAAAP8A\")",
                "GImage.setPixels(\"0xi\", 0, 0, 1, 1, \"/w!A\")", "GImage.createBlank(\"0xj\", 5000, 5000, 0)");
        Check.equal("GPixels(4, 2, AAD//wAAAP8AAAD/AAD/AAD/AAD/AAD/)", result("GImage.getPixels(\"0xi\")"),
                "the pixels as they were");
        Check.equal(4L, errors().lines().filter(l -> l.startsWith("kiv.jar: GImage.")).count(), "refusals: " + errors());
    }

    @Test
    public void aPictureFromAFileIsReadAsItShowsOnWhiteAndShowsSoFromThen() throws IOException {
        File dir = Files.createTempDirectory("kiv-pixels").toFile();
        BufferedImage clear = new BufferedImage(2, 1, BufferedImage.TYPE_INT_ARGB);
        clear.setRGB(0, 0, 0x00000000);
        clear.setRGB(1, 0, 0xFF123456);
        ImageIO.write(clear, "png", new File(dir, "clear.png"));
        try (Harness h = new Harness(dir)) {
            Check.equal("GDimension(2, 1)", h.result("GImage.create(\"0xi\", \"clear.png\")"), "loaded");
            // ffffff is ////, 123456 is EjRW.
            Check.equal("GPixels(2, 1, ////EjRW)", h.result("GImage.getPixels(\"0xi\")"), "the transparent pixel white");
        }
    }

    @Test
    public void aWindowSavesWhatItsCanvasShowsAsAPngFileOrSaysWhyItCannot() throws IOException {
        send(Scenes.SHAPES);
        // A relative name is taken from the program's directory.
        String name = "kiv-own-picture-" + ProcessHandle.current().pid() + ".png";
        File file = new File(directory, name);
        Check.equal("ok", result("GWindow.savePicture(\"0xw\", \"" + name + "\")"), "saved");
        BufferedImage saved = ImageIO.read(file);
        Files.delete(file.toPath());
        Scenes.checkPixels(saved);
        Scenes.compare(saved, snapshot("0xw"), "the window's snapshot");
        Check.equal("savePicture: Cannot write /no/such/folder/x.png: no such folder",
                result("GWindow.savePicture(\"0xw\", \"/no/such/folder/x.png\")"), "a folder that is not there");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void theProgramAsksWhatIsHeldDownAndWhereTheMouseIsWithoutWaiting() {
        window();
        backend.events().input().key(java.awt.event.KeyEvent.VK_SPACE, true);
        backend.events().input().mouse("0xw1", 40, 30.5, java.awt.event.InputEvent.BUTTON1_DOWN_MASK);
        Check.equal("true", result("GEvent.isKeyDown(32)"), "the space bar held");
        Check.equal("false", result("GEvent.isKeyDown(65)"), "the A key not");
        Check.equal("true", result("GEvent.isMouseButtonDown(1)"), "the left button held");
        Check.equal("false", result("GEvent.isMouseButtonDown(3)"), "the right one not");
        Check.equal("false", result("GEvent.isMouseButtonDown(9)"), "nor a button there is not");
        Check.equal("GPoint(40, 30.5)", result("GWindow.getMouseLocation(" + WINDOW + ")"), "where the window saw it");
        Check.equal("GPoint(0, 0)", result("GWindow.getMouseLocation(\"0xnone\")"), "a window that never saw it");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void aFrameIsShownAsItWasMadeUntilTheNextAndTheWindowGoesLiveWhenTheProgramWaitsForAnEvent()
            throws Exception {
        send(Scenes.SHAPES);
        String reply = result("GWindow.nextFrame(\"0xw\", 5)");
        Check.isTrue(Double.parseDouble(reply) >= 4.5, "the first frame took a period: " + reply);
        BufferedImage frame = snapshot("0xw");
        Scenes.checkPixels(frame);
        // A change made after the frame shows with the next one, not before.
        send("GObject.setLocation(\"0x1\", 100, 100)");
        Scenes.compare(snapshot("0xw"), frame, "the last frame");
        result("GWindow.nextFrame(\"0xw\", 5)");
        Check.isTrue(!Scenes.close(snapshot("0xw").getRGB(30, 25), 0xFF0000, 40), "the moved rectangle gone from its place");
        send("GObject.setLocation(\"0x1\", 10, 10)");
        Check.isTrue(!Scenes.close(snapshot("0xw").getRGB(30, 25), 0xFF0000, 40), "and not back before a frame");
        // Waiting for an event, the window shows its objects as they are.
        send("GEvent.waitForEvent(0)");
        replies();
        Scenes.checkPixels(snapshot("0xw"));
        // A window that is gone keeps the pace of its frames.
        Check.isTrue(Double.parseDouble(result("GWindow.nextFrame(\"0xgone\", 1)")) >= 0.5, "a window that is gone");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void framesComeNeverSoonerThanAskedAndALateFrameStartsTheCountAgain() throws Exception {
        send(Scenes.SHAPES);
        // Counted from before the first frame, which is due a period after it was asked for: the ten after
        // it are due a period apart from when it was due, which a busy machine may have woken it after.
        long start = System.nanoTime();
        double total = 0;
        for (int i = 0; i < 11; i++) {
            total += Double.parseDouble(result("GWindow.nextFrame(\"0xw\", 20)"));
        }
        double elapsed = (System.nanoTime() - start) / 1e6;
        // Never sooner than asked: eleven frames of 20 ms take at least 220 ms, and the frame times say so.
        Check.isTrue(elapsed >= 219 && total >= 219, "eleven frames of 20 ms in " + elapsed + " ms, told " + total);
        // A program that took longer than a frame gets the next at once, and the frames go on from then at
        // their rate, rather than in a burst that makes up for the time lost.
        Thread.sleep(60);
        Check.isTrue(Double.parseDouble(result("GWindow.nextFrame(\"0xw\", 20)")) >= 60, "the late frame's time");
        Check.isTrue(Double.parseDouble(result("GWindow.nextFrame(\"0xw\", 20)")) >= 19, "a whole frame after it");
    }

    @Test
    public void errorTextsNameAFileByTheBytesTheProgramSent() {
        String name = "caf\u00c3\u00a9 \u00e2\u0082\u00ac1.png";
        Check.equal("createGImage: Cannot open image file " + name, result("GImage.create(\"0x1\", \"" + name + "\")"),
                "an image");
        Check.equal("createSound: Cannot open sound file " + name, result("Sound.create(\"0x2\", \"" + name + "\")"),
                "a sound");
    }

    @Test
    public void aSoundFromAPipeADeviceOrADirectoryIsRefusedAtOnce() throws Exception {
        File dir = Files.createTempDirectory("kiv-sounds").toFile();
        File pipe = new File(dir, "pipe.wav");
        Check.equal(0, new ProcessBuilder("mkfifo", pipe.getPath()).start().waitFor(), "mkfifo");
        try (Harness h = new Harness(dir)) {
            for (String name : new String[] {"pipe.wav", "/dev/zero", "."}) {
                String line = "Sound.create(\"0x1\", \"" + name + "\")";
                java.util.concurrent.FutureTask<String> create = new java.util.concurrent.FutureTask<>(() -> h.result(line));
                Thread t = new Thread(create, "Sound.create " + name);
                t.setDaemon(true);
                t.start();
                try {
                    Check.equal("createSound: Cannot open sound file " + name,
                            create.get(10, java.util.concurrent.TimeUnit.SECONDS), name);
                } catch (java.util.concurrent.TimeoutException stuck) {
                    throw new AssertionError("Sound.create of " + name + " gave no answer within 10 s");
                }
            }
        } finally {
            pipe.delete();
            dir.delete();
        }
    }

    @Test
    public void soundsLoadFromWavFilesAndReportFilesThatAreNot() throws IOException {
        File dir = Files.createTempDirectory("kiv-sounds").toFile();
        Files.write(new File(dir, "beep.wav").toPath(), Wav.tone(8000, 800, 440));
        Files.writeString(new File(dir, "noise.wav").toPath(), "RIFF but not really");
        try (Harness h = new Harness(dir)) {
            Check.equal("ok", h.result("Sound.create(\"0x1\", \"beep.wav\")"), "a WAV file");
            Check.isTrue(h.result("Sound.create(\"0x2\", \"noise.wav\")").startsWith("createSound: "), "not a sound");
            Check.equal("createSound: Cannot open sound file gone.wav", h.result("Sound.create(\"0x3\", \"gone.wav\")"),
                    "missing file");
            h.send("Sound.play(\"0x1\")", "Sound.delete(\"0x1\")");
            Check.equal(List.of(), h.replies(), "play and delete get no reply");
            String complaints = h.errors();
            Check.isTrue(complaints.isEmpty() || complaints.equals(
                    "kiv.jar: there is no audio device to play sounds on, so none is heard\n"),
                    "playing a loaded sound fails only for want of a device: " + complaints);
        }
    }

    @Test
    public void interactorChangesMadeByTheProgramFireNoEventsButAPersonsDo() throws Exception {
        window();
        send("GButton.create(\"0xb\", \"Go\")", "GWindow.addToRegion(" + WINDOW + ", \"0xb\", \"SOUTH\")",
                "GSlider.create(\"0xs\", 0, 10, 5)", "GSlider.getValue(\"0xs\", 7)", "GChooser.create(\"0xch\")",
                "GChooser.addItem(\"0xch\", \"one\")", "GCheckBox.create(\"0xk\", \"Fast\")",
                "GCheckBox.setSelected(\"0xk\", true)");
        Check.equal(List.of("result:"), List.of(reply("GEvent.getNextEvent(16)")), "no action events yet");
        SwingThread.await(() -> {
            javax.swing.JButton button = (javax.swing.JButton) find(javax.swing.JButton.class);
            button.doClick(0);
        });
        send("GEvent.getNextEvent(16)");
        List<String> got = replies();
        Check.equal(2, got.size(), "an event and a result " + got);
        Check.isTrue(got.get(0).matches("event:actionPerformed\\(\"0xb\", \"Go\", \\d+\\)"), got.get(0));
        Check.equal("result:", got.get(1), "result after the event");
    }

    @Test
    public void aResultSendsANewlineOrACarriageReturnAsABlank() {
        send("GChooser.create(\"0xch\")", "GChooser.addItem(\"0xch\", \"a\\rb\\nc\")");
        Check.equal(List.of("result:a b c"), List.of(reply("GChooser.getSelectedItem(\"0xch\")")), "one line");
    }

    @Test
    public void interactorsGiveBackTheBytesTheProgramSentThemWhetherOrNotTheyAreUtf8() throws Exception {
        window();
        // A label and then an action command that are not UTF-8, each ending in a digit.
        send("GButton.create(\"0xb\", \"\\303\\251t\\3771\")",
                "GWindow.addToRegion(" + WINDOW + ", \"0xb\", \"SOUTH\")");
        SwingThread.await(() -> ((javax.swing.JButton) find(javax.swing.JButton.class)).doClick(0));
        send("GInteractor.setActionCommand(\"0xb\", \"caf\\3511\")");
        SwingThread.await(() -> ((javax.swing.JButton) find(javax.swing.JButton.class)).doClick(0));
        send("GEvent.getNextEvent(16)");
        List<String> got = replies();
        Check.equal(3, got.size(), "two events and a result " + got);
        Check.isTrue(got.get(0).matches("event:actionPerformed\\(\"0xb\", \"\\\\303\\\\251t\\\\377\\\\061\", \\d+\\)"),
                got.get(0));
        Check.isTrue(got.get(1).matches("event:actionPerformed\\(\"0xb\", \"caf\\\\351\\\\061\", \\d+\\)"), got.get(1));

        // The same word in ISO-8859-1 and in UTF-8: two items that look alike, each chosen by its own bytes.
        send("GChooser.create(\"0xch\")", "GChooser.addItem(\"0xch\", \"\\351t\\351\")",
                "GChooser.addItem(\"0xch\", \"\\303\\251t\\303\\251\")");
        Check.equal("\u00e9t\u00e9", result("GChooser.getSelectedItem(\"0xch\")"), "the first item");
        send("GChooser.setSelectedItem(\"0xch\", \"\\303\\251t\\303\\251\")");
        Check.equal("\u00c3\u00a9t\u00c3\u00a9", result("GChooser.getSelectedItem(\"0xch\")"), "the second item");

        send("GTextField.create(\"0xt\", 10)", "GTextField.setText(\"0xt\", \"\\3771\")");
        Check.equal("\u00ff1", result("GTextField.getText(\"0xt\")"), "the text set");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void interactorsInTheCentreStandInARowAcrossTheCanvasInTheOrderTheyWereAdded() {
        window();
        send("GButton.create(\"0xb1\", \"One\")", "GButton.create(\"0xb2\", \"Two\")",
                "GButton.create(\"0xb3\", \"Three\")", "GWindow.addToRegion(" + WINDOW + ", \"0xb2\", \"CENTER\")",
                "GWindow.addToRegion(" + WINDOW + ", \"0xb3\", \"center\")",
                "GWindow.addToRegion(" + WINDOW + ", \"0xb1\", \"CENTER\")");
        snapshot("0xw1");
        String[] row = new String[1];
        SwingThread.await(() -> {
            java.awt.Container canvas = (java.awt.Container) find(javax.swing.JPanel.class);
            java.util.List<java.awt.Component> buttons = new java.util.ArrayList<>(List.of(canvas.getComponents()));
            buttons.sort(java.util.Comparator.comparingInt(java.awt.Component::getX));
            StringBuilder b = new StringBuilder();
            for (java.awt.Component c : buttons) {
                boolean centred = Math.abs(c.getY() + c.getHeight() / 2.0 - 50) <= 1;
                b.append(((javax.swing.JButton) c).getText()).append(centred ? " " : "? ");
            }
            row[0] = b.toString();
        });
        Check.equal("Two Three One ", row[0], "the buttons from left to right, centred on the canvas's middle");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void aDeletedInteractorLeavesTheRegionItStoodIn() {
        window();
        send("GButton.create(\"0xb\", \"Go\")", "GWindow.addToRegion(" + WINDOW + ", \"0xb\", \"SOUTH\")");
        Check.isTrue(find(javax.swing.JButton.class) != null, "the button stands in the window");
        send("GObject.delete(\"0xb\")");
        Check.isTrue(find(javax.swing.JButton.class) == null, "the deleted button is gone from the window");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void aLabelInARegionIsItsTextInItsFontAndColourAndFollowsItsChanges() {
        window();
        send("GLabel.create(\"0xl\", \"Score: 0\")", "GObject.setColor(\"0xl\", \"#FF0000\")",
                "GCompound.add(" + TOP + ", \"0xl\")", "GWindow.addToRegion(" + WINDOW + ", \"0xl\", \"north\")",
                "GLabel.setLabel(\"0xl\", \"Score: 10\")", "GLabel.setFont(\"0xl\", \"Serif-bold-20\")");
        String[] shown = new String[1];
        SwingThread.await(() -> {
            javax.swing.JLabel label = (javax.swing.JLabel) find(javax.swing.JLabel.class);
            java.awt.Font f = label.getFont();
            shown[0] = label.getText() + " " + f.getFamily() + (f.isBold() ? " bold " : " ") + f.getSize() + " "
                    + Integer.toHexString(label.getForeground().getRGB() & 0xFFFFFF) + " "
                    + (label.getParent().getParent() == backend.view().windows().window("0xw1").content());
        });
        Check.equal("Score: 10 Serif bold 20 ff0000 true", shown[0], "the label in the north region, as it is now");
        Check.isTrue(!snapshotShows(0xFF0000), "the label left the canvas");
        send("GObject.setVisible(\"0xl\", false)");
        Check.isTrue(!((java.awt.Component) find(javax.swing.JLabel.class)).isVisible(), "a hidden label is hidden");
        send("GWindow.removeFromRegion(" + WINDOW + ", \"0xl\", \"NORTH\")");
        Check.isTrue(find(javax.swing.JLabel.class) == null, "the label taken out of the region");
        send("GWindow.addToRegion(" + WINDOW + ", \"0xl\", \"SOUTH\")", "GObject.delete(\"0xl\")");
        Check.isTrue(find(javax.swing.JLabel.class) == null, "a deleted label is gone from the region");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void anyOtherObjectInARegionIsItsDrawingThere() {
        window();
        send("GRect.create(\"0xr\", 30, 20)", "GObject.setFilled(\"0xr\", true)",
                "GObject.setColor(\"0xr\", \"#0000FF\")", "GWindow.addToRegion(" + WINDOW + ", \"0xr\", \"EAST\")");
        int[] blue = new int[2];
        SwingThread.await(() -> {
            java.awt.Container root = backend.view().windows().window("0xw1").content();
            root.setSize(root.getPreferredSize());
            layOut(root);
            BufferedImage shot = new BufferedImage(root.getWidth(), root.getHeight(), BufferedImage.TYPE_INT_RGB);
            java.awt.Graphics2D g = shot.createGraphics();
            root.printAll(g);
            g.dispose();
            for (int y = 0; y < shot.getHeight(); y++) {
                for (int x = 0; x < shot.getWidth(); x++) {
                    if ((shot.getRGB(x, y) & 0xFFFFFF) == 0x0000FF) {
                        blue[x >= 200 ? 1 : 0]++;
                    }
                }
            }
        });
        Check.equal(0, blue[0], "nothing blue on the canvas");
        Check.isTrue(blue[1] >= 30 * 20, "the rectangle drawn right of the canvas: " + blue[1] + " blue pixels");
        send("GObject.delete(\"0xr\")");
        Check.equal("", errors(), "complaints");
    }

    @Test
    public void anObjectInARegionLargerThanAScreenOrOfNoSizeShowsAsAPictureThatFits() {
        window();
        send("GRect.create(\"0xhuge\", 1e9, 1e9)", "GObject.setLineWidth(\"0xhuge\", 1e9)",
                "GRect.create(\"0xnan\", nan, inf)", "GWindow.addToRegion(" + WINDOW + ", \"0xhuge\", \"WEST\")",
                "GWindow.addToRegion(" + WINDOW + ", \"0xnan\", \"SOUTH\")");
        java.awt.Dimension[] size = new java.awt.Dimension[1];
        SwingThread.await(() -> {
            java.awt.Container root = backend.view().windows().window("0xw1").content();
            root.setSize(root.getPreferredSize());
            layOut(root);
            size[0] = root.getSize();
            BufferedImage shot = new BufferedImage(root.getWidth(), root.getHeight(), BufferedImage.TYPE_INT_RGB);
            java.awt.Graphics2D g = shot.createGraphics();
            root.printAll(g);
            g.dispose();
        });
        Check.isTrue(size[0].width <= 200 + 2048 + 50 && size[0].height <= 2 * 2048 + 50,
                "the window fits, 2048 pixels at most for each: " + size[0]);
        send("GObject.delete(\"0xhuge\")", "GObject.delete(\"0xnan\")");
        Check.equal("", errors(), "complaints");
    }

    /** Lays the container out, and every container in it, as a window on the screen is. */
    private static void layOut(java.awt.Container c) {
        c.doLayout();
        for (java.awt.Component child : c.getComponents()) {
            if (child instanceof java.awt.Container) {
                layOut((java.awt.Container) child);
            }
        }
    }

    /** Whether the test window's canvas shows any pixel of the colour. */
    private boolean snapshotShows(int rgb) {
        BufferedImage shot = snapshot("0xw1");
        for (int y = 0; y < shot.getHeight(); y++) {
            for (int x = 0; x < shot.getWidth(); x++) {
                if ((shot.getRGB(x, y) & 0xFFFFFF) == rgb) {
                    return true;
                }
            }
        }
        return false;
    }

    @Test
    public void aWaitForTimerEventsAloneIsAnsweredAtOnceWhileNoTimerRuns() {
        send("GTimer.create(\"0xt\", 20)");
        Check.equal(List.of("result:"), List.of(reply("GEvent.waitForEvent(64)")), "no timer started");
        send("GTimer.startTimer(\"0xt\")", "GTimer.stopTimer(\"0xt\")");
        Check.equal(List.of("result:"), List.of(reply("GEvent.waitForEvent(64)")), "the timer stopped again");
        send("GTimer.startTimer(\"0xt\")", "GEvent.waitForEvent(64)");
        List<String> got = replies();
        Check.isTrue(got.size() == 2 && got.get(0).startsWith("event:timerTicked(\"0xt\""), "a running timer's tick: " + got);
        send("GTimer.deleteTimer(\"0xt\")");
    }

    /** The first component of the kind in the test window, looked for on the Swing thread. */
    private Object find(Class<?> kind) {
        Object[] found = new Object[1];
        String id = WINDOW.replace("\"", "");
        SwingThread.await(() -> found[0] = findIn(backend.view().windows().window(id).content(), kind));
        return found[0];
    }

    private static Object findIn(java.awt.Container c, Class<?> kind) {
        for (java.awt.Component child : c.getComponents()) {
            if (kind.isInstance(child)) {
                return child;
            }
            if (child instanceof java.awt.Container) {
                Object found = findIn((java.awt.Container) child, kind);
                if (found != null) {
                    return found;
                }
            }
        }
        return null;
    }

    @Test
    public void timerTicksComeOutBeforeTheResultOfTheWaitThatAskedForThem() {
        send("GTimer.create(\"0xt\", 20)", "GTimer.startTimer(\"0xt\")");
        send("GEvent.waitForEvent(64)");
        List<String> got = replies();
        Check.equal(2, got.size(), "one tick and the result " + got);
        Check.isTrue(got.get(0).matches("event:timerTicked\\(\"0xt\", \\d+\\)"), got.get(0));
        Check.equal("result:", got.get(1), "then the result");
        send("GTimer.deleteTimer(\"0xt\")", "GEvent.getNextEvent(64)");
        Check.equal(List.of("result:"), replies(), "no ticks after the timer was deleted");
    }

    @Test
    public void closingTheWindowsEndsWaitsAndExitGraphicsEndsTheBackEnd() {
        window();
        send("GWindow.exitGraphics()");
        Check.equal(List.of(), replies(), "no reply");
        Check.equal(1, exits.get(), "exit");
        Check.isTrue(backend.scene().windows().isEmpty(), "windows closed");
    }

    @Test
    public void slidersTakeTheirValueFromTheTwoArgumentForm() {
        send("GSlider.create(\"0xs\", 0, 100, 50)");
        Check.equal("50", result("GSlider.getValue(\"0xs\")"), "initial");
        send("GSlider.getValue(\"0xs\", 150)");
        Check.equal("100", result("GSlider.getValue(\"0xs\")"), "clamped to the maximum");
        send("GSlider.getValue(\"0xs\", -3)");
        Check.equal("0", result("GSlider.getValue(\"0xs\")"), "clamped to the minimum");
    }

    @Test
    public void reusedIdsReplaceTheObjectThatHadThem() {
        window();
        send("GRect.create(\"0x1\", 10, 10)", "GCompound.add(" + TOP + ", \"0x1\")", "GObject.delete(\"0x1\")",
                "GOval.create(\"0x1\", 50, 50)");
        Check.equal("GRectangle(0, 0, 50, 50)", result("GObject.getBounds(\"0x1\")"), "the new object");
        Color c = new Color(snapshot("0xw1").getRGB(5, 5));
        Check.equal(Color.WHITE, c, "the deleted rectangle is no longer painted");
    }
    @Test
    public void compoundsNestedDeeperThanTheStackAllowsAreRefusedAndTheChainThatFitsStillWorks() {
        window();
        int deepest = 1000;
        for (int level = 1; level < deepest; level++) {
            send("GCompound.create(\"0xn" + level + "\")");
            if (level > 1) {
                send("GCompound.add(\"0xn" + (level - 1) + "\", \"0xn" + level + "\")");
            }
        }
        send("GCompound.add(" + TOP + ", \"0xn1\")", "GRect.create(\"0xleaf\", 10, 20)",
                "GCompound.add(\"0xn" + (deepest - 1) + "\", \"0xleaf\")");
        Check.equal("", errors(), "a chain as deep as allowed is taken");
        Check.equal("GRectangle(0, 0, 10, 20)", result("GObject.getBounds(" + TOP + ")"), "and measured");
        Check.equal("true", result("GObject.contains(" + TOP + ", 5, 5)"), "and hit-tested");
        Check.equal(Color.BLACK, new Color(snapshot("0xw1").getRGB(0, 10)), "and painted");
        send("GCompound.create(\"0xdeeper\")", "GCompound.add(\"0xn" + (deepest - 1) + "\", \"0xdeeper\")");
        Check.isTrue(errors().contains("kiv.jar: GCompound.add: compounds cannot be nested more than 1000 deep\n"),
                "one level more is refused: " + errors().lines().reduce((a, b) -> b).orElse(""));
        Check.equal("GRectangle(0, 0, 10, 20)", result("GObject.getBounds(" + TOP + ")"), "the chain as it was");
    }

    @Test
    public void aCommandThatFailsWithAnErrorLeavesTheCommandsQueuedBehindItToRun() throws Exception {
        backend.catalogue().draw("Test.failBadly", "", a -> {
            throw new StackOverflowError("a handler gone wrong");
        });
        java.util.concurrent.ConcurrentLinkedQueue<Throwable> uncaught = new java.util.concurrent.ConcurrentLinkedQueue<>();
        Thread.UncaughtExceptionHandler before = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> uncaught.add(e));
        java.util.concurrent.CountDownLatch release = new java.util.concurrent.CountDownLatch(1);
        try {
            // Holding the event thread makes the failing command and the query wait in one queue together.
            SwingThread.later(() -> {
                try {
                    release.await();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            });
            send("GRect.create(\"0x1\", 30, 40)", "Test.failBadly()");
            Thread query = new Thread(() -> send("GObject.getBounds(\"0x1\")"));
            query.start();
            Thread.sleep(100);
            release.countDown();
            query.join(10_000);
            Check.isTrue(!query.isAlive(), "the query behind the failed command was answered");
            Check.equal(List.of("result:GRectangle(0, 0, 30, 40)"), replies(), "its reply");
        } finally {
            release.countDown();
            Thread.setDefaultUncaughtExceptionHandler(before);
        }
    }

    @Test
    public void aTextFieldOfVeryManyColumnsStillHasAPositiveSize() {
        for (String columns : new String[] {"2147483647", "100000000"}) {
            send("GTextField.create(\"0xt\", " + columns + ")");
            String size = result("GInteractor.getSize(\"0xt\")");
            Check.isTrue(size.matches("GDimension\\(\\d{1,6}, \\d+\\)"), columns + " columns: " + size);
        }
    }
    @Test
    public void aCommandThatRunsOutOfHeapOrStackFailsAloneAndIsAnsweredWithTheReason() {
        Error[] errors = {new OutOfMemoryError("Java heap space"), new StackOverflowError("too deep")};
        for (int k = 0; k < errors.length; k++) {
            Error error = errors[k];
            String onSwing = "Test.onSwing" + k;
            String here = "Test.here" + k;
            backend.catalogue().query(onSwing, "", a -> {
                throw error;
            });
            backend.catalogue().add(here, "", true, kiv.protocol.Catalogue.Where.COMMAND_THREAD, a -> {
                throw error;
            });
            for (String name : new String[] {onSwing, here}) {
                Check.equal(name + ": " + error.getMessage(), result(name + "()"), "the answer of " + name);
                Check.isTrue(errors().endsWith("kiv.jar: " + name + ": " + error.getMessage() + "\n"), "reported: " + errors());
            }
            send("GRect.create(\"0x1\", 30, 40)");
            Check.equal("GRectangle(0, 0, 30, 40)", result("GObject.getBounds(\"0x1\")"), "and the back end goes on");
        }
    }
}
