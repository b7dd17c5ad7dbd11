package kiv.model;

import java.util.List;

/**
 * A question the program asks a person in a dialog of its own, as a view shows it: a message to read, a
 * yes-or-no question, a line to type, or a choice among options. The texts are the program's, as text.
 */
public final class Dialog {
    /** What the dialog asks for. */
    public enum Kind {
        /** Only that the person read the message: one OK button. */
        MESSAGE,
        /** Yes or no. */
        CONFIRM,
        /** A line of text, starting as the dialog's text. */
        INPUT,
        /** One of the options, a button each. */
        OPTIONS
    }

    public final Kind kind;
    public final String title;
    public final String message;
    /** The text an input starts with; empty for the other kinds. */
    public final String text;
    /** The options to choose among, in order; empty for the other kinds. */
    public final List<String> options;

    public Dialog(Kind kind, String title, String message, String text, List<String> options) {
        this.kind = kind;
        this.title = title;
        this.message = message;
        this.text = text;
        this.options = List.copyOf(options);
    }
}
