// lexicon-build: turns a word list, one word a line, into the binary word-graph file that Lexicon loads.
//
//   lexicon-build [--no-capitals] [--all-left-out] <word list> <output file>
//   lexicon-build --version
//
// Words are lower-cased; a line that is then anything but the letters a to z is left out and reported.
// With --no-capitals a line holding a capital letter is left out too: in a spelling list those are
// proper names and abbreviations, which a dictionary of common words does without.
// Blank lines are skipped and a carriage return before the newline is dropped, so lists with either line
// ending give the same graph. The words may come in any order and more than once. The output is written
// beside its final name first and renamed into place (output_file.h), so a failed or interrupted run never
// leaves half a file behind; it is made before the graph is built, so an output that cannot be written is
// reported before the work is done.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/version.h"
#include "output_file.h"
#include "word_graph.h"

namespace {

constexpr std::size_t leftOutShown = 10;
constexpr std::size_t progressFrom = 10000;  // lists smaller than this build too fast to need progress

int usage() {
    std::cerr << "usage: lexicon-build [--no-capitals] [--all-left-out] <word list> <output file>\n"
                 "  --no-capitals   leave out lines with capital letters (proper names, abbreviations)\n"
                 "  --all-left-out  list every line left out, not only the first "
              << leftOutShown << "\n"
              << "  --version       say which version of kiv this is, and do nothing else\n";
    return 2;
}

bool isWord(const std::string& line) {
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string lowerCased(std::string line) {
    for (char& c : line) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return line;
}

// Reports how far the build has come in steps of a tenth: rewritten in place on a terminal, one line per
// step otherwise, so a log stays readable.
class Progress {
public:
    explicit Progress(std::size_t wordTotal)
        : total(wordTotal), enabled(wordTotal >= progressFrom), onTerminal(isatty(2) != 0) {}

    void update(std::size_t done) {
        if (!enabled) {
            return;
        }
        std::size_t tenth = done * 10 / total;
        if (tenth == shown) {
            return;
        }
        shown = tenth;
        std::cerr << (onTerminal ? "\r" : "") << "Building the word graph: " << tenth * 10 << "% (" << done << " of "
                  << total << " words)" << (onTerminal && done < total ? "" : "\n") << std::flush;
    }

private:
    std::size_t total;
    bool enabled;
    bool onTerminal;
    std::size_t shown = 0;
};

}  // namespace

int main(int argc, char** argv) {
    bool allLeftOut = false;
    bool noCapitals = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--all-left-out") {
            allLeftOut = true;
        } else if (arg == "--no-capitals") {
            noCapitals = true;
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else if (arg == "--version") {
            std::cout << "lexicon-build (kiv) " KIV_VERSION "\n";
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage();
        } else {
            names.push_back(arg);
        }
    }
    if (names.size() != 2) {
        return usage();
    }
    const std::string& listName = names[0];
    const std::string& outputName = names[1];

    std::ifstream list(listName, std::ios::binary);
    if (!list) {
        std::cerr << "lexicon-build: cannot open " << listName << "\n";
        return 1;
    }
    std::vector<std::string> words;
    std::vector<std::string> leftOut;
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        std::string word = lowerCased(line);
        if (isWord(word) && !(noCapitals && word != line)) {
            words.push_back(std::move(word));
        } else {
            leftOut.push_back(line);
        }
    }
    if (list.bad()) {
        std::cerr << "lexicon-build: cannot read " << listName << "\n";
        return 1;
    }
    std::unique_ptr<OutputFile> output;
    try {
        output = std::make_unique<OutputFile>(outputName);
    } catch (const std::runtime_error& ex) {
        std::cerr << "lexicon-build: cannot write " << outputName << ": " << ex.what() << "\n";
        return 1;
    }
    std::sort(words.begin(), words.end());
    std::size_t read = words.size();
    words.erase(std::unique(words.begin(), words.end()), words.end());

    if (!leftOut.empty()) {
        std::cout << "Left out " << leftOut.size() << (leftOut.size() == 1 ? " line" : " lines")
                  << " not made of the letters a to z alone:\n";
        std::size_t shown = allLeftOut ? leftOut.size() : std::min(leftOut.size(), leftOutShown);
        for (std::size_t i = 0; i < shown; ++i) {
            std::cout << "  " << leftOut[i] << "\n";
        }
        if (shown < leftOut.size()) {
            std::cout << "  (and " << leftOut.size() - shown << " more; --all-left-out lists them all)\n";
        }
    }
    if (read > words.size()) {
        std::cout << "Merged " << read - words.size() << " repeated words (counted after lower-casing).\n";
    }
    if (words.empty()) {
        std::cerr << "lexicon-build: " << listName << " holds no word made of the letters a to z\n";
        return 1;
    }

    WordGraph graph;
    try {
        WordGraphBuilder builder;
        Progress progress(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            builder.add(words[i]);
            progress.update(i + 1);
        }
        graph = builder.finish();
    } catch (const std::exception& ex) {
        std::cerr << "lexicon-build: " << ex.what() << "\n";
        return 1;
    }

    try {
        std::ostringstream bytes;
        writeWordGraph(bytes, graph);
        output->commit(bytes.str());
    } catch (const std::runtime_error& ex) {
        std::cerr << "lexicon-build: cannot write " << outputName << ": " << ex.what() << "\n";
        return 1;
    }

    std::ifstream written(outputName, std::ios::binary | std::ios::ate);
    std::cout << "Wrote " << outputName << ": " << graph.wordCount << " words, " << graph.edges.size() << " edges, "
              << graph.edges.size() * 4 << " bytes of edges (" << written.tellg() << " bytes in the file).\n";
    return 0;
}
