// Images. The back end loads the picture when the image is created and answers with its size, which the
// image keeps: its bounds need no further command until it is transformed. A picture that cannot be loaded
// raises the back end's reason, and the image is not made.
#include "graphics/image.h"

#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

GImage::GImage(const std::string& name) : filename(name), width(0), height(0) {
    GDimension size = dimensionOf(backend::createGImage(this, filename));
    width = size.getWidth();
    height = size.getHeight();
}

GImage::GImage(const std::string& name, double atX, double atY) : GImage(name) {
    setLocation(atX, atY);
}

GRectangle GImage::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    return GRectangle(x, y, width, height);
}

std::string GImage::getType() const {
    return "GImage";
}

std::string GImage::toString() const {
    return "GImage(\"" + filename + "\")";
}
