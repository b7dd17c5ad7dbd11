// The dialogs' commands. The answers come from another program: a confirmation is only "yes" when it says
// exactly that, and an option's index that does not read as a number counts as a closed dialog.
#include "internal/protocol/dialog_commands.h"

#include "core/error.h"
#include "core/strings.h"
#include "internal/protocol/commands.h"

namespace backend {

void showMessageDialog(const std::string& title, const std::string& message) {
    ask(CommandLine("GDialog.showMessage(").escaped(title).escaped(message));
}

std::string showConfirmDialog(const std::string& title, const std::string& question) {
    return ask(CommandLine("GDialog.showConfirm(").escaped(title).escaped(question));
}

std::string showInputDialog(const std::string& title, const std::string& prompt, const std::string& initialText) {
    return ask(CommandLine("GDialog.showInput(").escaped(title).escaped(prompt).escaped(initialText));
}

int showOptionDialog(const std::string& title, const std::string& question, const Vector<std::string>& options) {
    std::string joined;
    for (int i = 0; i < options.size(); i++) {
        if (options[i].find('\n') != std::string::npos) {
            error("showOptionDialog: an option can't hold a newline: " + options[i]);
        }
        joined += (i == 0 ? "" : "\n") + options[i];
    }
    std::string answer = ask(CommandLine("GDialog.showOptions(").escaped(title).escaped(question).escaped(joined));
    // An index is a few digits; anything else, the empty answer of a closed dialog among them, chooses none.
    bool index = !answer.empty() && answer.size() <= 6 && answer.find_first_not_of("0123456789") == std::string::npos;
    return index ? stringToInteger(answer) : -1;
}

}  // namespace backend
