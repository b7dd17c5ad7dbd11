#ifndef KIV_GRAPHICS_IMAGE_H
#define KIV_GRAPHICS_IMAGE_H

#include <string>

#include "graphics/objects.h"

/// \file
/// GImage, a picture from a file.
/// \addtogroup graphics
/// @{

/// A picture from a file.
///
/// \exampledraws{GImage}
///
/// Its size is the picture's own, as it was when it was loaded.
class GImage : public GObject {
public:
    /// The picture in the file (PNG, GIF, JPEG or BMP), with its top-left corner at (0, 0). A picture that
    /// cannot be loaded raises an error that says why. The file name may not hold a double quote, a
    /// backslash or a newline.
    explicit GImage(const std::string& filename);
    /// The picture in the file, with its top-left corner at (x, y).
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

/// @}

#endif
