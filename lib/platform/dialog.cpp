/*
 * Asks the back end for a file through a dialog and returns its reply unchanged; the starting
 * folder is checked before anything is sent.
 */
#include "internal/channel.h"
#include "internal/commands.h"
#include "platform/platform.h"

std::string Platform::openFileDialog(std::string title, std::string mode, std::string path) {
    requireRaw(path, "openFileDialog", "A starting folder", "give one without them, or \"\" for the current folder");
    return ask(CommandLine("File.openFileDialog(")
                   .escaped(title)
                   .raw(mode, "openFileDialog")
                   .raw(path, "openFileDialog"));
}
