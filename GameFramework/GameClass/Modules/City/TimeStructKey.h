// What names one running timer of the city model beyond the life of its record: its kind and its three ids (a
// building's id, city index and site; a research's group and technic; a wall defence's kind). The store deletes a
// record when its timer ends, is cancelled or is finished by a speed-up, so holders of a timer keep its key and
// look the record up again before each use; a key whose timer has gone finds nothing. A default key names no
// timer. Rendering thread only.
#pragma once

#include <vector>

class CCPlayerSceneData;
struct TimeStruct;

struct TimeStructKey {
    int kind = -1;
    int firstId = 0;
    int secondId = 0;
    int thirdId = 0;

    // The key of the record; the default key for none.
    static TimeStructKey Of(const TimeStruct* timer);
    // The keys of the store's timers, oldest first.
    static std::vector<TimeStructKey> AllOf(CCPlayerSceneData* city);
    // The store's first timer of this key, or null.
    TimeStruct* Find(CCPlayerSceneData* city) const;

    bool operator==(const TimeStructKey& other) const {
        return kind == other.kind && firstId == other.firstId && secondId == other.secondId && thirdId == other.thirdId;
    }
    bool operator!=(const TimeStructKey& other) const { return !(*this == other); }
};
