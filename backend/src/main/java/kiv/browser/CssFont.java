package kiv.browser;

import java.awt.Font;
import java.util.Locale;
import kiv.model.Fonts;

/**
 * A font as the program names it ("Monospaced-bold-14"), in CSS's terms ("bold 14px monospace"), for the
 * page's console and the labels in a window's regions. Java's logical families become CSS's generic ones; any other family is asked for by its
 * name, with sans-serif behind it for a browser that lacks it.
 */
final class CssFont {
    private CssFont() {}

    static String of(String name) {
        return of(Fonts.parse(name));
    }

    static String of(Font f) {
        String family;
        switch (f.getName().toLowerCase(Locale.ROOT)) {
            case "monospaced": family = "monospace"; break;
            case "serif": family = "serif"; break;
            case "sansserif":
            case "dialog":
            case "dialoginput": family = "sans-serif"; break;
            default: family = "\"" + f.getName().replace("\"", "").replace("\\", "") + "\", sans-serif"; break;
        }
        return (f.isItalic() ? "italic " : "") + (f.isBold() ? "bold " : "") + f.getSize() + "px " + family;
    }
}
