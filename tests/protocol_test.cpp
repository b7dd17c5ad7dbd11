// The library against the protocol's shared tables (protocol/*.tsv), which kiv.jar's tests hold kiv.jar to as
// well: the commands the library sends, the events its decoder reads, and the event and key constants its
// public headers name. Each is checked both ways, so that a form, an event or a constant added, dropped or
// changed on one side only fails here until the library and the table agree.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "internal/protocol/commands.h"
#include "internal/protocol/event_decoder.h"
#include "internal/protocol/event_kinds.h"
#include "support/error_of.h"
#include "support/table.h"
#include "support/transcript.h"

namespace {

// The paths start from KIV_SOURCE_DIR, so the tests find the tables from whatever working
// directory they run in. Turning it into a std::string first makes each + a string concatenation.
const std::string tablePath = std::string(KIV_SOURCE_DIR) + "/protocol/commands.tsv";
const std::string eventsPath = std::string(KIV_SOURCE_DIR) + "/protocol/events.tsv";
const std::string keysPath = std::string(KIV_SOURCE_DIR) + "/protocol/keys.tsv";

// A form as both tables give it: the argument letters ("-" for none) and the reply column ("reply" or "-").
struct Form {
    // One letter stands for one argument, so the length of this string is the number of arguments,
    // except for "-", which means none.
    std::string arguments;
    std::string reply;
};

// Forms are keyed by name and number of arguments, which is how the back end picks a form.
using Forms = std::map<std::pair<std::string, std::size_t>, Form>;

// Used in failure messages alone. Forms are compared field by field, not through this text.
std::string describe(const std::string& name, const Form& form) {
    return name + " " + form.arguments + " " + form.reply;
}

// The shared table's forms.
Forms sharedForms() {
    Forms forms;
    // A row's columns are the command's name, its argument letters and its reply mark.
    for (const std::vector<std::string>& columns : readTable(tablePath, 3)) {
        Form form{columns[1], columns[2]};
        // "-" is one character long but means no arguments, so it has to count as 0; "id" counts
        // as 2. The count is half of the key, and libraryForms() must arrive at the same number.
        std::size_t count = form.arguments == "-" ? 0 : form.arguments.size();
        // emplace leaves an entry that is already there alone and returns false, so a second row
        // with the same name and count is reported and the first one stays in the map.
        bool fresh = forms.emplace(std::make_pair(columns[0], count), form).second;
        EXPECT_TRUE(fresh) << tablePath << ": a second form with as many arguments: " << describe(columns[0], form);
    }
    return forms;
}

// The library's own forms, brought into the table's notation. The library writes no arguments as
// an empty string and the table as "-", so the key takes the size of the original string and only
// the stored form gets the "-".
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

// A form whose letters change but not their number keeps its key and is reported once, as a
// mismatch. One whose number of arguments changes has another key and is reported twice: if the
// library sends (i) and the table lists (id), the first loop misses the one and the second loop
// the other.
TEST(ProtocolContract, TheLibrarySendsExactlyTheCommandsOfTheSharedTableWithTheirArgumentsAndReplies) {
    Forms shared = sharedForms();
    Forms library = libraryForms();
    for (const auto& [key, form] : library) {
        auto found = shared.find(key);
        if (found == shared.end()) {
            ADD_FAILURE() << "the library sends " << describe(key.first, form) << ", which " << tablePath
                          << " does not list";
        } else if (found->second.arguments != form.arguments || found->second.reply != form.reply) {
            ADD_FAILURE() << "the library sends " << describe(key.first, form) << ", but " << tablePath << " lists "
                          << describe(key.first, found->second);
        }
    }
    for (const auto& [key, form] : shared) {
        if (library.count(key) == 0) {
            ADD_FAILURE() << tablePath << " lists " << describe(key.first, form) << ", which the library never sends";
        }
    }
    // Two empty maps would agree with each other, so an empty library list has to fail by itself.
    EXPECT_FALSE(library.empty());
}

TEST(ProtocolContract, ACommandLineThatIsNotAFormOfTheTableIsRefusedUnsent) {
    // The transcript expects a single command and holds a single reply. The five refused lines
    // below must therefore fail before they are sent.
    Transcript transcript({"expect GWindow.getScreenWidth()", "reply 640"});
    int object = 0;
    // The letters in the message come from the calls that built the line: id() adds an i and
    // real() a d.
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GObject.rotate(").id(&object)); }),
              "GObject.rotate: no such command with the arguments (i)");
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GObject.spin(").id(&object).real(1)); }),
              "GObject.spin: no such command with the arguments (id)");
    // The form exists here, but tell() is the wrong way to send it, since its reply would be left
    // unread. The next two cases are the reverse: ask() would wait for a reply that does not come.
    EXPECT_EQ(errorOf([&] { tell(CommandLine("GWindow.getScreenWidth(")); }),
              "GWindow.getScreenWidth: the command awaits a reply");
    EXPECT_EQ(errorOf([&] { ask(CommandLine("GWindow.clear(").id(&object)); }),
              "GWindow.clear: the command awaits no reply");
    // The number of arguments takes part in the choice of form: with an object and an integer,
    // this name means a form without a reply.
    EXPECT_EQ(errorOf([&] { ask(CommandLine("GSlider.getValue(").id(&object).integer(3)); }),
              "GSlider.getValue: the command awaits no reply");
    // A correct command still works after the refusals and gets the scripted reply. The recorded
    // lines then show that it alone was sent.
    EXPECT_EQ(ask(CommandLine("GWindow.getScreenWidth(")), "640");
    EXPECT_EQ(transcript.lines(), std::vector<std::string>{"GWindow.getScreenWidth()"});
}

// A line of events.tsv.
struct EventRow {
    std::string line;  // "-" for a class
    std::string constant;
    std::string eventClass;  // "-" for a class
    // The class's value in a class row, the event's whole code in an event row.
    int code;
    // One letter for each argument, in the order in which they stand in the line.
    std::string arguments;  // "-" for a class
};

// Class rows and event rows come back together, in the table's order; callers tell them apart by
// the "-" in line. A code that does not start with a decimal number makes std::stoi throw, which
// fails the test.
std::vector<EventRow> eventRows() {
    std::vector<EventRow> rows;
    for (const std::vector<std::string>& columns : readTable(eventsPath, 5)) {
        rows.push_back({columns[0], columns[1], columns[2], std::stoi(columns[3]), columns[4]});
    }
    // The callers check inside loops over the rows, so an empty table would let some of them pass
    // without checking anything.
    EXPECT_FALSE(rows.empty()) << eventsPath;
    return rows;
}

// The class rows' values by constant.
std::map<std::string, int> eventClasses(const std::vector<EventRow>& rows) {
    std::map<std::string, int> classes;
    for (const EventRow& row : rows) {
        if (row.line == "-") classes[row.constant] = row.code;
    }
    return classes;
}

// An event kind as both the table and the decoder give it: its constant, its class's value, its code and the
// letters of its arguments.
std::string describe(const std::string& constant, int eventClass, int code) {
    // Both sides are turned into this text, so one string comparison covers the constant, the
    // class and the code, and a failure can show all three.
    return constant + " class " + std::to_string(eventClass) + " code " + std::to_string(code);
}

// Every enumerator of every enum in the header, with its value, read from the header's text, so that one
// added there is seen as well as one taken away. A value is a number or an earlier enumerator, or a sum of
// those, or such a sum shifted left: WINDOW_EVENT + 1, 1 << 6, 0x010.
std::map<std::string, long> headerConstants(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << path;
    std::string text;
    // Line comments are cut off first, so a comma, brace or equals sign inside one cannot be taken
    // for part of an enum. Without "//" find gives npos, and substr keeps the whole line.
    for (std::string line; std::getline(file, line);) text += line.substr(0, line.find("//")) + "\n";
    std::map<std::string, long> constants;
    // The value of one operand. Base 0 makes std::stol read the prefixes as C++ does, so 0x010 is
    // 16. A name is looked up among the constants collected so far, which is why the header must
    // be read from top to bottom.
    auto term = [&](std::string item) -> long {
        item.erase(0, item.find_first_not_of(" \n"));
        item.erase(item.find_last_not_of(" \n") + 1);
        if (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0]))) return std::stol(item, nullptr, 0);
        EXPECT_EQ(constants.count(item), 1u) << path << ": " << item << " is not an earlier enumerator";
        return constants[item];
    };
    // Adds up the operands between the plus signs: "WINDOW_EVENT + 1" is split into the name and
    // 1, and term() trims the blanks around each.
    auto sum = [&](const std::string& expression) {
        long total = 0;
        std::istringstream terms(expression);
        for (std::string item; std::getline(terms, item, '+');) total += term(item);
        return total;
    };
    // Each round takes the text between the braces of one enum and splits it at the commas. This
    // relies on enumerator lists that contain no braces or commas of their own.
    for (std::string::size_type at = text.find("enum "); at != std::string::npos; at = text.find("enum ", at)) {
        std::string::size_type open = text.find('{', at);
        std::string::size_type close = text.find('}', open);
        std::istringstream items(text.substr(open + 1, close - open - 1));
        for (std::string item; std::getline(items, item, ',');) {
            std::string::size_type equals = item.find('=');
            // A blank item is what follows a trailing comma and is skipped. An enumerator without
            // "=" is reported, since implicit values are not worked out here.
            if (equals == std::string::npos) {
                EXPECT_EQ(item.find_first_not_of(" \n"), std::string::npos) << path << ": no value given: " << item;
                continue;
            }
            std::string expression = item.substr(equals + 1);
            std::string::size_type shift = expression.find("<<");
            // The two sides of a shift are summed separately: "1 << 6" gives 1 and 6, and so 64.
            long value = shift == std::string::npos
                             ? sum(expression)
                             : sum(expression.substr(0, shift)) << sum(expression.substr(shift + 2));
            std::string name = item.substr(0, equals);
            name.erase(0, name.find_first_not_of(" \n"));
            name.erase(name.find_last_not_of(" \n") + 1);
            constants[name] = value;
        }
        // The search goes on behind this enum's closing brace, so the same "enum " is not found
        // again.
        at = close;
    }
    return constants;
}

