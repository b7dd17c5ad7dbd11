// Writes to standard output from a static destructor, after its main function has returned.
#include <iostream>

namespace {

struct LateWriter {
    ~LateWriter() { std::cout << "late" << std::endl; }
} lateWriter;

}  // namespace

int programMain() {
    std::cout << "early";
    return 0;
}
