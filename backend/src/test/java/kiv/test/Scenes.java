package kiv.test;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

/**
 * The scene of every shape kind that the picture tests draw, with the pixels that must show each shape's
 * colour, fill and place in the stacking order, and the comparison with the committed picture.
 */
final class Scenes {
    private Scenes() {}

    static final int WIDTH = 240;
    static final int HEIGHT = 160;

    /** The commands, for a window "0xw" whose top compound is "0xtop". */
    static final String[] SHAPES = {
        "GCompound.create(\"0xtop\")",
        "GWindow.create(\"0xw\", 240, 160, \"0xtop\")",
        "GRect.create(\"0x1\", 40, 30)", "GObject.setLocation(\"0x1\", 10, 10)",
        "GObject.setColor(\"0x1\", \"#0000FF\")", "GObject.setFillColor(\"0x1\", \"#FF0000\")",
        "GObject.setFilled(\"0x1\", true)", "GCompound.add(\"0xtop\", \"0x1\")",
        "GOval.create(\"0x2\", 40, 30)", "GObject.setLocation(\"0x2\", 60, 10)",
        "GObject.setColor(\"0x2\", \"#00FF00\")", "GObject.setFilled(\"0x2\", true)", "GCompound.add(\"0xtop\", \"0x2\")",
        "GRoundRect.create(\"0x3\", 40, 30, 10)", "GObject.setLocation(\"0x3\", 110, 10)",
        "GObject.setColor(\"0x3\", \"#FFC800\")", "GObject.setFilled(\"0x3\", true)", "GCompound.add(\"0xtop\", \"0x3\")",
        "G3DRect.create(\"0x4\", 40, 30, true)", "GObject.setLocation(\"0x4\", 160, 10)",
        "GObject.setColor(\"0x4\", \"#999999\")", "GObject.setFilled(\"0x4\", true)", "GCompound.add(\"0xtop\", \"0x4\")",
        "GArc.create(\"0x5\", 60, 60, 0, 90)", "GObject.setLocation(\"0x5\", 0, 50)",
        "GObject.setColor(\"0x5\", \"#FF00FF\")", "GObject.setFilled(\"0x5\", true)", "GCompound.add(\"0xtop\", \"0x5\")",
        "GLine.create(\"0x6\", 60, 55, 100, 95)", "GObject.setLineWidth(\"0x6\", 3)", "GCompound.add(\"0xtop\", \"0x6\")",
        "GPolygon.create(\"0x7\")", "GPolygon.addVertex(\"0x7\", 0, 0)", "GPolygon.addVertex(\"0x7\", 40, 0)",
        "GPolygon.addVertex(\"0x7\", 20, 30)", "GObject.setLocation(\"0x7\", 110, 60)",
        "GObject.setColor(\"0x7\", \"#00FFFF\")", "GObject.setFilled(\"0x7\", true)", "GCompound.add(\"0xtop\", \"0x7\")",
        "GRect.create(\"0x8\", 40, 40)", "GObject.setLocation(\"0x8\", 160, 55)", "GObject.setColor(\"0x8\", \"#0000FF\")",
        "GObject.setFilled(\"0x8\", true)", "GCompound.add(\"0xtop\", \"0x8\")",
        "GRect.create(\"0x9\", 40, 40)", "GObject.setLocation(\"0x9\", 180, 75)", "GObject.setColor(\"0x9\", \"#FFFF00\")",
        "GObject.setFilled(\"0x9\", true)", "GCompound.add(\"0xtop\", \"0x9\")",
        "GObject.sendToBack(\"0x9\")",
        "GRect.create(\"0xa\", 20, 20)", "GObject.setLocation(\"0xa\", 10, 120)", "GObject.setFilled(\"0xa\", true)",
        "GCompound.add(\"0xtop\", \"0xa\")", "GObject.setVisible(\"0xa\", false)",
        "GRect.create(\"0xb\", 20, 20)", "GObject.setLocation(\"0xb\", 40, 120)", "GObject.setColor(\"0xb\", \"#FFAFAF\")",
        "GObject.setFilled(\"0xb\", true)", "GWindow.draw(\"0xw\", \"0xb\")", "GObject.delete(\"0xb\")",
        "GCompound.create(\"0xc\")", "GOval.create(\"0xd\", 20, 20)", "GObject.setColor(\"0xd\", \"#595959\")",
        "GObject.setFilled(\"0xd\", true)", "GCompound.add(\"0xc\", \"0xd\")", "GObject.setLocation(\"0xc\", 70, 120)",
        "GCompound.add(\"0xtop\", \"0xc\")",
        "GRect.create(\"0xe\", 30, 10)", "GObject.setLocation(\"0xe\", 110, 125)", "GObject.setColor(\"0xe\", \"#000000\")",
        "GObject.setFilled(\"0xe\", true)", "GObject.rotate(\"0xe\", 90)", "GCompound.add(\"0xtop\", \"0xe\")",
    };

