#ifndef KIV_CORE_ERROR_H
#define KIV_CORE_ERROR_H

#include <exception>
#include <string>

// The library's one exception type. Every failure of the library is thrown as an ErrorException through
// error(), and nothing inside the library catches it.
class ErrorException : public std::exception {
public:
    explicit ErrorException(std::string text);
    ~ErrorException() noexcept override = default;

    // "Error: " followed by the message; the text lives as long as the exception.
    const char* what() const noexcept override;

    // The message as it was given, without the "Error: " prefix.
    virtual std::string getMessage() const;

private:
    std::string message;
    std::string whatText;
};

// Throws an ErrorException holding the message. Messages begin with the operation's name and a colon
// and carry no trailing newline.
[[noreturn]] void error(const std::string& message);

// Runs programMain and returns its result. An ErrorException that leaves it is reported on standard error
// as one line, "Error: " and the message, and the result is then 1. Other exceptions pass through.
int runMain(int argc, char** argv);

// The program's own main function; every program built on the library defines it.
int programMain();

#endif
