package kiv.commands;

import java.awt.Dimension;
import java.awt.GraphicsEnvironment;
import java.awt.Rectangle;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Base64;
import javax.imageio.ImageIO;
import kiv.model.Colors;
import kiv.model.CompoundObj;
import kiv.model.Fonts;
import kiv.model.GObj;
import kiv.model.ImageObj;
import kiv.model.InteractorObj;
import kiv.model.LabelObj;
import kiv.model.Scene;
import kiv.model.SceneWindow;
import kiv.model.Shapes;
import kiv.protocol.Args;
import kiv.protocol.Catalogue;
import kiv.protocol.Numbers;
import kiv.protocol.ProtocolException;
import kiv.swing.SavedFiles;

/**
 * The window, object and interactor commands. Each handler runs on the Swing event thread, finds the window
 * or object its first argument names, and changes it through the {@link Scene} or the object's own methods,
 * which tell the views; queries return their reply text, the rest return null.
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

    /** A handler without a reply. */
    @FunctionalInterface
    private interface Action {
        void run(Args a) throws Exception;
    }

    private static Catalogue.Handler doing(Action action) {
        return a -> {
            action.run(a);
            return null;
        };
    }

    private void windows(Catalogue c) {
        c.draw("GWindow.create", "iddi", doing(a -> scene.openWindow(a.id(0), pixels(a.real(1)), pixels(a.real(2)),
                scene.object(a.id(3), CompoundObj.class, "a compound"))));
        c.draw("GWindow.delete", "i", doing(a -> scene.removeWindow(a.id(0))));
        c.draw("GWindow.close", "i", doing(a -> scene.closeWindow(window(a))));
        c.draw("GWindow.requestFocus", "i", doing(a -> scene.requestFocus(window(a))));
        c.draw("GWindow.clear", "i", doing(a -> scene.clear(window(a))));
        c.draw("GWindow.repaint", "i", doing(a -> {
            window(a);
            scene.changed();
        }));
        c.draw("GWindow.setTitle", "ie", doing(a -> scene.setTitle(window(a), a.text(1))));
        c.query("GWindow.savePicture", "ir", a -> savePicture(window(a), a.raw(1), a.rawBytes(1)));
        c.draw("GWindow.setBackground", "ir", doing(a -> scene.setBackground(window(a), Colors.parse(a.raw(1)))));
        c.query("GWindow.getScreenWidth", "", a -> Numbers.real(screen().width));
        c.query("GWindow.getScreenHeight", "", a -> Numbers.real(screen().height));
        c.draw("GWindow.draw", "ii", doing(a -> scene.draw(window(a), scene.object(a.id(1)))));
        c.draw("GWindow.setRegionAlignment", "irr", doing(a -> scene.alignRegion(window(a), a.raw(1), a.raw(2))));
        c.draw("GWindow.addToRegion", "iir",
                doing(a -> scene.addToRegion(window(a), scene.object(a.id(1)), a.raw(2))));
        c.draw("GWindow.removeFromRegion", "iir",
                doing(a -> scene.removeFromRegion(window(a), scene.object(a.id(1)), a.raw(2))));
    }

    /**
     * Saves what the window's canvas shows, as Save Picture does, in the file of that name (relative to the
     * program's directory); "ok", or the error text the program raises, which names the file by the bytes
     * the program sent.
     */
    private String savePicture(SceneWindow w, String name, String nameBytes) {
        BufferedImage picture = scene.picture(w);
        if (picture == null) {
            return "savePicture: the window " + w.id() + " is not laid out anywhere";
        }
        return savePng(picture, name, nameBytes, "savePicture");
    }

    /** Writes the picture as a PNG file of that name; "ok" or the error text the program raises. */
    private String savePng(BufferedImage picture, String name, String nameBytes, String operation) {
        File f = file(name);
        try {
            SavedFiles.save(f.toPath(), out -> ImageIO.write(picture, "png", out));
            return "ok";
        } catch (IOException | RuntimeException e) {
            return operation + ": Cannot write " + nameBytes + ": " + why(e);
        }
    }

    /** What went wrong with a file, in words rather than the name of a temporary file beside it. */
    private static String why(Exception e) {
        if (e instanceof java.nio.file.NoSuchFileException) {
            return "no such folder";
        }
        if (e instanceof java.nio.file.AccessDeniedException) {
            return "permission denied";
        }
        if (e instanceof java.nio.file.FileSystemException && ((java.nio.file.FileSystemException) e).getReason() != null) {
            return ((java.nio.file.FileSystemException) e).getReason();
        }
        return e.getMessage() == null ? e.toString() : e.getMessage();
    }

    /** The file of that name, relative to the program's directory unless it is absolute. */
    private File file(String name) {
        File f = new File(name);
        return f.isAbsolute() ? f : new File(directory, name);
    }

    private SceneWindow window(Args a) throws ProtocolException {
        return scene.window(a.id(0));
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
        c.draw("GObject.delete", "i", doing(a -> scene.delete(a.id(0))));
        c.draw("GCompound.add", "ii",
                doing(a -> scene.add(scene.object(a.id(0), CompoundObj.class, "a compound"), scene.object(a.id(1)))));
        c.draw("GObject.remove", "i", doing(a -> scene.detach(object(a))));
        c.draw("GObject.sendForward", "i", doing(a -> object(a).restack(+1)));
        c.draw("GObject.sendBackward", "i", doing(a -> object(a).restack(-1)));
        c.draw("GObject.sendToFront", "i", doing(a -> object(a).restack(Integer.MAX_VALUE)));
        c.draw("GObject.sendToBack", "i", doing(a -> object(a).restack(Integer.MIN_VALUE)));
        c.draw("GObject.setVisible", "ib", doing(a -> object(a).setVisible(a.bool(1))));
        c.draw("GObject.setColor", "ir", doing(a -> object(a).setColor(Colors.parse(a.raw(1)))));
        c.draw("GObject.setFillColor", "ir", doing(a -> object(a).setFillColor(Colors.parse(a.raw(1)))));
        c.draw("GObject.setFilled", "ib", doing(a -> object(a).setFilled(a.bool(1))));
        c.draw("GObject.scale", "idd", doing(a -> object(a).scale(a.real(1), a.real(2))));
        c.draw("GObject.rotate", "id", doing(a -> object(a).rotate(a.real(1))));
        c.query("GObject.contains", "idd", a -> Boolean.toString(object(a).contains(a.real(1), a.real(2))));
        c.query("GObject.getBounds", "i", a -> {
            Rectangle2D b = object(a).bounds();
            return Numbers.rectangle(b.getX(), b.getY(), b.getWidth(), b.getHeight());
        });
        c.draw("GObject.setLineWidth", "id", doing(a -> object(a).setLineWidth(a.real(1))));
        c.draw("GObject.setLocation", "idd", doing(a -> object(a).setLocation(a.real(1), a.real(2))));
        c.draw("GObject.setSize", "idd", doing(a -> object(a).setSize(a.real(1), a.real(2))));
    }

    private GObj object(Args a) throws ProtocolException {
        return scene.object(a.id(0));
    }

    private <T extends GObj> T object(Args a, Class<T> kind, String what) throws ProtocolException {
        return scene.object(a.id(0), kind, what);
    }

    private void shapes(Catalogue c) {
        c.draw("GRect.create", "idd", doing(a -> scene.put(new Shapes.RectObj(a.id(0), a.real(1), a.real(2)))));
        c.draw("GRoundRect.create", "iddd",
                doing(a -> scene.put(new Shapes.RoundRectObj(a.id(0), a.real(1), a.real(2), a.real(3)))));
        c.draw("G3DRect.create", "iddb",
                doing(a -> scene.put(new Shapes.Rect3DObj(a.id(0), a.real(1), a.real(2), a.bool(3)))));
        c.draw("G3DRect.setRaised", "ib",
                doing(a -> object(a, Shapes.Rect3DObj.class, "a 3D rectangle").setRaised(a.bool(1))));
        c.draw("GOval.create", "idd", doing(a -> scene.put(new Shapes.OvalObj(a.id(0), a.real(1), a.real(2)))));
        c.draw("GArc.create", "idddd",
                doing(a -> scene.put(new Shapes.ArcObj(a.id(0), a.real(1), a.real(2), a.real(3), a.real(4)))));
        c.draw("GArc.setStartAngle", "id", doing(a -> arc(a).setStartAngle(a.real(1))));
        c.draw("GArc.setSweepAngle", "id", doing(a -> arc(a).setSweepAngle(a.real(1))));
        c.draw("GArc.setFrameRectangle", "idddd",
                doing(a -> arc(a).setFrameRectangle(a.real(1), a.real(2), a.real(3), a.real(4))));
        c.draw("GLine.create", "idddd",
                doing(a -> scene.put(new Shapes.LineObj(a.id(0), a.real(1), a.real(2), a.real(3), a.real(4)))));
        c.draw("GLine.setStartPoint", "idd", doing(a -> line(a).setStartPoint(a.real(1), a.real(2))));
        c.draw("GLine.setEndPoint", "idd", doing(a -> line(a).setEndPoint(a.real(1), a.real(2))));
        c.draw("GPolygon.create", "i", doing(a -> scene.put(new Shapes.PolygonObj(a.id(0)))));
        c.draw("GPolygon.addVertex", "idd",
                doing(a -> object(a, Shapes.PolygonObj.class, "a polygon").addVertex(a.real(1), a.real(2))));
        c.draw("GCompound.create", "i", doing(a -> scene.put(new CompoundObj(a.id(0)))));
    }

    private Shapes.ArcObj arc(Args a) throws ProtocolException {
        return object(a, Shapes.ArcObj.class, "an arc");
    }

    private Shapes.LineObj line(Args a) throws ProtocolException {
        return object(a, Shapes.LineObj.class, "a line");
    }

    private void labelsAndImages(Catalogue c) {
        c.draw("GLabel.create", "ir", doing(a -> scene.put(new LabelObj(a.id(0), a.raw(1)))));
        c.draw("GLabel.setLabel", "ie", doing(a -> label(a).setText(a.text(1))));
        c.draw("GLabel.setFont", "ir", doing(a -> label(a).setFont(Fonts.parse(a.raw(1)))));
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
            return Numbers.dimension(o.width(), o.height());
        });
        c.draw("GImage.createBlank", "innn", doing(a -> {
            int across = a.integer(1);
            int down = a.integer(2);
            if (across < 1 || down < 1 || across > 16384 || down > 16384 || (long) across * down > 4096L * 4096L) {
                throw new ProtocolException("no picture is " + across + " by " + down + " pixels");
            }
            scene.put(ImageObj.blank(a.id(0), across, down, a.integer(3)));
        }));
        c.draw("GImage.setPixels", "innnnr", doing(a -> image(a).setPixels(a.integer(1), a.integer(2), a.integer(3),
                a.integer(4), pixelBytes(a.rawBytes(5)))));
        c.query("GImage.getPixels", "i", a -> {
            ImageObj o = image(a);
            return "GPixels(" + o.pixelsAcross() + ", " + o.pixelsDown() + ", "
                    + Base64.getEncoder().encodeToString(o.rgbBytes()) + ")";
        });
        c.query("GImage.save", "ir", a -> savePng(image(a).picture(), a.raw(1), a.rawBytes(1), "save"));
    }

    private ImageObj image(Args a) throws ProtocolException {
        return object(a, ImageObj.class, "an image");
    }

    /** The bytes of pixels as base64 carries them. */
    private static byte[] pixelBytes(String base64) throws ProtocolException {
        try {
            return Base64.getDecoder().decode(base64);
        } catch (IllegalArgumentException e) {
            throw new ProtocolException("pixels that are not base64: " + e.getMessage());
        }
    }

    private LabelObj label(Args a) throws ProtocolException {
        return object(a, LabelObj.class, "a label");
    }

    private BufferedImage loadImage(String name) {
        File f = file(name);
        try {
            return f.isFile() ? ImageIO.read(f) : null;
        } catch (IOException | RuntimeException unreadable) {
            return null;
        }
    }

    private void interactors(Catalogue c) {
        c.draw("GInteractor.setActionCommand", "ie", doing(a -> interactor(a.id(0)).setActionCommand(a.bytes(1))));
        c.query("GInteractor.getSize", "i", a -> {
            Dimension d = interactor(a.id(0)).size();
            return Numbers.dimension(d.width, d.height);
        });
        c.draw("GButton.create", "ie", doing(a -> scene.put(InteractorObj.button(a.id(0), a.bytes(1)))));
        c.draw("GCheckBox.create", "ie", doing(a -> scene.put(InteractorObj.checkBox(a.id(0), a.bytes(1)))));
        c.query("GCheckBox.isSelected", "i", a -> Boolean.toString(interactor(a.id(0)).isSelected()));
        c.draw("GCheckBox.setSelected", "ib", doing(a -> interactor(a.id(0)).setSelected(a.bool(1))));
        c.draw("GSlider.create", "innn",
                doing(a -> scene.put(InteractorObj.slider(a.id(0), a.integer(1), a.integer(2), a.integer(3)))));
        c.query("GSlider.getValue", "i", a -> Integer.toString(interactor(a.id(0)).value()));
        c.draw("GSlider.getValue", "in", doing(a -> interactor(a.id(0)).setValue(a.integer(1))));
        c.draw("GTextField.create", "in", doing(a -> scene.put(InteractorObj.textField(a.id(0), a.integer(1)))));
        c.query("GTextField.getText", "i", a -> interactor(a.id(0)).text());
        c.draw("GTextField.setText", "ie", doing(a -> interactor(a.id(0)).setText(a.bytes(1))));
        c.draw("GChooser.create", "i", doing(a -> scene.put(InteractorObj.chooser(a.id(0)))));
        c.draw("GChooser.addItem", "ie", doing(a -> interactor(a.id(0)).addItem(a.bytes(1))));
        c.query("GChooser.getSelectedItem", "i", a -> interactor(a.id(0)).selectedItem());
        c.draw("GChooser.setSelectedItem", "ie", doing(a -> interactor(a.id(0)).setSelectedItem(a.bytes(1))));
    }

    private InteractorObj interactor(String id) throws ProtocolException {
        return scene.object(id, InteractorObj.class, "an interactor");
    }
}
