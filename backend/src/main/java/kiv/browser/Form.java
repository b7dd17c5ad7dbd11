package kiv.browser;

import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.Map;

/**
 * One thing a person did in the page, as the page sends it: a line of name=value pairs joined by "&", each
 * percent-encoded as a browser's URLSearchParams writes them ("t=mouse&w=0x1f&e=pressed&x=10&y=20").
 * Everything here comes from outside: a field that is missing or not a number is {@link Malformed}.
 */
final class Form {
    /** A line or a field that does not say what it should. */
    static final class Malformed extends Exception {
        private static final long serialVersionUID = 1L;

        Malformed(String why) {
            super(why);
        }
    }

    private final Map<String, String> fields = new HashMap<>();

    Form(String line) throws Malformed {
        for (String pair : line.split("&", -1)) {
            if (pair.isEmpty()) {
                continue;
            }
            int eq = pair.indexOf('=');
            try {
                String name = URLDecoder.decode(eq < 0 ? pair : pair.substring(0, eq), StandardCharsets.UTF_8);
                String value = eq < 0 ? "" : URLDecoder.decode(pair.substring(eq + 1), StandardCharsets.UTF_8);
                fields.put(name, value);
            } catch (IllegalArgumentException badEscape) {
                throw new Malformed("bad escape in " + pair);
            }
        }
    }

    String text(String name) throws Malformed {
        String v = fields.get(name);
        if (v == null) {
            throw new Malformed("no field " + name);
        }
        return v;
    }

    /** An optional field; the default when it is missing. */
    String text(String name, String otherwise) {
        return fields.getOrDefault(name, otherwise);
    }

    int integer(String name) throws Malformed {
        try {
            return Integer.parseInt(text(name));
        } catch (NumberFormatException e) {
            throw new Malformed(name + " is not a whole number");
        }
    }

    /** A number that must be finite: a coordinate or a time. */
    double real(String name) throws Malformed {
        try {
            double d = Double.parseDouble(text(name));
            if (!Double.isFinite(d)) {
                throw new Malformed(name + " is not finite");
            }
            return d;
        } catch (NumberFormatException e) {
            throw new Malformed(name + " is not a number");
        }
    }

    boolean flag(String name) throws Malformed {
        String v = text(name, "0");
        if (!v.equals("0") && !v.equals("1")) {
            throw new Malformed(name + " is neither 0 nor 1");
        }
        return v.equals("1");
    }
}
