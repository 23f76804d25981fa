// Random port: one uniform generator in [0, 1), reseedable.
#pragma once

#include <cstdint>

namespace velmora {

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double Next() = 0;
    virtual void Reseed(double seed) = 0;
};

// The game's own generator (xoshiro256**), used by the game and the simulator alike so that a
// seed gives the same hotel everywhere.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) { SeedWith(seed); }
    double Next() override;
    void Reseed(double seed) override;
    void SeedWith(uint64_t seed);

private:
    uint64_t state_[4]{};
};

} // namespace velmora
