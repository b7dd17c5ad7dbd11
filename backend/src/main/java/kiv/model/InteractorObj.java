package kiv.model;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.image.BufferedImage;
import java.awt.geom.Rectangle2D;
import javax.swing.JButton;
import javax.swing.JCheckBox;
import javax.swing.JComboBox;
import javax.swing.JComponent;
import javax.swing.JLabel;
import javax.swing.JSlider;
import javax.swing.JTextField;
import kiv.events.Event;
import kiv.protocol.Bytes;
import kiv.protocol.ProtocolException;

/**
 * A Swing control that stands in a window's region or on its canvas. Swing's lightweight controls work without
 * a display, so the same objects answer the program's queries in both modes.
 *
 * <p>Any other object the program puts into a region stands there through a stand-in of this kind (see
 * {@link #standIn}): a label as a Swing label with its text, font and colour, any other object as a picture
 * of itself, drawn as the canvas would draw it. The stand-in carries the object's id, follows every change to
 * it, and is nothing the program can address; so the views lay it out, and the page shows it, as a control.
 *
 * <p>A change a person makes (a click, a slider moved, an item chosen, Enter in a text field) posts an action
 * event with the interactor's action command, which starts as the label for buttons and check boxes and empty
 * for the others. A change the program makes itself posts nothing: the program knows about it already.
 */
public final class InteractorObj extends GObj {
    static final int MAX_COLUMNS = 10_000;

    private final JComponent component;
    /** Byte-chars (see kiv.protocol.Bytes), kept as the program sent them so that its events carry them back. */
    private String actionCommand;
    /** The byte-chars the program last set as a text field's text. */
    private String textSet = "";
    /** Set while the program changes the control, so that its listeners stay quiet. */
    private boolean programChange;
    /** The object this stands in for in a region, or null for a control of its own. */
    private GObj shown;
    /** The region the control stands in, or null when it stands on the canvas. */
    String region;
    /** The window whose region holds the control, when it stands in one. */
    SceneWindow regionWindow;

    private InteractorObj(String id, JComponent component, String actionCommand) {
        super(id);
        this.component = component;
        this.actionCommand = actionCommand;
        component.setSize(component.getPreferredSize());
        component.putClientProperty(InteractorObj.class, this);
    }

    /** The interactor whose control this is, or null for any other component. */
    public static InteractorObj of(java.awt.Component c) {
        Object o = c instanceof JComponent ? ((JComponent) c).getClientProperty(InteractorObj.class) : null;
        return o instanceof InteractorObj ? (InteractorObj) o : null;
    }

    /**
     * The Swing control. A view other than the Swing windows reads its state from it, and carries out a
     * person's change by changing it on the Swing thread, so that the listeners here post the event.
     */
    public JComponent component() {
        return component;
    }

    /** The label is byte-chars: it is shown as text and is the first action command as it stands. */
    public static InteractorObj button(String id, String label) {
        JButton b = new JButton(Bytes.toText(label));
        InteractorObj o = new InteractorObj(id, b, label);
        b.addActionListener(e -> o.fire());
        return o;
    }

    public static InteractorObj checkBox(String id, String label) {
        JCheckBox b = new JCheckBox(Bytes.toText(label));
        InteractorObj o = new InteractorObj(id, b, label);
        b.addActionListener(e -> o.fire());
        return o;
    }

    public static InteractorObj slider(String id, int min, int max, int value) {
        JSlider s = new JSlider(Math.min(min, max), Math.max(min, max), clamp(value, min, max));
        InteractorObj o = new InteractorObj(id, s, "");
        s.addChangeListener(e -> o.fire());
        return o;
    }

    public static InteractorObj textField(String id, int columns) {
        // Swing multiplies the columns by a character's width in an int, so very many would overflow the size.
        JTextField t = new JTextField(Math.max(1, Math.min(columns, MAX_COLUMNS)));
        InteractorObj o = new InteractorObj(id, t, "");
        t.addActionListener(e -> o.fire());
        return o;
    }

