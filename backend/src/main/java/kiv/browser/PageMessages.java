package kiv.browser;

import java.awt.Rectangle;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import java.util.Locale;
import javax.swing.JButton;
import javax.swing.JCheckBox;
import javax.swing.JComboBox;
import javax.swing.JComponent;
import javax.swing.JLabel;
import javax.swing.JSlider;
import javax.swing.JTextField;
import kiv.model.Dialog;
import kiv.model.InteractorObj;
import kiv.model.SceneWindow;
import kiv.model.WindowLayout;

/**
 * Every piece of news the page is sent, as the JSON text of one server-sent event, "kind" first (see
 * {@link News}). The fields, by kind:
 *
 * <ul>
 * <li>hello: program, console (whether the console is in the page); the first news on every connection;</li>
 * <li>open: id, title; title: id, title; focus: id; close: id (a window the page no longer shows);</li>
 * <li>layout: id, w, h (the window's content), canvas [x, y, w, h], controls (each a control's id, kind and
 * what it shows, with x, y, w, h and visible);</li>
 * <li>control: control (one control as a layout lists it, without its place), after the program changed
 * it;</li>
 * <li>frame: id, n (the number of the window's newest picture, which the page fetches);</li>
 * <li>console; print: text; error: text (a line of the program's error report); clear; font: css; size: w,
 * h; reading: on; consoleClosed; ended;</li>
 * <li>play: sound (the number of the sound's file, "sound?n=N", which the page fetches once);</li>
 * <li>dialog: id, type (message, confirm, input, options), title, message, text (an input's to start with),
 * options; answered: id (the dialog goes);</li>
 * <li>full: pages (the most that may be open at once); the only news to a page that would be one too
 * many, which connects again a moment later.</li>
 * </ul>
 * The controls' kinds: button (label), checkbox (label, selected), slider (min, max, value), text (text),
 * chooser (items, selected: an index), and for the other objects that stand in a region, label (text, css,
 * color) and picture (png: the object drawn, as a data URL); other for anything else.
 */
final class PageMessages {
    private PageMessages() {}

    private static Json news(News kind) {
        return new Json().put("kind", kind.kind());
    }

    static String hello(String program, boolean console) {
        return news(News.HELLO).put("program", program).put("console", console).toString();
    }

    static String open(SceneWindow w) {
        return news(News.OPEN).put("id", w.id()).put("title", w.title()).toString();
    }

    static String layout(String id, WindowLayout l) {
        List<String> controls = new ArrayList<>();
        for (WindowLayout.Placed p : l.controls) {
            Rectangle r = p.bounds;
            controls.add(describe(p.interactor).put("x", r.x).put("y", r.y).put("w", r.width).put("h", r.height)
                    .put("visible", p.visible).toString());
        }
        Rectangle c = l.canvas;
        return news(News.LAYOUT).put("id", id).put("w", l.width).put("h", l.height)
                .raw("canvas", "[" + c.x + "," + c.y + "," + c.width + "," + c.height + "]")
                .raw("controls", Json.array(controls)).toString();
    }

    /** What an interactor's control shows now; on the Swing thread, which owns the control. */
    static String control(InteractorObj o) {
        return news(News.CONTROL).raw("control", describe(o).toString()).toString();
    }

    static String frame(String id, long n) {
        return news(News.FRAME).put("id", id).put("n", n).toString();
    }

    static String title(SceneWindow w) {
        return news(News.TITLE).put("id", w.id()).put("title", w.title()).toString();
    }

    static String focus(String id) {
        return news(News.FOCUS).put("id", id).toString();
    }

    static String close(String id) {
        return news(News.CLOSE).put("id", id).toString();
    }

    static String console() {
        return news(News.CONSOLE).toString();
    }

    static String print(String text) {
        return news(News.PRINT).put("text", text).toString();
    }

    static String error(String line) {
        return news(News.ERROR).put("text", line).toString();
    }

    static String clear() {
        return news(News.CLEAR).toString();
    }

    /** The console's font, named as the program names fonts. */
    static String font(String name) {
        return news(News.FONT).put("css", CssFont.of(name)).toString();
    }

    /** The console's size as the program asked for it, made usable. */
    static String size(double width, double height) {
        return news(News.SIZE).put("w", pixels(width, 100)).put("h", pixels(height, 60)).toString();
    }

    static String reading(boolean on) {
        return news(News.READING).put("on", on).toString();
    }

    /** The program plays the sound, whose file the page fetches once. */
    static String play(int sound) {
        return news(News.PLAY).put("sound", sound).toString();
    }

    /** A question of the program's, which the page asks in a dialog until it is answered. */
    static String dialog(String id, Dialog d) {
        return news(News.DIALOG).put("id", id).put("type", d.kind.name().toLowerCase(Locale.ROOT)).put("title", d.title)
                .put("message", d.message).put("text", d.text).put("options", d.options).toString();
    }

    /** The dialog was answered, here or in another page, or the program no longer waits for it. */
    static String answered(String id) {
        return news(News.ANSWERED).put("id", id).toString();
    }

    static String consoleClosed() {
        return news(News.CONSOLE_CLOSED).toString();
    }

    static String ended() {
        return news(News.ENDED).toString();
    }

    static String full(int pages) {
        return news(News.FULL).put("pages", pages).toString();
    }

    /** A size asked for, from the smallest usable up to 16384 pixels; NaN, which compares false, the smallest. */
    private static int pixels(double asked, int smallest) {
        return asked >= smallest ? (int) Math.min(asked, 16384) : smallest;
    }

    /** A control as the page draws it: "id", "kind" and what it shows, read from its Swing control. */
    private static Json describe(InteractorObj o) {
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
        } else if (c instanceof JLabel) {
            JLabel label = (JLabel) c;
            j.put("kind", "label").put("text", label.getText()).put("css", CssFont.of(label.getFont()))
                    .put("color", String.format("#%06X", label.getForeground().getRGB() & 0xFFFFFF));
        } else {
            java.awt.image.BufferedImage picture = o.picture();
            if (picture != null) {
                j.put("kind", "picture").put("png",
                        "data:image/png;base64," + Base64.getEncoder().encodeToString(Png.encode(picture)));
            } else {
                j.put("kind", "other");
            }
        }
        return j;
    }
}
