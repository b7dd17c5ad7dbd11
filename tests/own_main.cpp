// Linked into every test suite and fuzz replayer. They bring their own main and attach the channel to
// peers of their own, so they tell the start that the program has begun, as the library's main does: a
// command with no channel is then dropped, instead of starting a back end or ending the program.
#include "internal/start/startup.h"

namespace {

const bool begun = (enterMain(), true);

}  // namespace
