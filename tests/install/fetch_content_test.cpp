// kiv fetched from a Git repository with FetchContent by a project of someone else's that says nothing of
// where its programs go: each program lands in the binary folder of its own source folder, and must find the
// back end there when it starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/outside_build.h"
#include "support/process.h"

namespace fs = std::filesystem;

TEST(FetchedKiv, ProgramsInTheProjectsOwnFoldersStartTheBackEndCopiedBesideThem) {
    TempDir work;
    // The source tree as it stands, uncommitted changes and new files included, as a repository of one
    // commit, so that what is tested is what is here.
    const std::string repository = work.path() + "/kiv.git";
    ProcessResult snapshot =
        runProcess(KIV_SOURCE_DIR "/tests/install/snapshot-repository.sh", {KIV_SOURCE_DIR, repository});
    if (snapshot.status == 127) GTEST_SKIP() << "git is not installed";
    ASSERT_EQ(snapshot.status, 0) << snapshot.err;
    const std::string commit = snapshot.out.substr(0, snapshot.out.find('\n'));

    const std::string build = work.path() + "/build";
    ASSERT_EQ(buildWithCMake(thisBuildsToolchain(), KIV_SOURCE_DIR "/tests/install/fetch-content", build, "",
                             {"KIV_GIT_URL=file://" + repository, "KIV_GIT_TAG=" + commit}),
              "");
    const std::string emptyFolder = work.path() + "/empty";
    const std::string home = work.path() + "/home";
    fs::create_directories(emptyFolder);
    fs::create_directories(home);
    for (const std::string& program : {build + "/hello", build + "/more/hello-too"}) {
        expectHelloTalks(program, asAPersonWouldRun(emptyFolder, home));
    }
}
