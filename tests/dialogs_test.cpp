// The dialogs against a scripted back end: the lines each sends, and what each makes of the answers, a
// closed dialog's among them.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

// Replies are consumed in script order, so the calls below must keep the order of the expect
// lines: one message, four confirms, two inputs, four option dialogs. An empty reply stands for a
// dialog that was closed, except for options, where -1 does.
TEST(Dialogs, EachSendsItsTextsEscapedAndReadsTheAnswerOrTheClosedDialog) {
    Transcript transcript({"expect GDialog.showMessage(", "reply ok",  "expect GDialog.showConfirm(", "reply yes",
                           "expect GDialog.showConfirm(", "reply no",  "expect GDialog.showConfirm(", "reply ",
                           "expect GDialog.showConfirm(", "reply Yes", "expect GDialog.showInput(",   "reply Ada L.",
                           "expect GDialog.showInput(",   "reply ",    "expect GDialog.showOptions(", "reply 2",
                           "expect GDialog.showOptions(", "reply -1",  "expect GDialog.showOptions(", "reply 3",
                           "expect GDialog.showOptions(", "reply two"});
    // The newline travels as a backslash and n, and each quote as \042, its octal code, so the
    // command stays on one line.
    showMessageDialog("Line one\nline \"two\"");
    EXPECT_TRUE(showConfirmDialog("Sure?", "Check"));
    EXPECT_FALSE(showConfirmDialog("Sure?"));
    EXPECT_FALSE(showConfirmDialog("Sure?")) << "closed";
    // The comparison is exact: the reply Yes with a capital counts as a refusal, just as no and
    // the empty reply do.
    EXPECT_FALSE(showConfirmDialog("Sure?")) << "only yes is yes";
    EXPECT_EQ(showInputDialog("Name?", "You", "Bo"), "Ada L.");
    EXPECT_EQ(showInputDialog("Name?"), "") << "cancelled or closed";
    Vector<std::string> moves = {"Rock", "Paper", "Scissors"};
    // The reply is an index counted from zero, so 2 picks Scissors, the third of three.
    EXPECT_EQ(showOptionDialog("Move?", moves), "Scissors");
    EXPECT_EQ(showOptionDialog("Move?", moves), "") << "closed";
    // Index 3 is one past the last option, and the next reply, two, is not a number. Both give the
    // empty string and raise no error.
    EXPECT_EQ(showOptionDialog("Move?", moves), "") << "an index of no option";
    EXPECT_EQ(showOptionDialog("Move?", moves), "") << "no index at all";
    // Titles left out by the caller appear here as Message, Question, Input and Choose. The title
    // goes first on the wire although the functions take it after the text, and the options travel
    // as one string joined by newlines.
    EXPECT_EQ(transcript.lines(),
              (Lines{"GDialog.showMessage(\"Message\", \"Line one\\nline \\042two\\042\")",
                     "GDialog.showConfirm(\"Check\", \"Sure?\")", "GDialog.showConfirm(\"Question\", \"Sure?\")",
                     "GDialog.showConfirm(\"Question\", \"Sure?\")", "GDialog.showConfirm(\"Question\", \"Sure?\")",
                     "GDialog.showInput(\"You\", \"Name?\", \"Bo\")", "GDialog.showInput(\"Input\", \"Name?\", \"\")",
                     "GDialog.showOptions(\"Choose\", \"Move?\", \"Rock\\nPaper\\nScissors\")",
                     "GDialog.showOptions(\"Choose\", \"Move?\", \"Rock\\nPaper\\nScissors\")",
                     "GDialog.showOptions(\"Choose\", \"Move?\", \"Rock\\nPaper\\nScissors\")",
                     "GDialog.showOptions(\"Choose\", \"Move?\", \"Rock\\nPaper\\nScissors\")"}));
    EXPECT_EQ(transcript.errors(), "");
}

// Options are joined by newlines when sent, so one holding a newline would arrive as two, and an
// empty string is already the answer for a closed dialog.
TEST(Dialogs, OptionsThatNoOneCouldChooseAreRefusedUnsent) {
    Transcript transcript;
    EXPECT_EQ(errorOf([] { showOptionDialog("Move?", {}); }), "showOptionDialog: there are no options to choose from");
    EXPECT_EQ(errorOf([] { showOptionDialog("Move?", {"Rock", ""}); }), "showOptionDialog: an option can't be empty");
    EXPECT_EQ(errorOf([] {
                  showOptionDialog("Move?", {"Rock", "Pa\nper"});
              }),
              "showOptionDialog: an option can't hold a newline: Pa\nper");
    // The checks run before anything is written, so a refused call leaves no command behind.
    EXPECT_EQ(transcript.lines(), Lines{});
}

}  // namespace