    /** Pixel, expected colour, and what it shows. */
    static final Object[][] PIXELS = {
        {30, 25, 0xFF0000, "the rectangle's fill colour"},
        {10, 25, 0x0000FF, "the rectangle's outline colour"},
        {80, 25, 0x00FF00, "a filled oval in its own colour"},
        {61, 11, 0xFFFFFF, "outside the oval's curve, inside its frame"},
        {130, 25, 0xFFC800, "the rounded rectangle"},
        {180, 25, 0x999999, "the middle of the 3D rectangle"},
        {40, 70, 0xFF00FF, "inside the quarter arc"},
        {10, 70, 0xFFFFFF, "beside the quarter arc"},
        {80, 75, 0x000000, "on the thick line"},
        {130, 65, 0x00FFFF, "inside the triangle"},
        {112, 85, 0xFFFFFF, "beside the triangle"},
        {190, 85, 0x0000FF, "overlap: the yellow square was sent behind the blue one"},
        {210, 105, 0xFFFF00, "the yellow square where nothing covers it"},
        {20, 130, 0xFFFFFF, "an invisible object is not painted"},
        {50, 130, 0xFFAFAF, "pixels drawn with GWindow.draw stay after the object is gone"},
        {80, 130, 0x595959, "an oval moved with its compound"},
        {115, 110, 0x000000, "a rectangle rotated a quarter turn stands upright"},
        {135, 130, 0xFFFFFF, "where the rotated rectangle would lie unrotated"},
    };

    static void checkPixels(BufferedImage image) {
        for (Object[] p : PIXELS) {
            int rgb = image.getRGB((Integer) p[0], (Integer) p[1]) & 0xFFFFFF;
            Check.isTrue(close(rgb, (Integer) p[2], 40), p[3] + " at (" + p[0] + ", " + p[1] + "): expected "
                    + String.format("#%06X", (Integer) p[2]) + " but was " + String.format("#%06X", rgb));
        }
    }

    static boolean close(int a, int b, int tolerance) {
        for (int shift = 0; shift <= 16; shift += 8) {
            if (Math.abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) {
                return false;
            }
        }
        return true;
    }

    /**
     * Compares with the committed picture: edges may differ by antialiasing, so a pixel counts as different
     * only beyond a colour distance, and a small share of different pixels is allowed. Run with
     * -Dkiv.test.update=true to write the picture anew after a deliberate change of the drawing.
     */
    static void compareWithCommitted(BufferedImage image, String name) throws IOException {
        File committed = new File(System.getProperty("kiv.test.resources", "src/test/resources"), name);
        if (Boolean.getBoolean("kiv.test.update")) {
            ImageIO.write(image, "png", committed);
        }
        compare(image, ImageIO.read(committed), "the committed picture " + name);
    }

    /** The same comparison with another picture, such as what the screen shows. */
    static void compare(BufferedImage image, BufferedImage expected, String what) {
        Check.equal(expected.getWidth() + "x" + expected.getHeight(), image.getWidth() + "x" + image.getHeight(),
                "picture size");
        int different = 0;
        for (int y = 0; y < image.getHeight(); y++) {
            for (int x = 0; x < image.getWidth(); x++) {
                if (!close(image.getRGB(x, y), expected.getRGB(x, y), 64)) {
                    different++;
                }
            }
        }
        double share = different / (double) (image.getWidth() * image.getHeight());
        Check.isTrue(share < 0.005, "share of pixels unlike " + what + ": " + share);
    }
}
