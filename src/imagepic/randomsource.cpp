/*
 * Draws uniform integers and reals from a Mersenne Twister, seeded by default with the clock's
 * tick count cut to 32 bits.
 */
#include "randomsource.h"

#include <chrono>

RandomSource::RandomSource()
    : engine_(quint32(std::chrono::system_clock::now().time_since_epoch().count())) {}

int RandomSource::Random(int range) {
    if (range <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

double RandomSource::RandomReal() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}
