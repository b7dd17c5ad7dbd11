#ifndef KIV_CORE_INPUT_H
#define KIV_CORE_INPUT_H

#include <functional>
#include <string>

/// \file
/// Questions to the user on standard output, answered by whole lines of standard input. In console mode
/// both streams run through the console window, so these work the same there and on a terminal.
/// \addtogroup console
/// @{

/// Writes the prompt as it is (no newline added) and returns the next line without its newline. At the
/// end of input the result is the empty string, twice: a program that goes on asking after that would never
/// get an answer, so the next getLine raises "getLine: End of input".
std::string getLine(std::string prompt = "");

/// Asks until a line holds one decimal int, blanks around it allowed, and returns it.
/// \param prompt the question, written as it is before each line is read. A line that holds no int is
/// answered with "Illegal integer format. Try again." and the question is asked again; an empty prompt
/// then becomes "Enter an integer: ".
/// \return the number typed. The end of input raises "getInteger: End of input".
int getInteger(std::string prompt = "");

/// Asks until a line holds one number, blanks around it allowed, and returns it.
/// \param prompt the question, written as it is before each line is read. A line that holds no number is
/// answered with "Illegal numeric format. Try again." and the question is asked again; an empty prompt
/// then becomes "Enter a number: ".
/// \return the number typed. The end of input raises "getReal: End of input".
double getReal(std::string prompt = "");

/// @}

namespace detail {

// The question loop behind getInteger, getReal and promptAndOpenFile: writes the prompt and reads lines
// until accept takes one, which it returns, answering every other line with the complaint on a line of
// its own; an empty prompt becomes retryPrompt after the first refusal. The end of input raises
// "<operation>: End of input".
std::string askUntilAccepted(const std::string& operation, std::string prompt, const std::string& complaint,
                             const std::string& retryPrompt, const std::function<bool(const std::string&)>& accept);

}  // namespace detail

#endif
