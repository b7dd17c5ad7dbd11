// The dialogs, which the back end shows where the program is shown. Each asks its question and waits for
// the reply; what a closed dialog gives is decided here, from the back end's empty answer.
#include "platform/dialogs.h"

#include "core/error.h"
#include "core/strings.h"
#include "internal/protocol/dialog_commands.h"

void showMessageDialog(const std::string& message, const std::string& title) {
    backend::showMessageDialog(title, message);
}

bool showConfirmDialog(const std::string& question, const std::string& title) {
    return backend::showConfirmDialog(title, question) == "yes";
}

std::string showInputDialog(const std::string& prompt, const std::string& title, const std::string& initialText) {
    return backend::showInputDialog(title, prompt, initialText);
}

std::string showOptionDialog(const std::string& question, const Vector<std::string>& options,
                             const std::string& title) {
    if (options.isEmpty()) {
        error("showOptionDialog: there are no options to choose from");
    }
    for (const std::string& option : options) {
        if (option.empty()) {
            error("showOptionDialog: an option can't be empty");
        }
    }
    int chosen = backend::showOptionDialog(title, question, options);
    return chosen >= 0 && chosen < options.size() ? options[chosen] : "";
}
