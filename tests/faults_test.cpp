// Both programs run as child processes against the faults a user can meet: standard input that ends or
// cannot be read at any prompt, files that cannot be read or are not what they claim to be, a back end that
// goes away at any point of the dialogue, and a reader of standard output that goes away. Each run must end
// by itself within seconds, with a clear message and the right status, never by a signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "collections/lexicon.h"
#include "core/error.h"
#include "core/files.h"
#include "support/fake_backend.h"
#include "support/process.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const std::string askStart = "Enter the starting word (or nothing to quit): ";
const std::string askEnd = "Enter the ending word: ";
const std::string goodbye = askStart + "Goodbye!\n";
const std::string askSource = "Enter the source text: ";
const std::string askOrder = "Enter the Markov order [1-10]: ";
const std::string processing = "Processing file...\n";
const std::string tryAgain = "Unable to open that file.  Try again.\n";
const std::string lostBackEnd = "Error: Lost the connection to the back end (java -jar kiv.jar)\n";
const std::string brokenOutput = "Error: Could not write to standard output: Broken pipe\n";

const std::string dictionaryName = "EnglishWords.dat";
const std::string smallDictionary = "cat\ncot\ndot\ndog\n";

// What word-ladder writes for one pair of words, after the two prompts.
std::string answer(const std::string& text) {
    return askStart + askEnd + "Searching...\n" + text + "\n\n";
}

const std::string noLadder = answer("No word ladder could be found.");

// random-writer's text for the source abab at order 1: a is the most frequent window and every window has
// a successor, so the text alternates for the whole length.
std::string ababText() {
    std::string text;
    for (int i = 0; i < 1000; i++) text += "ab";
    return text + "\n";
}

// The run ended by itself, with this status and exactly this on standard error.
void expectEnd(const ProcessResult& result, int status, const std::string& err, const std::string& label) {
    EXPECT_FALSE(result.timedOut) << label;
    EXPECT_EQ(result.signal, 0) << label;
    EXPECT_EQ(result.status, status) << label;
    EXPECT_EQ(result.err, err) << label;
}

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The ways standard input can stop giving lines at a prompt: the text runs out, the descriptor is not open
// at all, or it is a directory, which opens but fails every read.
enum class InputEnd { TextRunsOut, Closed, Directory };

const char* nameOf(InputEnd end) {
    switch (end) {
    case InputEnd::TextRunsOut: return "the text runs out";
    case InputEnd::Closed: return "standard input closed";
    case InputEnd::Directory: return "standard input a directory";
    }
    return "";
}

ProcessResult runWithInput(const std::string& program, const std::string& input, InputEnd end, ProcessOptions options) {
    options.input = input;
    switch (end) {
    case InputEnd::TextRunsOut: break;
    case InputEnd::Closed: options.closeInput = false; break;
    case InputEnd::Directory: return runProcess("/bin/sh", {"-c", "exec \"$0\" </", binPath(program)}, options);
    }
    return runProcess(binPath(program), {}, options);
}

ProcessOptions inDirectory(const TempDir& dir, ProcessOptions options = terminalMode()) {
    options.workingDirectory = dir.path();
    return options;
}

}  // namespace

// Standard input ending.

TEST(InputFaults, WordLadderSaysGoodbyeWhereverStandardInputEnds) {
    TempDir dir;
    dir.write(dictionaryName, smallDictionary);
    const std::string found = answer("Ladder found: cat -> cot");
    const std::pair<std::string, std::string> cases[] = {
        {"", goodbye},
        {"cat", noLadder + goodbye},
        {"cat\n", noLadder + goodbye},
        {"cat\ncot", found + goodbye},
        {"cat\ncot\n", found + goodbye},
        {"cat\ncot\ndog", found + noLadder + goodbye},
    };
    for (const auto& [input, out] : cases) {
        ProcessResult result = runWithInput("word-ladder", input, InputEnd::TextRunsOut, inDirectory(dir));
        expectEnd(result, 0, "", input);
        EXPECT_EQ(result.out, out) << input;
    }
    for (InputEnd end : {InputEnd::Closed, InputEnd::Directory}) {
        ProcessResult result = runWithInput("word-ladder", "", end, inDirectory(dir));
        expectEnd(result, 0, "", nameOf(end));
        EXPECT_EQ(result.out, goodbye) << nameOf(end);
    }
}

