#ifndef KIV_PLATFORM_DIALOGS_H
#define KIV_PLATFORM_DIALOGS_H

#include <string>

#include "collections/vector.h"

/// \file
/// Dialogs: a message, a yes-or-no question, a line of text and a choice among options, each asked in a
/// small window of its own, a Swing dialog on the screen or a dialog in the web page when the program is
/// shown there. Each waits until the person answers; a person may also close the dialog without answering
/// (its close box, or Escape), and each function says what that gives. Texts may hold anything, newlines
/// included, which start a new line of the message.
/// \addtogroup console
/// @{

/// Shows the message with an OK button and waits until the person clicks it or closes the dialog.
///
/// \exampledraws{showMessageDialog}
void showMessageDialog(const std::string& message, const std::string& title = "Message");

/// Asks the question with a Yes and a No button: true when the person clicks Yes; false for No, and when
/// the person closes the dialog without answering.
///
/// \exampledraws{showConfirmDialog}
bool showConfirmDialog(const std::string& question, const std::string& title = "Question");

/// Asks for a line of text, with an OK and a Cancel button: the text the person typed, which starts as the
/// initial text; the empty text when the person clicks Cancel or closes the dialog.
///
/// \exampledraws{showInputDialog}
std::string showInputDialog(const std::string& prompt, const std::string& title = "Input",
                            const std::string& initialText = "");

/// Asks the question with a button for each option, in order: the option the person clicked; the empty
/// text when the person closes the dialog. No options at all raises "showOptionDialog: there are no
/// options to choose from", and an empty option, which could not be told from a closed dialog,
/// "showOptionDialog: an option can't be empty".
///
/// \exampledraws{showOptionDialog}
std::string showOptionDialog(const std::string& question, const Vector<std::string>& options,
                             const std::string& title = "Choose");

/// @}

#endif
