// kiv.h before <windows.h>.
#include "kiv.h"

#include <windows.h>

#include "uses_both.h"
