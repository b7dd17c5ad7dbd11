// The Debian package, made by the setup test Package.Build from the same install rules as cmake --install:
// what it holds and asks for, what lintian says of it, and programs built against it unpacked below a
// scratch folder, which must find their back end and dictionary there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/version.h"
#include "support/outside_build.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

// Holds the package and is also a build tree that cmake --install can install from.
const std::string packageBuild = std::string(KIV_PACKAGE_DIR) + "/build";

// Returns the first .deb met, and directory_iterator gives entries in no specified order, so the
// choice is definite only while the folder holds one package. An empty result means there is none;
// a missing folder throws instead.
std::string thePackage() {
    for (const auto& entry : fs::directory_iterator(packageBuild)) {
        if (entry.path().extension() == ".deb") return entry.path().string();
    }
    return "";
}

// Allows each command 300 seconds, as it may have to install, unpack or check the whole package.
ProcessResult run(const std::string& program, const std::vector<std::string>& args) {
    ProcessOptions options;
    options.timeoutSeconds = 300;
    return runProcess(program, args, options);
}

// A last line without a newline still counts. Empty text gives no lines, so at(0) on the result
// throws instead of reading out of bounds.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DebianPackage : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on package
    // being a path.
    void SetUp() override {
        package = thePackage();
        ASSERT_FALSE(package.empty()) << "no package in " << packageBuild;
    }

    // The package unpacked below the scratch folder: the folder it is in.
    std::string unpacked() {
        const std::string root = work.path() + "/root";
        if (!fs::exists(root)) {
            ProcessResult extracted = run("dpkg-deb", {"--extract", package, root});
            EXPECT_EQ(extracted.status, 0) << extracted.err;
        }
        return root;
    }

    std::string package;
    TempDir work;
};

