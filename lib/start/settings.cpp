// The settings. The settings file is outside input: it is read line by line with the standard line reader,
// each line split at its first "=" with nothing trimmed or unescaped, so a line can never be taken for more
// than one entry and a key or value can hold any byte but the newline. The environment wins over the file.
#include "internal/start/settings.h"

#include <fstream>
#include <optional>

#include "collections/hashmap.h"
#include "core/strings.h"
#include "internal/os/environment.h"
#include "internal/os/file_system.h"

namespace {

// Made on first use: the settings may be read before this file's static initialisation (see
// startForCommand).
HashMap<std::string, std::string>& settingsTable() {
    static HashMap<std::string, std::string>* table = new HashMap<std::string, std::string>();
    return *table;
}

}  // namespace

bool consoleModeSelected() {
    std::optional<std::string> setting = os::environmentValue("NOCONSOLE");
    return !setting || !startsWith(*setting, 't');
}

void loadSettings() {
    settingsTable() = HashMap<std::string, std::string>();
    std::optional<std::string> home = os::homeFolder();
    if (!home) return;
    std::ifstream file;
    os::openStream(file, *home + "/.kiv");
    std::string line;
    while (std::getline(file, line)) {
        std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) continue;
        settingsTable().put(line.substr(0, equals), line.substr(equals + 1));
    }
}

std::string getSetting(const std::string& key) {
    std::optional<std::string> value = os::environmentValue(key);
    if (value) return *value;
    return settingsTable().get(key);
}