    public static InteractorObj chooser(String id) {
        JComboBox<ChooserItem> c = new JComboBox<>();
        InteractorObj o = new InteractorObj(id, c, "");
        c.addActionListener(e -> o.fire());
        return o;
    }

    /**
     * The stand-in of a label, or of any other object that is not a control, for a window's region; made once,
     * and kept by the object.
     */
    static InteractorObj standIn(GObj shown) {
        JComponent c;
        if (shown instanceof LabelObj) {
            JLabel label = new JLabel();
            // A label's text is its text, never HTML.
            label.putClientProperty("html.disable", Boolean.TRUE);
            c = label;
        } else {
            c = new Picture(shown);
        }
        InteractorObj o = new InteractorObj(shown.id, c, "");
        o.shown = shown;
        o.putIn(shown.scene());
        o.follow();
        return o;
    }

    /** Shows the object this stands in for as it is now: a label's text, font and colour, or its picture. */
    void follow() {
        programChange(() -> {
            if (shown instanceof LabelObj) {
                LabelObj l = (LabelObj) shown;
                JLabel label = (JLabel) component;
                label.setText(l.text());
                label.setFont(l.font());
                label.setForeground(l.strokeColor());
            }
            component.setVisible(shown.isVisible());
            component.repaint();
        });
    }

    /** The picture a stand-in of an object that is not a label shows, or null for any other control. */
    public BufferedImage picture() {
        if (!(component instanceof Picture)) {
            return null;
        }
        Dimension d = size();
        BufferedImage image = new BufferedImage(Math.max(1, d.width), Math.max(1, d.height), BufferedImage.TYPE_INT_ARGB);
        Graphics2D g = image.createGraphics();
        component.paint(g);
        g.dispose();
        return image;
    }

    /** An object drawn as the canvas draws it, with the corner of its bounds, and room for its outline, at the top left. */
    private static final class Picture extends JComponent {
        private static final long serialVersionUID = 1L;
        /** The largest picture's side, in pixels: a window's picture holds it, in memory the back end has. */
        private static final int LARGEST = 2048;
        private final transient GObj shown;

        Picture(GObj shown) {
            this.shown = shown;
        }

        private int margin() {
            double m = Math.ceil(shown.lineWidth / 2);
            return m >= 0 ? (int) Math.min(m, LARGEST) : 0;
        }

        /** The object's bounds with room for its outline, at most {@link #LARGEST} pixels across and down. */
        @Override
        public Dimension getPreferredSize() {
            Rectangle2D b = shown.bounds();
            return new Dimension(side(b.getWidth()), side(b.getHeight()));
        }

        /** One side of the picture: an object larger than a screen, or of no size, shows only its corner. */
        private int side(double extent) {
            double side = Math.ceil(extent) + 2.0 * margin() + 1;
            return side >= 1 ? (int) Math.min(side, LARGEST) : 1;
        }

        /** As a control's, the size it needs: a layout would otherwise squeeze it to nothing. */
        @Override
        public Dimension getMinimumSize() {
            return getPreferredSize();
        }

        @Override
        protected void paintComponent(java.awt.Graphics g) {
            Graphics2D local = (Graphics2D) g.create();
            try {
                SceneWindow.applyHints(local);
                Rectangle2D b = shown.bounds();
                local.translate(margin() - b.getX(), margin() - b.getY());
                shown.paint(local);
            } finally {
                local.dispose();
            }
        }
    }

    private static int clamp(int v, int a, int b) {
        return Math.max(Math.min(a, b), Math.min(Math.max(a, b), v));
    }

    private void fire() {
        if (!programChange && scene() != null) {
            scene().events().post(Event.action(id, actionCommand, System.currentTimeMillis()));
        }
    }

    /** The byte-chars that the control's action events carry from now on. */
    public void setActionCommand(String bytes) {
        actionCommand = bytes;
    }

