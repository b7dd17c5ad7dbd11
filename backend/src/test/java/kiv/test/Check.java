package kiv.test;

import java.util.Objects;

/** The few assertions the suites need; each failure says what was expected and what came. */
public final class Check {
    private Check() {}

    public static void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + ": expected <" + show(expected) + "> but was <" + show(actual) + ">");
        }
    }

    public static void isTrue(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    public static void near(double expected, double actual, double tolerance, String what) {
        if (!(Math.abs(expected - actual) <= tolerance)) {
            throw new AssertionError(what + ": expected " + expected + " within " + tolerance + " but was " + actual);
        }
    }

    /** Runs the code and returns the exception it must throw. */
    public static <T extends Throwable> T fails(Class<T> kind, ThrowingRunnable code, String what) {
        try {
            code.run();
        } catch (Throwable t) {
            if (kind.isInstance(t)) {
                return kind.cast(t);
            }
            throw new AssertionError(what + ": expected " + kind.getSimpleName() + " but got " + t, t);
        }
        throw new AssertionError(what + ": expected " + kind.getSimpleName() + " but nothing was thrown");
    }

    @FunctionalInterface
    public interface ThrowingRunnable {
        void run() throws Exception;
    }

    static String show(Object o) {
        if (!(o instanceof String)) {
            return String.valueOf(o);
        }
        StringBuilder b = new StringBuilder();
        for (char c : ((String) o).toCharArray()) {
            if (c < 32 || c == 127) {
                b.append(String.format("\\x%02x", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }
}
