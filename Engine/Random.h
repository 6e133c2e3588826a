// The engine's one source of pseudo-random numbers: non-negative 31-bit integers (0 to 2^31 - 1), the same
// sequence for the same seed, so tests can pin what the game draws. Rendering thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static Random* shared();

    void seed(std::uint32_t value);
    std::int32_t next();

private:
    Random();
    std::uint64_t m_state;
};

} // namespace engine
