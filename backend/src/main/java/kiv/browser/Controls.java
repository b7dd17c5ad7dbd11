package kiv.browser;

import javax.swing.AbstractButton;
import javax.swing.JButton;
import javax.swing.JCheckBox;
import javax.swing.JComboBox;
import javax.swing.JComponent;
import javax.swing.JSlider;
import javax.swing.JTextField;
import kiv.model.InteractorObj;

/**
 * A person's change to a control made in the page, carried out on the interactor's Swing control, so that the
 * control's own listeners post the action event, with its action command, exactly as a click on the screen
 * would. What the page is told a control shows is in {@link PageMessages}. Acts run on the Swing thread.
 */
final class Controls {
    private Controls() {}

    /** Checks that an act has the fields its kind needs, before it goes to the Swing thread. */
    static void check(Form f) throws Form.Malformed {
        switch (f.text("a")) {
            case "click": break;
            case "check": f.flag("v"); break;
            case "slide": f.integer("v"); break;
            case "text": f.text("text"); f.flag("enter"); break;
            case "choose": f.integer("i"); break;
            default: throw new Form.Malformed("no action " + f.text("a"));
        }
    }

    /**
     * Carries out what the person did to the control: "click" (a button), "check" with v 0 or 1 (a check
     * box), "slide" with v (a slider), "text" with text and enter 0 or 1 (a text field: what it holds now,
     * and whether Enter was pressed), "choose" with i (a chooser's item by its index).
     */
    static void act(InteractorObj o, Form f) throws Form.Malformed {
        JComponent c = o.component();
        String what = f.text("a");
        if (what.equals("click") && c instanceof JButton) {
            ((AbstractButton) c).doClick(0);
        } else if (what.equals("check") && c instanceof JCheckBox) {
            JCheckBox box = (JCheckBox) c;
            if (box.isSelected() != f.flag("v")) {
                box.doClick(0);
            }
        } else if (what.equals("slide") && c instanceof JSlider) {
            ((JSlider) c).setValue(f.integer("v"));
        } else if (what.equals("text") && c instanceof JTextField) {
            JTextField field = (JTextField) c;
            String text = f.text("text");
            if (!text.equals(field.getText())) {
                field.setText(text);
            }
            if (f.flag("enter")) {
                field.postActionEvent();
            }
        } else if (what.equals("choose") && c instanceof JComboBox) {
            JComboBox<?> box = (JComboBox<?>) c;
            int i = f.integer("i");
            if (i >= 0 && i < box.getItemCount()) {
                box.setSelectedIndex(i);
            }
        } else {
            throw new Form.Malformed("no action " + what + " for interactor " + o.id());
        }
    }
}
