// The settings. The settings file is outside input, which anything may have been put in place of: it is
// read only when it is a plain file no larger than maxFileBytes, with no line longer than maxLineBytes, in one
// read that never waits (a named pipe there would wait for a writer for ever, and a link to /dev/zero would
// never end). A file that is not usable is not used at all, and the program is told why in one line. Each
// line is split at its first "=" with nothing trimmed or unescaped, so a line can never be taken for more
// than one entry and a key or value can hold any byte but the newline. The environment wins over the file.
//
// The library reads the file for kiv.jar too, so that both sides always agree on what it says: the entries
// whose keys begin with "KIV_" go to the back end in its environment (backEndSettings), where the
// environment the program was given has no variable of that name.
#include "internal/start/settings.h"

#include <map>
#include <optional>

#include "collections/hashmap.h"
#include "core/strings.h"
#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "internal/os/terminal.h"

namespace {

// Far more than settings ever take, and little enough to read at once.
constexpr std::size_t maxFileBytes = 64 * 1024;
constexpr std::size_t maxLineBytes = 4096;

struct Settings {
    HashMap<std::string, std::string> table;
    // The entries for the back end.
    std::map<std::string, std::string> forBackEnd;
    bool loaded = false;
};

// Made on first use: the settings may be read before this file's static initialisation (see
// startForCommand).
Settings& settings() {
    static Settings* made = new Settings();
    return *made;
}

// Whether the key can be the name of an environment variable for kiv.jar: KIV_ and then letters, digits and
// underscores.
bool forTheBackEnd(const std::string& key) {
    if (!startsWith(key, "KIV_")) return false;
    for (char c : key) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

void keep(Settings& s, const std::string& key, const std::string& value) {
    s.table.put(key, value);
    if (forTheBackEnd(key) && value.find('\0') == std::string::npos) s.forBackEnd[key] = value;
}

// What is wrong with the file's contents, or the empty string.
std::string lineTooLong(const std::string& contents) {
    std::size_t number = 1;
    for (std::string::size_type start = 0; start < contents.size(); number++) {
        std::string::size_type end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        if (end - start > maxLineBytes) {
            return "its line " + std::to_string(number) + " is longer than " + std::to_string(maxLineBytes) + " bytes";
        }
        start = end + 1;
    }
    return "";
}

}  // namespace

bool consoleModeSelected() {
    std::optional<std::string> setting = os::environmentValue("NOCONSOLE");
    return !setting || !startsWith(*setting, 't');
}

std::string loadSettings() {
    Settings& s = settings();
    s = Settings();
    s.loaded = true;
    std::optional<std::string> home = os::homeFolder();
    if (!home) return "";
    std::string path = *home + "/.kiv";
    std::string contents, failure;
    std::string problem;
    switch (os::readSmallFile(path, maxFileBytes, contents, failure)) {
    case os::SmallFile::missing: return "";
    case os::SmallFile::notPlain: problem = "it is " + failure + ", not a plain text file"; break;
    case os::SmallFile::tooLarge:
        problem = "it is larger than " + std::to_string(maxFileBytes / 1024) + " KiB, far more than settings take";
        break;
    case os::SmallFile::unreadable: problem = failure; break;
    case os::SmallFile::read: problem = lineTooLong(contents); break;
    }
    if (!problem.empty()) return "not using the settings file " + path + ": " + problem;
    for (std::string::size_type start = 0; start < contents.size();) {
        std::string::size_type end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string line = contents.substr(start, end - start);
        start = end + 1;
        std::string::size_type equals = line.find('=');
        if (equals != std::string::npos) keep(s, line.substr(0, equals), line.substr(equals + 1));
    }
    return "";
}

void loadSettingsAtStart() {
    // A window made in static storage may have read them already, before main.
    if (settings().loaded) return;
    std::string problem = loadSettings();
    if (!problem.empty()) os::writeToStandardError("kiv: " + problem + "\n");
}

std::string getSetting(const std::string& key) {
    std::optional<std::string> value = os::environmentValue(key);
    if (value) return *value;
    return settings().table.get(key);
}

std::map<std::string, std::string> backEndSettings() {
    loadSettingsAtStart();
    std::map<std::string, std::string> handed;
    for (const auto& [name, value] : settings().forBackEnd) {
        if (!os::environmentValue(name)) handed.emplace(name, value);
    }
    return handed;
}
