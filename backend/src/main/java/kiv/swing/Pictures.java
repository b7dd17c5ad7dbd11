package kiv.swing;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import javax.imageio.ImageIO;

/**
 * A picture of every window as a PNG file in one folder, as Save Picture makes it: the canvas with the
 * interactors on it. A teacher's checker can then look at what a program drew with no display at all.
 *
 * <p>Names: a window is saved under its title, with every character other than a letter, a digit, a blank,
 * "-" or "_" turned into "_" ("Gallery.png"); a window without a title, or whose name an earlier window
 * took, is saved as "window-N.png", N being its number among the windows saved, from 1, in the order the
 * program made them, or as "window-N-2.png", "window-N-3.png" and so on when a title took that name. No two
 * windows get one name, even where the file system does not tell upper case from lower (macOS, Windows). A
 * picture of the same name already in the folder is replaced.
 */
public final class Pictures {
    private static final int LONGEST_NAME = 100;

    private Pictures() {}

    /** Saves the windows; call on the Swing thread. The folder is made when it is not there. */
    public static void save(List<GraphicsWindow> windows, Path folder) throws IOException {
        Files.createDirectories(folder);
        Set<String> taken = new HashSet<>();
        int number = 0;
        for (GraphicsWindow w : windows) {
            number++;
            String name = fileName(w.record.title(), number, taken);
            BufferedImage picture = w.snapshot();
            SavedFiles.save(folder.resolve(name), out -> ImageIO.write(picture, "png", out));
        }
    }

    static String fileName(String title, int number, Set<String> taken) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < title.length() && b.length() < LONGEST_NAME; i++) {
            char c = title.charAt(i);
            boolean plain = c < 128 && (Character.isLetterOrDigit(c) || c == ' ' || c == '-' || c == '_');
            b.append(plain ? c : '_');
        }
        String name = b.toString().strip();
        if (name.isEmpty() || !taken.add(caseless(name))) {
            name = "window-" + number;
            for (int again = 2; !taken.add(caseless(name)); again++) {
                name = "window-" + number + "-" + again;
            }
        }
        return name + ".png";
    }

    private static String caseless(String name) {
        return name.toLowerCase(java.util.Locale.ROOT);
    }
}
