#ifndef KIV_INTERNAL_PROTOCOL_DIALOG_COMMANDS_H
#define KIV_INTERNAL_PROTOCOL_DIALOG_COMMANDS_H

#include <string>

#include "collections/vector.h"

// The commands of the dialogs. Every text goes escaped, so it may hold anything; each command waits until
// the person has answered or closed the dialog.
namespace backend {

// Shows the message until the person closes it.
void showMessageDialog(const std::string& title, const std::string& message);
// "yes", "no", or the empty text for a dialog closed without an answer.
std::string showConfirmDialog(const std::string& title, const std::string& question);
// The text typed, or the empty text for Cancel or a closed dialog.
std::string showInputDialog(const std::string& title, const std::string& prompt, const std::string& initialText);
// The index of the option chosen, or -1 for a closed dialog. The options go as one text, a newline after
// each but the last, so they may not hold a newline themselves (one that does raises an error).
int showOptionDialog(const std::string& title, const std::string& question, const Vector<std::string>& options);

}  // namespace backend

#endif
