#ifndef KIV_GRAPHICS_LABEL_H
#define KIV_GRAPHICS_LABEL_H

#include <string>

#include "graphics/objects.h"

/// A line of text. Its location is the left end of the text's baseline. The back end measures the text:
/// its size is asked for whenever the text or the font changes, and the font's ascent and descent whenever
/// the font changes. A new label has the font "Dialog-13".
class GLabel : public GObject {
public:
    /// The text goes to the back end unescaped, so it may not hold a double quote, a backslash or a newline;
    /// setLabel takes any text.
    explicit GLabel(const std::string& text);
    GLabel(const std::string& text, double x, double y);

    /// (x, y - ascent, width, height).
    GRectangle getBounds() const override;
    std::string getType() const override;
    /// GLabel("text"), the text unescaped.
    std::string toString() const override;

    void setFont(const std::string& font);
    std::string getFont() const;
    void setLabel(const std::string& text);
    std::string getLabel() const;
    double getFontAscent() const;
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

#endif