// The differences between what a header names and what a table lists, each way.
void expectSameConstants(const std::map<std::string, long>& header, const std::string& headerName,
                         const std::map<std::string, long>& table, const std::string& tableName) {
    // A differing value is reported in this loop alone; the second loop looks only for names the
    // header lacks. A renamed constant therefore shows up in both.
    for (const auto& [name, value] : header) {
        auto listed = table.find(name);
        if (listed == table.end()) {
            ADD_FAILURE() << headerName << " names " << name << " = " << value << ", which " << tableName
                          << " does not list";
        } else if (listed->second != value) {
            ADD_FAILURE() << headerName << " gives " << name << " = " << value << ", but " << tableName << " lists "
                          << listed->second;
        }
    }
    for (const auto& [name, value] : table) {
        if (header.count(name) == 0) {
            ADD_FAILURE() << tableName << " lists " << name << " = " << value << ", which " << headerName
                          << " does not name";
        }
    }
}

TEST(ProtocolContract, TheDecoderReadsExactlyTheEventsOfTheSharedTableWithTheirClassesAndCodes) {
    std::vector<EventRow> rows = eventRows();
    std::map<std::string, int> classes = eventClasses(rows);
    std::map<std::string, std::string> shared;
    for (const EventRow& row : rows) {
        if (row.line == "-") continue;
        EXPECT_EQ(classes.count(row.eventClass), 1u) << eventsPath << ": " << row.line << "'s class " << row.eventClass;
        // A class's value has its low four bits clear and an event adds 0 to 15 to it. With a
        // class of 0x010, a code of 0x012 masks to 0x010 and passes, while 0x022 masks to 0x020
        // and fails.
        EXPECT_EQ(row.code & ~0xF, classes[row.eventClass])
            << eventsPath << ": " << row.line << "'s code is its class plus a small number";
        shared[row.line] = describe(row.constant, classes[row.eventClass], row.code);
    }
    std::map<std::string, std::string> decoded;
    for (const EventKind& kind : EVENT_KINDS) {
        decoded[kind.name] = describe(kind.constant, kind.eventClass, kind.type);
    }
    // Looks for events that the decoder reads differently from the table or that the table lacks;
    // the loop after it looks for listed events that the decoder lacks.
    for (const auto& [line, kind] : decoded) {
        auto listed = shared.find(line);
        if (listed == shared.end()) {
            ADD_FAILURE() << "the decoder reads " << line << " as " << kind << ", which " << eventsPath
                          << " does not list";
        } else if (listed->second != kind) {
            ADD_FAILURE() << "the decoder reads " << line << " as " << kind << ", but " << eventsPath << " lists "
                          << listed->second;
        }
    }
    for (const auto& [line, kind] : shared) {
        if (decoded.count(line) == 0) {
            ADD_FAILURE() << eventsPath << " lists " << line << " as " << kind << ", which the decoder does not read";
        }
    }
    // The map keeps one entry for each name, so it comes out smaller than EVENT_KINDS if a name
    // stands there twice.
    EXPECT_EQ(decoded.size(), std::size(EVENT_KINDS)) << "each event name once";
}

