// Writes flushed lines for ever; only a failure can stop it.
#include <iostream>

int programMain() {
    for (;;) std::cout << "chatter" << std::endl;
}
