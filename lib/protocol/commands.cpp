// The command catalogue's table. Every line the library sends is checked against it before it is written:
// a form the table lacks is a fault of the library, not of the back end, and it is raised rather than sent
// so that the tests that make the library send it find it.
#include "internal/protocol/commands.h"

#include <algorithm>
#include <iterator>

#include "core/error.h"
#include "internal/protocol/deferred.h"

namespace {

// Names for the table's last column, which decides whether a form may go through ask or through
// tell.
constexpr bool AWAITS_REPLY = true;
constexpr bool NO_REPLY = false;

// The second column holds one letter for each argument, in order, as CommandLine records them: d
// real, n integer, b boolean, i id, e escaped text, r raw text. "iddi" is thus an id, two reals
// and another id. Order goes by byte value, so "G3DRect" stands before "GArc" and capitals stand
// before small letters. A new form must go in at its sorted place, or the file does not compile.
constexpr CommandForm COMMANDS[] = {
    {"File.openFileDialog", "err", AWAITS_REPLY},
    {"G3DRect.create", "iddb", NO_REPLY},
    {"G3DRect.setRaised", "ib", NO_REPLY},
    {"GArc.create", "idddd", NO_REPLY},
    {"GArc.setFrameRectangle", "idddd", NO_REPLY},
    {"GArc.setStartAngle", "id", NO_REPLY},
    {"GArc.setSweepAngle", "id", NO_REPLY},
    {"GButton.create", "ie", NO_REPLY},
    {"GCheckBox.create", "ie", NO_REPLY},
    {"GCheckBox.isSelected", "i", AWAITS_REPLY},
    {"GCheckBox.setSelected", "ib", NO_REPLY},
    {"GChooser.addItem", "ie", NO_REPLY},
    {"GChooser.create", "i", NO_REPLY},
    {"GChooser.getSelectedItem", "i", AWAITS_REPLY},
    {"GChooser.setSelectedItem", "ie", NO_REPLY},
    {"GCompound.add", "ii", NO_REPLY},
    {"GCompound.create", "i", NO_REPLY},
    {"GDialog.showConfirm", "ee", AWAITS_REPLY},
    {"GDialog.showInput", "eee", AWAITS_REPLY},
    {"GDialog.showMessage", "ee", AWAITS_REPLY},
    {"GDialog.showOptions", "eee", AWAITS_REPLY},
    {"GEvent.getNextEvent", "n", AWAITS_REPLY},
    {"GEvent.isKeyDown", "n", AWAITS_REPLY},
    {"GEvent.isMouseButtonDown", "n", AWAITS_REPLY},
    {"GEvent.waitForEvent", "n", AWAITS_REPLY},
    {"GImage.create", "ir", AWAITS_REPLY},
    {"GImage.createBlank", "innn", NO_REPLY},
    {"GImage.getPixels", "i", AWAITS_REPLY},
    {"GImage.save", "ir", AWAITS_REPLY},
    {"GImage.setPixels", "innnnr", NO_REPLY},
    {"GInteractor.getSize", "i", AWAITS_REPLY},
    {"GInteractor.setActionCommand", "ie", NO_REPLY},
    {"GLabel.create", "ir", NO_REPLY},
    {"GLabel.getFontAscent", "i", AWAITS_REPLY},
    {"GLabel.getFontDescent", "i", AWAITS_REPLY},
    {"GLabel.getGLabelSize", "i", AWAITS_REPLY},
    {"GLabel.setFont", "ir", NO_REPLY},
    {"GLabel.setLabel", "ie", NO_REPLY},
    {"GLine.create", "idddd", NO_REPLY},
    {"GLine.setEndPoint", "idd", NO_REPLY},
    {"GLine.setStartPoint", "idd", NO_REPLY},
    {"GObject.contains", "idd", AWAITS_REPLY},
    {"GObject.delete", "i", NO_REPLY},
    {"GObject.getBounds", "i", AWAITS_REPLY},
    {"GObject.remove", "i", NO_REPLY},
    {"GObject.rotate", "id", NO_REPLY},
    {"GObject.scale", "idd", NO_REPLY},
    {"GObject.sendBackward", "i", NO_REPLY},
    {"GObject.sendForward", "i", NO_REPLY},
    {"GObject.sendToBack", "i", NO_REPLY},
    {"GObject.sendToFront", "i", NO_REPLY},
    {"GObject.setColor", "ir", NO_REPLY},
    {"GObject.setFillColor", "ir", NO_REPLY},
    {"GObject.setFilled", "ib", NO_REPLY},
    {"GObject.setLineWidth", "id", NO_REPLY},
    {"GObject.setLocation", "idd", NO_REPLY},
    {"GObject.setSize", "idd", NO_REPLY},
    {"GObject.setVisible", "ib", NO_REPLY},
    {"GOval.create", "idd", NO_REPLY},
    {"GPolygon.addVertex", "idd", NO_REPLY},
    {"GPolygon.create", "i", NO_REPLY},
    {"GRect.create", "idd", NO_REPLY},
    {"GRoundRect.create", "iddd", NO_REPLY},
    {"GSlider.create", "innn", NO_REPLY},
    // getValue, and with a second argument the slider's setValue: the back end tells them apart by it.
    {"GSlider.getValue", "i", AWAITS_REPLY},
    {"GSlider.getValue", "in", NO_REPLY},
    {"GTextField.create", "in", NO_REPLY},
    {"GTextField.getText", "i", AWAITS_REPLY},
    {"GTextField.setText", "ie", NO_REPLY},
    {"GTimer.create", "id", NO_REPLY},
    {"GTimer.deleteTimer", "i", NO_REPLY},
    {"GTimer.pause", "d", AWAITS_REPLY},
    {"GTimer.startTimer", "i", NO_REPLY},
    {"GTimer.stopTimer", "i", NO_REPLY},
    {"GWindow.addToRegion", "iir", NO_REPLY},
    {"GWindow.clear", "i", NO_REPLY},
    {"GWindow.close", "i", NO_REPLY},
    {"GWindow.create", "iddi", NO_REPLY},
    {"GWindow.delete", "i", NO_REPLY},
    {"GWindow.draw", "ii", NO_REPLY},
    {"GWindow.exitGraphics", "", NO_REPLY},
    {"GWindow.getMouseLocation", "i", AWAITS_REPLY},
    {"GWindow.getScreenHeight", "", AWAITS_REPLY},
    {"GWindow.getScreenWidth", "", AWAITS_REPLY},
    {"GWindow.nextFrame", "id", AWAITS_REPLY},
    {"GWindow.removeFromRegion", "iir", NO_REPLY},
    {"GWindow.repaint", "i", NO_REPLY},
    {"GWindow.requestFocus", "i", NO_REPLY},
    {"GWindow.savePicture", "ir", AWAITS_REPLY},
    {"GWindow.setBackground", "ir", NO_REPLY},
    {"GWindow.setRegionAlignment", "irr", NO_REPLY},
    {"GWindow.setTitle", "ie", NO_REPLY},
    {"PEXConsole.clear", "", NO_REPLY},
    {"PEXConsole.getLine", "", AWAITS_REPLY},
    {"PEXConsole.print", "e", NO_REPLY},
    {"PEXConsole.printError", "e", NO_REPLY},
    {"PEXConsole.println", "", NO_REPLY},
    {"PEXConsole.setFont", "r", NO_REPLY},
    {"PEXConsole.setSize", "dd", NO_REPLY},
    {"Sound.create", "ir", AWAITS_REPLY},
    {"Sound.delete", "i", NO_REPLY},
    {"Sound.play", "i", NO_REPLY},
};

// Works as strcmp does, but can run at compile time, as the check of the table's order needs. A
// text that begins another sorts first: for "i" and "in" the loop stops at the end of "i", and 0
// minus 'n' is negative.
constexpr int compare(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

// Name first, then argument kinds. The reply flag takes no part, so a form is found even when its
// flag differs from the caller's, and checkForm can report that as an error of its own.
constexpr bool before(const CommandForm& a, const CommandForm& b) {
    int byName = compare(a.name, b.name);
    return byName < 0 || (byName == 0 && compare(a.arguments, b.arguments) < 0);
}

// Each entry must come strictly before the next, so a repeated form fails here just as a misplaced
// one does.
constexpr bool sorted() {
    for (std::size_t i = 1; i < std::size(COMMANDS); i++) {
        if (!before(COMMANDS[i - 1], COMMANDS[i])) return false;
    }
    return true;
}

// The lookup is a binary search, so the table must stay in order (and free of repeated forms).
static_assert(sorted(), "the command table is sorted by name and arguments, each form once");

// Raises an error unless the table holds the command line's form and the form awaits what its caller does.
void checkForm(const CommandLine& command, bool awaitsReply) {
    // The form as the caller built it, in the table's own type so that the same ordering serves
    // for the search.
    CommandForm wanted{command.name().c_str(), command.kinds().c_str(), awaitsReply};
    const CommandForm* end = std::end(COMMANDS);
    const CommandForm* found = std::lower_bound(std::begin(COMMANDS), end, wanted, before);
    // lower_bound gives the first entry that does not come before the wanted one, which may be a
    // later form. GRect.create with "id" lands on the entry with "idd"; "id" sorts before that, so
    // the form is not in the table.
    if (found == end || before(wanted, *found)) {
        error(command.name() + ": no such command with the arguments (" + command.kinds() + ")");
    }
    // A command sent with the wrong expectation would upset the channel: an unread reply would be
    // taken for the answer to the next question, and a wait for a reply that never comes would not
    // end.
    if (found->awaitsReply != awaitsReply) {
        error(command.name() + ": the command awaits " + (found->awaitsReply ? "a reply" : "no reply"));
    }
}

}  // namespace

// Points into the static table, which has no end mark: the length comes from commandFormCount.
const CommandForm* commandForms() {
    return COMMANDS;
}

std::size_t commandFormCount() {
    return std::size(COMMANDS);
}

// For callers that can tell the user more than CommandLine::raw does: the message names what the
// text is, gives the advice and ends with the text itself.
void requireRaw(const std::string& text, const std::string& operation, const std::string& what,
                const std::string& advice) {
    if (!CommandLine::carriesRaw(text)) {
        error(operation + ": " + what + " can't hold a double quote, a backslash or a newline; " + advice + ": " +
              text);
    }
}

// Sends a command that has no reply. What was deferred goes first, so that it reaches the back end
// ahead of this command. The form is checked before anything of the command is written, so a
// rejected one leaves no partial line on the channel.
void tell(const CommandLine& command) {
    backend::sendDeferred();
    checkForm(command, false);
    sendCommand(command.str());
}

namespace {

// Counts the questions that passed the check; nothing here sets it back.
unsigned long asked = 0;

}  // namespace

// Sends a command and waits for its result line. Events that arrive before the result are queued
// on the way, and onBadEvent decides whether one that can't be read raises an error or is reported
// and skipped. The result comes back as it stands, even when it is an error text, so the caller
// has to judge it, for instance with requireOk.
std::string ask(const CommandLine& command, OnBadEvent onBadEvent) {
    backend::sendDeferred();
    checkForm(command, true);
    // Counted after the check and before the send, so a rejected form does not count, while a
    // question whose reading raises an error does.
    asked++;
    sendCommand(command.str());
    return readResult(onBadEvent);
}

unsigned long questionsAsked() {
    return asked;
}
