// The troops of one army: five arms levels and five arms counts, in class order 5102 to 5106 (all 0 when made).
// A record of figures only; whoever holds it owns it.
#pragma once

struct PlayerArmyInfo {
    static constexpr int kClasses = 5;

    int levels[kClasses] = {};
    int counts[kClasses] = {};

    // Copy five values in (nothing for null).
    void SetArmyLevel(const int* values) { copy(values, levels); }
    void SetArmyCount(const int* values) { copy(values, counts); }
    // The five levels and the five counts, in class order.
    const int* GetArmyLevel() const { return levels; }
    const int* GetArmyCount() const { return counts; }

private:
    static void copy(const int* from, int* to) {
        if (!from) return;
        for (int i = 0; i < kClasses; ++i)
            to[i] = from[i];
    }
};
