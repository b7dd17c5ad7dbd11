// A program whose main function fails with a library error.
#include "core/error.h"

int programMain() {
    error("Bad input");
}
