#ifndef KIV_INTERNAL_START_SETTINGS_H
#define KIV_INTERNAL_START_SETTINGS_H

#include <map>
#include <string>

// What the environment and the settings file say before the program runs: whether it runs in console mode,
// and the settings that console mode and the back end look up. The library is the one reader of the
// settings file; kiv.jar gets its share from the library (backEndSettings).

// True unless NOCONSOLE is set to a value that begins with a lower-case "t" (true, t, tty).
bool consoleModeSelected();

// Reads the settings file, the home folder followed by "/.kiv": every line holding an "=" is one entry, the
// key before the first "=" and the value after it, both taken exactly; a later entry replaces an earlier
// one. Replaces whatever an earlier call read. A missing home folder or file gives no settings. So does a
// file that cannot be used (not a plain file, larger than 64 KiB, a line longer than 4096 bytes, or one that
// cannot be read): the result is then one line that names the file and says what is wrong with it; it is
// empty otherwise.
std::string loadSettings();

// loadSettings for the program's start, once: what is wrong with the file goes to standard error, after
// "kiv: ". Does nothing when the settings were read already.
void loadSettingsAtStart();

// The environment variable of that name when it is set, even to the empty string; otherwise the value from
// the settings file, or the empty string.
std::string getSetting(const std::string& key);

// The settings file's entries for the back end: those whose keys are "KIV_" and then letters, digits and
// underscores, and which the environment does not set (it wins, and the back end sees it anyway), as
// variables for the back end's environment. Reads the file first when nothing has read it yet.
std::map<std::string, std::string> backEndSettings();

#endif
