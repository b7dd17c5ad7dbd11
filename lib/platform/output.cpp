// Whether what the program wrote reached standard output.
#include "internal/platform/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

bool standardOutputDelivered(std::string& failure) {
    failure.clear();
    // A write that failed earlier leaves its mark on the stream and on stdout, but its errno is long gone.
    errno = 0;
    bool delivered = !std::cout.bad() && std::cout.flush() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (!delivered && errno != 0) failure = std::strerror(errno);
    return delivered;
}
