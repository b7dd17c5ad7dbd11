package kiv.model;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import kiv.protocol.ProtocolException;

/**
 * A picture, loaded from a file or made by the program, drawn at its own size until the program sets
 * another. Its pixels are the program's to read and set: the first time it does either, a picture from a
 * file becomes an opaque one of its own size, its transparent parts taken as they show on white, so that
 * what the program reads is what every view shows.
 */
public final class ImageObj extends GObj {
    private BufferedImage image;
    private double width;
    private double height;

    public ImageObj(String id, BufferedImage image) {
        super(id);
        this.image = image;
        this.width = image.getWidth();
        this.height = image.getHeight();
    }

    /** A picture of that many pixels across and down, every pixel the colour (0xRRGGBB). */
    public static ImageObj blank(String id, int across, int down, int rgb) {
        BufferedImage image = new BufferedImage(across, down, BufferedImage.TYPE_INT_RGB);
        java.util.Arrays.fill(((DataBufferInt) image.getRaster().getDataBuffer()).getData(), rgb & 0xFFFFFF);
        return new ImageObj(id, image);
    }

    public double width() {
        return width;
    }

    public double height() {
        return height;
    }

    /** The picture's own pixels across and down, whatever size it is drawn at. */
    public int pixelsAcross() {
        return image.getWidth();
    }

    public int pixelsDown() {
        return image.getHeight();
    }

    /** The pixels, 0xRRGGBB row by row from the top left, which the picture itself holds from now on. */
    private int[] pixels() {
        if (image.getType() != BufferedImage.TYPE_INT_RGB) {
            BufferedImage opaque = new BufferedImage(image.getWidth(), image.getHeight(), BufferedImage.TYPE_INT_RGB);
            Graphics2D g = opaque.createGraphics();
            g.setColor(Color.WHITE);
            g.fillRect(0, 0, opaque.getWidth(), opaque.getHeight());
            g.drawImage(image, 0, 0, null);
            g.dispose();
            image = opaque;
        }
        return ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
    }

    /** Every pixel, three bytes each, red, green and blue, row by row from the top left. */
    public byte[] rgbBytes() {
        int[] from = pixels();
        byte[] bytes = new byte[from.length * 3];
        for (int i = 0, b = 0; i < from.length; i++) {
            int rgb = from[i];
            bytes[b++] = (byte) (rgb >> 16);
            bytes[b++] = (byte) (rgb >> 8);
            bytes[b++] = (byte) rgb;
        }
        return bytes;
    }

    /**
     * Sets the pixels of the rectangle at (x, y) of that width and height, from three bytes each, row by
     * row; a rectangle that does not lie in the picture, or bytes that are not its pixels, change nothing.
     */
    public void setPixels(int x, int y, int across, int down, byte[] rgb) throws ProtocolException {
        if (x < 0 || y < 0 || across < 1 || down < 1 || x > image.getWidth() - across || y > image.getHeight() - down) {
            throw new ProtocolException("the pixels " + across + " by " + down + " at (" + x + ", " + y
                    + ") do not lie in the picture " + id + " of " + image.getWidth() + " by " + image.getHeight());
        }
        if (rgb.length != across * down * 3) {
            throw new ProtocolException("pixels " + across + " by " + down + " need " + across * down * 3
                    + " bytes, not " + rgb.length);
        }
        int[] to = pixels();
        int stride = image.getWidth();
        for (int row = 0, b = 0; row < down; row++) {
            int at = (y + row) * stride + x;
            for (int col = 0; col < across; col++, b += 3) {
                to[at + col] = (rgb[b] & 0xFF) << 16 | (rgb[b + 1] & 0xFF) << 8 | (rgb[b + 2] & 0xFF);
            }
        }
        changed();
    }

    /** The picture as it is now at its own size, for saving. */
    public BufferedImage picture() {
        return image;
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
