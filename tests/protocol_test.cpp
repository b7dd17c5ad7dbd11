#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "internal/protocol/commands.h"
#include "support/error_of.h"
#include "support/table.h"
#include "support/transcript.h"

namespace {

const std::string tablePath = std::string(KIV_SOURCE_DIR) + "/protocol/commands.tsv";

// A form as both tables give it: the argument letters ("-" for none) and the reply column ("reply" or "-").
struct Form {
    std::string arguments;
    std::string reply;
};

// Forms are keyed by name and number of arguments, which is how the back end picks a form.
using Forms = std::map<std::pair<std::string, std::size_t>, Form>;

std::string describe(const std::string& name, const Form& form) {
    return name + " " + form.arguments + " " + form.reply;
}

// The shared table's forms.
Forms sharedForms() {
    Forms forms;
    for (const std::vector<std::string>& columns : readTable(tablePath, 3)) {
        Form form{columns[1], columns[2]};
        std::size_t count = form.arguments == "-" ? 0 : form.arguments.size();
        bool fresh = forms.emplace(std::make_pair(columns[0], count), form).second;
        EXPECT_TRUE(fresh) << tablePath << ": a second form with as many arguments: " << describe(columns[0], form);
    }
    return forms;
}

Forms libraryForms() {
    Forms forms;
    for (std::size_t i = 0; i < commandFormCount(); i++) {
        const CommandForm& command = commandForms()[i];
        std::string arguments = command.arguments;
        forms[{command.name, arguments.size()}] = {arguments.empty() ? "-" : arguments,
                                                   command.awaitsReply ? "reply" : "-"};
    }
    return forms;
}

TEST(ProtocolContract, TheLibrarySendsExactlyTheCommandsOfTheSharedTableWithTheirArgumentsAndReplies) {
    Forms shared = sharedForms();
    Forms library = libraryForms();
    for (const auto& [key, form] : library) {
        auto found = shared.find(key);
        if (found == shared.end()) {
            ADD_FAILURE() << "the library sends " << describe(key.first, form) << ", which " << tablePath
                          << " does not list";
        } else if (found->second.arguments != form.arguments || found->second.reply != form.reply) {
            ADD_FAILURE() << "the library sends " << describe(key.first, form) << ", but " << tablePath
                          << " lists " << describe(key.first, found->second);
        }
    }
    for (const auto& [key, form] : shared) {
        if (library.count(key) == 0) {
            ADD_FAILURE() << tablePath << " lists " << describe(key.first, form) << ", which the library never sends";
        }
    }
    EXPECT_FALSE(library.empty());
}

TEST(ProtocolContract, ACommandLineThatIsNotAFormOfTheTableIsRefusedUnsent) {
    Transcript transcript({"expect GWindow.getScreenWidth()", "reply 640"});
    int object = 0;
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GObject.rotate(").id(&object)); }),
              "GObject.rotate: no such command with the arguments (i)");
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GObject.spin(").id(&object).real(1)); }),
              "GObject.spin: no such command with the arguments (id)");
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GWindow.getScreenWidth(")); }),
              "GWindow.getScreenWidth: the command awaits a reply");
    EXPECT_EQ(errorOf([&] { ask(CommandLine("GWindow.clear(").id(&object)); }),
              "GWindow.clear: the command awaits no reply");
    EXPECT_EQ(errorOf([&] { ask(CommandLine("GSlider.getValue(").id(&object).integer(3)); }),
              "GSlider.getValue: the command awaits no reply");
    EXPECT_EQ(ask(CommandLine("GWindow.getScreenWidth(")), "640");
    EXPECT_EQ(transcript.lines(), std::vector<std::string>{"GWindow.getScreenWidth()"});
}

}  // namespace
