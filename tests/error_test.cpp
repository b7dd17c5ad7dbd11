/*
 * Checks the exception's two texts, with and without the "Error: " prefix, and then, by running
 * built programs, how an uncaught error and a returned status look from outside.
 */
#include "core/error.h"

#include <gtest/gtest.h>

#include "support/process.h"

TEST(ErrorException, WhatCarriesThePrefixAndGetMessageDoesNot) {
    ErrorException ex("get: index out of range");
    EXPECT_STREQ(ex.what(), "Error: get: index out of range");
    EXPECT_EQ(ex.getMessage(), "get: index out of range");
    EXPECT_STREQ(ErrorException("").what(), "Error: ");
}

// The copy must keep "first" after the original is assigned "second". The pointer from what()
// belongs to the copy, so it is read inside the block where the copy lives.
TEST(ErrorException, CopiesKeepTheirOwnText) {
    const char* text;
    {
        ErrorException original("first");
        ErrorException copy = original;
        original = ErrorException("second");
        text = copy.what();
        EXPECT_STREQ(text, "Error: first");
        EXPECT_EQ(original.getMessage(), "second");
    }
}

TEST(Error, ThrowsAnErrorExceptionWithTheMessage) {
    try {
        error("dequeue: Attempting to dequeue an empty queue");
        // Reached only if error() returns, which it must not.
        FAIL() << "error returned";
    } catch (const ErrorException& ex) {
        EXPECT_EQ(ex.getMessage(), "dequeue: Attempting to dequeue an empty queue");
    }
}

TEST(RunMain, AnUncaughtErrorIsOneLineOnStandardErrorAndStatusOne) {
    ProcessResult result = runProcess(binPath("test-fails"), {}, terminalMode());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: Bad input\n");
    EXPECT_EQ(result.out, "");
}

TEST(RunMain, TheExitStatusIsWhatProgramMainReturns) {
    ProcessResult result = runProcess(binPath("test-returns"), {}, terminalMode());
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "");
}
