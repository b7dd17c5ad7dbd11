package kiv.protocol;

/**
 * Writes reals for replies and events. Whole values go out without a decimal point (12, -3), as the library
 * writes them itself; others in Java's shortest round-trip form (0.5, 1.0E-4), which the library's number
 * readers accept. Infinities and NaN, which have no form the library can read back, go out as 0, so that a
 * degenerate size never breaks a reply.
 */
public final class Numbers {
    private Numbers() {}

    public static String real(double value) {
        if (Double.isNaN(value) || Double.isInfinite(value)) {
            return "0";
        }
        if (value == Math.rint(value) && Math.abs(value) < 1e15) {
            return Long.toString((long) value);
        }
        return Double.toString(value);
    }

    public static String dimension(double width, double height) {
        return "GDimension(" + real(width) + ", " + real(height) + ")";
    }

    public static String point(double x, double y) {
        return "GPoint(" + real(x) + ", " + real(y) + ")";
    }

    public static String rectangle(double x, double y, double width, double height) {
        return "GRectangle(" + real(x) + ", " + real(y) + ", " + real(width) + ", " + real(height) + ")";
    }
}
