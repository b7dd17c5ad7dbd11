package kiv;

import java.io.PrintStream;

/**
 * What the back end could not do, said on standard error, which is the program's terminal: one line per
 * complaint, beginning "kiv.jar: ", so that a person (and a test) can tell them from the program's own.
 */
final class Complaints {
    private final PrintStream errors;

    Complaints(PrintStream errors) {
        this.errors = errors;
    }

    void say(String message) {
        errors.println("kiv.jar: " + message);
        errors.flush();
    }
}