TEST(InputFaults, RandomWriterEndsWithOneErrorLineWhenStandardInputEndsBeforeItHasAFileAndAnOrder) {
    TempDir dir;
    std::string source = dir.write("abab.txt", "abab");
    std::string missing = dir.path() + "/missing.txt";
    const std::string endAtFile = "Error: promptAndOpenFile: End of input\n";
    const std::string endAtOrder = "Error: getInteger: End of input\n";
    struct Case {
        std::string input;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {"", 1, askSource, endAtFile},
        {missing, 1, askSource + tryAgain + askSource, endAtFile},
        {missing + "\n", 1, askSource + tryAgain + askSource, endAtFile},
        {source, 1, askSource + askOrder, endAtOrder},
        {source + "\n", 1, askSource + askOrder, endAtOrder},
        {source + "\n0\n", 1, askSource + askOrder + "That value is out of range.\n" + askOrder, endAtOrder},
        {source + "\n2x", 1, askSource + askOrder + "Illegal integer format. Try again.\n" + askOrder, endAtOrder},
        {source + "\n1", 0, askSource + askOrder + processing + ababText(), ""},
    };
    for (const Case& c : cases) {
        ProcessResult result = runWithInput("random-writer", c.input, InputEnd::TextRunsOut, terminalMode());
        expectEnd(result, c.status, c.err, c.input);
        EXPECT_EQ(result.out, c.out) << c.input;
    }
    for (InputEnd end : {InputEnd::Closed, InputEnd::Directory}) {
        ProcessResult result = runWithInput("random-writer", "", end, terminalMode());
        expectEnd(result, 1, endAtFile, nameOf(end));
        EXPECT_EQ(result.out, askSource) << nameOf(end);
    }
}

// An event line that does not decode, arriving while a program waits for a typed line, is reported in one
// line and skipped, and the program goes on with the line typed.
TEST(InputFaults, AnEventLineThatDoesNotReadDuringAConsoleReadIsReportedAndTheDialogueGoesOn) {
    TempDir dir;
    dir.write(dictionaryName, smallDictionary);
    std::string source = dir.write("abab.txt", "abab");
    const std::string report = "kiv: skipped an event line from the back end that does not read: "
                               "Found \"\" when expecting \",\"\n";
    auto garbledThenTyped = [](const std::string& text) {
        return Lines{"expect PEXConsole.getLine()", "send event:mousePressed(", "reply " + scriptText(text)};
    };

    FakeBackEnd ladderConsole(garbledThenTyped("cat") + typedLine("dog") + typedLine(""));
    ProcessResult ladder = runProcess(binPath("word-ladder"), {}, inDirectory(dir, ladderConsole.options()));
    Lines commands = ladderConsole.commands();
    expectEnd(ladder, 0, report, "word-ladder");
    const std::string found = "PEXConsole.print(\"Ladder found: cat -> cot -> dot -> dog\")";
    EXPECT_NE(std::find(commands.begin(), commands.end(), found), commands.end());

    FakeBackEnd writerConsole(garbledThenTyped(source) + garbledThenTyped("1"));
    ProcessResult writer = runProcess(binPath("random-writer"), {}, inDirectory(dir, writerConsole.options()));
    expectEnd(writer, 0, report + report, "random-writer");
    EXPECT_EQ(writerConsole.commands().back(), "PEXConsole.println()");
}

// The dictionary.

namespace {

// The bundled dictionary: a word graph whose header is "DAWG", then the root index and the edge area's
// length, each followed by a separator.
std::string realDictionary() {
    return readFile(binPath(dictionaryName));
}

std::string::size_type headerLength(const std::string& graph) {
    return graph.find(':', graph.find(':', 5) + 1) + 1;
}

}  // namespace

