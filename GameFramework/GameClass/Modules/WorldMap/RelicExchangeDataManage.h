// The saints' relic data, at its least here: the names and descriptions of relics, read from the per-language
// relic dictionary ("RelicDescribe.plist": decimal relic id to a dictionary of "Name" and "Describe"). Every
// lookup takes the dictionary afresh from the configuration store, which is rebuilt at each login while this
// singleton lives on. A relic without an entry, or an entry without the text, gives "". Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class RelicExchangeDataManage {
public:
    // Created on first use and kept for the process.
    static RelicExchangeDataManage* GetSharedInstance();
    static void DestroyInstance();

    std::string GetRelicName(int relicID);
    std::string GetRelicDescribe(int relicID);

private:
    RelicExchangeDataManage() = default;
    std::string relicText(int relicID, const char* field);

    static RelicExchangeDataManage* s_instance;
    engine::Dictionary* m_describeDic = nullptr; // owned by the configuration store
};
