/*
 * Checks the shared random generator: a seed fixes the sequence, and draws are non-negative 31-bit
 * numbers spread over the whole range. Since draws() reseeds the shared generator, its calls do
 * not depend on earlier ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Random.h"

using engine::Random;

namespace {

std::vector<int> draws(std::uint32_t seed, int n) {
    Random::shared()->seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Random::shared()->next());
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(draws(42, 50), draws(42, 50));
    EXPECT_NE(draws(42, 50), draws(43, 50));
    EXPECT_NE(draws(0, 50), draws(1, 50));
}

TEST(Random, DrawsAreNonNegative31BitAndSpreadOverTheRange) {
    std::vector<int> d = draws(7, 20000);
    int buckets[8] = {};
    bool topBit = false;
    for (int v : d) {
        ASSERT_GE(v, 0);
        // The shift keeps the top three of 31 bits, 0 to 7; 20000 draws average 2500 in a bucket.
        ++buckets[v >> 28];
        topBit |= (v >> 30) != 0;
    }
    EXPECT_TRUE(topBit);
    for (int b : buckets)
        EXPECT_GT(b, 2000) << "draws should spread over all of 0 .. 2^31 - 1";
    EXPECT_GT(std::set<int>(d.begin(), d.end()).size(), 19990u);
}

} // namespace
