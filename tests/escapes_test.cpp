// Escaped strings across the pipe, the library's half, against protocol/escapes.tsv, the table that kiv.jar's
// tests check kiv.jar against too: the library writes each string as its column says, and reads kiv.jar's
// form of it, in an event line as the event decoder reads it, back to exactly its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scanner.h"
#include "internal/protocol/command_line.h"
#include "internal/protocol/event_decoder.h"
#include "support/table.h"

namespace {

const std::string tablePath = std::string(KIV_SOURCE_DIR) + "/protocol/escapes.tsv";

struct Row {
    std::string bytes;
    std::string library;
    std::string kivJar;
};

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::string::size_type i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::vector<Row> table() {
    std::vector<Row> rows;
    for (const std::vector<std::string>& columns : readTable(tablePath, 3)) {
        rows.push_back({fromHex(columns[0]), columns[1], columns[2]});
    }
    EXPECT_GT(rows.size(), 100u);
    return rows;
}

}  // namespace

TEST(Escapes, TheLibraryWritesEveryStringOfTheTableAsItsColumnSays) {
    for (const Row& row : table()) {
        EXPECT_EQ(CommandLine("Test.strings(").escaped(row.bytes).str(), "Test.strings(" + row.library + ")");
    }
}

TEST(Escapes, KivJarsFormOfEveryStringOfTheTableUnquotesToItsBytes) {
    TokenScanner scanner;
    for (const Row& row : table()) {
        EXPECT_EQ(scanner.unquoteToken(row.kivJar), row.bytes) << row.kivJar;
    }
}

TEST(Escapes, AnActionEventWithKivJarsFormOfEveryStringOfTheTableCarriesItsBytes) {
    for (const Row& row : table()) {
        DecodedEvent decoded = decodeEvent("actionPerformed(\"0x1\", " + row.kivJar + ", 5)");
        EXPECT_EQ(decoded.event.actionCommand, row.bytes) << row.kivJar;
    }
}
