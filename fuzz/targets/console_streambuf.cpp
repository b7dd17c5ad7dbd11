// The console stream buffer, driven the way a program drives standard input and output, against a
// stand-in back end. The input is lines: the first is a script, one operation per byte, and the rest are
// the lines the user types, which the stand-in hands out one per getLine command. A line that begins with
// "!" is instead sent as it stands (without the "!"), as an event line or noise arriving while the console
// waits for its result. Written output is the typed lines again, so every byte a user can type also goes
// out through the print commands.
//
// The stand-in is this process itself, at the far end of two pipes attached to the channel: it writes the
// replies into one before the console reads, and a thread here reads the commands the console sends out of
// the other. After each input the commands must say exactly what was written, and the console must have
// asked for one line per read that reached it.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <istream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "core/strings.h"
#include "fuzz_support.h"
#include "internal/platform/console_mode.h"
#include "internal/protocol/channel.h"
#include "internal/protocol/event_queue.h"

namespace {

// The replies of the longest input fit in the pipes, so writing them all before the console reads never
// blocks; the interesting lengths are around the 1024-byte output area anyway.
constexpr std::size_t largestInput = 8192;

const std::string endMarker = "Fuzz.end()";

int replyWriteFd = -1;
std::mutex commandsMutex;
std::condition_variable commandsArrived;
std::string commandBytes;

void readCommands(int fd) {
    char chunk[4096];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) return;
        std::lock_guard<std::mutex> lock(commandsMutex);
        commandBytes.append(chunk, static_cast<std::size_t>(got));
        commandsArrived.notify_all();
    }
}

void makePipe(int fds[2]) {
    fuzz::check(pipe(fds) == 0, "a pipe can be made");
}

// Joins the channel to this process's own pipes once per process: the replies written into one are what
// the console reads, and the commands it sends come out of the other into a thread here.
void attachStandIn() {
    int replies[2];
    int commands[2];
    makePipe(replies);
    makePipe(commands);
    attachChannel(commands[1], replies[0]);
    replyWriteFd = replies[1];
    std::thread(readCommands, commands[0]).detach();
}

void writeReplies(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = write(replyWriteFd, bytes.data() + done, bytes.size() - done);
        fuzz::check(wrote > 0, "the stand-in takes the replies");
        done += static_cast<std::size_t>(wrote);
    }
}

// The commands sent since the last call, up to the end marker, which is sent here.
std::vector<std::string> takeCommands() {
    sendCommand(endMarker);
    std::unique_lock<std::mutex> lock(commandsMutex);
    std::string::size_type end;
    bool arrived = commandsArrived.wait_for(lock, std::chrono::seconds(20), [&] {
        return (end = commandBytes.find(endMarker + "\n")) != std::string::npos;
    });
    fuzz::check(arrived, "the commands reach the stand-in");
    std::istringstream lines(commandBytes.substr(0, end));
    commandBytes.erase(0, end + endMarker.size() + 1);
    std::vector<std::string> commands;
    std::string line;
    while (std::getline(lines, line)) commands.push_back(line);
    return commands;
}

// A console that takes at most the typed lines the stand-in was given and then reports the end of
// input, so that no read can wait for a reply that never comes. A read that fails on an event line before
// the result leaves the result unread.
class ScriptedConsole : public ConsoleStreambuf {
public:
    explicit ScriptedConsole(int lines) : linesLeft(lines) {}
    int linesLeft;
    int linesAsked = 0;

protected:
    int_type underflow() override {
        if (linesLeft == 0) return traits_type::eof();
        linesAsked++;
        int_type first = ConsoleStreambuf::underflow();
        linesLeft--;
        return first;
    }
};

// Reads results until the one that marks the end of this input's replies, past every event line that
// fails to decode.
void readThrough(const std::string& endResult) {
    for (;;) {
        std::string result;
        if (fuzz::accepted([&] { result = readResult(); }) && result == endResult) return;
    }
}

// What the print commands say, put together: the decoded text of each print and a newline for each
// println. Counts the getLine commands.
std::string printedText(const std::vector<std::string>& commands, int& getLines) {
    const std::string printPrefix = "PEXConsole.print(";
    std::string text;
    getLines = 0;
    for (const std::string& command : commands) {
        if (command == "PEXConsole.println()") {
            text += '\n';
        } else if (command == "PEXConsole.getLine()") {
            getLines++;
        } else {
            fuzz::check(command.compare(0, printPrefix.size(), printPrefix) == 0, "only console commands go out",
                        command);
            std::istringstream argument(command.substr(printPrefix.size()));
            std::string decoded;
            fuzz::check(fuzz::accepted([&] { readQuoted(argument, decoded); }), "a print's text is quoted", command);
            std::string rest((std::istreambuf_iterator<char>(argument)), std::istreambuf_iterator<char>());
            fuzz::check(rest == ")", "a print ends after its text", command);
            text += decoded;
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (attachStandIn(), true);
    (void)started;
    std::string input = fuzz::bytes(data, std::min(size, largestInput));

    std::vector<std::string> lines;
    std::istringstream split(input);
    std::string line;
    while (std::getline(split, line)) lines.push_back(line);
    std::string script = lines.empty() ? std::string() : lines.front();
    static long long inputs = 0;
    std::string endResult = "end of input " + std::to_string(++inputs);

    std::vector<std::string> typed;
    std::string replies;
    for (std::size_t i = 1; i < lines.size(); i++) {
        const std::string& text = lines[i];
        if (text.compare(0, 1, "!") == 0 && text.compare(1, 7, "result:") != 0) {
            // The last window closing ends the process, by design.
            if (text.find("lastWindowClosed") == std::string::npos) replies += text.substr(1) + "\n";
        } else if (text != endResult) {
            typed.push_back(text);
            replies += "result:" + text + "\n";
        }
    }
    replies += "result:" + endResult + "\n";
    writeReplies(replies);

    ScriptedConsole console(static_cast<int>(typed.size()));
    std::ostream out(&console);
    std::istream in(&console);
    in.tie(&out);

    std::string written;
    std::size_t nextEcho = 0;
    bool onlyWholeLines = true;
    std::size_t wholeLinesRead = 0;
    for (unsigned char op : script) {
        std::string word;
        int number = 0;
        switch (op % 7) {
        case 0:
            if (std::getline(in, word) && onlyWholeLines) {
                fuzz::check(wholeLinesRead < typed.size() && word == typed[wholeLinesRead],
                            "a line read is the line typed", word);
                wholeLinesRead++;
            }
            break;
        case 1:
            in >> word;
            onlyWholeLines = false;
            break;
        case 2:
            in >> number;
            onlyWholeLines = false;
            break;
        case 3:
            in.get();
            onlyWholeLines = false;
            break;
        case 4:
            if (nextEcho < typed.size()) {
                out << typed[nextEcho];
                written += typed[nextEcho++];
            }
            break;
        case 5:
            out << '\n';
            written += '\n';
            break;
        default: out.flush(); break;
        }
        in.clear();
    }
    out.flush();

    // Replies the console did not take are read here, so they cannot leak into the next input.
    readThrough(endResult);
    while (!eventQueue().isEmpty()) eventQueue().dequeue();

    int getLines = 0;
    std::string printed = printedText(takeCommands(), getLines);
    fuzz::check(printed == written, "the print commands carry exactly what was written");
    fuzz::check(getLines == console.linesAsked, "the console asks for one line per read that reaches it");
    return 0;
}