// The examples' folders in the source tree, each holding a main.cpp.
std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(KIV_SOURCE_DIR "/examples")) {
        if (fs::is_regular_file(entry.path() / "main.cpp")) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(DebianPackage, IsNamedForTheLibrarysVersionAndItsArchitecture) {
    ProcessResult architecture = run("dpkg", {"--print-architecture"});
    ASSERT_EQ(architecture.status, 0);
    ProcessResult version = run("dpkg-deb", {"--field", package, "Version"});
    EXPECT_EQ(linesOf(version.out).at(0), KIV_VERSION);
    EXPECT_EQ(fs::path(package).filename().string(), "kiv_" KIV_VERSION "_" + linesOf(architecture.out).at(0) + ".deb");
}

TEST_F(DebianPackage, NamesAMaintainerAndAHomepage) {
    for (const char* field : {"Maintainer", "Homepage"}) {
        ProcessResult value = run("dpkg-deb", {"--field", package, field});
        EXPECT_EQ(value.status, 0) << field;
        EXPECT_FALSE(linesOf(value.out).empty()) << field;
    }
}

TEST_F(DebianPackage, CarriesTheManualTheExamplesTheManualPagesAndTheCopyright) {
    const std::string root = unpacked();
    const std::string doc = root + "/usr/share/doc/kiv";
    for (const char* file : {"/html/index.html", "/html/tutorial.html", "/copyright", "/changelog.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(doc + file)) << doc + file;
    }
    EXPECT_TRUE(fs::is_regular_file(root + "/usr/share/doc-base/kiv-manual"));
    for (const char* page :
         {"man1/word-ladder.1.gz", "man1/random-writer.1.gz", "man1/lexicon-build.1.gz", "man7/kiv.7.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(root + "/usr/share/man/" + page)) << page;
    }
    // The kiv(7) page tells the environment and the settings file of every program on the library.
    ProcessResult kiv7 = run("gzip", {"-dc", root + "/usr/share/man/man7/kiv.7.gz"});
    for (const char* name : {"NOCONSOLE", "KIV_JAR", "KIV_VIEW", "KIV_PICTURES", "~/.kiv"}) {
        EXPECT_NE(kiv7.out.find(name), std::string::npos) << name;
    }
    // The examples are those of the manual, as they stand in the source tree.
    ASSERT_FALSE(exampleNames().empty());
    for (const std::string& name : exampleNames()) {
        const std::string shipped = doc + "/examples/" + name + "/main.cpp";
        ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped;
        EXPECT_EQ(readFile(shipped), readFile(KIV_SOURCE_DIR "/examples/" + name + "/main.cpp")) << name;
    }
    // Debian's machine-readable form.
    const std::string form = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n";
    EXPECT_EQ(readFile(doc + "/copyright").rfind(form, 0), 0u);
}

// A build that no build-tree folder leaves a trace in: neither the source tree nor the folder the package
// was built in appears in any file it installs, compressed ones included.
TEST_F(DebianPackage, NamesNoFolderOfTheTreeItWasBuiltIn) {
    const std::string root = unpacked();
    const std::vector<std::string> folders = {KIV_SOURCE_DIR, KIV_PACKAGE_DIR};
    std::vector<std::string> traces;
    for (const std::string& file : filesBelow(root)) {
        const std::string path = root + "/" + file;
        if (fs::is_symlink(path)) continue;
        std::string contents = readFile(path);
        if (fs::path(file).extension() == ".gz") contents = run("gzip", {"-dc", path}).out;
        for (const std::string& folder : folders) {
            if (contents.find(folder) != std::string::npos) traces.push_back(file + " names " + folder);
        }
    }
    EXPECT_EQ(traces, std::vector<std::string>{});
}

TEST_F(DebianPackage, ListsEveryFileTheInstallRulesPutInPlaceAndNothingElse) {
    ProcessResult installed = run("cmake", {"--install", packageBuild, "--prefix", work.path() + "/usr"});
    ASSERT_EQ(installed.status, 0) << installed.err;

    ProcessResult contents = run("dpkg-deb", {"--contents", package});
    ASSERT_EQ(contents.status, 0) << contents.err;
    // Each line: mode, owner, size, date, time, then "./" and the path (and " -> target" for a link).
    std::vector<std::string> listed;
    for (const std::string& line : linesOf(contents.out)) {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, path;
        fields >> mode >> owner >> size >> date >> time >> path;
        if (mode[0] != 'd') listed.push_back(path.substr(2));
    }
    std::sort(listed.begin(), listed.end());
    // An install makes kiv.jar's class-data-sharing archive for the jar where it puts it; a package, which
    // is built below a staging folder, carries none.
    std::vector<std::string> placed = filesBelow(work.path());
    placed.erase(std::remove(placed.begin(), placed.end(), "usr/share/kiv/kiv.jsa"), placed.end());
    EXPECT_EQ(listed, placed);
}

TEST_F(DebianPackage, DependsOnAJavaRuntimeAndRecommendsOneWithWindows) {
    ProcessResult depends = run("dpkg-deb", {"--field", package, "Depends"});
    ProcessResult recommends = run("dpkg-deb", {"--field", package, "Recommends"});
    // Searched for as a part, since the field lists other packages too. The 2 before the colon is
    // the epoch, which Debian compares before the rest of a version.
    EXPECT_NE(depends.out.find("default-jre-headless (>= 2:1.17) | java17-runtime-headless"), std::string::npos)
        << depends.out;
    EXPECT_NE(depends.out.find("libstdc++6"), std::string::npos) << depends.out;
    EXPECT_NE(recommends.out.find("default-jre (>= 2:1.17) | java17-runtime"), std::string::npos) << recommends.out;
}

// lintian, as pedantic as it gets and with its informational tags, says only what is explained here. A tag
// not in the table fails the test: mend what it points at, or explain here why it stays.
TEST_F(DebianPackage, LintianReportsOnlyTheTagsExplainedHere) {
    const std::map<std::string, std::string> explained = {
        // One package for a lab to install: the manual, kiv.jar and the data files would go to packages of
        // their own (architecture all) in a distribution's split, beside the library.
        {"arch-dep-package-has-big-usr-share", "one package holds the manual and data too"},
        // The programs are built with _FORTIFY_SOURCE=2 (lexicon-build shows checked calls), but the
        // library's calls of the functions that have checked forms (read, pread, readlink, getcwd,
        // realpath, memcpy) pass buffers whose size the compiler cannot know, so they stay as they are.
        {"hardening-no-fortify-functions [usr/bin/word-ladder]", "no call of known size"},
        {"hardening-no-fortify-functions [usr/bin/random-writer]", "no call of known size"},
        // The starter project is copied by students as a whole, its CMakeLists.txt with it; the text is
        // what random-writer reads, not documentation of the package.
        {"package-contains-documentation-outside-usr-share-doc [usr/share/kiv/starter/CMakeLists.txt]",
         "a project to copy"},
        {"package-contains-documentation-outside-usr-share-doc [usr/share/kiv/DevilsDictionary.txt]",
         "data for random-writer"},
    };
    ProcessResult lintian = run("lintian", {"--pedantic", "-I", package});
    if (lintian.status == 127) GTEST_SKIP() << "lintian is not installed";
    std::vector<std::string> unexplained;
    for (const std::string& line : linesOf(lintian.out)) {
        // "I: kiv: tag [file]" or "I: kiv: tag details"
        const std::string::size_type tagAt = line.find(": kiv: ");
        if (tagAt == std::string::npos) continue;
        const std::string tag = line.substr(tagAt + 7);
        const std::string name = tag.substr(0, tag.find(' '));
        if (explained.count(tag) == 0 && explained.count(name) == 0) unexplained.push_back(line);
    }
    EXPECT_EQ(unexplained, std::vector<std::string>{}) << lintian.out;
    EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
}

// Where pkg-config finds kiv in the package unpacked below root.
std::string pkgConfigFolderBelow(const std::string& root) {
    for (const std::string& file : filesBelow(root)) {
        if (fs::path(file).filename() == "kiv.pc") return root + "/" + fs::path(file).parent_path().string();
    }
    return "";
}

TEST_F(DebianPackage, UnpackedBelowAScratchFolderItServesProgramsBuiltOnIt) {
    const std::string root = unpacked();
    const std::string pkgConfigDir = pkgConfigFolderBelow(root);
    ASSERT_FALSE(pkgConfigDir.empty());

    const std::string withCMake = work.path() + "/with-cmake";
    ASSERT_EQ(buildWithCMake(systemToolchain(), helloProject(), withCMake, root + "/usr"), "");
    const std::string withPkgConfig = work.path() + "/hello-pc";
    ASSERT_EQ(buildWithPkgConfig(systemToolchain(), helloProject() + "/hello.cpp", withPkgConfig, pkgConfigDir), "");
    const std::string emptyFolder = work.path() + "/empty";
    const std::string home = work.path() + "/home";
    fs::create_directories(emptyFolder);
    fs::create_directories(home);
    for (const std::string& program : {withCMake + "/hello", withPkgConfig}) {
        expectHelloTalks(program, asAPersonWouldRun(emptyFolder, home));
    }

    ProcessOptions ladder = asAPersonWouldRun(emptyFolder, home, false);
    ladder.input = "cat\ndog\n\n";
    ProcessResult result = runProcess(root + "/usr/bin/word-ladder", {}, ladder);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Ladder found: cat -> cot -> dot -> dog\n"), std::string::npos) << result.out;
}

TEST_F(DebianPackage, TheExamplesItShipsBuildOnIt) {
    const std::string root = unpacked();
    const std::string pkgConfigDir = pkgConfigFolderBelow(root);
    ASSERT_FALSE(pkgConfigDir.empty());
    for (const std::string& name : exampleNames()) {
        EXPECT_EQ(buildWithPkgConfig(systemToolchain(), root + "/usr/share/doc/kiv/examples/" + name + "/main.cpp",
                                     work.path() + "/" + name, pkgConfigDir),
                  "")
            << name;
    }
}
