package kiv.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;
import java.util.TreeSet;
import kiv.protocol.Catalogue;

/**
 * Random command lines for the back end, from one seed: well-formed commands of every catalogue entry with
 * ids the earlier lines made, and mutations of them (cut short, an argument too many or too few, an argument
 * of the wrong kind, an unknown name or id, extreme numbers, odd escapes, stray bytes, very long lines), mixed
 * with empty lines and plain garbage. Each line says whether it is surely bad, that is whether the back end
 * must refuse it; a line that is not surely bad may still be refused, for reasons only the back end knows
 * (an object of the wrong kind, say).
 *
 * <p>Commands that block by design are kept from blocking: pauses are short, waits for events use masks
 * that select nothing, and the line that ends the graphics comes well-formed seldom, and never where
 * {@code overPipes} is set, since over the pipes it ends the process; nor there do the dialogs, which wait
 * for a person.
 */
final class FuzzLines {
    /** One line (byte-chars, without its newline) and whether the back end must refuse it. */
    static final class Line {
        final String text;
        final boolean surelyBad;

        Line(String text, boolean surelyBad) {
            this.text = text;
            this.surelyBad = surelyBad;
        }
    }

    /**
     * Commands that take an id they may never have seen without complaint: makers, the idempotent ends, and
     * what a window that is gone still answers (where it last saw the mouse, and the pace of its frames).
     */
    private static final Set<String> UNKNOWN_ID_IS_FINE = Set.of("GObject.delete", "GWindow.delete",
            "GTimer.deleteTimer", "GTimer.stopTimer", "Sound.delete", "GWindow.getMouseLocation", "GWindow.nextFrame");
    private static final String[] NUMBERS = {"0", "-0", "1", "-1", "2.5", "1e+06", "1e-05", "1e308", "-1e308",
        "1e999", "4.9e-324", "inf", "-inf", "nan", "-nan", "Infinity", "2147483648", "-7.5e+300"};
    private static final String[] INTEGERS = {"0", "-1", "1", "2147483647", "-2147483648", "+5", "007"};
    private static final String[] MASKS_SELECTING_NOTHING = {"0", "1", "15", "1024", "-2147483648", "1073741824"};
    private static final String[] RAWS = {"", "#FF0000", "#00ff00", "#12", "#GGGGGG", "#FFFFFFFFF", "red",
        "Light Gray", "no colour", "Dialog-13", "Serif-bold-18", "SansSerif-BOLDITALIC-9999", "-", "--12",
        "NORTH", "SOUTH", "EAST", "WEST", "CENTER", "nowhere", "LEFT", "RIGHT", "save", "load", "x.png",
        "/no/such/dir/", ".", "\u00e9t\u00e9", "\t", " "};
    private static final Set<String> INTERACTORS = Set.of("GButton", "GCheckBox", "GSlider", "GTextField", "GChooser");
    private static final String STRAY = "\0\r\t\u001b\u007f\u0080\u00ff\"\\(),";

    private final Random random;
    private final Catalogue catalogue;
    private final boolean overPipes;
    private final List<String> names;
    /** Ids made so far, with the class part of the command that made each (GRect, GWindow, ...). */
    private final Map<String, String> kindOf = new HashMap<>();
    private int unknown;

    FuzzLines(long seed, Catalogue catalogue, boolean overPipes) {
        this.random = new Random(seed);
        this.catalogue = catalogue;
        this.overPipes = overPipes;
        this.names = new ArrayList<>(new TreeSet<>(catalogue.names()));
    }

    Line next() {
        int dice = random.nextInt(100);
        if (dice < 3) {
            return new Line("", true);
        }
        if (dice < 6) {
            return garbage();
        }
        String name = names.get(random.nextInt(names.size()));
        List<Catalogue.Entry> forms = new ArrayList<>();
        for (int arity = 0; arity < 8; arity++) {
            Catalogue.Entry e = catalogue.find(name, arity);
            if (e != null) {
                forms.add(e);
            }
        }
        Catalogue.Entry entry = forms.get(random.nextInt(forms.size()));
        List<String> args = arguments(entry);
        if (name.equals("GWindow.exitGraphics") && (overPipes || random.nextInt(10) > 0)) {
            return new Line(name + "(", true);
        }
        // Over the pipes there is no display, and a dialog in the page would wait for a person who never comes.
        if (name.startsWith("GDialog.") && overPipes) {
            return new Line(name + "(", true);
        }
        if (dice < 45) {
            return mutate(entry, args);
        }
        return new Line(join(name, args, ", "), false);
    }

    private Line garbage() {
        StringBuilder b = new StringBuilder();
        int length = 1 + random.nextInt(random.nextInt(10) == 0 ? 5000 : 40);
        while (b.length() < length) {
            char c = (char) random.nextInt(256);
            if (c != '\n' && c != '(') {
                b.append(c);
            }
        }
        return new Line(b.toString(), true);
    }

