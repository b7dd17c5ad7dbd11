package kiv.commands;

import java.util.Arrays;
import java.util.List;
import kiv.life.ProgramLife;
import kiv.model.Dialog;
import kiv.model.DialogView;
import kiv.protocol.Bytes;
import kiv.protocol.Catalogue;
import kiv.protocol.Complaints;
import kiv.protocol.ProtocolException;

/**
 * The dialogs a program asks a person: a message, a yes-or-no question, a line of text and a choice among
 * options, shown by the view the program is shown in (Swing's dialogs with a display, the page's without
 * one). Each waits, on the command thread, until the person answers or closes the dialog; the answers go
 * back as the library reads them: "ok", "yes" or "no", the text typed as bytes, an option's index, and for a
 * dialog closed unanswered the empty text (or -1 for the options). A program told to end, or gone, gets
 * its answer at once as a closed dialog; so does every dialog when there is no view that can show one,
 * which is said once on standard error.
 */
public final class Dialogs {
    private final DialogView view;
    private final ProgramLife life;
    private final Complaints complaints;
    private boolean saidNoView;

    /** The dialogs go to the view given, or nowhere when it is null. */
    public Dialogs(DialogView view, ProgramLife life, Complaints complaints) {
        this.view = view;
        this.life = life;
        this.complaints = complaints;
    }

    public void register(Catalogue c) {
        c.waiting("GDialog.showMessage", "ee",
                a -> orElse(ask(new Dialog(Dialog.Kind.MESSAGE, a.text(0), a.text(1), "", List.of())), ""));
        c.waiting("GDialog.showConfirm", "ee",
                a -> orElse(ask(new Dialog(Dialog.Kind.CONFIRM, a.text(0), a.text(1), "", List.of())), ""));
        c.waiting("GDialog.showInput", "eee", a -> {
            String typed = ask(new Dialog(Dialog.Kind.INPUT, a.text(0), a.text(1), a.text(2), List.of()));
            return typed == null ? "" : Bytes.fromText(typed);
        });
        c.waiting("GDialog.showOptions", "eee", a -> {
            List<String> options = Arrays.asList(a.text(2).split("\n", -1));
            if (options.contains("")) {
                throw new ProtocolException("an option of a dialog is empty");
            }
            return orElse(ask(new Dialog(Dialog.Kind.OPTIONS, a.text(0), a.text(1), "", options)), "-1");
        });
    }

    private static String orElse(String answer, String closed) {
        return answer == null ? closed : answer;
    }

    private String ask(Dialog d) throws InterruptedException {
        if (view == null) {
            if (!saidNoView) {
                saidNoView = true;
                complaints.say("there is no display or web page to show a dialog in, so each counts as closed");
            }
            return null;
        }
        if (life.toldToEnd() || life.ended()) {
            return null;
        }
        return view.ask(d, () -> life.toldToEnd() || life.ended());
    }
}
