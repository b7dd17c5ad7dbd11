#ifndef KIV_INTERNAL_START_SETTINGS_H
#define KIV_INTERNAL_START_SETTINGS_H

#include <string>

// What the environment and the settings file say before the program runs: whether it runs in console mode,
// and the settings that console mode looks up.

// True unless NOCONSOLE is set to a value that begins with a lower-case "t" (true, t, tty).
bool consoleModeSelected();

// Reads the settings file, the home folder followed by "/.kiv": every line holding an "=" is one entry, the
// key before the first "=" and the value after it, both taken exactly; a later entry replaces an earlier
// one. A missing home folder or an unreadable file gives no settings. Replaces whatever an earlier call read.
void loadSettings();

// The environment variable of that name when it is set, even to the empty string; otherwise the value from
// the settings file, or the empty string.
std::string getSetting(const std::string& key);

#endif