TEST(DictionaryFaults, ADictionaryThatCannotBeReadOrIsNotAWholeGraphIsOneErrorLineBeforeAnyPrompt) {
    const std::string graph = realDictionary();
    const std::string::size_type header = headerLength(graph);
    ASSERT_EQ(graph.substr(0, 4), "DAWG");
    const std::string cannotOpen = "Error: Couldn't open lexicon file " + dictionaryName + "\n";
    const std::string malformed = "Error: Improperly formed lexicon file " + dictionaryName + "\n";

    struct Case {
        std::string label;
        std::function<void(const std::string& path)> make;
        std::string err;
    };
    std::vector<Case> cases{
        {"a directory", [](const std::string& path) { fs::create_directory(path); }, cannotOpen},
        {"a dangling link", [](const std::string& path) { fs::create_symlink(path + ".gone", path); }, cannotOpen},
        {"a link to itself", [](const std::string& path) { fs::create_symlink(dictionaryName, path); }, cannotOpen},
        {"a file whose reads fail", [](const std::string& path) { fs::create_symlink("/proc/self/mem", path); },
         cannotOpen},
        {"a length far beyond the file",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << "DAWG:0:4000000000:" << std::string(8, '\0');
         },
         malformed},
    };
    for (std::string::size_type cut : {std::string::size_type{4}, std::string::size_type{5}, header - 1, header,
                                       header + 3, graph.size() / 2, graph.size() - 1}) {
        std::string prefix = graph.substr(0, cut);
        cases.push_back({"cut to " + std::to_string(cut) + " bytes",
                         [prefix](const std::string& path) { std::ofstream(path, std::ios::binary) << prefix; },
                         malformed});
    }
    if (geteuid() != 0) {
        cases.push_back({"a file without read permission",
                         [](const std::string& path) {
                             std::ofstream(path) << smallDictionary;
                             fs::permissions(path, fs::perms::none);
                         },
                         cannotOpen});
    }
    for (const Case& c : cases) {
        TempDir dir;
        c.make(dir.path() + "/" + dictionaryName);
        ProcessResult result = runWithInput("word-ladder", "cat\ndog\n", InputEnd::TextRunsOut, inDirectory(dir));
        expectEnd(result, 1, c.err, c.label);
        EXPECT_EQ(result.out, "") << c.label;
    }
}

TEST(DictionaryFaults, ALexiconThatCannotReadItsFileKeepsTheWordsItHad) {
    TempDir dir;
    for (const std::string& name : {dir.path(), std::string("/proc/self/mem")}) {
        Lexicon lexicon;
        lexicon.add("kept");
        try {
            lexicon.loadFromFile(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const ErrorException& ex) {
            EXPECT_EQ(ex.getMessage(), "Couldn't open lexicon file " + name);
        }
        EXPECT_EQ(lexicon.size(), 1) << name;
        EXPECT_TRUE(lexicon.contains("kept")) << name;
    }
}

namespace {

// Bytes that are no dictionary at all: every value, newlines among them, from a fixed generator.
std::string noise(std::size_t length) {
    std::string bytes;
    unsigned state = 2463534242U;
    while (bytes.size() < length) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes += static_cast<char>(state & 0xff);
    }
    return bytes;
}

// Reads and drops what is left in the pipe until its writer has gone, so that a writer the program left
// waiting, to open the pipe or to write on, ends.
void drain(const std::string& pipe) {
    int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno != EAGAIN)) break;
        if (got < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(fd);
}

// word-ladder, with this dictionary in its working directory and this input, answers with the text and
// then says goodbye, ending well.
void expectLadderRuns(const std::string& dictionary, const std::string& input, const std::string& out,
                      const std::string& label) {
    TempDir dir;
    dir.write(dictionaryName, dictionary);
    ProcessResult result = runWithInput("word-ladder", input, InputEnd::TextRunsOut, inDirectory(dir));
    expectEnd(result, 0, "", label);
    EXPECT_EQ(result.out, out + goodbye) << label;
}

}  // namespace

TEST(DictionaryFaults, AnyOtherFileIsAWordListAndTheDialogueRuns) {
    struct Case {
        std::string label;
        std::string contents;
        std::string input;
        std::string out;
    };
    const Case cases[] = {
        {"an empty file", "", "cat\ncat\n", noLadder},
        {"the first three bytes of a graph", realDictionary().substr(0, 3), "daw\ndaw\n", answer("Ladder found: daw")},
        {"lines ending in carriage returns", "cat\r\ncot\r\n", "cat\ncot\n", noLadder},
        {"noise", noise(100000), "cat\ncot\n", noLadder},
    };
    for (const Case& c : cases) expectLadderRuns(c.contents, c.input, c.out, c.label);
}

