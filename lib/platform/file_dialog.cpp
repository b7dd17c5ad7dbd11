// The file dialog, which the back end shows; the name chosen there is opened as it stands.
#include "platform/file_dialog.h"

#include "internal/os/file_system.h"
#include "internal/protocol/console_commands.h"

namespace {

template <typename FileStream>
std::string openChosen(FileStream& stream, const std::string& title, const char* mode, const std::string& path) {
    std::string filename = backend::openFileDialog(title, mode, path);
    if (filename.empty()) return "";
    os::openStream(stream, filename);
    return stream.fail() ? "" : filename;
}

}  // namespace

std::string openFileDialog(std::ifstream& stream, const std::string& title, const std::string& path) {
    return openChosen(stream, title, "load", path);
}

std::string openFileDialog(std::ofstream& stream, const std::string& title, const std::string& path) {
    return openChosen(stream, title, "save", path);
}
