package kiv.test;

/** Thrown by a test that cannot run here (no display, no audio); counted as skipped, not failed. */
public final class Skipped extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public Skipped(String why) {
        super(why);
    }
}
