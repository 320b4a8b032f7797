#pragma once

// The game's one random generator: uniform numbers in [0, 1).

#include <cstdint>
#include <optional>
#include <random>

namespace tilvora {

class Random {
public:
    virtual ~Random() = default;

    // Reseed from the deal's seed value; a generator with a fixed seed ignores it.
    virtual void reseed(double seedValue) = 0;

    // False when reseed ignores its value, so that the deal need not read the clock for it:
    // the local time takes a lock that every thread of a self-play run would share.
    virtual bool takesClockSeed() const { return true; }

    // A uniform number r with 0 <= r < 1.
    virtual double next() = 0;
};

// std::mt19937_64 with 53 bits to a double. Without a fixed seed every reseed mixes the seed
// value with real entropy, so that deals do not repeat when the clock-based value does.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::optional<std::uint64_t> fixedSeed = std::nullopt);

    void reseed(double seedValue) override;
    bool takesClockSeed() const override { return !m_fixed; }
    double next() override;

private:
    bool m_fixed;
    std::mt19937_64 m_engine;
};

}  // namespace tilvora
