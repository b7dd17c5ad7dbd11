#ifndef KIV_INTERNAL_PROTOCOL_REPLIES_H
#define KIV_INTERNAL_PROTOCOL_REPLIES_H

#include <string>

#include "core/scanner.h"

// Readers of what the back end writes: the argument lists of event lines and the tagged sizes and
// rectangles of some results.

// One number, with a minus sign that may stand as a token of its own before it; no plus sign.
int scanInteger(TokenScanner& scanner);
double scanReal(TokenScanner& scanner);

namespace detail {

// Reads an argument list such as ("0x5581c0", 12.5, 0) one argument at a time, checking the "(", each ","
// and the ")" as it goes, so that a misplaced one raises the scanner's mismatch error where it stands. Read
// each argument in a statement of its own: the order in which a call's own arguments are evaluated is not
// fixed.
class ArgumentList {
public:
    // Reads the opening "(".
    explicit ArgumentList(TokenScanner& scanner);

    // A quoted string, without its quotes and with its escapes decoded.
    std::string text();
    double real();
    int integer();
    // Reads the closing ")"; nothing after it is read.
    void end();

private:
    void separator();

    TokenScanner& scanner;
    bool first = true;
};

}  // namespace detail

// The numbers of a size and of a rectangle as results carry them.
struct SizeReply {
    double width;
    double height;
};
struct PointReply {
    double x;
    double y;
};
struct RectangleReply {
    double x;
    double y;
    double width;
    double height;
};

// "GDimension(width, height)", "GPoint(x, y)" and "GRectangle(x, y, width, height)" as the back end writes
// them; a missing or wrong token raises the token scanner's error, a bad number the conversion error.
SizeReply parseDimension(const std::string& text);
PointReply parsePoint(const std::string& text);
RectangleReply parseRectangle(const std::string& text);

#endif
