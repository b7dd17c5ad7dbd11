// Where a program finds the data installed with the library. The programs run as copies in <root>/bin, so
// that nothing the build made sits beside them and the installation they belong to by their place, <root>,
// is the test's to fill.
#include <gtest/gtest.h>

#include <filesystem>

#include "internal/installed_files.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

class Installation : public testing::Test {
protected:
    void SetUp() override {
        root = fs::canonical(dir.path()).string();
        fs::create_directories(root + "/work");
        fs::create_directories(root + "/bin");
    }

    // A copy of the test program test-<name> in <root>/bin.
    std::string copyOf(const std::string& name) const {
        std::string copy = root + "/bin/test-" + name;
        fs::copy_file(binPath("test-" + name), copy);
        return copy;
    }

    // The folder of the installation the library was built for, which a test cannot empty: past the test's
    // own folders, the only one a program looks in.
    static std::string builtFor() { return installedDataFolders().back(); }

    TempDir dir;
    std::string root;
};

}  // namespace

TEST_F(Installation, ADataFileIsTheWorkingDirectorysThenTheInstalledOneThenJustItsName) {
    const std::string program = copyOf("data_file");
    const std::string working = dir.write("work/EnglishWords.dat", "cat\n");
    dir.write("share/kiv/EnglishWords.dat", "dog\n");
    const std::string installed = builtFor() + "/EnglishWords.dat";
    const std::pair<std::string, std::string> cases[] = {
        {"", "EnglishWords.dat"},
        {working, root + "/share/kiv/EnglishWords.dat"},
        {root + "/share/kiv/EnglishWords.dat", fs::exists(installed) ? installed : "EnglishWords.dat"},
    };
    for (const auto& [takenAway, found] : cases) {
        if (!takenAway.empty()) fs::remove(takenAway);
        ProcessOptions options = terminalMode();
        options.workingDirectory = root + "/work";
        ProcessResult result = runProcess(program, {}, options);
        EXPECT_EQ(result.status, 0) << found;
        EXPECT_EQ(result.out, found + "\n");
    }
}
