// Pixels to and from base64. Base64 takes three bytes to four characters, and a pixel is three bytes, so
// each pixel is exactly four characters and needs no padding. The reply comes from another program: its
// sizes and every character are checked before a single pixel is read.
#include "internal/protocol/pixel_encoding.h"

#include <cstdlib>

#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"

namespace {

const char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a base64 character, or -1 for any other byte.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// A size of the reply's, a whole number from 1 to 16384, or -1.
int sizeIn(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    int value = std::atoi(text.c_str());
    return value >= 1 && value <= 16384 ? value : -1;
}

}  // namespace

std::string encodePixels(const Grid<int>& pixels, int x, int y, int width, int height) {
    std::string data;
    data.reserve(detail::toSize(width) * detail::toSize(height) * 4);
    for (int row = y; row < y + height; row++) {
        for (int col = x; col < x + width; col++) {
            unsigned rgb = static_cast<unsigned>(pixels[row][col]) & 0xFFFFFFu;
            data += DIGITS[rgb >> 18];
            data += DIGITS[(rgb >> 12) & 0x3F];
            data += DIGITS[(rgb >> 6) & 0x3F];
            data += DIGITS[rgb & 0x3F];
        }
    }
    return data;
}

Grid<int> parsePixels(const std::string& reply, const std::string& operation) {
    const std::string tag = "GPixels(";
    if (!startsWith(reply, tag)) {
        error(reply);
    }
    std::string::size_type first = reply.find(", ", tag.size());
    std::string::size_type second = first == std::string::npos ? first : reply.find(", ", first + 2);
    int width = first == std::string::npos ? -1 : sizeIn(reply.substr(tag.size(), first - tag.size()));
    int height = second == std::string::npos ? -1 : sizeIn(reply.substr(first + 2, second - first - 2));
    std::string::size_type data = second + 2;
    if (width < 0 || height < 0 || reply.back() != ')' ||
        reply.size() - data - 1 != detail::toSize(width) * detail::toSize(height) * 4) {
        error(operation + ": the back end sent pixels that cannot be read");
    }
    Grid<int> pixels(height, width);
    std::string::size_type at = data;
    for (int row = 0; row < height; row++) {
        for (int col = 0; col < width; col++) {
            int rgb = 0;
            for (int i = 0; i < 4; i++) {
                int digit = digitValue(reply[at++]);
                if (digit < 0) {
                    error(operation + ": the back end sent pixels that cannot be read");
                }
                rgb = rgb << 6 | digit;
            }
            pixels[row][col] = rgb;
        }
    }
    return pixels;
}
