#include "internal/channel.h"
#include "platform/platform.h"

std::string Platform::openFileDialog(std::string title, std::string mode, std::string path) {
    sendCommand(CommandLine("File.openFileDialog(")
                    .escaped(title)
                    .raw(mode, "openFileDialog")
                    .raw(path, "openFileDialog")
                    .str());
    return readResult();
}
