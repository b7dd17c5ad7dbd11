/*
 * Checks the file functions against a real file system, the process's own environment and scripted
 * input. Tests that only handle text run tables of names through the functions, while the rest
 * build small trees in a TempDir and look at what changed on disk. The working directory and HOME
 * are shared by the whole process, so fixtures and scoped objects change them for one test and put
 * them back. Expected errors are the function's name followed by a message, often the system's own
 * wording. Prompts are fed prepared answers, and file dialogs talk to a scripted peer whose
 * replies must come in the order the test makes its calls.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include "internal/os/windows/text.h"
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "collections/vector.h"
#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "platform/file_dialog.h"
#include "support/environment.h"
#include "support/error_of.h"
#include "support/process.h"
#include "support/scripted_peer.h"
#include "support/standard_streams.h"

namespace {

using Names = std::vector<std::string>;

// The system's words for what went wrong, which the errors end with.
#if defined(_WIN32)
const std::string alreadyThere = os::windows::systemMessage(ERROR_ALREADY_EXISTS);
// Windows words a missing parent folder differently from a missing last component, so the two
// cases need separate constants.
const std::string noSuchFolder = os::windows::systemMessage(ERROR_PATH_NOT_FOUND);
const std::string noSuchFile = os::windows::systemMessage(ERROR_FILE_NOT_FOUND);
#else
// The text strerror points to may be overwritten by a later call, so it is copied into a string at
// once.
const std::string alreadyThere = std::strerror(EEXIST);
// POSIX reports ENOENT for both cases, which makes this text equal to the next one; the tests
// still pick the constant by case so that they hold on Windows too.
const std::string noSuchFolder = std::strerror(ENOENT);
const std::string noSuchFile = std::strerror(ENOENT);
#endif

// A fresh directory that is also the working directory for the length of a test.
class InTempDir : public ::testing::Test {
protected:
    // The old directory has to be read before the move, since afterwards nothing else remembers
    // it.
    void SetUp() override {
        saved = getCurrentDirectory();
        setCurrentDirectory(dir.path());
    }
    // Runs even when an ASSERT ends the test early, and before the members are destroyed, so the
    // process has left dir by the time its destructor runs.
    void TearDown() override { setCurrentDirectory(saved); }

    TempDir dir;
    std::string saved;
};

// Adds a directory to the captured streams but does not move into it, so prompt tests reach their
// files by full names or through HOME.
class FilePrompt : public StandardStreamsTest {
protected:
    TempDir dir;
};

}  // namespace

// The two functions cut a name at the same place: in each row dropped + extension gives the name
// back. A dot before the last separator belongs to a folder, so "dir.d/file" has no extension,
// while a leading dot counts like any other and leaves ".profile" with nothing before it.
TEST(FileNames, ExtensionsAreFoundAfterTheLastSeparatorOnly) {
    const struct {
        std::string name, dropped, extension;
    } cases[] = {
        {"a.txt", "a", ".txt"},
        {"dir.d/file", "dir.d/file", ""},
        {".profile", "", ".profile"},
        {"a.b.c", "a.b", ".c"},
        {"a.", "a", "."},
        {"file", "file", ""},
        {"d\\x.y", "d\\x", ".y"},
        {"d.e\\x", "d.e\\x", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dropExtension(c.name), c.dropped) << c.name;
        EXPECT_EQ(getExtension(c.name), c.extension) << c.name;
    }
}

// The separator itself belongs to neither part, except at the root, where the directory would
// otherwise be empty: "/c" gives "/", and "\c" gives "/" as well. Elsewhere the directory keeps
// its separators as written, so "a\b/c" gives "a\b". A trailing slash leaves an empty last
// component.
TEST(FileNames, DirectoryAndLastComponentSplitAtTheLastSlashOrBackslash) {
    const struct {
        std::string name, directory, last;
    } cases[] = {
        {"a/b/c", "a/b", "c"}, {"/c", "/", "c"},        {"c", "", "c"},         {"a/", "a", ""},
        {"\\c", "/", "c"},     {"a\\b/c", "a\\b", "c"}, {"a/b\\c", "a/b", "c"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(directoryOf(c.name), c.directory) << c.name;
        EXPECT_EQ(lastPathComponent(c.name), c.last) << c.name;
    }
}

// A star in front of the extension is what forces the replacement. With ".txt" the name "a.doc"
// stays as it is; with "*.txt" it becomes "a.txt". Only the last extension is exchanged, so
// "a.b.c" with "*.d" gives "a.b.d", and the dot in "dir.d/a" does not count as one.
TEST(FileNames, EnsureExtensionAddsAMissingOneAndReplacesOnlyWhenForced) {
    const struct {
        std::string name, ext, result;
    } cases[] = {
        {"a", ".txt", "a.txt"},      {"a.doc", ".txt", "a.doc"},
        {"a.doc", "*.txt", "a.txt"}, {"dir.d/a", ".txt", "dir.d/a.txt"},
        {"a", "*.txt", "a.txt"},     {"a.b.c", "*.d", "a.b.d"},
    };
    for (const auto& c : cases) EXPECT_EQ(ensureExtension(c.name, c.ext), c.result) << c.name << " " << c.ext;
}

TEST(FileNames, SeparatorsAreSlashAndTheSystemsOwnBetweenTheFoldersOfASearchPath) {
    EXPECT_EQ(directorySeparator(), "/");
#if defined(_WIN32)
    EXPECT_EQ(searchPathSeparator(), ";");  // Windows' folders hold colons: C:/
#else
    EXPECT_EQ(searchPathSeparator(), ":");
#endif
}

// A star may stand for nothing and also runs across slashes. In a class, a dash between two bytes
// makes a range even when the second is "]": "[A-]]" spans A to ], which holds Q but not the dash.
// A dash in first place is literal. Range ends compare as signed bytes: \xe9 is -23, so "[a-\xe9]"
// runs from 97 down to -23 and is empty, while "[\x80-\x7f]" runs from -128 to 127 and holds every
// byte.
TEST(FilenamePatterns, WildcardsAndClassesMatchTheWholeName) {
    const struct {
        std::string name, pattern;
        bool matches;
    } cases[] = {
        {"a.txt", "*.txt", true},
        {".txt", "*.txt", true},
        {"a.txt1", "*.txt", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"bx", "[a-c]x", true},
        {"dx", "[a-c]x", false},
        {"dx", "[^a-c]x", true},
        {"ax", "[^a-c]x", false},
        {"", "*", true},
        {"a/b/c", "a*c", true},
        {"x", "[]", false},
        {"x", "[^]", true},
        {"-", "[A-]]", false},
        {"]", "[A-]]", true},
        {"Q", "[A-]]", true},
        {"-", "[-a]", true},
        {"a", "[-a]", true},
        {"b", "[a-\xe9]", false},
        {"ABC", "abc", false},
        {"a*c", "a*c", true},
        {"abc", "", false},
        {"", "", true},
        {"", "?", false},
        {"aXbXc", "*X*X*", true},
        {"ab", "*a*b*", true},
        {"abab", "a*b", true},
        {"\xe9", "[\x80-\x7f]", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchFilenamePattern(c.name, c.pattern), c.matches) << c.name << " against " << c.pattern;
    }
}

// In "[a-]" the bracket is taken as the end of a range from a to ], so nothing is left to close
// the class. The same happens to "[ab-]", even though the name's b is already listed before the
// range.
TEST(FilenamePatterns, AnUnclosedClassIsAnErrorOnlyWhenANameByteReachesIt) {
    const struct {
        std::string name, pattern;
    } cases[] = {{"a", "[ab"}, {"a", "[a-]"}, {"a", "["}, {"xa", "*["}, {"q", "[^"}, {"b", "[ab-]"}};
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { matchFilenamePattern(c.name, c.pattern); }), "matchFilenamePattern: missing ]")
            << c.name << " against " << c.pattern;
    }
    // No name byte gets as far as the class here: the name is empty, differs at the a before it,
    // or is used up by that a. The answer is then a plain mismatch instead of an error.
    EXPECT_FALSE(matchFilenamePattern("", "[ab"));
    EXPECT_FALSE(matchFilenamePattern("b", "a[b"));
    EXPECT_FALSE(matchFilenamePattern("a", "a["));
}

// The name holds no b, so the mismatch shows only at the very end. A matcher that tried each way
// of sharing 200 letters among the stars would practically never return; the added b in the second
// check makes sure a true match is still found.
TEST(FilenamePatterns, ManyStarsAgainstALongNameThatFailsLateStillFinish) {
    std::string name(200, 'a');
    EXPECT_FALSE(matchFilenamePattern(name, "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(matchFilenamePattern(name + "b", "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}

// Semicolons divide the path on every system. Folder a is never created, so the search has to pass
// over a missing folder as well as one without the file, and empty entries at either end are
// skipped. A file found nowhere gives an empty name, not an error.
TEST(SearchPaths, FoldersBetweenSemicolonsAreSearchedInOrder) {
    TempDir dir;
    const std::string& root = dir.path();
    dir.write("b/both", "");
    dir.write("c/both", "");
    EXPECT_EQ(findOnSearchPath(root + "/a;" + root + "/b;" + root + "/c", "both"), root + "/b/both");
    EXPECT_EQ(findOnSearchPath(";" + root + "/c;;", "both"), root + "/c/both");
    EXPECT_EQ(findOnSearchPath(root + "/a;" + root + "/b", "missing"), "");
}

// On Windows an absolute name holds a colon, so a search path of them is always cut at semicolons.
#if !defined(_WIN32)
TEST(SearchPaths, TheFirstDirectoryHoldingTheFileWinsAndSemicolonsMakeColonsOrdinary) {
    TempDir dir;
    const std::string& root = dir.path();
    dir.write("a/only-a", "");
    dir.write("b/both", "");
    dir.write("c/both", "");
    dir.write("b:c/odd", "");

    EXPECT_EQ(findOnSearchPath(root + "/a:" + root + "/b:" + root + "/c", "both"), root + "/b/both");
    EXPECT_EQ(findOnSearchPath(root + "/a:" + root + "/b", "only-a"), root + "/a/only-a");
    // One semicolon anywhere turns colons into ordinary characters, so "b:c" is a single folder
    // here.
    EXPECT_EQ(findOnSearchPath(root + "/a;" + root + "/b:c", "odd"), root + "/b:c/odd");
    // Without a semicolon the same text is cut at the colon into root/b and a relative c, and
    // neither holds the file.
    EXPECT_EQ(findOnSearchPath(root + "/a:" + root + "/b:c", "odd"), "");
    EXPECT_EQ(findOnSearchPath(root + "/a:" + root + "/b", "missing"), "");
    EXPECT_EQ(findOnSearchPath("", "both"), "");
}

TEST(SearchPaths, EmptyEntriesAddNoDirectory) {
    TempDir dir;
    // For a directory /tmp/x the name built from this file is "tmp/x/f", so joining it to an empty
    // folder with a slash would give /tmp/x/f and wrongly find it.
    dir.write("f", "");
    // An empty entry, taken as a directory, would form "/" followed by this name, which exists.
    std::string fromRoot = dir.path().substr(1) + "/f";
    for (const std::string path : {":", "::", ";", ";;", ":/nowhere:", ";/nowhere;;"}) {
        EXPECT_EQ(findOnSearchPath(path, fromRoot), "") << path;
    }
    // Empty entries around a real folder must not hide that folder.
    EXPECT_EQ(findOnSearchPath("::" + dir.path() + "::", "f"), dir.path() + "/f");
}

#endif

TEST(SearchPaths, AnOutputStreamOpensInTheFirstDirectoryWhereTheFileCanBeCreated) {
    TempDir dir;
    // Writing .keep is what brings folder b into being. The folder "missing" is left out on
    // purpose: creating new.txt there fails, and the search has to go on to b.
    dir.write("b/.keep", "");
    std::ofstream out;
    std::string name =
        openOnSearchPath(out, dir.path() + "/missing" + searchPathSeparator() + dir.path() + "/b", "new.txt");
    EXPECT_EQ(name, dir.path() + "/b/new.txt");
    EXPECT_TRUE(out.is_open());
    out << "text";
    // The text may still sit in the stream's buffer, so it is closed before the file is read back.
    out.close();
    EXPECT_EQ(readFile(name), "text");
}

TEST_F(InTempDir, CreateDirectoryChainMakesEveryLevelAndPassesOverExistingOnes) {
    createDirectoryChain("a/b/c");
    EXPECT_TRUE(isDirectory("a"));
    EXPECT_TRUE(isDirectory("a/b"));
    EXPECT_TRUE(isDirectory("a/b/c"));
    // Here a and a/b exist already and the name ends in a slash; neither may raise an error.
    createDirectoryChain("a/b/d/");
    EXPECT_TRUE(isDirectory("a/b/d"));
    createDirectoryChain(dir.path() + "/x/y");
    // The chain was made by its full name but is checked by a relative one, which works because
    // dir is the working directory.
    EXPECT_TRUE(isDirectory("x/y"));
    // An empty name has no levels to make, so nothing happens and nothing is thrown.
    createDirectoryChain("");
}

TEST_F(InTempDir, CreateDirectoryIsQuietOnADirectoryAndReportsEverythingElse) {
    createDirectory("d");
    // The system call fails for an existing name, but an existing directory is what the caller
    // wanted, so the second call must not throw.
    createDirectory("d");
    createDirectory("e/");
    EXPECT_TRUE(isDirectory("e"));
    dir.write("plain", "x");
    // An existing plain file is a different matter, because the caller would be left without a
    // directory.
    EXPECT_EQ(errorOf([] { createDirectory("plain"); }), "createDirectory: " + alreadyThere);
    // Parents are made by createDirectoryChain only.
    EXPECT_EQ(errorOf([] { createDirectory("no/such/parent"); }), "createDirectory: " + noSuchFolder);
    // The chain stops at its first level, "plain", and the error carries createDirectory's name,
    // not the chain's.
    EXPECT_EQ(errorOf([] { createDirectoryChain("plain/sub"); }), "createDirectory: " + alreadyThere);
}

TEST_F(InTempDir, ListDirectorySortsByByteAndLeavesOutDotAndDotDot) {
#if defined(_WIN32)
    const char* accented = "\xc3\xa9t\xc3\xa9";  // names are UTF-8 there: "\xe9t\xe9" would not stay itself
#else
    // These bytes are not valid UTF-8, so they come back unchanged only if the listing passes
    // names on as they are.
    const char* accented = "\xe9t\xe9";
#endif
    for (const char* name : {"b", "C", ".hidden", "a", accented, "_"}) dir.write(name, "");
    createDirectory("sub");
    // Unsigned byte order: '.' is 0x2e, C 0x43, _ 0x5f and a 0x61, and the accented name starts
    // above 0x7f, so it comes last. Comparing signed bytes would put it first.
    const Names expected = {".hidden", "C", "_", "a", "b", "sub", accented};

    // The old entry must be gone afterwards, since listing replaces the contents and does not
    // append to them. An empty name stands for the working directory.
    Names names = {"stale"};
    listDirectory("", names);
    EXPECT_EQ(names, expected);
    listDirectory(dir.path(), names);
    EXPECT_EQ(names, expected);

    Vector<std::string> vector;
    vector.add("stale");
    listDirectory(".", vector);
    ASSERT_EQ(vector.size(), static_cast<int>(expected.size()));
    for (int i = 0; i < vector.size(); i++) EXPECT_EQ(vector[i], expected[static_cast<std::size_t>(i)]);

    // An empty folder must also clear the names left from the listing before.
    listDirectory("sub", names);
    EXPECT_EQ(names, Names{});
}

// The list may be cleared only once the directory has been opened, so a caller keeps the old names
// after a failure.
TEST_F(InTempDir, ListDirectoryOfAMissingDirectoryNamesItAndKeepsTheList) {
    Names names = {"kept"};
    EXPECT_EQ(errorOf([&] { listDirectory("missing", names); }), "listDirectory: Can't open missing");
    EXPECT_EQ(names, Names{"kept"});
}

TEST_F(InTempDir, TheWorkingDirectoryMovesAndAFailedMoveSaysWhy) {
    createDirectory("inner");
    setCurrentDirectory("inner");
    // The temporary directory may be reached through a symbolic link, while the system reports the
    // real location, so the expected name is resolved first.
    std::string real = os::resolvedPath(dir.path() + "/inner");
    ASSERT_NE(real, "");
    EXPECT_EQ(getCurrentDirectory(), real);
    EXPECT_EQ(errorOf([] { setCurrentDirectory("nowhere"); }), "setCurrentDirectory: " + noSuchFile);

#if !defined(_WIN32)  // Windows keeps a working directory from going
    // Removes the directory the process stands in, after which its name can no longer be found.
    // TearDown still gets out because it uses the name saved in SetUp.
    ASSERT_EQ(rmdir((dir.path() + "/inner").c_str()), 0);
    EXPECT_EQ(errorOf([] { getCurrentDirectory(); }), std::string("getCurrentDirectory: ") + std::strerror(ENOENT));
#endif
}

// The names are UTF-8, which Windows' narrow file names (and the standard file streams' narrow open) do
// not take.
TEST_F(InTempDir, NamesInAnyScriptAreFilesLikeAnyOther) {
    const std::string cafe = "caf\xc3\xa9.txt", naive = "na\xc3\xafve \xe6\x97\xa5\xe6\x9c\xac.txt";
    std::ofstream out;
    ASSERT_TRUE(openFile(out, cafe));
    out << "coffee";
    out.close();
    EXPECT_TRUE(isFile(cafe));
    EXPECT_TRUE(fileExists(dir.path() + "/" + cafe));
    std::ifstream in;
    ASSERT_TRUE(openFile(in, cafe));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "coffee");
    in.close();
    Names names;
    listDirectory(".", names);
    EXPECT_EQ(names, Names{cafe});

    renameFile(cafe, naive);
    EXPECT_FALSE(fileExists(cafe));
    EXPECT_EQ(readFile(dir.path() + "/" + naive), "coffee");
    createDirectoryChain("r\xc3\xa9pertoire/\xce\xb1");
    setCurrentDirectory("r\xc3\xa9pertoire/\xce\xb1");
    // Only the last component is compared, since the front of the path may be spelled differently
    // once links are resolved.
    EXPECT_EQ(lastPathComponent(getCurrentDirectory()), "\xce\xb1");
    // The name deleted next is relative to dir, so the process has to go back there first.
    setCurrentDirectory(dir.path());
    deleteFile(naive);
    EXPECT_FALSE(fileExists(naive));
}

#if !defined(_WIN32)  // links need a privilege there

TEST_F(InTempDir, TypeQueriesFollowLinksExceptIsSymbolicLink) {
    dir.write("file", "x");
    createDirectory("folder");
    ASSERT_EQ(symlink("file", "to-file"), 0);
    ASSERT_EQ(symlink("folder", "to-folder"), 0);
    // A link to nothing: it exists as a link, but the queries that follow it find no file, so only
    // isSymbolicLink says yes.
    ASSERT_EQ(symlink("gone", "dangling"), 0);
    const struct {
        std::string name;
        bool exists, file, directory, link;
    } cases[] = {
        {"file", true, true, false, false},      {"folder", true, false, true, false},
        {"to-file", true, true, false, true},    {"to-folder", true, false, true, true},
        {"dangling", false, false, false, true}, {"missing", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileExists(c.name), c.exists) << c.name;
        EXPECT_EQ(isFile(c.name), c.file) << c.name;
        EXPECT_EQ(isDirectory(c.name), c.directory) << c.name;
        EXPECT_EQ(isSymbolicLink(c.name), c.link) << c.name;
    }
    // With HOME set to dir, "~/file" would be found if the query expanded it, so the false result
    // shows that it does not.
    ScopedEnv home("HOME", dir.path());
    EXPECT_FALSE(fileExists("~/file"));  // names are used as given
}

#endif

TEST_F(InTempDir, DeleteAndRenameExpandTheirNamesAndStaySilentOnFailure) {
    ScopedEnv home("HOME", dir.path());
    dir.write("old", "contents");
    // Both names are expanded, and the backslash after the tilde works like a slash.
    renameFile("~/old", "~\\new");
    EXPECT_FALSE(fileExists("old"));
    EXPECT_EQ(readFile("new"), "contents");
    deleteFile("~/new");
    EXPECT_FALSE(fileExists("new"));
    deleteFile("missing");
    renameFile("missing", "other");
    // Expanding this name throws "No such user" when asked for directly; deleteFile has to swallow
    // that too.
    deleteFile("~no-such-user-kiv/x");
    EXPECT_FALSE(fileExists("other"));
}

// The tilde counts only as the first character, so "x/~/y" stays as it is, whereas backslashes are
// turned even in names without one. Expansion works on the text alone: the home folder named here
// need not exist.
TEST(ExpandPathname, ATildeBecomesTheHomeDirectoryAndBackslashesBecomeSlashes) {
    ScopedEnv home("HOME", "/home/learner");
    const std::pair<std::string, std::string> cases[] = {
        {"~", "/home/learner"}, {"~/x", "/home/learner/x"}, {"~\\x\\y", "/home/learner/x/y"}, {"a\\b", "a/b"}, {"", ""},
        {"x/~/y", "x/~/y"},     {"/abs/path", "/abs/path"},
    };
    for (const auto& [name, expanded] : cases) EXPECT_EQ(expandPathname(name), expanded) << name;
}

#if defined(_WIN32)
// A person's home folder is their profile folder, and the others' stand beside it.
TEST(ExpandPathname, WithoutHomeAndForAUserNameTheProfileFoldersAreTheHomes) {
    std::optional<std::string> profile = os::environmentValue("USERPROFILE");
    ASSERT_TRUE(profile);
    ScopedEnv home("HOME", std::nullopt);
    // The profile's name is written with backslashes, so the expected side goes through
    // expandPathname as well to get the same slashes.
    EXPECT_EQ(expandPathname("~/x"), expandPathname(*profile + "/x"));
    EXPECT_EQ(expandPathname("~" + lastPathComponent(*profile) + "/x"), expandPathname(*profile + "/x"));
    EXPECT_EQ(errorOf([] { expandPathname("~no-such-user-kiv/x"); }), "expandPathname: No such user");
}
#else
TEST(ExpandPathname, ATildeWithAUserNameUsesThatAccountsHomeDirectory) {
    const passwd* root = getpwnam("root");
    ASSERT_NE(root, nullptr);
    // getpwnam returns storage that a later lookup may overwrite, and expandPathname looks up
    // users itself, so the folder is copied first.
    std::string rootHome = root->pw_dir;
    EXPECT_EQ(expandPathname("~root"), rootHome);
    EXPECT_EQ(expandPathname("~root/notes.txt"), rootHome + "/notes.txt");
    EXPECT_EQ(expandPathname("~root\\notes.txt"), rootHome + "/notes.txt");
    EXPECT_EQ(errorOf([] { expandPathname("~no-such-user-kiv/x"); }), "expandPathname: No such user");
}

TEST(ExpandPathname, WithoutHomeTheUserDatabaseGivesTheHomeDirectory) {
    const passwd* me = getpwuid(getuid());
    ASSERT_NE(me, nullptr);
    // Copied for the same reason: the expansion below may look up the user again.
    std::string myHome = me->pw_dir;
    ScopedEnv home("HOME", std::nullopt);
    EXPECT_EQ(expandPathname("~/x"), myHome + "/x");
}

// Runs in a child that has become a user without an entry in the user database.
[[noreturn]] void expandAsAUserWithoutAHome(uid_t uid) {
    unsetenv("HOME");
    // Giving up root cannot be undone, which is why this runs in a child. Exit code 2 makes a
    // failed switch fail the test instead of passing unnoticed.
    if (setuid(uid) != 0) _exit(2);
    std::string message = errorOf([] { expandPathname("~/x"); });
    std::ifstream in;
    // The same failed expansion that throws above must only leave the stream unopened here.
    bool opened = openFile(in, "~/x");
    std::cerr << message << (opened ? " opened" : " not opened");
    // Leaves without running the exit handlers and static destructors copied from the parent. The
    // message is already out, as cerr is not held back in a buffer.
    _exit(0);
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the child is started
// before other tests can leave threads behind.
TEST(ExpandPathnameDeathTest, WithoutHomeOrAUserEntryItFailsWithAClearError) {
    const uid_t unknownUid = 54321;
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become a user without an entry";
    if (getpwuid(unknownUid) != nullptr) GTEST_SKIP() << "uid 54321 has an entry here";
    // The pattern is anchored at both ends, so the child's error output must be exactly the
    // message followed by " not opened".
    EXPECT_EXIT(expandAsAUserWithoutAHome(unknownUid), ::testing::ExitedWithCode(0),
                "^expandPathname: HOME is not set and the user has no home directory not opened$");
}
#endif

TEST_F(InTempDir, OpenFileExpandsTheNameAndClosesWhatTheStreamHadOpen) {
    ScopedEnv home("HOME", dir.path());
    dir.write("one", "first\n");
    dir.write("two", "second\n");
    std::ifstream in;
    ASSERT_TRUE(openFile(in, "~/one"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "first");
    std::getline(in, line);  // leaves the stream failed at its end
    // A standard stream refuses to open while it still has a file, and its fail state would make
    // the next read fail too. openFile therefore has to close the old file and clear the state.
    ASSERT_TRUE(openFile(in, "~\\two"));
    std::getline(in, line);
    EXPECT_EQ(line, "second");
}

TEST_F(InTempDir, OpenFileForWritingTruncatesOrCreates) {
    dir.write("existing", "long old contents");
    std::ofstream out;
    ASSERT_TRUE(openFile(out, "existing"));
    out << "new";
    // Opening the second file closes the first, which is what writes "new" out to it.
    ASSERT_TRUE(openFile(out, "created"));
    out << "made";
    out.close();
    EXPECT_EQ(readFile("existing"), "new");
    EXPECT_EQ(readFile("created"), "made");
    EXPECT_FALSE(openFile(out, "no/such/dir/file"));
}

TEST_F(InTempDir, NamesThatCannotBeReadDoNotOpen) {
    createDirectory("folder");
    // Linux lets a directory be opened for reading, so openFile has to turn folders away itself.
    // The unknown user gives false here, although expandPathname throws for it.
    for (const std::string name : {"missing", "folder", ".", "~no-such-user-kiv/x", ""}) {
        std::ifstream in;
        EXPECT_FALSE(openFile(in, name)) << name;
        EXPECT_TRUE(in.fail()) << name;
    }
}

// A final newline ends the last line and does not begin another, so "a\nb" and "a\nb\n" read
// alike, while "\n" alone is one empty line. Only the newline is removed: a carriage return before
// it stays in the line.
TEST(ReadAllLines, ReplacesTheListWithTheLinesWithoutTheirNewlines) {
    const std::pair<std::string, Names> cases[] = {
        {"a\nb", {"a", "b"}}, {"a\nb\n", {"a", "b"}}, {"", {}}, {"\n", {""}}, {"a\n\nb\r\n", {"a", "", "b\r"}},
    };
    for (const auto& [text, lines] : cases) {
        std::istringstream in(text);
        Names read = {"stale"};
        readAllLines(in, read);
        EXPECT_EQ(read, lines) << text;

        // The first stream has been read to its end, so the second kind of list needs a fresh one.
        std::istringstream again(text);
        Vector<std::string> vector;
        vector.add("stale");
        readAllLines(again, vector);
        ASSERT_EQ(vector.size(), static_cast<int>(lines.size())) << text;
        for (int i = 0; i < vector.size(); i++) EXPECT_EQ(vector[i], lines[static_cast<std::size_t>(i)]);
    }
}

TEST_F(FilePrompt, AsksUntilAFileOpensAndReturnsTheNameAsTyped) {
    ScopedEnv home("HOME", dir.path());
    dir.write("source.txt", "text");
    answers("missing\n~/source.txt\n");
    std::ifstream in;
    // The file is opened through its expanded name, but the caller gets back the text that was
    // typed, tilde included.
    EXPECT_EQ(promptAndOpenFile(in, "Enter the source text: "), "~/source.txt");
    EXPECT_EQ(written(), "Enter the source text: Unable to open that file.  Try again.\nEnter the source text: ");
    std::string contents;
    std::getline(in, contents);
    EXPECT_EQ(contents, "text");
}

// The first question is asked without any prompt. After a failure the default depends on the
// stream's direction: "Input file: " for reading and "Output file: " for writing.
TEST_F(FilePrompt, AnEmptyPromptGetsADefaultOnlyAfterTheFirstFailure) {
    std::string input = dir.write("in", "");
    answers("nope\nnope\n" + input + "\n");
    std::ifstream in;
    EXPECT_EQ(promptAndOpenFile(in), input);
    EXPECT_EQ(written(), "Unable to open that file.  Try again.\nInput file: "
                         "Unable to open that file.  Try again.\nInput file: ");

    std::string output = dir.path() + "/out";
    // Writing would create a missing file, so the failing answer needs a missing folder.
    answers("/no/such/dir/x\n" + output + "\n");
    std::ofstream file;
    EXPECT_EQ(promptAndOpenFile(file), output);
    EXPECT_EQ(written(), "Unable to open that file.  Try again.\nOutput file: ");
    EXPECT_TRUE(file.is_open());
}

// Asking again after a failure must stop once the input has run out, or the loop would never end.
// The prompt therefore appears twice before the error.
TEST_F(FilePrompt, TheEndOfInputEndsTheQuestionWithAnError) {
    answers("missing\n");
    std::ifstream in;
    EXPECT_EQ(errorOf([&] { promptAndOpenFile(in, "File: "); }), "promptAndOpenFile: End of input");
    EXPECT_EQ(written(), "File: Unable to open that file.  Try again.\nFile: ");

    std::string last = dir.write("last", "");
    answers(last);  // a last line without a newline is still an answer
    EXPECT_EQ(promptAndOpenFile(in, "File: "), last);
}

class FileDialog : public PeerTest {};

TEST_F(FileDialog, TheChosenNameOpensAsGivenAndACancelLeavesTheStreamAlone) {
    TempDir dir;
    std::string chosen = dir.write("chosen.txt", "picked\n");
    std::string created = dir.path() + "/new.txt";
    // Each expect and reply pair serves one openFileDialog call, in this order: an existing file,
    // a cancel, a folder, a name with a tilde and a file to be created. Calls added or moved below
    // need the same change here.
    launch({"expect File.openFileDialog(", "reply " + scriptText(chosen),      //
            "expect File.openFileDialog(", "reply ",                           //
            "expect File.openFileDialog(", "reply " + scriptText(dir.path()),  //
            "expect File.openFileDialog(", "reply ~/chosen.txt",               //
            "expect File.openFileDialog(", "reply " + scriptText(created)});

    std::ifstream in;
    EXPECT_EQ(openFileDialog(in), chosen);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "picked");

    std::ifstream untouched;
    EXPECT_EQ(openFileDialog(untouched, "Pick \"one\"", "/start dir"), "");
    EXPECT_FALSE(untouched.is_open());
    // A cancel must not even set the fail bit, so a caller can tell it from a file that would not
    // open.
    EXPECT_TRUE(untouched.good());

    std::ifstream folder;
    // A chosen name that cannot be opened comes back as an empty string, just as a cancel does.
    EXPECT_EQ(openFileDialog(folder), "");
    // With HOME set to dir the name would open if it were expanded. Dialog names are used as
    // given, unlike those typed at a prompt.
    ScopedEnv home("HOME", dir.path());
    std::ifstream unexpanded;
    EXPECT_EQ(openFileDialog(unexpanded), "");

    std::ofstream out;
    // The stream's type decides the mode: an output stream asks for "save", the input streams
    // above for "load".
    EXPECT_EQ(openFileDialog(out, "Save as"), created);
    out << "saved";
    out.close();
    EXPECT_EQ(readFile(created), "saved");

    // The command's encoding belongs to the channel; here only what each call asked for matters.
    Names commands = recorded();
    const struct {
        std::string title, mode, path;
    } asked[] = {{"Open File", "load", ""},
                 {"Pick", "load", "/start dir"},
                 {"Open File", "load", ""},
                 {"Open File", "load", ""},
                 {"Save as", "save", ""}};
    // Stops the test when the counts differ, since the loop indexes both lists together.
    ASSERT_EQ(commands.size(), std::size(asked));
    for (std::size_t i = 0; i < commands.size(); i++) {
        // Searching backwards from position 0 can match only at the start, so this tests how the
        // command begins.
        EXPECT_EQ(commands[i].rfind("File.openFileDialog(\"" + asked[i].title, 0), 0U) << commands[i];
        EXPECT_NE(commands[i].find(asked[i].mode), std::string::npos) << commands[i];
        EXPECT_NE(commands[i].find(asked[i].path), std::string::npos) << commands[i];
    }
    EXPECT_EQ(errors(), "");
}
