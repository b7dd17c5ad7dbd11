package kiv.model;

import java.awt.Dimension;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.List;
import javax.imageio.ImageIO;
import javax.swing.JCheckBox;
import javax.swing.JSlider;
import javax.swing.JTextField;
import kiv.protocol.Args;
import kiv.protocol.Catalogue;
import kiv.protocol.Numbers;
import kiv.protocol.ProtocolException;

/**
 * The window, object and interactor commands. Each handler runs on the Swing event thread and marks the
 * scene changed when it changes what is shown; queries return their reply text, the rest return null.
 *
 * <p>Known limits: a rotated or scaled object's bounds are those of its transformed outline, so a rotated
 * label's bounds hold its whole box; a 3D rectangle's edges are whole pixels; an interactor on the canvas is
 * placed by its location but not scaled or rotated.
 */
public final class GraphicsCommands {
    private final Scene scene;
    private final File directory;
    private final boolean display;

    /**
     * Files named by commands (images) are looked for relative to the directory given here; the screen's size
     * is the real one only when there is a display.
     */
    public GraphicsCommands(Scene scene, File directory, boolean display) {
        this.scene = scene;
        this.directory = directory;
        this.display = display;
    }

    public void register(Catalogue c) {
        windows(c);
        objects(c);
        shapes(c);
        labelsAndImages(c);
        interactors(c);
    }

    private static int pixels(double v) {
        if (Double.isNaN(v) || v < 1) {
            return 1;
        }
        return (int) Math.min(Math.round(v), 16384);
    }

    private void windows(Catalogue c) {
        c.draw("GWindow.create", "iddi", a -> {
            CompoundObj top = scene.object(a.id(3), CompoundObj.class, "a compound");
            scene.addWindow(new SceneWindow(a.id(0), pixels(a.real(1)), pixels(a.real(2)), top));
            return null;
        });
        c.draw("GWindow.delete", "i", a -> {
            scene.removeWindow(a.id(0));
            return null;
        });
        c.draw("GWindow.close", "i", a -> {
            scene.closeWindow(scene.window(a.id(0)));
            return null;
        });
        c.draw("GWindow.requestFocus", "i", a -> {
            scene.requestFocus(scene.window(a.id(0)));
            return null;
        });
        c.draw("GWindow.clear", "i", a -> {
            scene.window(a.id(0)).clearDrawn();
            scene.changed();
            return null;
        });
        c.draw("GWindow.repaint", "i", a -> {
            scene.window(a.id(0));
            scene.changed();
            return null;
        });
        c.draw("GWindow.setTitle", "ie", a -> {
            scene.setTitle(scene.window(a.id(0)), a.text(1));
            return null;
        });
        c.query("GWindow.getScreenWidth", "", a -> Numbers.real(screen().width));
        c.query("GWindow.getScreenHeight", "", a -> Numbers.real(screen().height));
        c.draw("GWindow.draw", "ii", a -> {
            scene.window(a.id(0)).drawPermanently(scene.object(a.id(1)));
            scene.changed();
            return null;
        });
        c.draw("GWindow.setRegionAlignment", "irr", a -> {
            scene.alignRegion(scene.window(a.id(0)), a.raw(1), a.raw(2));
            return null;
        });
        c.draw("GWindow.addToRegion", "iir", a -> {
            SceneWindow w = scene.window(a.id(0));
            InteractorObj o = scene.object(a.id(1), InteractorObj.class, "an interactor");
            scene.detach(o);
            scene.addToRegion(w, o, a.raw(2));
            return null;
        });
        c.draw("GWindow.removeFromRegion", "iir", a -> {
            scene.removeFromRegion(scene.window(a.id(0)), scene.object(a.id(1), InteractorObj.class, "an interactor"),
                    a.raw(2));
            return null;
        });
    }

    /** Without a display the screen is taken to be a common laptop's. */
    private Dimension screen() {
        if (!display) {
            return new Dimension(1366, 768);
        }
        Rectangle r = GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        return new Dimension(r.width, r.height);
    }