// A named pipe (or a pipe a shell makes for <(...)) cannot be sought back or measured: both kinds of file
// are read through it once, from the start, and the dialogue runs as with the file itself.
TEST(DictionaryFaults, ADictionaryThatIsANamedPipeLoadsAsTheFileItCarries) {
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    const std::pair<const char*, std::string> dictionaries[] = {{"a word list", smallDictionary},
                                                                {"the bundled word graph", realDictionary()}};
    for (const auto& [label, contents] : dictionaries) {
        TempDir dir;
        std::string pipe = dir.path() + "/" + dictionaryName;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // The writer stops at a broken pipe when the program reads less than all of it.
        std::thread writer([&pipe, &contents = contents] { std::ofstream(pipe, std::ios::binary) << contents; });
        ProcessResult result = runWithInput("word-ladder", "cat\ndog\n", InputEnd::TextRunsOut, inDirectory(dir));
        drain(pipe);
        writer.join();
        expectEnd(result, 0, "", label);
        EXPECT_EQ(result.out, answer("Ladder found: cat -> cot -> dot -> dog") + goodbye) << label;
    }
    sigaction(SIGPIPE, &previous, nullptr);
}

TEST(DictionaryFaults, HugeWordListsLoadAndAreSearched) {
    std::string everyFourLetterWord;
    std::string word = "aaaa";
    for (int i = 0; i < 26 * 26 * 26 * 26; i++) {
        int rest = i;
        for (int position = 3; position >= 0; position--) {
            word[static_cast<std::size_t>(position)] = static_cast<char>('a' + rest % 26);
            rest /= 26;
        }
        everyFourLetterWord += word + "\n";
    }
    const std::string oneLongLine(50000000, 'a');
    struct Case {
        const char* label;
        const std::string& contents;
        std::string input;
        std::string out;
    };
    const Case cases[] = {
        // Every word is in the dictionary, so the first letter changes first.
        {"half a million words", everyFourLetterWord, "cold\nword\n", answer("Ladder found: cold -> wold -> word")},
        {"one line of fifty million bytes", oneLongLine, "cat\ncat\n", noLadder},
    };
    for (const Case& c : cases) expectLadderRuns(c.contents, c.input, c.out, c.label);
}

namespace {

// The sanitizers reserve far more address space than any memory limit below allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

}  // namespace

TEST(DictionaryFaults, ADictionaryTooLargeForTheMemoryThereIsCannotBeOpened) {
    if (sanitized) GTEST_SKIP() << "a memory limit cannot be set under the sanitizers";
    const std::string cannotOpen = "Error: Couldn't open lexicon file " + dictionaryName + "\n";
    // Both files are sparse: they take no room on the disk, only in the memory of whoever loads them.
    const std::pair<const char*, std::string> headers[] = {{"a graph of two gigabytes", "DAWG:0:2000000000:"},
                                                           {"a line of two gigabytes", ""}};
    for (const auto& [label, header] : headers) {
        TempDir dir;
        std::string path = dir.write(dictionaryName, header);
        fs::resize_file(path, header.size() + 2000000000);
        ProcessOptions options = inDirectory(dir);
        options.input = "cat\ncat\n";
        ProcessResult result =
            runProcess("/bin/sh", {"-c", "ulimit -v 800000 && exec \"$0\"", binPath("word-ladder")}, options);
        expectEnd(result, 1, cannotOpen, label);
        EXPECT_EQ(result.out, "") << label;
    }
}

// The source text.

