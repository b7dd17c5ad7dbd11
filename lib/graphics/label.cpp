// Labels. A label keeps its text, its font and its measures; every change of text or font is sent and then
// measured again by the back end, so that the bounds, worked out here from those measures until the label
// is transformed, always fit what the back end shows.
#include "graphics/label.h"

#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

namespace {

const std::string& defaultLabelFont() {
    // Built on first use, so a label constructed during static initialization still finds it
    // ready.
    static const std::string font = "Dialog-13";
    return font;
}

}  // namespace

GLabel::GLabel(const std::string& text) : label(text), width(0), height(0), ascent(0), descent(0) {
    backend::createGLabel(this, label);
    setFont(defaultLabelFont());
}

GLabel::GLabel(const std::string& text, double atX, double atY) : GLabel(text) {
    setLocation(atX, atY);
}

GRectangle GLabel::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    return GRectangle(x, y - ascent, width, height);
}

std::string GLabel::getType() const {
    return "GLabel";
}

std::string GLabel::toString() const {
    return "GLabel(\"" + label + "\")";
}

void GLabel::setFont(const std::string& newFont) {
    font = newFont;
    backend::setFont(this, font);
    measureText();
    ascent = backend::getFontAscent(this);
    descent = backend::getFontDescent(this);
}

std::string GLabel::getFont() const {
    return font;
}

void GLabel::setLabel(const std::string& text) {
    label = text;
    backend::setLabel(this, label);
    measureText();
}

std::string GLabel::getLabel() const {
    return label;
}

double GLabel::getFontAscent() const {
    return ascent;
}

double GLabel::getFontDescent() const {
    return descent;
}

void GLabel::measureText() {
    GDimension size = dimensionOf(backend::getGLabelSize(this));
    width = size.getWidth();
    height = size.getHeight();
}