    private void objects(Catalogue c) {
        c.draw("GObject.delete", "i", a -> {
            scene.delete(a.id(0));
            return null;
        });
        c.draw("GCompound.add", "ii", a -> {
            CompoundObj compound = scene.object(a.id(0), CompoundObj.class, "a compound");
            GObj o = scene.object(a.id(1));
            if (o instanceof InteractorObj && ((InteractorObj) o).region != null) {
                InteractorObj i = (InteractorObj) o;
                scene.removeFromRegion(i.regionWindow, i, i.region);
            }
            compound.add(o);
            changedAround(o);
            return null;
        });
        c.draw("GObject.remove", "i", a -> {
            scene.detach(scene.object(a.id(0)));
            return null;
        });
        c.draw("GObject.sendForward", "i", a -> restack(a, +1));
        c.draw("GObject.sendBackward", "i", a -> restack(a, -1));
        c.draw("GObject.sendToFront", "i", a -> restack(a, Integer.MAX_VALUE));
        c.draw("GObject.sendToBack", "i", a -> restack(a, Integer.MIN_VALUE));
        c.draw("GObject.setVisible", "ib", a -> {
            GObj o = scene.object(a.id(0));
            o.visible = a.bool(1);
            if (o instanceof InteractorObj) {
                ((InteractorObj) o).component.setVisible(o.visible);
            }
            changedAround(o);
            return null;
        });
        c.draw("GObject.setColor", "ir", a -> {
            GObj o = scene.object(a.id(0));
            o.color = Colors.parse(a.raw(1));
            if (o instanceof InteractorObj && o.color != null) {
                ((InteractorObj) o).component.setForeground(o.color);
            }
            scene.changed();
            return null;
        });
        c.draw("GObject.setFillColor", "ir", a -> {
            scene.object(a.id(0)).fillColor = Colors.parse(a.raw(1));
            scene.changed();
            return null;
        });
        c.draw("GObject.setFilled", "ib", a -> {
            scene.object(a.id(0)).filled = a.bool(1);
            scene.changed();
            return null;
        });
        c.draw("GObject.scale", "idd", a -> {
            scene.object(a.id(0)).transform.scale(a.real(1), a.real(2));
            scene.changed();
            return null;
        });
        c.draw("GObject.rotate", "id", a -> {
            scene.object(a.id(0)).transform.rotate(Math.toRadians(-a.real(1)));
            scene.changed();
            return null;
        });
        c.query("GObject.contains", "idd", a -> Boolean.toString(scene.object(a.id(0)).contains(a.real(1), a.real(2))));
        c.query("GObject.getBounds", "i", a -> {
            Rectangle2D b = scene.object(a.id(0)).bounds();
            return Numbers.rectangle(b.getX(), b.getY(), b.getWidth(), b.getHeight());
        });
        c.draw("GObject.setLineWidth", "id", a -> {
            scene.object(a.id(0)).lineWidth = Math.max(0, a.real(1));
            scene.changed();
            return null;
        });
        c.draw("GObject.setLocation", "idd", a -> {
            GObj o = scene.object(a.id(0));
            o.x = a.real(1);
            o.y = a.real(2);
            changedAround(o);
            return null;
        });
        c.draw("GObject.setSize", "idd", a -> {
            GObj o = scene.object(a.id(0));
            o.setSize(a.real(1), a.real(2));
            changedAround(o);
            return null;
        });
    }

    /** Interactors on the canvas are Swing children whose places follow their objects'. */
    private void changedAround(GObj o) {
        if (o instanceof InteractorObj || o instanceof CompoundObj) {
            scene.componentsChanged();
        } else {
            scene.changed();
        }
    }

    private String restack(Args a, int step) throws ProtocolException {
        GObj o = scene.object(a.id(0));
        if (o.parent == null) {
            return null;
        }
        List<GObj> list = o.parent.elements;
        int i = list.indexOf(o);
        int target;
        if (step == Integer.MAX_VALUE) {
            target = list.size() - 1;
        } else if (step == Integer.MIN_VALUE) {
            target = 0;
        } else {
            target = Math.max(0, Math.min(list.size() - 1, i + step));
        }
        list.remove(i);
        list.add(target, o);
        scene.changed();
        return null;
    }

