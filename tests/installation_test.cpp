// Where a program finds the back end and the data installed with the library, and what it says when there
// is no back end to start. The programs run as copies in <root>/bin, so that nothing the build made sits
// beside them and the installation they belong to by their place, <root>, is the test's to fill.
#include <gtest/gtest.h>

#include <filesystem>

#include "internal/start/installed_files.h"
#include "support/fake_backend.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

class Installation : public testing::Test {
protected:
    void SetUp() override {
        root = fs::canonical(fs::u8path(dir.path())).generic_u8string();
        fs::create_directories(root + "/work");
        fs::create_directories(root + "/bin");
    }

    // A copy of the test program test-<name> in <root>/bin.
    std::string copyOf(const std::string& name) const {
        std::string copy = programFile(root + "/bin/test-" + name);
        fs::copy_file(programFile(binPath("test-" + name)), copy);
        return copy;
    }

    // Options for a run from <root>/work against the stand-in, with KIV_JAR as given ("" for unset).
    ProcessOptions fromWork(const FakeBackEnd& backEnd, const std::string& jarVariable) const {
        ProcessOptions options = backEnd.options({{"KIV_JAR", jarVariable}});
        options.workingDirectory = root + "/work";
        return options;
    }

    // The folder of the installation the library was built for, which a test cannot empty: past the test's
    // own folders, the only one a program looks in.
    static std::string builtFor() { return installedDataFolders().back(); }

    TempDir dir;
    std::string root;
};

}  // namespace

TEST_F(Installation, TheJarIsKivJarsThenTheWorkingDirectorysThenTheOneBesideTheProgramThenTheInstalledOne) {
    const std::string program = copyOf("returns");
    const std::string named = dir.write("elsewhere/kiv.jar", placeholderJar);
    const std::string working = dir.write("work/kiv.jar", placeholderJar);
    const std::string beside = dir.write("bin/kiv.jar", placeholderJar);
    dir.write("share/kiv/kiv.jar", placeholderJar);
    // Each case takes away the jar that won the one before; an empty KIV_JAR counts as unset.
    struct Case {
        std::string takenAway;
        std::string jarVariable;
        std::string passed;
    };
    const Case cases[] = {
        {"", named, named},
        {"", "", "kiv.jar"},
        {working, "", root + "/bin/kiv.jar"},
        {beside, "", root + "/share/kiv/kiv.jar"},
    };
    for (const Case& c : cases) {
        if (!c.takenAway.empty()) fs::remove(c.takenAway);
        FakeBackEnd backEnd;
        ProcessResult result = runProcess(program, {}, fromWork(backEnd, c.jarVariable));
        EXPECT_EQ(result.status, 3) << c.passed << ": " << result.err;
        EXPECT_EQ(backEnd.arguments(), (std::vector<std::string>{"-jar", c.passed, "test-returns"}));
        EXPECT_EQ(backEnd.errors(), "") << c.passed;
    }
}

// The build writes the options java needs for kiv.jar into kiv.jar.args beside it; java reads a file named
// after an "@" as if its lines stood on the command line.
TEST_F(Installation, TheOptionsFileBesideTheJarGoesToJavaBeforeTheJar) {
    const std::string program = copyOf("returns");
    dir.write("bin/kiv.jar", placeholderJar);
    dir.write("bin/kiv.jar.args", "-Xmx256m\n");
    dir.write("work/kiv.jar", placeholderJar);
    dir.write("work/kiv.jar.args", "-Xmx256m\n");
    const std::string working = root + "/work/kiv.jar";
    struct Case {
        std::string takenAway;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"", {"@kiv.jar.args", "-jar", "kiv.jar", "test-returns"}},
        {working + ".args", {"-jar", "kiv.jar", "test-returns"}},
        {working, {"@" + root + "/bin/kiv.jar.args", "-jar", root + "/bin/kiv.jar", "test-returns"}},
    };
    for (const Case& c : cases) {
        if (!c.takenAway.empty()) fs::remove(c.takenAway);
        FakeBackEnd backEnd;
        ProcessResult result = runProcess(program, {}, fromWork(backEnd, ""));
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_EQ(backEnd.arguments(), c.arguments);
        EXPECT_EQ(backEnd.errors(), "");
    }
}

TEST_F(Installation, AKivJarThatNamesNoFileEndsTheProgramWithOneErrorThatNamesIt) {
    const std::string program = copyOf("marked");
    dir.write("work/kiv.jar", placeholderJar);
    for (const std::string& named : {root + "/missing/kiv.jar", root + "/work"}) {
        FakeBackEnd backEnd;
        ProcessResult result = runProcess(program, {}, fromWork(backEnd, named));
        EXPECT_EQ(result.status, 1) << named;
        EXPECT_EQ(result.err, "Error: KIV_JAR names " + named +
                                  ", which is not a file: set it to the path of kiv.jar, or unset it\n");
        EXPECT_EQ(result.out, "") << named;
        EXPECT_TRUE(backEnd.arguments().empty()) << named;
    }
}

// java's own words for a file that is not a jar would come as a second error, after the program's.
TEST_F(Installation, AJarThatIsNoJarEndsTheProgramWithOneErrorThatNamesIt) {
    const std::string program = copyOf("marked");
    const std::string text = dir.write("elsewhere/notes.txt", "not a jar\n");
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(program, {}, fromWork(backEnd, text));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "Error: KIV_JAR names " + text + ", which is not a jar: set it to the path of kiv.jar, or unset it\n");
    EXPECT_TRUE(backEnd.arguments().empty());

    dir.write("work/kiv.jar", "");
    result = runProcess(program, {}, fromWork(backEnd, ""));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: kiv.jar is not a jar, so it is not the back end: build or install kiv again, or set "
                          "KIV_JAR to the path of kiv.jar\n");
    EXPECT_TRUE(backEnd.arguments().empty());
}

TEST_F(Installation, WithNoJarAnywhereTheProgramEndsWithOneErrorThatSaysWhereItLooked) {
    if (fs::exists(builtFor() + "/kiv.jar")) GTEST_SKIP() << "kiv is installed in " << builtFor();

    const std::string program = copyOf("marked");
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(program, {}, fromWork(backEnd, ""));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: Could not find the back end, kiv.jar, in " + root +
                              "/work (the working directory), " + root + "/bin (beside the program), " + root +
                              "/share/kiv (kiv's installed files) or " + builtFor() +
                              " (kiv's installed files): install kiv, or set KIV_JAR to the path of kiv.jar\n");
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(backEnd.arguments().empty());
}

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