TEST(SourceFileFaults, NamesThatCannotBeReadAreAskedForAgainUntilOneOpens) {
    TempDir dir;
    std::string source = dir.write("abab.txt", "abab");
    fs::create_symlink(dir.path() + "/gone", dir.path() + "/dangling");
    fs::create_symlink("loop", dir.path() + "/loop");
    fs::create_symlink("/proc/self/mem", dir.path() + "/unreadable");
    Lines names = {
        dir.path(), dir.path() + "/dangling", dir.path() + "/loop", dir.path() + "/unreadable", source + "/inside", ""};
    if (geteuid() != 0) {
        std::string locked = dir.write("locked.txt", "abab");
        fs::permissions(locked, fs::perms::none);
        names.push_back(locked);
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); i++) out += askSource + tryAgain;
    ProcessResult result =
        runWithInput("random-writer", joined(names) + source + "\n1\n", InputEnd::TextRunsOut, terminalMode());
    expectEnd(result, 0, "", "bad names, then a good one");
    EXPECT_EQ(result.out, out + askSource + askOrder + processing + ababText());
}

namespace {

// Runs random-writer with the input, and, as the source text the input names, the terminal that it has as
// its controlling terminal, read from a process group of its own that the terminal does not have in the
// foreground and that ignores SIGTTIN: every read of the terminal then fails (EIO), as a read of a failing
// disk does, though the terminal opens. The terminal is a new pseudo-terminal; "$TERMINAL" in the input
// stands for its name.
ProcessResult runReadingAFailingSource(std::string input) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
    std::string terminal = ptsname(master);
    input.replace(input.find("$TERMINAL"), 9, terminal);
    TempDir dir;
    std::string in = dir.write("in", input);
    std::string out = dir.write("out", "");
    std::string err = dir.write("err", "");
    pid_t leader = fork();
    if (leader == 0) {
        setsid();
        int tty = open(terminal.c_str(), O_RDWR);
        if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(120);
        pid_t program = fork();
        if (program == 0) {
            setpgid(0, 0);
            signal(SIGTTIN, SIG_IGN);
            dup2(open(in.c_str(), O_RDONLY), 0);
            dup2(open(out.c_str(), O_WRONLY), 1);
            dup2(open(err.c_str(), O_WRONLY), 2);
            execChild(binPath("random-writer"), {}, terminalMode());
        }
        int status = 0;
        waitpid(program, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    int status = 0;
    waitpid(leader, &status, 0);
    close(master);
    ProcessResult result;
    result.status = WEXITSTATUS(status);
    result.signal = result.status > 128 ? result.status - 128 : 0;
    result.out = readFile(out);
    result.err = readFile(err) + (result.status == 120 ? "(no controlling terminal)" : "");
    return result;
}

}  // namespace

TEST(SourceFileFaults, ASourceWhoseReadFailsEndsWithOneErrorLineAndNoText) {
#ifdef _LIBCPP_VERSION
    GTEST_SKIP() << "libc++'s file streams take a read that fails for the end of the file";
#endif
    ProcessResult result = runReadingAFailingSource("$TERMINAL\n1\n");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.err.rfind("Error: Could not read the source text /dev/pts/", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.out, askSource + askOrder + processing);
}

TEST(SourceFileFaults, ASourceTooLargeForTheMemoryThereIsEndsWithOneErrorLine) {
    if (sanitized) GTEST_SKIP() << "a memory limit cannot be set under the sanitizers";
    TempDir dir;
    // Every run of ten bytes of noise is new, so the model grows with every byte read.
    std::string source = dir.write("noise.bin", noise(5000000));
    ProcessOptions options = terminalMode(source + "\n10\n");
    ProcessResult result =
        runProcess("/bin/sh", {"-c", "ulimit -v 150000 && exec \"$0\"", binPath("random-writer")}, options);
    expectEnd(result, 1, "Error: Out of memory\n", "five megabytes of noise at order 10");
    EXPECT_EQ(result.out, askSource + askOrder + processing);
}

TEST(SourceFileFaults, OpenFileRefusesWhatOpensButCannotBeReadAndLeavesReadableFilesWhole) {
    TempDir dir;
    std::string empty = dir.write("empty.txt", "");
    std::string text = dir.write("text.txt", "xyz");
    for (const std::string& name : {dir.path(), std::string("/proc/self/mem")}) {
        std::ifstream stream;
        EXPECT_FALSE(openFile(stream, name)) << name;
        EXPECT_FALSE(stream.is_open()) << name;
    }
    std::ifstream stream;
    ASSERT_TRUE(openFile(stream, empty));
    EXPECT_TRUE(stream.good()) << "the end of an empty file is left for the first read to find";
    EXPECT_EQ(stream.get(), std::ifstream::traits_type::eof());
    ASSERT_TRUE(openFile(stream, text));
    std::string contents;
    std::getline(stream, contents);
    EXPECT_EQ(contents, "xyz");
}

TEST(SourceFileFaults, ANamedPipeOpensWithoutLosingAByteToTheCheckThatItCanBeRead) {
    TempDir dir;
    std::string pipe = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&pipe] { std::ofstream(pipe) << "xyz\n"; });
    std::ifstream stream;
    bool opened = openFile(stream, pipe);
    if (!opened) std::ifstream release(pipe);  // so that the writer is not left waiting for a reader
    std::string contents;
    std::getline(stream, contents);
    writer.join();
    EXPECT_TRUE(opened);
    EXPECT_EQ(contents, "xyz");
}