    private void shapes(Catalogue c) {
        c.draw("GRect.create", "idd", a -> create(new Shapes.RectObj(a.id(0), a.real(1), a.real(2))));
        c.draw("GRoundRect.create", "iddd",
                a -> create(new Shapes.RoundRectObj(a.id(0), a.real(1), a.real(2), a.real(3))));
        c.draw("G3DRect.create", "iddb", a -> create(new Shapes.Rect3DObj(a.id(0), a.real(1), a.real(2), a.bool(3))));
        c.draw("G3DRect.setRaised", "ib", a -> {
            scene.object(a.id(0), Shapes.Rect3DObj.class, "a 3D rectangle").raised = a.bool(1);
            scene.changed();
            return null;
        });
        c.draw("GOval.create", "idd", a -> create(new Shapes.OvalObj(a.id(0), a.real(1), a.real(2))));
        c.draw("GArc.create", "idddd",
                a -> create(new Shapes.ArcObj(a.id(0), a.real(1), a.real(2), a.real(3), a.real(4))));
        c.draw("GArc.setStartAngle", "id", a -> {
            arc(a).start = a.real(1);
            scene.changed();
            return null;
        });
        c.draw("GArc.setSweepAngle", "id", a -> {
            arc(a).sweep = a.real(1);
            scene.changed();
            return null;
        });
        c.draw("GArc.setFrameRectangle", "idddd", a -> {
            Shapes.ArcObj arc = arc(a);
            arc.x = a.real(1);
            arc.y = a.real(2);
            arc.frameWidth = a.real(3);
            arc.frameHeight = a.real(4);
            scene.changed();
            return null;
        });
        c.draw("GLine.create", "idddd", a -> {
            Shapes.LineObj line = new Shapes.LineObj(a.id(0), a.real(3) - a.real(1), a.real(4) - a.real(2));
            line.x = a.real(1);
            line.y = a.real(2);
            return create(line);
        });
        c.draw("GLine.setStartPoint", "idd", a -> {
            scene.object(a.id(0), Shapes.LineObj.class, "a line").setStart(a.real(1), a.real(2));
            scene.changed();
            return null;
        });
        c.draw("GLine.setEndPoint", "idd", a -> {
            scene.object(a.id(0), Shapes.LineObj.class, "a line").setEnd(a.real(1), a.real(2));
            scene.changed();
            return null;
        });
        c.draw("GPolygon.create", "i", a -> create(new Shapes.PolygonObj(a.id(0))));
        c.draw("GPolygon.addVertex", "idd", a -> {
            scene.object(a.id(0), Shapes.PolygonObj.class, "a polygon").vertices
                    .add(new Point2D.Double(a.real(1), a.real(2)));
            scene.changed();
            return null;
        });
        c.draw("GCompound.create", "i", a -> create(new CompoundObj(a.id(0))));
    }

    private Shapes.ArcObj arc(Args a) throws ProtocolException {
        return scene.object(a.id(0), Shapes.ArcObj.class, "an arc");
    }

    private String create(GObj o) {
        scene.put(o);
        return null;
    }

    private void labelsAndImages(Catalogue c) {
        c.draw("GLabel.create", "ir", a -> create(new LabelObj(a.id(0), a.raw(1))));
        c.draw("GLabel.setLabel", "ie", a -> {
            label(a).text = a.text(1);
            scene.changed();
            return null;
        });
        c.draw("GLabel.setFont", "ir", a -> {
            label(a).font = Fonts.parse(a.raw(1));
            scene.changed();
            return null;
        });
        c.query("GLabel.getFontAscent", "i", a -> Numbers.real(label(a).ascent()));
        c.query("GLabel.getFontDescent", "i", a -> Numbers.real(label(a).descent()));
        c.query("GLabel.getGLabelSize", "i", a -> {
            LabelObj l = label(a);
            return Numbers.dimension(l.width(), l.height());
        });
        c.query("GImage.create", "ir", a -> {
            BufferedImage image = loadImage(a.raw(1));
            if (image == null) {
                return "createGImage: Cannot open image file " + a.rawBytes(1);
            }
            ImageObj o = new ImageObj(a.id(0), image);
            scene.put(o);
            return Numbers.dimension(o.width, o.height);
        });
    }

