#ifndef KIV_GRAPHICS_IMAGE_H
#define KIV_GRAPHICS_IMAGE_H

#include <string>

#include "graphics/objects.h"

/// A picture loaded by the back end from a file; its size is the one the back end reports when it loads it.
class GImage : public GObject {
public:
    /// Raises the back end's error text when the picture cannot be loaded. The file name goes to the back
    /// end unescaped, so it may not hold a double quote, a backslash or a newline.
    explicit GImage(const std::string& filename);
    GImage(const std::string& filename, double x, double y);

    GRectangle getBounds() const override;
    std::string getType() const override;
    /// GImage("filename").
    std::string toString() const override;

private:
    std::string filename;
    double width;
    double height;
};

#endif
