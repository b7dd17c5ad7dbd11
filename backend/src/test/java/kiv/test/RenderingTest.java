package kiv.test;

import java.awt.image.BufferedImage;

/** What a window paints, without a display: the scene of every shape kind, pixel by pixel. */
public final class RenderingTest extends Harness {
    private BufferedImage paint(String... extra) throws Exception {
        send(Scenes.SHAPES);
        send(extra);
        BufferedImage image = snapshot("0xw");
        Check.equal("", errors(), "complaints");
        return image;
    }

    @Test
    public void everyShapeKindShowsItsColourFillAndStackingOrder() throws Exception {
        BufferedImage image = paint();
        Check.equal(Scenes.WIDTH + "x" + Scenes.HEIGHT, image.getWidth() + "x" + image.getHeight(), "canvas size");
        Scenes.checkPixels(image);
    }

    @Test
    public void theSceneLooksLikeTheCommittedPicture() throws Exception {
        Scenes.compareWithCommitted(paint(), "shapes.png");
    }

    @Test
    public void clearingTheWindowWipesTheDrawnPixelsButNotTheObjects() throws Exception {
        BufferedImage image = paint("GWindow.clear(\"0xw\")");
        Check.isTrue(Scenes.close(image.getRGB(50, 130), 0xFFFFFF, 0), "drawn pixels wiped");
        Check.isTrue(Scenes.close(image.getRGB(30, 25), 0xFF0000, 40), "objects still there");
    }

    @Test
    public void theCanvasTakesTheBackgroundTheProgramSetsAndNoColourGivesItsWhiteBack() throws Exception {
        BufferedImage image = paint("GWindow.clear(\"0xw\")", "GWindow.setBackground(\"0xw\", \"#102030\")");
        Check.isTrue(Scenes.close(image.getRGB(50, 130), 0x102030, 0), "the background where nothing is drawn");
        Check.isTrue(Scenes.close(image.getRGB(30, 25), 0xFF0000, 40), "the objects over it");
        send("GWindow.setBackground(\"0xw\", \"\")");
        Check.isTrue(Scenes.close(snapshot("0xw").getRGB(50, 130), 0xFFFFFF, 0), "white again");
    }

    @Test
    public void removedObjectsAndRestackedOnesRepaint() throws Exception {
        BufferedImage image = paint("GObject.sendToFront(\"0x9\")", "GObject.remove(\"0x1\")");
        Check.isTrue(Scenes.close(image.getRGB(190, 85), 0xFFFF00, 40), "yellow in front again");
        Check.isTrue(Scenes.close(image.getRGB(30, 25), 0xFFFFFF, 0), "removed rectangle gone");
    }
}
