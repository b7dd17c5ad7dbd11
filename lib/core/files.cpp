#include "core/files.h"

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

std::string dropExtension(const std::string& filename) {
    std::string::size_type dot = std::string::npos;
    for (std::string::size_type i = 0; i < filename.size(); i++) {
        if (filename[i] == '.') {
            dot = i;
        } else if (isSeparator(filename[i])) {
            dot = std::string::npos;
        }
    }
    return dot == std::string::npos ? filename : filename.substr(0, dot);
}

std::string lastPathComponent(const std::string& filename) {
    std::string::size_type sep = filename.find_last_of("/\\");
    return sep == std::string::npos ? filename : filename.substr(sep + 1);
}
