package kiv.browser;

import java.util.Collection;

/**
 * Writes the small JSON objects the page is sent: {@code new Json().put("kind", "title").put("id", id)}.
 * Texts are escaped so that any character the program wrote arrives as it was, and none can end the line of
 * the event stream that carries the object.
 */
final class Json {
    private final StringBuilder b = new StringBuilder("{");

    Json put(String key, String value) {
        return key(key).quote(b, value);
    }

    Json put(String key, long value) {
        key(key).b.append(value);
        return this;
    }

    Json put(String key, boolean value) {
        key(key).b.append(value);
        return this;
    }

    /** A value that is already JSON (an object or an array made here). */
    Json raw(String key, String json) {
        key(key).b.append(json);
        return this;
    }

    Json put(String key, Collection<String> texts) {
        key(key).b.append('[');
        String sep = "";
        for (String t : texts) {
            b.append(sep);
            quote(b, t);
            sep = ",";
        }
        b.append(']');
        return this;
    }

    private Json key(String key) {
        if (b.length() > 1) {
            b.append(',');
        }
        quote(b, key);
        b.append(':');
        return this;
    }

    private Json quote(StringBuilder out, String s) {
        if (s == null) {
            out.append("null");
            return this;
        }
        out.append('"');
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c < 0x20 || c == 0x2028 || c == 0x2029 || Character.isSurrogate(c) && !pairedAt(s, i)) {
                out.append(String.format("\\u%04x", (int) c));
            } else {
                out.append(c);
            }
        }
        out.append('"');
        return this;
    }

    /** Whether the surrogate at i is half of a well-formed pair, which may be written as it is. */
    private static boolean pairedAt(String s, int i) {
        char c = s.charAt(i);
        if (Character.isHighSurrogate(c)) {
            return i + 1 < s.length() && Character.isLowSurrogate(s.charAt(i + 1));
        }
        return i > 0 && Character.isHighSurrogate(s.charAt(i - 1));
    }

    /** A JSON array of objects made here. */
    static String array(Collection<String> objects) {
        return "[" + String.join(",", objects) + "]";
    }

    @Override
    public String toString() {
        return b + "}";
    }
}
