package kiv.model;

import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;

/** A picture loaded from a file, drawn at its own size until the program sets another. */
public final class ImageObj extends GObj {
    private final BufferedImage image;
    private double width;
    private double height;

    public ImageObj(String id, BufferedImage image) {
        super(id);
        this.image = image;
        this.width = image.getWidth();
        this.height = image.getHeight();
    }

    public double width() {
        return width;
    }

    public double height() {
        return height;
    }

    @Override
    Shape localShape() {
        return new Rectangle2D.Double(0, 0, width, height);
    }

    @Override
    void paintLocal(Graphics2D g) {
        g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        g.drawImage(image, 0, 0, (int) Math.round(width), (int) Math.round(height), null);
    }

    @Override
    void resize(double w, double h) {
        width = w;
        height = h;
    }
}