// The back end going away, in console mode. The stand-in answers the program's first requests for a line
// and then, at the next request, exits, closes its output, or exits as soon as it has read the prompt.

namespace {

struct Departure {
    const char* how;
    Lines steps;
};

const Departure departures[] = {
    {"exits at the request", {"expect PEXConsole.getLine()", "exit 0"}},
    {"closes its output at the request", {"expect PEXConsole.getLine()", "close"}},
    {"exits after the prompt", {"expect PEXConsole.print(", "exit 1"}},
};

Lines typedLines(const Lines& lines, std::size_t count) {
    Lines steps;
    for (std::size_t i = 0; i < count; i++) steps = steps + typedLine(lines[i]);
    return steps;
}

// Every point of the dialogue where the program waits for a line: the run ends with one error line.
void expectEachDepartureEndsTheProgram(const std::string& program, const Lines& answers, const TempDir& dir) {
    for (std::size_t answered = 0; answered < answers.size(); answered++) {
        for (const Departure& departure : departures) {
            FakeBackEnd backEnd(typedLines(answers, answered) + departure.steps);
            ProcessResult result = runProcess(binPath(program), {}, inDirectory(dir, backEnd.options()));
            std::string label = program + " after " + std::to_string(answered) + " lines: " + departure.how;
            expectEnd(result, 1, lostBackEnd, label);
            EXPECT_EQ(result.out, "") << label;
        }
    }
    FakeBackEnd exitsAtOnce({"exit 1"});
    ProcessResult exited = runProcess(binPath(program), {}, inDirectory(dir, exitsAtOnce.options()));
    expectEnd(exited, 1, lostBackEnd, program + ": the back end exits at once");

    FakeBackEnd unused;
    TempDir emptyPath;
    ProcessOptions withoutJava = inDirectory(dir, unused.options());
    withoutJava.setEnv["PATH"] = emptyPath.path();
    ProcessResult missing = runProcess(binPath(program), {}, withoutJava);
    expectEnd(missing, 1,
              "Error: Could not start the back end: there is no java on the search path (PATH); install a Java "
              "runtime, version 17 or later\n",
              program + ": no java on the search path");
}

// Once the last line is answered the program only writes. The back end leaving then is either noticed by a
// write, or not at all when the output is already in the pipe; both end the run cleanly.
void expectDepartureWhileWritingEndsCleanly(const std::string& program, const Lines& answers, const Lines& prints,
                                            const TempDir& dir) {
    for (const std::string& prefix : prints) {
        FakeBackEnd backEnd(typedLines(answers, answers.size()) + Lines{"expect " + prefix, "exit 0"});
        ProcessResult result = runProcess(binPath(program), {}, inDirectory(dir, backEnd.options()));
        std::string label = program + ": exits after " + prefix;
        EXPECT_FALSE(result.timedOut) << label;
        EXPECT_EQ(result.signal, 0) << label;
        if (result.status == 0) {
            EXPECT_EQ(result.err, "") << label;
        } else {
            EXPECT_EQ(result.status, 1) << label;
            EXPECT_EQ(result.err, lostBackEnd) << label;
        }
    }
}

}  // namespace

TEST(BackEndGone, WordLadderEndsWithOneErrorLineWhereverTheBackEndGoesAway) {
    TempDir dir;
    dir.write(dictionaryName, smallDictionary);
    Lines answers = {"cat", "dog", ""};
    expectEachDepartureEndsTheProgram("word-ladder", answers, dir);
    expectDepartureWhileWritingEndsCleanly("word-ladder", answers, {"PEXConsole.print(\"Goodbye!\")"}, dir);
}

