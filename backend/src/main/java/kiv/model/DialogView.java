package kiv.model;

import java.util.function.BooleanSupplier;

/**
 * A view that can ask a person a {@link Dialog}. The answer, as the program is sent it: "ok" for a message
 * read, "yes" or "no", the text typed, or the index of the option chosen; null when the person closed the
 * dialog without answering, and when the program no longer waits for the answer ({@code gone}, which the
 * view asks every so often while the dialog is open, turned true), in which case the dialog goes.
 */
public interface DialogView {
    String ask(Dialog dialog, BooleanSupplier gone) throws InterruptedException;
}
