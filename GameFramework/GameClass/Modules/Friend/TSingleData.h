// A pair of values, zero when made: a goods id and its count in a team-fight report's rewards, or a condition
// kind and its value for a registration office.
#pragma once

template <typename T>
struct TSingleData {
    T key{};
    T value{};

    TSingleData() = default;
    TSingleData(T k, T v) : key(k), value(v) {}
};
