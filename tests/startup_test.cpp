#include "internal/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/process.h"

TEST(Startup, ProgramNameIsTheLastComponentWithoutItsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/word-ladder", "word-ladder"},
        {"apps\\bin\\writer.exe", "writer"},
        {"./build.d/tool", "tool"},
        {"tool.tar.gz", "tool.tar"},
        {".profile", ""},
        {"", ""},
    };
    for (const auto& [argv0, name] : cases) EXPECT_EQ(programNameFor(argv0), name) << argv0;
}

TEST(Startup, BundleDirectoryIsTheFolderHoldingTheBundle) {
    EXPECT_EQ(bundleDirectoryOf("/Applications/Games/Ladder.app/Contents/MacOS/Ladder"), "/Applications/Games");
    EXPECT_EQ(bundleDirectoryOf("Ladder.app/Contents/MacOS/Ladder"), "");
    EXPECT_EQ(bundleDirectoryOf("/usr/bin/ladder"), "");
}

TEST(Startup, MainSetsTheProgramNameAndEntersTheBundleDirectory) {
    TempDir dir;
    std::string bundle = dir.path() + "/Games/Ladder.app/Contents/MacOS";
    std::filesystem::create_directories(bundle);
    std::filesystem::copy_file(binPath("test-returns"), bundle + "/Ladder.bin");

    ProcessResult result = runProcess(bundle + "/Ladder.bin", {}, terminalMode());
    EXPECT_EQ(result.status, 3);
    std::string games = std::filesystem::canonical(dir.path() + "/Games").string();
    EXPECT_EQ(result.out, "Ladder\n" + games + "\n");
}
