#ifndef KIV_GRAPHICS_LABEL_H
#define KIV_GRAPHICS_LABEL_H

#include <string>

#include "graphics/objects.h"

/// \file
/// GLabel, a line of text in a window.
/// \addtogroup graphics
/// @{

/// A line of text.
///
/// \exampledraws{GLabel}
///
/// Its location is the left end of the text's baseline, the line its letters sit on. Its size is that of
/// the text in its font, measured again whenever either changes. A new label has the font "Dialog-13".
class GLabel : public GObject {
public:
    /// A label showing the text, with its baseline starting at (0, 0). The text may hold any bytes, quotes,
    /// backslashes and newlines too.
    explicit GLabel(const std::string& text);
    /// A label showing the text, with its baseline starting at (x, y).
    GLabel(const std::string& text, double x, double y);

    /// (x, y - ascent, width, height).
    GRectangle getBounds() const override;
    std::string getType() const override;
    /// GLabel("text"), the text as it is.
    std::string toString() const override;

    /// Sets the font, a text of family, style and size such as "Serif-bold-24" or "Monospaced-12". The
    /// families every computer has are Serif, SansSerif, Monospaced, Dialog and DialogInput; the styles
    /// plain, bold, italic and bolditalic.
    void setFont(const std::string& font);
    /// The font, "Dialog-13" unless set.
    std::string getFont() const;
    /// Changes the text shown.
    void setLabel(const std::string& text);
    /// The text shown.
    std::string getLabel() const;
    /// How far the tallest letters of the font reach above the baseline.
    double getFontAscent() const;
    /// How far the letters of the font reach below the baseline.
    double getFontDescent() const;

private:
    // Asks the back end for the size of the text in the current font.
    void measureText();

    std::string label;
    std::string font;
    double width;
    double height;
    double ascent;
    double descent;
};

/// @}

#endif
