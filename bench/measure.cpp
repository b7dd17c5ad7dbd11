// bench-measure REPORT PROGRAM [ARGS...]: runs the program with this process's standard input and
// output and writes "wall-seconds cpu-seconds peak-kilobytes exit-status" to the file REPORT.
//
// The peak resident memory of a child, as wait4 reports it, is also at least the size its parent had when
// it forked, because the child starts as a copy of it. A benchmark process that holds a dictionary would
// inflate every figure, so the programs are started from this small process, which uses only the C
// library.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: bench-measure REPORT PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    timespec started{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 2;
    timespec finished{};
    clock_gettime(CLOCK_MONOTONIC, &finished);

    double wall = static_cast<double>(finished.tv_sec - started.tv_sec) +
                  static_cast<double>(finished.tv_nsec - started.tv_nsec) / 1e9;
    double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    FILE* report = std::fopen(argv[1], "w");
    if (report == nullptr) return 2;
    std::fprintf(report, "%.6f %.6f %ld %d\n", wall, cpu, usage.ru_maxrss,
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::fclose(report);
    return 0;
}
