#ifndef KIV_TESTS_SUPPORT_STANDARD_STREAMS_H
#define KIV_TESTS_SUPPORT_STANDARD_STREAMS_H

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

// Puts string streams behind std::cin and std::cout for the length of a test, so that a test types the
// user's answers and reads back what the code under test showed, and puts the real ones back afterwards.
class StandardStreamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedIn = std::cin.rdbuf(typed.rdbuf());
        savedOut = std::cout.rdbuf(shown.rdbuf());
    }
    void TearDown() override {
        std::cin.rdbuf(savedIn);
        std::cout.rdbuf(savedOut);
        std::cin.clear();
        std::cout.clear();
    }

    // Starts a new dialogue: the user's answers, and an empty output. The end of the previous answers
    // left std::cin failed, so it is cleared too.
    void answers(const std::string& text) {
        std::cin.clear();
        typed.str(text);
        typed.clear();
        shown.str("");
    }

    // Everything written to std::cout since the last answers().
    std::string written() const { return shown.str(); }

private:
    std::istringstream typed;
    std::ostringstream shown;
    std::streambuf* savedIn = nullptr;
    std::streambuf* savedOut = nullptr;
};

#endif
