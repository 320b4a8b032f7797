/*
 * Runs a 64-bit Mersenne Twister seeded from a fixed value or from entropy; a fixed seed makes the
 * sequence repeatable, since reseeding then does nothing.
 */
#include "model/random.h"

#include <bit>
#include <chrono>

namespace tilvora {

namespace {

std::uint64_t entropy()
{
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return (std::uint64_t{device()} << 32) ^ device() ^ static_cast<std::uint64_t>(now);
}

}  // namespace

SeededRandom::SeededRandom(std::optional<std::uint64_t> fixedSeed)
    : m_fixed(fixedSeed.has_value()), m_engine(fixedSeed.value_or(entropy()))
{
}

void SeededRandom::reseed(double seedValue)
{
    if (m_fixed)
        return;
    // The bit pattern keeps the fraction that a numeric cast would drop.
    const auto bits = std::bit_cast<std::uint64_t>(seedValue);
    const auto noise = entropy();
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                      static_cast<std::uint32_t>(noise), static_cast<std::uint32_t>(noise >> 32)};
    m_engine.seed(seq);
}

double SeededRandom::next()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

}  // namespace tilvora
