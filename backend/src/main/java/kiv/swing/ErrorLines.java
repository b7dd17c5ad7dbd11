package kiv.swing;

import java.awt.Color;
import java.awt.Graphics2D;
import java.util.ArrayList;
import java.util.List;
import javax.swing.JTextArea;
import javax.swing.plaf.basic.BasicTextAreaUI;
import javax.swing.text.BadLocationException;
import javax.swing.text.Document;
import javax.swing.text.Element;
import javax.swing.text.PlainView;
import javax.swing.text.Position;
import javax.swing.text.Segment;
import javax.swing.text.TabExpander;
import javax.swing.text.Utilities;
import javax.swing.text.View;
import javax.swing.text.WrappedPlainView;

/**
 * The console's text area drawn with its error lines in red. A plain text area has one colour for all its
 * text, so this look of it makes its views (the plain one, and the one that wraps long lines) draw the
 * stretches of an error line themselves, in red, and leave the rest to Swing.
 *
 * <p>The lines are kept as positions in the document, which move as output comes in and drops off the top;
 * a line dropped whole shrinks to nothing and is forgotten. Used on the Swing thread only.
 *
 * <p>Known limit: text that needs bidirectional layout (Arabic, Hebrew) switches the text area to Swing's
 * own views, and error lines are then drawn in the text's colour.
 */
final class ErrorLines extends BasicTextAreaUI {
    static final Color RED = new Color(0xB0, 0x00, 0x00);

    private final List<Position[]> lines = new ArrayList<>();

    /** Marks the text from start to end as an error line. */
    void add(Document document, int start, int end) throws BadLocationException {
        lines.removeIf(l -> l[0].getOffset() >= l[1].getOffset());
        lines.add(new Position[] {document.createPosition(start), document.createPosition(end)});
    }

    /** Whether the offset lies inside an error line; for tests. */
    boolean isError(int offset) {
        for (Position[] l : lines) {
            if (offset >= l[0].getOffset() && offset < l[1].getOffset()) {
                return true;
            }
        }
        return false;
    }

    @Override
    public View create(Element element) {
        JTextArea area = (JTextArea) getComponent();
        if (Boolean.TRUE.equals(element.getDocument().getProperty("i18n"))) {
            return super.create(element);
        }
        if (area.getLineWrap()) {
            return new WrappedPlainView(element, area.getWrapStyleWord()) {
                @Override
                protected float drawUnselectedText(Graphics2D g, float x, float y, int p0, int p1)
                        throws BadLocationException {
                    return draw(this, g, x, y, p0, p1, (from, to, at) -> super.drawUnselectedText(g, at, y, from, to));
                }
            };
        }
        return new PlainView(element) {
            @Override
            protected float drawUnselectedText(Graphics2D g, float x, float y, int p0, int p1)
                    throws BadLocationException {
                return draw(this, g, x, y, p0, p1, (from, to, at) -> super.drawUnselectedText(g, at, y, from, to));
            }
        };
    }

    /** Swing's own drawing of a stretch of text, from an x to the x after it. */
    @FunctionalInterface
    private interface Stretch {
        float draw(int from, int to, float x) throws BadLocationException;
    }

    /** Draws p0 to p1 in stretches: error lines in red, the rest as Swing would. */
    private float draw(View view, Graphics2D g, float x, float y, int p0, int p1, Stretch plain)
            throws BadLocationException {
        int at = p0;
        while (at < p1) {
            int end = p1;
            Position[] error = null;
            for (Position[] l : lines) {
                int s = l[0].getOffset();
                int e = l[1].getOffset();
                if (s <= at && at < e) {
                    error = l;
                    end = Math.min(p1, e);
                    break;
                }
                if (s > at && s < end) {
                    end = s;
                }
            }
            if (error == null) {
                x = plain.draw(at, end, x);
            } else {
                Segment text = new Segment();
                view.getDocument().getText(at, end - at, text);
                g.setColor(RED);
                x = Utilities.drawTabbedText(text, x, y, g, (TabExpander) view, at);
            }
            at = end;
        }
        return x;
    }
}
