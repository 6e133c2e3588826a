#include "Engine/Random.h"

namespace engine {

Random* Random::shared() {
    static Random instance;
    return &instance;
}

Random::Random() {
    seed(1);
}

void Random::seed(std::uint32_t value) {
    m_state = value;
}

// splitmix64: every seed, 0 included, gives a well-mixed sequence; the top 31 bits are handed out.
std::int32_t Random::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::int32_t>(z >> 33);
}

} // namespace engine
