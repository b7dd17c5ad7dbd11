#ifndef KIV_INTERNAL_PLATFORM_CONSOLE_MODE_H
#define KIV_INTERNAL_PLATFORM_CONSOLE_MODE_H

#include <cstddef>
#include <streambuf>
#include <string>

// Console mode: the programs' standard input and output run through the back end's console window. main
// sets it up and takes it down; whether it runs, and the settings it reads, are internal/start/settings.h's.

// The stream buffer that serves standard input and standard output at once in console mode. Input comes a
// line at a time from the console's getLine command; output goes out as print commands, with a println for
// each newline, whenever the output area fills or the stream is flushed. Destruction sends nothing.
class ConsoleStreambuf : public std::streambuf {
public:
    ConsoleStreambuf();
    ~ConsoleStreambuf() override = default;

    ConsoleStreambuf(const ConsoleStreambuf&) = delete;
    ConsoleStreambuf& operator=(const ConsoleStreambuf&) = delete;

    // Sends the output area as sync does, but with only what is safe during a crash (or in a sanitizer's
    // report, after which the program may go on).
    void deliverInCrash();

    // Whether the output sent so far ends in the middle of a line.
    bool inLine() const { return lineOpen; }

protected:
    int sync() override;
    // Reads the next typed line, of any length, and hands it out with its newline. Never reports end of
    // file: an empty line yields a lone newline.
    int_type underflow() override;
    // Sends the output area and then keeps c, if it is not end of file, as the first byte of the next.
    int_type overflow(int_type c) override;

private:
    static constexpr int outputSize = 1024;
    bool lineOpen = false;
    // The input area: the line being read and its newline, however long the person typed it.
    std::string input;
    char output[outputSize];
};

// Makes the buffer the buffer of standard input and standard output. Until uninstallConsole, and also at
// exit when the process ends another way, the streams keep it.
void installConsole(ConsoleStreambuf* console);

// When a console is installed: delivers output still waiting in it, then shows the line in the console set
// apart as an error, so that a person who sees only the console window sees the program's error report.
void showInConsole(const std::string& errorLine);

// When a console is installed: delivers output still waiting in it, then shows the line in the console on a
// line of its own, as plain output, and returns true; false when none is installed.
bool showNoteInConsole(const std::string& line);

// The same during a crash, with only what is safe in a signal handler: the text, of that size, may be on
// several lines, and each shows as an error line of its own.
void showInConsoleInCrash(const char* text, std::size_t size);

// Delivers output still waiting in the console buffer and gives the standard streams their own buffers
// back, so they never refer to a console buffer that is gone. Does nothing when no console is installed.
void uninstallConsole();

#endif
