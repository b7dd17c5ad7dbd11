#ifndef KIV_FUZZ_SUPPORT_H
#define KIV_FUZZ_SUPPORT_H

// What the fuzz targets share: the input as a byte string, a check that ends the run as a crash so that
// libFuzzer keeps the input, the one outcome besides success that a reader may give (the library's
// ErrorException), and a scratch directory for readers that take a file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/error.h"

namespace fuzz {

inline std::string bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A property of the reader that every input must keep; the detail, when given, is shown on failure.
inline void check(bool condition, const char* property, const std::string& detail = std::string()) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", property);
        if (!detail.empty()) std::fprintf(stderr, "  with: %s\n", detail.c_str());
        std::abort();
    }
}

// Runs the read; true when it finished, false when it rejected the input with the library's error. Every
// other exception passes through and ends the run.
template <typename Read>
bool accepted(Read read) {
    try {
        read();
        return true;
    } catch (const ErrorException&) {
        return false;
    }
}

// Like accepted, and also hands over the rejection's message.
template <typename Read>
bool accepted(Read read, std::string& message) {
    try {
        read();
        return true;
    } catch (const ErrorException& e) {
        message = e.getMessage();
        return false;
    }
}

// A directory of this process's own, made on first use and removed with its files at exit.
const std::string& scratchDirectory();

// Replaces the file of that name in the scratch directory with the bytes and returns its path.
std::string writeScratchFile(const std::string& name, const std::string& contents);

}  // namespace fuzz

#endif