    private List<String> arguments(Catalogue.Entry entry) {
        List<String> args = new ArrayList<>();
        for (int i = 0; i < entry.signature.length(); i++) {
            args.add(argument(entry, i));
        }
        if (maker(entry.name) && !args.isEmpty()) {
            kindOf.put(unquote(args.get(0)), classOf(entry.name));
        }
        return args;
    }

    private String argument(Catalogue.Entry entry, int i) {
        switch (entry.signature.charAt(i)) {
            case 'i': return quote(id(entry, i));
            case 'r': return quote(RAWS[random.nextInt(RAWS.length)]);
            case 'e': return escaped(text(random.nextInt(20) == 0 ? 20_000 : 12));
            case 'b': return random.nextBoolean() ? "true" : random.nextInt(4) == 0 ? "1" : "false";
            case 'n':
                if (entry.name.equals("GEvent.waitForEvent")) {
                    return MASKS_SELECTING_NOTHING[random.nextInt(MASKS_SELECTING_NOTHING.length)];
                }
                return random.nextInt(4) == 0 ? INTEGERS[random.nextInt(INTEGERS.length)]
                        : Integer.toString(random.nextInt(400) - 50);
            case 'd':
                if (entry.name.equals("GTimer.pause") || entry.name.equals("GWindow.nextFrame")) {
                    return new String[] {"0", "-1", "1", "nan", "-inf", "2.5"}[random.nextInt(6)];
                }
                if (entry.name.equals("GWindow.create") && i == 2) {
                    // Huge in one direction only: a window huge both ways costs a gigabyte for each picture of it.
                    return new String[] {"0", "-1", "nan", "-inf", "4.9e-324", "300"}[random.nextInt(6)];
                }
                return random.nextInt(4) == 0 ? NUMBERS[random.nextInt(NUMBERS.length)]
                        : Integer.toString(random.nextInt(500) - 50) + (random.nextBoolean() ? "" : ".5");
            default: throw new IllegalArgumentException(entry.signature);
        }
    }

    /** Whether the command makes what its first id names: GRect.create, GImage.createBlank and their like. */
    private static boolean maker(String name) {
        return name.matches("[A-Za-z0-9]+\\.create[A-Za-z]*");
    }

    /** A fresh or reused id for a maker; otherwise mostly an id of a fitting kind that exists. */
    private String id(Catalogue.Entry entry, int i) {
        String kind = classOf(entry.name);
        if (i == 0 && maker(entry.name)) {
            // Windows, timers and sounds have ids of their own; objects of every kind share theirs.
            int space = kind.equals("GWindow") ? 0x200 : kind.equals("GTimer") ? 0x300 : kind.equals("Sound") ? 0x400 : 0x100;
            return "0x" + Integer.toHexString(space + random.nextInt(space == 0x100 ? 48 : 6));
        }
        String wanted = entry.name.equals("GWindow.create") ? "GCompound" : i == 0 ? kind : "GObject";
        List<String> fitting = new ArrayList<>();
        for (Map.Entry<String, String> e : kindOf.entrySet()) {
            boolean object = !Set.of("GWindow", "GTimer", "Sound").contains(e.getValue());
            if (e.getValue().equals(wanted) || wanted.equals("GObject") && object
                    || wanted.equals("GInteractor") && INTERACTORS.contains(e.getValue())) {
                fitting.add(e.getKey());
            }
        }
        if (fitting.isEmpty() || random.nextInt(12) == 0) {
            return "0x" + Integer.toHexString(0x100 + random.nextInt(48));
        }
        return fitting.get(random.nextInt(fitting.size()));
    }

