package kiv.model;

import java.awt.Font;
import java.util.Locale;

/**
 * Font names as programs write them: family, optional style, optional size, joined by hyphens, such as
 * "Monospaced-14", "Serif-bold-18", "SansSerif-BOLDITALIC-12" or just "Dialog". The style is one of plain,
 * bold, italic, bolditalic in any case; a missing size is 12. A family name may itself hold hyphens: only a
 * trailing number and a trailing style word are taken off. Java maps unknown families to its Dialog font, so
 * every name gives some font.
 */
public final class Fonts {
    private Fonts() {}

    public static final int DEFAULT_SIZE = 12;

    public static Font parse(String name) {
        String rest = name.strip();
        int size = DEFAULT_SIZE;
        int style = Font.PLAIN;
        int dash = rest.lastIndexOf('-');
        if (dash > 0 && rest.substring(dash + 1).matches("[0-9]{1,4}")) {
            size = Math.max(1, Integer.parseInt(rest.substring(dash + 1)));
            rest = rest.substring(0, dash);
        }
        dash = rest.lastIndexOf('-');
        if (dash > 0) {
            Integer parsed = style(rest.substring(dash + 1));
            if (parsed != null) {
                style = parsed;
                rest = rest.substring(0, dash);
            }
        }
        if (rest.isEmpty()) {
            rest = Font.DIALOG;
        }
        return new Font(rest, style, size);
    }

    private static Integer style(String word) {
        switch (word.toLowerCase(Locale.ROOT)) {
            case "plain": return Font.PLAIN;
            case "bold": return Font.BOLD;
            case "italic": return Font.ITALIC;
            case "bolditalic":
            case "italicbold": return Font.BOLD | Font.ITALIC;
            default: return null;
        }
    }
}
