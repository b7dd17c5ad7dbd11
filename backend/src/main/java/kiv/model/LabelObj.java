package kiv.model;

import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;

/**
 * A line of text whose location is the left end of its baseline. Its size is measured with the same
 * rendering hints the canvas paints with, so the sizes the program is told match what a person sees; the
 * measuring works without a display too.
 */
public final class LabelObj extends GObj {
    static final String DEFAULT_FONT = "Dialog-13";

    private static final Graphics2D MEASURE = measuringGraphics();

    private String text;
    private Font font = Fonts.parse(DEFAULT_FONT);

    public LabelObj(String id, String text) {
        super(id);
        this.text = text;
    }

    public String text() {
        return text;
    }

    public Font font() {
        return font;
    }

    public void setText(String text) {
        this.text = text;
        changed();
    }

    public void setFont(Font font) {
        this.font = font;
        changed();
    }

    private static Graphics2D measuringGraphics() {
        Graphics2D g = new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB).createGraphics();
        SceneWindow.applyHints(g);
        return g;
    }

    static FontMetrics metrics(Font font) {
        synchronized (MEASURE) {
            return MEASURE.getFontMetrics(font);
        }
    }

    public double ascent() {
        return metrics(font).getAscent();
    }

    public double descent() {
        return metrics(font).getDescent();
    }

    public double width() {
        return metrics(font).stringWidth(text);
    }

    public double height() {
        FontMetrics fm = metrics(font);
        return fm.getAscent() + fm.getDescent();
    }

    @Override
    Shape localShape() {
        return new Rectangle2D.Double(0, -ascent(), width(), height());
    }

    @Override
    void paintLocal(Graphics2D g) {
        g.setFont(font);
        g.setColor(strokeColor());
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.drawString(text, 0, 0);
    }
}
