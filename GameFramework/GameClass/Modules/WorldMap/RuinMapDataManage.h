// The ruins on the world map, in the order the server sent them (a ruin's position in the list is its index: the
// world map marks its cell with 100 + the index), the ruin of the last status answer, and the ruins' names. The
// ruin-map protocol fills it. One instance, made on first use. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/WorldMap/RuinPosInfo.h"

class RuinMapDataManage {
public:
    static RuinMapDataManage* GetSharedInstance();
    static void DestroyInstance();
    virtual ~RuinMapDataManage() = default;

    // Replaces the list and keeps the seconds to the next refresh.
    void SetRuinPosInfoList(const std::vector<RuinPosInfo>& ruins, int refreshTime);
    int GetRuinPosInfoListSize() const { return static_cast<int>(ruinList.size()); }
    // The entry itself; callers take the index from the size.
    RuinPosInfo& GetRuinPosInfo(int index) { return ruinList.at(static_cast<std::size_t>(index)); }
    void SetCurRuinPosInfo(const RuinPosInfo& ruin) { curRuinPosInfo = ruin; }
    const RuinPosInfo& GetCurRuinPosInfo() const { return curRuinPosInfo; }
    int GetRefreshTime() const { return refreshTime; }
    // The name of "RuinName.plist" under the decimal id, read afresh from the configuration lookups each time;
    // "" for id 0 or a name that is not there.
    std::string getRuinName(int ruinID) const;

private:
    RuinMapDataManage() = default;
    RuinMapDataManage(const RuinMapDataManage&) = delete;
    RuinMapDataManage& operator=(const RuinMapDataManage&) = delete;

    std::vector<RuinPosInfo> ruinList;
    RuinPosInfo curRuinPosInfo;
    int refreshTime = 0;
};
