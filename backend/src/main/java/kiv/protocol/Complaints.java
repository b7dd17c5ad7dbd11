package kiv.protocol;

import java.io.PrintStream;

/**
 * What the back end could not do, said on standard error, which is the program's terminal: one line per
 * complaint, beginning "kiv.jar: ", so that a person (and a test) can tell them from the program's own.
 */
public final class Complaints {
    private final PrintStream errors;

    public Complaints(PrintStream errors) {
        this.errors = errors;
    }

    public void say(String message) {
        errors.println("kiv.jar: " + message);
        errors.flush();
    }
}
