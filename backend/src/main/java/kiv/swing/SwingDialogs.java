package kiv.swing;

import java.util.function.BooleanSupplier;
import javax.swing.JDialog;
import javax.swing.JOptionPane;
import javax.swing.Timer;
import kiv.model.Dialog;
import kiv.model.DialogView;
import kiv.model.SwingThread;

/**
 * The program's dialogs as Swing's option panes, modal, in the middle of the screen. Escape and the close
 * box close one without an answer. A dialog still open when the program stops waiting for it is taken away.
 */
final class SwingDialogs implements DialogView {
    private static final int LOOK_MILLIS = 200;

    @Override
    public String ask(Dialog dialog, BooleanSupplier gone) {
        String[] answer = new String[1];
        SwingThread.await(() -> answer[0] = show(dialog, gone));
        return answer[0];
    }

    private static String show(Dialog d, BooleanSupplier gone) {
        Object message = shown(d.message);
        JOptionPane pane;
        switch (d.kind) {
            case CONFIRM:
                pane = new JOptionPane(message, JOptionPane.QUESTION_MESSAGE, JOptionPane.YES_NO_OPTION);
                break;
            case INPUT:
                pane = new JOptionPane(message, JOptionPane.QUESTION_MESSAGE, JOptionPane.OK_CANCEL_OPTION);
                pane.setWantsInput(true);
                pane.setInitialSelectionValue(d.text);
                break;
            case OPTIONS: {
                Object[] options = d.options.toArray();
                pane = new JOptionPane(message, JOptionPane.QUESTION_MESSAGE, JOptionPane.DEFAULT_OPTION, null, options,
                        options[0]);
                break;
            }
            default:
                pane = new JOptionPane(message, JOptionPane.INFORMATION_MESSAGE, JOptionPane.DEFAULT_OPTION);
        }
        JDialog window = pane.createDialog(null, d.title);
        Timer watch = new Timer(LOOK_MILLIS, e -> {
            if (gone.getAsBoolean()) {
                window.dispose();
            }
        });
        watch.start();
        try {
            pane.selectInitialValue();
            window.setVisible(true);
        } finally {
            watch.stop();
            window.dispose();
        }
        return answer(d, pane);
    }

    /** What the pane says the person chose, as the program is sent it; null for a dialog closed unanswered. */
    private static String answer(Dialog d, JOptionPane pane) {
        Object value = pane.getValue();
        switch (d.kind) {
            case CONFIRM:
                if (value instanceof Integer) {
                    int v = (Integer) value;
                    return v == JOptionPane.YES_OPTION ? "yes" : v == JOptionPane.NO_OPTION ? "no" : null;
                }
                return null;
            case INPUT: {
                Object typed = pane.getInputValue();
                return Integer.valueOf(JOptionPane.OK_OPTION).equals(value) && typed instanceof String
                        ? (String) typed : null;
            }
            case OPTIONS: {
                int i = d.options.indexOf(value);
                return i < 0 ? null : Integer.toString(i);
            }
            default:
                return Integer.valueOf(JOptionPane.OK_OPTION).equals(value) ? "ok" : null;
        }
    }

    /**
     * The message as the pane shows it, line by line; a text that begins with "<html>", which a pane would
     * take as HTML, is shown as it stands.
     */
    private static Object shown(String message) {
        if (message.regionMatches(true, 0, "<html>", 0, "<html>".length())) {
            javax.swing.JLabel label = new javax.swing.JLabel(message);
            label.putClientProperty("html.disable", Boolean.TRUE);
            return label;
        }
        return message;
    }
}
