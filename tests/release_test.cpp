// The files that go with a release: the change log must open with the version the build makes, which
// CMake sets and KIV_VERSION carries, so that a new version without its changes written down fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/version.h"

TEST(Release, TheChangeLogsLatestReleaseIsTheVersionBeingBuilt) {
    std::ifstream changes(KIV_SOURCE_DIR "/CHANGELOG.md");
    ASSERT_TRUE(changes.is_open());
    std::string latest;
    for (std::string line; std::getline(changes, line);) {
        if (line.rfind("## ", 0) == 0) {
            latest = line.substr(3);
            break;
        }
    }
    EXPECT_EQ(latest, KIV_VERSION);
}