    private Line mutate(Catalogue.Entry entry, List<String> args) {
        String name = entry.name;
        String whole = join(name, args, ", ");
        switch (random.nextInt(11)) {
            case 0:
                return new Line(whole.substring(0, random.nextInt(whole.length())), true);
            case 1: {
                List<String> fewer = new ArrayList<>(args);
                if (fewer.isEmpty()) {
                    fewer.add("1");
                } else {
                    fewer.remove(random.nextInt(fewer.size()));
                }
                return withArity(name, fewer);
            }
            case 2: {
                List<String> more = new ArrayList<>(args);
                more.add(random.nextInt(more.size() + 1), random.nextBoolean() ? "7" : quote("0x1"));
                return withArity(name, more);
            }
            case 3: {
                if (args.isEmpty()) {
                    return new Line(name + "(" + text(3) + ")", false);
                }
                int i = random.nextInt(args.size());
                List<String> wrong = new ArrayList<>(args);
                wrong.set(i, wrongKind(entry.signature.charAt(i)));
                return new Line(join(name, wrong, ", "), true);
            }
            case 4: {
                String other = random.nextBoolean() ? name + "x" : "Q" + name;
                return new Line(join(other, args, ", "), !catalogue.knows(other));
            }
            case 5: {
                int i = entry.signature.indexOf('i', maker(name) ? 1 : 0);
                if (i < 0) {
                    return new Line(join(name, args, ",\t "), false);
                }
                List<String> strange = new ArrayList<>(args);
                strange.set(i, quote("0xfeed" + Integer.toHexString(unknown++)));
                return new Line(join(name, strange, ", "), !UNKNOWN_ID_IS_FINE.contains(name) || i > 0);
            }
            case 6: {
                int i = entry.signature.indexOf('e');
                if (i < 0) {
                    return new Line(join(name, args, " , "), false);
                }
                List<String> odd = new ArrayList<>(args);
                String[] escapes = {"\\x", "\\xZ", "\\9", "\\777", "\\q", "\\", "\\\\\\", "\\042\\"};
                odd.set(i, "\"" + text(4) + escapes[random.nextInt(escapes.length)] + "\"");
                return new Line(join(name, odd, ", "), false);
            }
            case 7: {
                StringBuilder b = new StringBuilder(whole);
                for (int k = 1 + random.nextInt(3); k > 0; k--) {
                    b.insert(random.nextInt(b.length() + 1), STRAY.charAt(random.nextInt(STRAY.length())));
                }
                return new Line(b.toString(), false);
            }
            case 8: {
                int size = random.nextInt(3) == 0 ? 1_000_000 : 100_000;
                return new Line(whole + " " + "x".repeat(size), true);
            }
            case 9: {
                // A number where a number goes, but one of the extreme ones.
                int i = firstOf(entry.signature, "dn");
                if (i < 0 || name.equals("GTimer.pause") || name.equals("GEvent.waitForEvent")
                        || name.equals("GWindow.nextFrame")) {
                    return new Line(whole + "\r", false);
                }
                List<String> extreme = new ArrayList<>(args);
                extreme.set(i, entry.signature.charAt(i) == 'n' ? INTEGERS[random.nextInt(INTEGERS.length)]
                        : NUMBERS[random.nextInt(NUMBERS.length)]);
                return new Line(join(name, extreme, ", "), false);
            }
            default: {
                // An unterminated string: cut just after an opening quote.
                int quote = whole.indexOf('"');
                if (quote < 0) {
                    return new Line(name + "(\"" + text(5), true);
                }
                return new Line(whole.substring(0, quote + 1) + text(3), true);
            }
        }
    }

    private Line withArity(String name, List<String> args) {
        return new Line(join(name, args, ", "), catalogue.find(name, args.size()) == null);
    }

    private String wrongKind(char kind) {
        switch (kind) {
            case 'i':
            case 'r':
            case 'e':
                return random.nextBoolean() ? "12" : "true";
            case 'n':
                return new String[] {"1.5", "\"3\"", "99999999999", "1e3", "nan", "x", "- 3"}[random.nextInt(7)];
            case 'd':
                return new String[] {"\"3\"", "0x10", "1e", "--1", "1.2.3", "five", "1d"}[random.nextInt(7)];
            default:
                return new String[] {"2", "yes", "\"true\"", "TRUE"}[random.nextInt(4)];
        }
    }

    private static int firstOf(String signature, String kinds) {
        for (int i = 0; i < signature.length(); i++) {
            if (kinds.indexOf(signature.charAt(i)) >= 0) {
                return i;
            }
        }
        return -1;
    }

    /** Random byte-chars, any but the newline. */
    private String text(int length) {
        StringBuilder b = new StringBuilder(length);
        while (b.length() < length) {
            char c = random.nextInt(3) == 0 ? (char) random.nextInt(256) : (char) (32 + random.nextInt(95));
            if (c != '\n') {
                b.append(c);
            }
        }
        return b.toString();
    }

    /** Byte-chars as the library writes an escaped string. */
    private static String escaped(String byteChars) {
        StringBuilder b = new StringBuilder("\"");
        for (char c : byteChars.toCharArray()) {
            if (c == '"' || c == '\\' || c < 32 || c >= 127) {
                b.append(String.format("\\%03o", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.append('"').toString();
    }

    /** A raw string: the bytes unchanged, so one holding a quote or a backslash is replaced by a plain one. */
    private static String quote(String raw) {
        return raw.indexOf('"') < 0 && raw.indexOf('\\') < 0 ? "\"" + raw + "\"" : "\"plain\"";
    }

    private static String unquote(String quoted) {
        return quoted.substring(1, quoted.length() - 1);
    }

    private static String classOf(String name) {
        return name.substring(0, name.indexOf('.'));
    }

    private static String join(String name, List<String> args, String separator) {
        return name + "(" + String.join(separator, args) + ")";
    }
}
