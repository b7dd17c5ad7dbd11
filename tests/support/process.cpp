/*
 * Gives tests the helpers around running a program: options, paths of built programs, scratch
 * folders and whole-file reading. A TempDir owns its folder from constructor to destructor, so
 * paths returned by write() are good only while it lives. File names are taken as UTF-8 through
 * u8path().
 */
#include "support/process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#if !defined(_WIN32)
#include <unistd.h>
#endif

ProcessOptions terminalMode(const std::string& input) {
    ProcessOptions options;
    options.input = input;
    options.setEnv["NOCONSOLE"] = "t";
    return options;
}

std::string binPath(const std::string& name) {
    return std::string(KIV_BIN_DIR) + "/" + name;
}

std::string programFile(const std::string& path) {
#if defined(_WIN32)
    return path + ".exe";
#else
    return path;
#endif
}

TempDir::TempDir() {
#if defined(_WIN32)
    // Windows has no mkdtemp: a random name, taken only when no folder of that name was there. The name has
    // "/" between folders, as the names the library gives back have.
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100 && dir.empty(); attempt++) {
        std::string name = "kiv-test-" + std::to_string(random() % 1000000000u);
        std::filesystem::path path = std::filesystem::temp_directory_path() / name;
        if (std::filesystem::create_directory(path)) dir = path.generic_u8string();
    }
    if (dir.empty()) throw std::runtime_error("no fresh temporary folder");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "kiv-test-XXXXXX").string();
    // mkdtemp() replaces the X characters in place and creates the folder, hence the writable
    // string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
#endif
}

TempDir::~TempDir() {
    // With an error code remove_all() reports failures there instead of throwing them out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(dir), ignored);
}

std::string TempDir::write(const std::string& name, const std::string& contents) const {
    std::string path = dir + "/" + name;
    // Lets name contain folders: "a/b.txt" creates a first.
    std::filesystem::create_directories(std::filesystem::u8path(path).parent_path());
    std::ofstream file(std::filesystem::u8path(path), std::ios::binary);
    file << contents;
    return path;
}

std::string readFile(const std::string& path) {
    // Binary, like the writing side, so Windows leaves line ends unchanged. A file that cannot be
    // opened reads as an empty string.
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}
