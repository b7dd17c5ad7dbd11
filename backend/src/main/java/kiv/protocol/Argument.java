package kiv.protocol;

/**
 * One argument of a command line as it was written: a quoted string (ids, raw and escaped strings alike) or a
 * bare word (numbers, true, false). The line alone cannot say whether a quoted string is raw or escaped; the
 * command's signature decides, and asks for {@link #raw()} or {@link #escaped()} accordingly.
 */
public final class Argument {
    private static final java.util.regex.Pattern REAL =
            java.util.regex.Pattern.compile("([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?");
    private static final java.util.regex.Pattern INTEGER = java.util.regex.Pattern.compile("[-+]?[0-9]+");

    private final boolean quoted;
    private final String text;

    private Argument(boolean quoted, String text) {
        this.quoted = quoted;
        this.text = text;
    }

    static Argument quoted(String between) {
        return new Argument(true, between);
    }

    static Argument word(String word) {
        return new Argument(false, word);
    }

    public boolean isQuoted() {
        return quoted;
    }

    /** The bytes between the quotes, unchanged, or the bare word. */
    public String raw() {
        return text;
    }

    /** The bytes between the quotes with the backslash escapes decoded. */
    public String escaped() {
        return quoted ? Escapes.decode(text) : text;
    }

    /**
     * A real as the library writes it (general notation such as 0.5, 1e+06, -3), also inf and nan. Java's own
     * parser would accept more (hex floats, a trailing d); those are refused so that a garbled line is reported
     * instead of read as a number.
     */
    public double real() throws ProtocolException {
        if (quoted) {
            throw new ProtocolException("expected a number, found a string");
        }
        String t = text;
        String unsigned = t.startsWith("-") || t.startsWith("+") ? t.substring(1) : t;
        if (REAL.matcher(unsigned).matches()) {
            return Double.parseDouble(t);
        }
        switch (unsigned.toLowerCase(java.util.Locale.ROOT)) {
            case "inf":
            case "infinity":
                return t.startsWith("-") ? Double.NEGATIVE_INFINITY : Double.POSITIVE_INFINITY;
            case "nan":
                return Double.NaN;
            default:
                break;
        }
        throw new ProtocolException("expected a number, found " + t);
    }

    /** A decimal integer within the range of an int. */
    public int integer() throws ProtocolException {
        if (quoted || !INTEGER.matcher(text).matches()) {
            throw new ProtocolException("expected an integer, found " + describe());
        }
        try {
            return Integer.parseInt(text);
        } catch (NumberFormatException tooLarge) {
            throw new ProtocolException("integer out of range: " + text);
        }
    }

    /** true or false; 1 and 0 are taken too, as some writers print bools that way. */
    public boolean bool() throws ProtocolException {
        if (!quoted) {
            switch (text) {
                case "true":
                case "1":
                    return true;
                case "false":
                case "0":
                    return false;
                default:
                    break;
            }
        }
        throw new ProtocolException("expected true or false, found " + describe());
    }

    String describe() {
        return quoted ? "\"" + text + "\"" : text;
    }

    @Override
    public String toString() {
        return describe();
    }
}
