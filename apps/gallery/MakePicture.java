// Draws gallery.png, the small landscape that the gallery shows: run "java MakePicture.java" in this
// directory. The picture is committed, so the build needs nothing but the file.
import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

public class MakePicture {
    public static void main(String[] args) throws IOException {
        int width = 70;
        int height = 50;
        BufferedImage picture = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = picture.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setPaint(new GradientPaint(0, 0, new Color(70, 130, 220), 0, height, new Color(190, 225, 255)));
        g.fillRect(0, 0, width, height);
        g.setColor(new Color(255, 210, 40));
        g.fillOval(44, 6, 16, 16);
        g.setColor(new Color(60, 150, 60));
        g.fillOval(-20, 30, 70, 50);
        g.setColor(new Color(40, 115, 45));
        g.fillOval(25, 34, 70, 40);
        g.dispose();
        ImageIO.write(picture, "png", new File("gallery.png"));
    }
}
