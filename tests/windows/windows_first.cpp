// <windows.h> before kiv.h.
#include <windows.h>

#include "kiv.h"
#include "uses_both.h"