    private LabelObj label(Args a) throws ProtocolException {
        return scene.object(a.id(0), LabelObj.class, "a label");
    }

    private BufferedImage loadImage(String name) {
        File f = new File(name);
        if (!f.isAbsolute()) {
            f = new File(directory, name);
        }
        try {
            return f.isFile() ? ImageIO.read(f) : null;
        } catch (IOException | RuntimeException unreadable) {
            return null;
        }
    }

    private void interactors(Catalogue c) {
        c.draw("GInteractor.setActionCommand", "ie", a -> {
            interactor(a).actionCommand = a.bytes(1);
            return null;
        });
        c.query("GInteractor.getSize", "i", a -> {
            Dimension d = interactor(a).size();
            return Numbers.dimension(d.width, d.height);
        });
        c.draw("GButton.create", "ie", a -> create(InteractorObj.button(a.id(0), a.bytes(1), scene)));
        c.draw("GCheckBox.create", "ie", a -> create(InteractorObj.checkBox(a.id(0), a.bytes(1), scene)));
        c.query("GCheckBox.isSelected", "i",
                a -> Boolean.toString(component(a, JCheckBox.class, "a check box").isSelected()));
        c.draw("GCheckBox.setSelected", "ib", a -> {
            JCheckBox box = component(a, JCheckBox.class, "a check box");
            interactor(a).programChange(() -> box.setSelected(a.bool(1)));
            return null;
        });
        c.draw("GSlider.create", "innn",
                a -> create(InteractorObj.slider(a.id(0), a.integer(1), a.integer(2), a.integer(3), scene)));
        c.query("GSlider.getValue", "i", a -> Integer.toString(component(a, JSlider.class, "a slider").getValue()));
        c.draw("GSlider.getValue", "in", a -> {
            JSlider slider = component(a, JSlider.class, "a slider");
            interactor(a).programChange(() -> slider.setValue(a.integer(1)));
            return null;
        });
        c.draw("GTextField.create", "in", a -> create(InteractorObj.textField(a.id(0), a.integer(1), scene)));
        c.query("GTextField.getText", "i", a -> textField(a).fieldText());
        c.draw("GTextField.setText", "ie", a -> {
            textField(a).setFieldText(a.bytes(1));
            return null;
        });
        c.draw("GChooser.create", "i", a -> create(InteractorObj.chooser(a.id(0), scene)));
        c.draw("GChooser.addItem", "ie", a -> {
            InteractorObj o = chooser(a);
            o.programChange(() -> o.chooser().addItem(new ChooserItem(a.bytes(1))));
            scene.componentsChanged();
            return null;
        });
        c.query("GChooser.getSelectedItem", "i", a -> {
            Object item = chooser(a).chooser().getSelectedItem();
            return item == null ? "" : ((ChooserItem) item).bytes;
        });
        c.draw("GChooser.setSelectedItem", "ie", a -> {
            InteractorObj o = chooser(a);
            o.programChange(() -> o.chooser().setSelectedItem(new ChooserItem(a.bytes(1))));
            return null;
        });
    }

    private InteractorObj interactor(Args a) throws ProtocolException {
        return scene.object(a.id(0), InteractorObj.class, "an interactor");
    }

    private <T> T component(Args a, Class<T> kind, String what) throws ProtocolException {
        InteractorObj o = interactor(a);
        if (!kind.isInstance(o.component)) {
            throw new ProtocolException("object " + a.id(0) + " is not " + what);
        }
        return kind.cast(o.component);
    }

    private InteractorObj textField(Args a) throws ProtocolException {
        component(a, JTextField.class, "a text field");
        return interactor(a);
    }

    private InteractorObj chooser(Args a) throws ProtocolException {
        InteractorObj o = interactor(a);
        if (!(o.component instanceof javax.swing.JComboBox)) {
            throw new ProtocolException("object " + a.id(0) + " is not a chooser");
        }
        return o;
    }
}
