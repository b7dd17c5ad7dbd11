/*
 * Turns a tab-separated file into rows of strings, reporting a bad file or line as a test failure
 * and carrying on.
 */
#include "support/table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::vector<std::vector<std::string>> readTable(const std::string& path, std::size_t columns) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> row;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');) row.push_back(column);
        // A tab at the very end adds no column, so "a\tb\t" counts as two, while "a\t\tb" counts
        // as three.
        if (row.size() != columns) {
            ADD_FAILURE() << path << ": not " << columns << " columns: " << line;
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}