    /** Runs a change of the program's with the listeners silenced. */
    private void programChange(Runnable change) {
        programChange = true;
        try {
            change.run();
        } finally {
            programChange = false;
        }
        resize();
        if (scene() != null) {
            scene().interactorChanged(this);
        }
    }

    private void resize() {
        component.setSize(component.getPreferredSize());
        component.revalidate();
    }

    /** The region the control stands in, or null when it stands on the canvas. */
    public String region() {
        return region;
    }

    /** The control's size: the one it was given, else the one it would like. */
    public Dimension size() {
        Dimension d = component.getSize();
        return d.width > 0 && d.height > 0 ? d : component.getPreferredSize();
    }

    @Override
    public void setVisible(boolean visible) {
        super.setVisible(visible);
        component.setVisible(visible);
    }

    /** A control takes the colour as the colour of its text; none set leaves the text as it was. */
    @Override
    public void setColor(Color color) {
        super.setColor(color);
        if (color != null) {
            component.setForeground(color);
        }
    }

    @Override
    Shape localShape() {
        Dimension d = size();
        return new Rectangle2D.Double(0, 0, d.width, d.height);
    }

    @Override
    void paintLocal(Graphics2D g) {
        // The control paints itself as a child of the canvas.
    }

    @Override
    void resize(double w, double h) {
        component.setPreferredSize(new Dimension((int) Math.round(w), (int) Math.round(h)));
        component.setSize(component.getPreferredSize());
    }

    /** The control as the kind of Swing control the program's command needs, or what it is not. */
    private <T> T control(Class<T> kind, String what) throws ProtocolException {
        if (!kind.isInstance(component)) {
            throw new ProtocolException("object " + id + " is not " + what);
        }
        return kind.cast(component);
    }

    public boolean isSelected() throws ProtocolException {
        return control(JCheckBox.class, "a check box").isSelected();
    }

    public void setSelected(boolean selected) throws ProtocolException {
        JCheckBox box = control(JCheckBox.class, "a check box");
        programChange(() -> box.setSelected(selected));
    }

    public int value() throws ProtocolException {
        return control(JSlider.class, "a slider").getValue();
    }

    public void setValue(int value) throws ProtocolException {
        JSlider slider = control(JSlider.class, "a slider");
        programChange(() -> slider.setValue(value));
    }

    /** Shows the byte-chars as the text field's text. */
    public void setText(String bytes) throws ProtocolException {
        JTextField field = control(JTextField.class, "a text field");
        textSet = bytes;
        programChange(() -> field.setText(Bytes.toText(bytes)));
    }

    /**
     * The text field's text as byte-chars: exactly the bytes the program set while the text shown is still
     * theirs, else what is shown, as UTF-8.
     */
    public String text() throws ProtocolException {
        String shown = control(JTextField.class, "a text field").getText();
        return shown.equals(Bytes.toText(textSet)) ? textSet : Bytes.fromText(shown);
    }

    /** One more item of a chooser, the byte-chars the program sent; the chooser may grow wider. */
    public void addItem(String bytes) throws ProtocolException {
        JComboBox<ChooserItem> box = chooser();
        programChange(() -> box.addItem(new ChooserItem(bytes)));
        scene().componentsChanged();
    }

    /** The chosen item's byte-chars, or the empty text when none is chosen. */
    public String selectedItem() throws ProtocolException {
        Object item = chooser().getSelectedItem();
        return item == null ? "" : ((ChooserItem) item).bytes;
    }

    public void setSelectedItem(String bytes) throws ProtocolException {
        JComboBox<ChooserItem> box = chooser();
        programChange(() -> box.setSelectedItem(new ChooserItem(bytes)));
    }

    @SuppressWarnings("unchecked")
    private JComboBox<ChooserItem> chooser() throws ProtocolException {
        return (JComboBox<ChooserItem>) control(JComboBox.class, "a chooser");
    }
}
