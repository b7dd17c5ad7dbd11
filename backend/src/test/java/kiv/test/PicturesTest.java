package kiv.test;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import javax.imageio.ImageIO;
import kiv.Backend;
import kiv.protocol.Replies;

/** KIV_PICTURES: when the program ends, every window open is saved as a PNG named after its title. */
public final class PicturesTest {
    /** A back end without a display that saves its pictures in the folder when the program ends. */
    private static Backend savingIn(Path folder, ByteArrayOutputStream err) {
        Backend.Setup setup = new Backend.Setup();
        setup.replies = new Replies(new ByteArrayOutputStream());
        setup.errors = new PrintStream(err, true, StandardCharsets.UTF_8);
        setup.exit = status -> { };
        setup.console = life -> new ScriptedConsole(life);
        setup.pictures = folder;
        return new Backend(setup);
    }

    /** Opens the windows, each {id, title} ("" for none), in order. */
    private static void open(Backend backend, String[][] windows) {
        for (String[] w : windows) {
            backend.execute("GCompound.create(\"" + w[0] + "top\")");
            backend.execute("GWindow.create(\"" + w[0] + "\", 120, 80, \"" + w[0] + "top\")");
            if (!w[1].isEmpty()) {
                backend.execute("GWindow.setTitle(\"" + w[0] + "\", \"" + w[1] + "\")");
            }
        }
    }

    private static java.util.List<String> saved(Path folder) {
        String[] names = folder.toFile().list();
        Arrays.sort(names);
        return Arrays.asList(names);
    }

    @Test
    public void everyWindowOpenAtTheEndIsSavedUnderItsTitleOrItsNumber() throws Exception {
        Path folder = Files.createTempDirectory("kiv-pictures").resolve("made");
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        Backend backend = savingIn(folder, err);
        open(backend, new String[][] {{"0xa", "Gallery"}, {"0xb", ""}, {"0xc", "a/b: ../c"}, {"0xd", "Gallery"},
            {"0xe", "Closed"}});
        backend.execute("GRect.create(\"0xr\", 30, 20)");
        backend.execute("GObject.setFilled(\"0xr\", true)");
        backend.execute("GCompound.add(\"0xatop\", \"0xr\")");
        backend.execute("GWindow.close(\"0xe\")");
        backend.endOfInput();
        Check.equal(Arrays.asList("Gallery.png", "a_b_ ___c.png", "window-2.png", "window-4.png"), saved(folder),
                "the pictures");
        java.awt.image.BufferedImage gallery = ImageIO.read(new File(folder.toFile(), "Gallery.png"));
        Check.equal("120x80", gallery.getWidth() + "x" + gallery.getHeight(), "a picture of the canvas");
        Check.equal(0x000000, gallery.getRGB(10, 10) & 0xFFFFFF, "with what it shows");
        Check.equal(0xFFFFFF, gallery.getRGB(100, 60) & 0xFFFFFF, "on white");
        Check.equal("", err.toString(StandardCharsets.UTF_8), "complaints");
    }

    @Test
    public void aWindowTitledLikeAnUntitledOnesNameKeepsItsPictureAndSoDoesTheUntitledOne() throws Exception {
        Path folder = Files.createTempDirectory("kiv-pictures");
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        Backend backend = savingIn(folder, err);
        // Names differing only in case are one file on the file systems of macOS and Windows.
        open(backend, new String[][] {{"0xa", "window-2"}, {"0xb", ""}, {"0xc", "Window-4"}, {"0xd", ""},
            {"0xe", "window-4-2"}});
        backend.endOfInput();
        Check.equal(Arrays.asList("Window-4.png", "window-2-2.png", "window-2.png", "window-4-2.png",
                "window-5.png"), saved(folder), "one picture for each window");
        Check.equal("", err.toString(StandardCharsets.UTF_8), "complaints");
    }
}
