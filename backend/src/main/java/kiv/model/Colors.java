package kiv.model;

import java.awt.Color;
import java.util.Locale;
import java.util.Map;
import kiv.protocol.ProtocolException;

/**
 * Colours as the library sends them: "#RRGGBB", or the empty text for "none set". The library normalises
 * colour names before it sends them, but the thirteen names it knows are accepted here too (in any case, with
 * blanks and underscores ignored), so that a hand-written command line works as well.
 */
public final class Colors {
    private Colors() {}

    private static final java.util.regex.Pattern HEX = java.util.regex.Pattern.compile("[0-9A-Fa-f]{1,8}");

    private static final Map<String, Integer> NAMES = Map.ofEntries(
            Map.entry("black", 0x000000), Map.entry("darkgray", 0x595959), Map.entry("gray", 0x999999),
            Map.entry("lightgray", 0xBFBFBF), Map.entry("white", 0xFFFFFF), Map.entry("red", 0xFF0000),
            Map.entry("yellow", 0xFFFF00), Map.entry("green", 0x00FF00), Map.entry("cyan", 0x00FFFF),
            Map.entry("blue", 0x0000FF), Map.entry("magenta", 0xFF00FF), Map.entry("orange", 0xFFC800),
            Map.entry("pink", 0xFFAFAF));

    /** The colour, or null for the empty text. */
    public static Color parse(String text) throws ProtocolException {
        String t = text.strip();
        if (t.isEmpty()) {
            return null;
        }
        if (t.startsWith("#")) {
            String hex = t.substring(1);
            if (!HEX.matcher(hex).matches()) {
                throw new ProtocolException("not a colour: " + text);
            }
            return new Color((int) (Long.parseLong(hex, 16) & 0xFFFFFF));
        }
        Integer named = NAMES.get(t.replaceAll("[\\s_]", "").toLowerCase(Locale.ROOT));
        if (named == null) {
            throw new ProtocolException("not a colour: " + text);
        }
        return new Color(named);
    }
}
