// The Debian package, made by the setup test Package.Build from the same install rules as cmake --install:
// what it holds and asks for, what lintian says of it, and programs built against it unpacked below a
// scratch folder, which must find their back end and dictionary there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/outside_build.h"
#include "support/process.h"

namespace fs = std::filesystem;

namespace {

const std::string packageBuild = std::string(KIV_PACKAGE_DIR) + "/build";

std::string thePackage() {
    for (const auto& entry : fs::directory_iterator(packageBuild)) {
        if (entry.path().extension() == ".deb") return entry.path().string();
    }
    return "";
}

ProcessResult run(const std::string& program, const std::vector<std::string>& args) {
    ProcessOptions options;
    options.timeoutSeconds = 300;
    return runProcess(program, args, options);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DebianPackage : public testing::Test {
protected:
    void SetUp() override {
        package = thePackage();
        ASSERT_FALSE(package.empty()) << "no package in " << packageBuild;
    }

    std::string package;
    TempDir work;
};

}  // namespace

TEST_F(DebianPackage, IsNamedForItsVersionAndArchitecture) {
    ProcessResult architecture = run("dpkg", {"--print-architecture"});
    ASSERT_EQ(architecture.status, 0);
    ProcessResult version = run("dpkg-deb", {"--field", package, "Version"});
    EXPECT_EQ(fs::path(package).filename().string(),
              "kiv_" + linesOf(version.out).at(0) + "_" + linesOf(architecture.out).at(0) + ".deb");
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
    EXPECT_NE(depends.out.find("default-jre-headless (>= 2:1.17) | java17-runtime-headless"), std::string::npos)
        << depends.out;
    EXPECT_NE(depends.out.find("libstdc++6"), std::string::npos) << depends.out;
    EXPECT_NE(recommends.out.find("default-jre (>= 2:1.17) | java17-runtime"), std::string::npos) << recommends.out;
}

TEST_F(DebianPackage, LintianFindsNoErrors) {
    ProcessResult lintian = run("lintian", {package});
    if (lintian.status == 127) GTEST_SKIP() << "lintian is not installed";
    std::string errors;
    for (const std::string& line : linesOf(lintian.out)) {
        if (line.compare(0, 3, "E: ") == 0) errors += line + "\n";
    }
    EXPECT_EQ(errors, "");
    EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
}

TEST_F(DebianPackage, UnpackedBelowAScratchFolderItServesProgramsBuiltOnIt) {
    const std::string root = work.path() + "/root";
    ProcessResult unpacked = run("dpkg-deb", {"--extract", package, root});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    std::string pkgConfigDir;
    for (const std::string& file : filesBelow(root)) {
        if (fs::path(file).filename() == "kiv.pc") pkgConfigDir = root + "/" + fs::path(file).parent_path().string();
    }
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
