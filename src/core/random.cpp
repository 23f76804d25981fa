/*
 * Implements SeededRandom. SplitMix expands a 64-bit seed into the four state words, and Next
 * advances them and scales the top 53 bits of its output into [0, 1).
 */
#include "core/random.h"

#include <bit>
#include <cstring>

namespace velmora {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

void SeededRandom::SeedWith(uint64_t seed) {
    for (auto& s : state_)
        s = SplitMix(seed);
}

void SeededRandom::Reseed(double seed) {
    // The double's bit pattern becomes the seed, so Reseed(1.0) and SeedWith(1) give different
    // states, and 0.0 and -0.0 differ as well.
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    SeedWith(bits);
}

double SeededRandom::Next() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

} // namespace velmora
