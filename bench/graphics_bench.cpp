// The graphics under load, with the real kiv.jar: programs run whole as child processes, each timing
// itself, and the benchmark's manual time is what one step took them on average.
//
//   - the frame loop of bench-frame-loop, 1,000 balls moved every frame as fast as the frames can be shown,
//     in a Swing window on a virtual X server (xvfb-run): the time of one frame;
//   - the same frame loop at 60 frames a second in the web page, in headless Chromium (bench/browser_page.py
//     counts the frames the page draws): the time between two frames the page drew;
//   - bench-pixels: a picture of 640 by 480 pixels, every pixel changed and the picture shown as a frame, in
//     a Swing window on a virtual X server: the time of one change.
//
// A benchmark whose tools are missing (xvfb-run, Chromium) is skipped with the reason.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

const std::string& binDirectory() {
    static const std::string directory = bench::executableDirectory();
    return directory;
}

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs the shell command in the programs' folder with its standard error to a file, and returns what it
// wrote there and on standard output.
std::string run(const std::string& command) {
    std::string output = binDirectory() + "/bench-graphics.out";
    std::string line = "cd '" + binDirectory() + "' && " + command + " >'" + output + "' 2>&1";
    std::system(line.c_str());
    return bench::readWholeFile(output);
}

// The number after the word in the text, or a negative number when the word is not there.
double numberAfter(const std::string& text, const std::string& word) {
    std::string::size_type at = text.find(word + " ");
    if (at == std::string::npos) return -1;
    std::istringstream in(text.substr(at + word.size() + 1));
    double value = -1;
    in >> value;
    return value;
}

// Runs a program on a virtual X server and reports the seconds a step took, from its "<steps> N seconds S".
void onVirtualScreen(benchmark::State& state, const std::string& program, const std::string& steps,
                     const std::string& environment) {
    if (!onPath("xvfb-run")) {
        state.SkipWithError("needs xvfb-run");
        return;
    }
    for (auto _ : state) {
        std::string said = run("env -u KIV_VIEW -u KIV_PICTURES " + environment +
                               " xvfb-run -a -s '-screen 0 1280x1024x24' ./" + program);
        double count = numberAfter(said, steps);
        double seconds = numberAfter(said, "seconds");
        if (count <= 0 || seconds <= 0) {
            state.SkipWithError(("no time from " + program + ": " + said).c_str());
            return;
        }
        state.SetIterationTime(seconds / count);
    }
}

void frameLoopInASwingWindow(benchmark::State& state) {
    onVirtualScreen(state, "bench-frame-loop", "frames", "BENCH_OBJECTS=1000");
}

void pixelsChangedInFullAndShown(benchmark::State& state) {
    onVirtualScreen(state, "bench-pixels", "changes", "");
}

void frameLoopInThePage(benchmark::State& state) {
    if (!onPath("chromium") || !onPath("chromedriver")) {
        state.SkipWithError("needs chromium and chromedriver");
        return;
    }
    for (auto _ : state) {
        std::string said = run("/usr/bin/python3 '" KIV_BENCH_SOURCE_DIR "/browser_page.py' '" + binDirectory() +
                               "' --frame-loop --balls 1000 --seconds 10 --clicks 0");
        double perSecond = numberAfter(said, "page:");
        if (perSecond <= 0) {
            state.SkipWithError(("no frame rate from the page: " + said).c_str());
            return;
        }
        state.SetIterationTime(1 / perSecond);
    }
}

}  // namespace

BENCHMARK(frameLoopInASwingWindow)
    ->Name("Frame loop of 1000 moving objects in a Swing window/kiv")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(frameLoopInThePage)
    ->Name("Frame loop of 1000 moving objects in the page/kiv")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pixelsChangedInFullAndShown)
    ->Name("Pixels of 640x480 changed in full and shown/kiv")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