TEST(ProtocolContract, EveryEventLineOfTheTableDecodesWithItsArgumentsAndNotWithOneMissingOrOneMore) {
    // A well-formed text for each argument letter. A letter without a sample makes at() throw
    // below, so a new kind of argument fails the test until a sample is added here.
    const std::map<char, std::string> sample = {{'i', "\"0x1\""}, {'e', "\"go\""}, {'d', "2.5"}, {'n', "7"}};
    std::vector<EventRow> rows = eventRows();
    std::map<std::string, int> classes = eventClasses(rows);
    for (const EventRow& row : rows) {
        if (row.line == "-") continue;
        std::vector<std::string> arguments;
        for (char letter : row.arguments) arguments.push_back(sample.at(letter));
        // Builds an event line from the first count samples. For the letters "in" the whole line
        // ends in ("0x1", 7), the one with an argument missing in ("0x1") and the one with an
        // argument more in ("0x1", 7, 1).
        auto lineWith = [&](std::size_t count, bool extra) {
            std::string line = row.line + "(";
            for (std::size_t i = 0; i < count; i++) line += (i > 0 ? ", " : "") + arguments[i];
            return line + (extra ? ", 1)" : ")");
        };
        std::string whole = lineWith(arguments.size(), false);
        // Starts as an empty event, so the checks after the decoding have something to compare
        // even if decodeEvent throws.
        DecodedEvent decoded{EventReport(), EventAction::none};
        EXPECT_EQ(errorOf([&] { decoded = decodeEvent(whole); }), "(no error)") << whole;
        EXPECT_EQ(decoded.event.type, row.code) << whole;
        EXPECT_EQ(decoded.event.eventClass, classes[row.eventClass]) << whole;
        // Taking one argument away needs at least one to begin with: at 0 the unsigned subtraction
        // would wrap round to a huge count.
        EXPECT_NE(errorOf([&] { decodeEvent(lineWith(arguments.size() - 1, false)); }), "(no error)") << whole;
        EXPECT_NE(errorOf([&] { decodeEvent(lineWith(arguments.size(), true)); }), "(no error)") << whole;
    }
}

TEST(ProtocolContract, ThePublicHeadersNameExactlyTheEventAndKeyConstantsOfTheSharedTables) {
    std::map<std::string, long> events;
    // Class rows go in as well, because the header's enums name the classes beside the events.
    for (const EventRow& row : eventRows()) events[row.constant] = row.code;
    expectSameConstants(headerConstants(std::string(KIV_SOURCE_DIR) + "/lib/graphics/events.h"), "graphics/events.h",
                        events, eventsPath);
    std::map<std::string, long> keys;
    for (const std::vector<std::string>& columns : readTable(keysPath, 3)) keys[columns[0]] = std::stol(columns[1]);
    expectSameConstants(headerConstants(std::string(KIV_SOURCE_DIR) + "/lib/graphics/keys.h"), "graphics/keys.h", keys,
                        keysPath);
}

}  // namespace
