// Compiled, never run: the umbrella header must stand on its own.
#include "kiv.h"
