// Farm news events (a hub's GetFarmEventPointer): owned copies kept sorted by their time text (byte-wise, the
// earliest first; equal times in any order), and a copy of the per-language event texts ("FarmEvent.plist",
// kind in decimal → text) taken when the manager is made. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Farm/FarmEventStruct.h"

namespace engine {
class Dictionary;
}

class CFarmEventManage {
public:
    CFarmEventManage();
    ~CFarmEventManage();
    CFarmEventManage(const CFarmEventManage&) = delete;
    CFarmEventManage& operator=(const CFarmEventManage&) = delete;

    void ClearData();
    void ClearFarmEvent() { ClearData(); }
    // Logs the time ("%s\n"), appends a copy (time cut to 25 bytes) and sorts the list.
    void AddFarmEvent(const FarmEventStruct* event);
    static bool SortEventByTime(const FarmEventStruct* a, const FarmEventStruct* b);
    int GetFarmEventListCount() const { return static_cast<int>(m_events.size()); }
    // The event at the index, or null outside 0 to count − 1.
    FarmEventStruct* GetFarmEventWithIndex(int index) const;
    // The kind's text; empty when the texts have none.
    std::string GetFarmEventDescribe(unsigned char kind) const;
    // The same, logged ("操作tmpstring = %s\n").
    std::string GetFarmEventDescribeString(unsigned char kind) const;

private:
    std::vector<FarmEventStruct*> m_events;
    engine::Dictionary* m_texts = nullptr; // retained
};