TEST(BackEndGone, RandomWriterEndsWithOneErrorLineWhereverTheBackEndGoesAway) {
    TempDir dir;
    std::string source = dir.write("abab.txt", "abab");
    Lines answers = {dir.path() + "/missing.txt", source, "0", "1"};
    expectEachDepartureEndsTheProgram("random-writer", answers, dir);
    expectDepartureWhileWritingEndsCleanly("random-writer", answers,
                                           {"PEXConsole.print(\"Processing file...\")", "PEXConsole.print(\"abab"},
                                           dir);
}

TEST(BackEndGone, ADictionaryFaultInConsoleModeIsReportedOnTheTerminalAndInTheConsoleAlone) {
    TempDir dir;
    dir.write(dictionaryName, "DAWG");
    FakeBackEnd backEnd(typedLine("cat"));
    ProcessResult result = runProcess(binPath("word-ladder"), {}, inDirectory(dir, backEnd.options()));
    expectEnd(result, 1, "Error: Improperly formed lexicon file " + dictionaryName + "\n", "console mode");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(backEnd.commands(),
              Lines{"PEXConsole.printError(\"Error: Improperly formed lexicon file " + dictionaryName + "\")"});
}

// The reader of standard output going away, on the plain terminal.

namespace {

// Each program with the input of a short dialogue that writes output, to be run in dir.
using Dialogues = std::vector<std::pair<std::string, std::string>>;
Dialogues shortDialogues(TempDir& dir) {
    dir.write(dictionaryName, smallDictionary);
    std::string source = dir.write("abab.txt", "abab");
    return {{"word-ladder", "cat\ncot\n"}, {"random-writer", source + "\n1\n"}};
}

}  // namespace

TEST(OutputFaults, AReaderThatHasGoneEndsEitherProgramAtItsFirstOutputWithOneErrorLine) {
    TempDir dir;
    const Dialogues runs = shortDialogues(dir);
    for (const auto& [program, input] : runs) {
        ProcessOptions options = inDirectory(dir, terminalMode(input));
        options.outputReaderGone = true;
        options.timeoutSeconds = 20;
        ProcessResult result = runProcess(binPath(program), {}, options);
        expectEnd(result, 1, brokenOutput, program);
    }
}

TEST(OutputFaults, AReaderThatLeavesHalfWayEndsTheDialogueWithOneErrorLine) {
    TempDir dir;
    dir.write(dictionaryName, smallDictionary);
    std::string input;
    for (int i = 0; i < 5000; i++) input += "cat\ndog\n";
    // Far more output than a pipe holds follows the moment the reader leaves, so some write must fail.
    ProcessOptions options = inDirectory(dir);
    options.input = input;
    ProcessResult result =
        runProcess("/bin/sh",
                   {"-c", "{ \"$0\"; echo \"status $?\" >&2; } | head -c 100 >/dev/null", binPath("word-ladder")},
                   options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.err, brokenOutput + "status 1\n");
}

TEST(OutputFaults, AStandardOutputThatTakesNothingIsOneErrorLineWhenTheProgramEnds) {
    TempDir dir;
    const Dialogues runs = shortDialogues(dir);
    const std::pair<const char*, const char*> outputs[] = {{"a full device", ">/dev/full"}, {"closed", ">&-"}};
    for (const auto& [program, input] : runs) {
        for (const auto& [label, redirection] : outputs) {
            ProcessOptions options = inDirectory(dir);
            options.input = input;
            options.timeoutSeconds = 20;
            ProcessResult result =
                runProcess("/bin/sh", {"-c", std::string("exec \"$0\" ") + redirection, binPath(program)}, options);
            std::string what = program + ", standard output " + label;
            EXPECT_FALSE(result.timedOut) << what;
            EXPECT_EQ(result.status, 1) << what;
            EXPECT_EQ(result.err.rfind("Error: Could not write to standard output", 0), 0U)
                << what << ": " << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << what << ": " << result.err;
        }
    }
}
