/*
 * Turns fuzz input into a file on disk, in a directory whose stored name doubles as the flag that
 * it exists.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

std::string madeDirectory;

void removeScratchDirectory() {
    std::error_code ignored;
    // With an error code passed, a failed removal does not throw during exit.
    std::filesystem::remove_all(madeDirectory, ignored);
}

}  // namespace

const std::string& scratchDirectory() {
    if (madeDirectory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiv-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real path.
        check(mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made");
        madeDirectory = pattern;
        std::atexit(removeScratchDirectory);
    }
    return madeDirectory;
}

std::string writeScratchFile(const std::string& name, const std::string& contents) {
    std::string path = scratchDirectory() + "/" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes buffered bytes, so a late write error still reaches the check.
    file.close();
    check(!file.fail(), "the scratch file can be written");
    return path;
}

}  // namespace fuzz
