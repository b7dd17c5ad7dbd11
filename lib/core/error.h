#ifndef KIV_CORE_ERROR_H
#define KIV_CORE_ERROR_H

#include <exception>
#include <string>

/// \file
/// ErrorException and error(), through which the library reports every failure, and programMain, the
/// function every program defines.
/// \addtogroup core
/// @{

/// The library's one exception type, which reports whatever went wrong.
///
/// \exampleprints{ErrorException}
///
/// Every failure of the library is thrown as an ErrorException through error(), and nothing inside the
/// library catches it. A program that does not catch it either ends with "Error: " and the message on
/// standard error, and the exit status 1.
class ErrorException : public std::exception {
public:
    /// An exception holding the message.
    explicit ErrorException(std::string text);
    ~ErrorException() noexcept override = default;

    /// "Error: " followed by the message; the text lives as long as the exception.
    const char* what() const noexcept override;

    /// The message as it was given, without the "Error: " prefix.
    virtual std::string getMessage() const;

private:
    std::string message;
    std::string whatText;
};

/// Throws an ErrorException holding the message. Messages begin with the operation's name and a colon
/// and carry no trailing newline.
[[noreturn]] void error(const std::string& message);

/// Runs programMain and returns its result. An ErrorException that leaves it is reported on standard error
/// as one line, "Error: " and the message, and the result is then 1. Other exceptions pass through.
int runMain(int argc, char** argv);

/// The program's own main function; every program built on the library defines it. The library's main
/// calls it once the console is ready, and its result is the program's exit status.
int programMain();

/// @}

#endif
