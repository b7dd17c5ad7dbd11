package kiv.browser;

import java.util.ArrayList;
import java.util.List;
import javax.swing.AbstractButton;
import javax.swing.JButton;
import javax.swing.JCheckBox;
import javax.swing.JComboBox;
import javax.swing.JComponent;
import javax.swing.JSlider;
import javax.swing.JTextField;
import kiv.model.InteractorObj;

/**
 * The page's controls for the program's interactors: what the page needs to draw one (its kind and what it
 * shows, read from the interactor's Swing control), and a person's change made in the page carried out on
 * that Swing control, so that the control's own listeners post the action event, with its action command,
 * exactly as a click on the screen would. Everything here runs on the Swing thread.
 */
final class Controls {
    private Controls() {}

    /** The control as the page draws it: "id", "kind" and what it shows. */
    static Json describe(InteractorObj o) {
        JComponent c = o.component();
        Json j = new Json().put("id", o.id());
        if (c instanceof JCheckBox) {
            JCheckBox box = (JCheckBox) c;
            j.put("kind", "checkbox").put("label", box.getText()).put("selected", box.isSelected());
        } else if (c instanceof JButton) {
            j.put("kind", "button").put("label", ((JButton) c).getText());
        } else if (c instanceof JSlider) {
            JSlider s = (JSlider) c;
            j.put("kind", "slider").put("min", s.getMinimum()).put("max", s.getMaximum()).put("value", s.getValue());
        } else if (c instanceof JTextField) {
            j.put("kind", "text").put("text", ((JTextField) c).getText());
        } else if (c instanceof JComboBox) {
            JComboBox<?> box = (JComboBox<?>) c;
            List<String> items = new ArrayList<>();
            for (int i = 0; i < box.getItemCount(); i++) {
                items.add(String.valueOf(box.getItemAt(i)));
            }
            j.put("kind", "chooser").put("items", items).put("selected", box.getSelectedIndex());
        } else {
            j.put("kind", "other");
        }
        return j;
    }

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
