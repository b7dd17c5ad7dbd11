#include "core/random.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

// The generator's state: at least 1 right after seeding, any 32-bit value once the generator runs.
std::int32_t seed = 1;
bool initialized = false;

std::int32_t usableSeed(std::int32_t s) {
    return s > 0 ? s : 1;
}

// The unsigned value read as two's complement, without relying on how a narrowing conversion behaves.
std::int32_t asSigned(std::uint32_t bits) {
    return bits <= 0x7FFFFFFFu ? static_cast<std::int32_t>(bits) : -static_cast<std::int32_t>(~bits) - 1;
}

void ensureSeeded() {
    if (initialized) return;
    seed = usableSeed(asSigned(static_cast<std::uint32_t>(std::time(nullptr))));
    initialized = true;
}

// One step of the generator: the new state's low 31 bits as a fraction, 0 <= f < 1.
double nextFraction() {
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 1103515245u + 12345u;
    seed = asSigned(bits);
    return (bits & 0x7FFFFFFFu) / 2147483648.0;
}

}  // namespace

int randomInteger(int low, int high) {
    ensureSeeded();
    double range = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    // With 0 <= f < 1 the result stays between low and high whichever order they come in, so the
    // conversion back to int cannot overflow.
    return static_cast<int>(std::floor(low + range * nextFraction()));
}

double randomReal(double low, double high) {
    ensureSeeded();
    return low + (high - low) * nextFraction();
}

bool randomBool(double p) {
    ensureSeeded();
    return randomReal(0, 1) < p;
}

void seedRandom(int s) {
    // Seeding first means the clock can never replace this seed later.
    ensureSeeded();
    seed = usableSeed(s);
}
