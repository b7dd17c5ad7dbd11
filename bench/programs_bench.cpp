// The two programs run whole, as child processes, each beside a program of the same algorithm on the
// standard containers and a program written to be as fast as the task allows (bench/baseline): processor
// time (user and system) is the benchmark's time, and the counters give the wall time and the peak
// resident memory.
//
// word-ladder answers the hardest queries of the bundled dictionary: for each word length the pair whose
// shortest ladder is the longest, the queries with at least ten rungs, and the pair without a ladder whose
// search explores the most words, asked three times over. Before anything is timed the three programs
// answer them once, and their outputs must be identical byte for byte, and identical to the answers
// recorded in expected/word-ladder.out (which the program gave before its search was made faster).
//
// random-writer reads a generated text of KIV_BENCH_TEXT_BYTES bytes (default 10 MB) at orders 1, 4 and
// 10.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "collections/lexicon.h"
#include "hardest_ladders.h"
#include "run_program.h"
#include "workload.h"

namespace {

constexpr int ladderRounds = 3;
constexpr int fewestRungs = 10;

const std::string& binDirectory() {
    static const std::string directory = bench::executableDirectory();
    return directory;
}

std::string inBin(const std::string& name) {
    return binDirectory() + "/" + name;
}

// The ladder queries as the programs' input, the plain word list for the baseline, and whether the two
// programs answer them alike (empty when they do, else what went wrong).
struct LadderSetup {
    std::string input = inBin("bench-ladder-queries.txt");
    std::string wordList = inBin("EnglishWords.bench-list.txt");
    std::string problem;
    int queries = 0;
};

const LadderSetup& ladderSetup() {
    static const LadderSetup setup = [] {
        LadderSetup made;
        Lexicon dictionary(inBin("EnglishWords.dat"));
        std::vector<std::string> words;
        for (const std::string& word : dictionary) words.push_back(word);
        {
            std::ofstream list(made.wordList, std::ios::binary);
            for (const std::string& word : words) list << word << '\n';
        }
        std::ofstream input(made.input, std::ios::binary);
        std::vector<bench::LadderQuery> asked;
        for (const bench::LadderQuery& query : bench::hardestLadders(words)) {
            if (query.rungs >= fewestRungs) asked.push_back(query);
        }
        asked.push_back(bench::exhaustingQuery(words));
        made.queries = static_cast<int>(asked.size());
        for (int round = 0; round < ladderRounds; ++round) {
            for (const bench::LadderQuery& query : asked) input << query.start << '\n' << query.end << '\n';
        }
        input << '\n';
        input.close();

        std::string kivOut = inBin("bench-ladder-kiv.out");
        std::string stdOut = inBin("bench-ladder-std.out");
        std::string fastOut = inBin("bench-ladder-fast.out");
        bench::ProgramCost kiv = bench::runProgram(inBin("word-ladder"), {}, binDirectory(), made.input, kivOut);
        bench::ProgramCost standard =
            bench::runProgram(inBin("word-ladder-std"), {made.wordList}, binDirectory(), made.input, stdOut);
        bench::ProgramCost fast =
            bench::runProgram(inBin("word-ladder-fast"), {made.wordList}, binDirectory(), made.input, fastOut);
        std::string kivText = bench::readWholeFile(kivOut);
        if (kiv.exitStatus != 0 || standard.exitStatus != 0 || fast.exitStatus != 0) {
            made.problem = "a word-ladder program failed";
        } else if (kivText != bench::readWholeFile(stdOut) || kivText != bench::readWholeFile(fastOut)) {
            made.problem = "the word-ladder programs answer differently";
        } else if (kivText != bench::readWholeFile(KIV_BENCH_EXPECTED_DIR "/word-ladder.out")) {
            made.problem = "word-ladder answers otherwise than recorded in bench/expected/word-ladder.out";
        } else if (kivText.find("Ladder found: ") == std::string::npos) {
            made.problem = "no ladder was found";
        }
        return made;
    }();
    return setup;
}

const std::string& textFile() {
    static const std::string name = [] {
        std::string file = inBin("bench-source-text.txt");
        std::ofstream out(file, std::ios::binary);
        out << bench::proseText(bench::textSizeFromEnvironment());
        return file;
    }();
    return name;
}

void report(benchmark::State& state, const bench::ProgramCost& cost) {
    state.SetIterationTime(cost.cpuSeconds);
    state.counters["wall_s"] = cost.wallSeconds;
    state.counters["peak_MB"] = cost.peakMegabytes;
}

void wordLadder(benchmark::State& state, const char* program, bool wordList) {
    const LadderSetup& setup = ladderSetup();
    if (!setup.problem.empty()) {
        state.SkipWithError(setup.problem.c_str());
        return;
    }
    std::vector<std::string> args;
    if (wordList) args.push_back(setup.wordList);
    for (auto _ : state) {
        report(state, bench::runProgram(inBin(program), args, binDirectory(), setup.input, inBin("bench-ladder.out")));
    }
    state.counters["queries"] = setup.queries * ladderRounds;
}

void randomWriter(benchmark::State& state, const char* program) {
    std::string input = inBin("bench-writer-input.txt");
    {
        std::ofstream answers(input, std::ios::binary);
        answers << textFile() << '\n' << state.range(0) << '\n';
    }
    for (auto _ : state) {
        bench::ProgramCost cost =
            bench::runProgram(inBin(program), {}, binDirectory(), input, inBin("bench-writer.out"));
        if (cost.exitStatus != 0) {
            state.SkipWithError("random-writer failed");
            break;
        }
        report(state, cost);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bench::textSizeFromEnvironment()));
}

}  // namespace

BENCHMARK_CAPTURE(wordLadder, kiv, "word-ladder", false)
    ->Name("word-ladder hardest queries/kiv")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordLadder, std, "word-ladder-std", true)
    ->Name("word-ladder hardest queries/std unordered_set, queue<vector<string>>")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordLadder, fast, "word-ladder-fast", true)
    ->Name("word-ladder hardest queries/baseline fast, one-letter graph searched by index")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(randomWriter, kiv, "random-writer")
    ->Name("random-writer order/kiv")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(randomWriter, std, "random-writer-std")
    ->Name("random-writer order/std map<string, vector<char>>")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(randomWriter, fast, "random-writer-fast")
    ->Name("random-writer order/baseline fast, packed windows in a flat table")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
