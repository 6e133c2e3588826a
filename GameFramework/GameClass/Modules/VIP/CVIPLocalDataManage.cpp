// The VIP configuration.
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"

#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/ConfigTableScan.h"
#include "GameFramework/GameClass/DataManage/SQLiteQuery.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

// Null until the first GetIntance and again after DestoryIntance; the next GetIntance then starts
// with empty lists that must be loaded again.
CVIPLocalDataManage* s_instance = nullptr;

void copyText(char (&field)[26], const char* text) {
    // Longer text is cut to 25 characters plus the terminating zero, and null becomes an empty
    // text.
    std::snprintf(field, sizeof field, "%s", text ? text : "");
}

} // namespace

CVIPLocalDataManage* CVIPLocalDataManage::GetIntance() {
    if (!s_instance) s_instance = new CVIPLocalDataManage();
    return s_instance;
}

void CVIPLocalDataManage::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

CVIPLocalDataManage::~CVIPLocalDataManage() {
    m_levels.DelAll();
    m_gifts.DelAll();
}

void CVIPLocalDataManage::InitVIPLocalData(SQLiteDatabase* db) {
    if (!db) return;
    InitVIPLevelList(db);
    InitVIPGiftList(db);
}

void CVIPLocalDataManage::InitVIPLevelList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_VIPData", "select * from L_VIPData", [this](SQLiteQuery& q) {
        const int needValue = q.getIntField("NeedValue", 0);
        const int vipLevel = q.getIntField("VipLevel", 0);
        // The row is checked before anything is allocated, so a failed read leaves no half-filled
        // record in the map.
        if (q.rowFailed()) return false;
        // The first row with a given NeedValue wins. Testing before the allocation also means that
        // repeated logins create no surplus records.
        if (!m_levels.IsExistInMap(needValue)) {
            m_levels.AddToMap(needValue, new CVIPLevel{needValue, vipLevel});
            engine::log("add level map point:%d\n", needValue);
        }
        return true;
    });
}

void CVIPLocalDataManage::InitVIPGiftList(SQLiteDatabase* db) {
    ConfigTableScan::Run(db, "L_VIPGift", "select * from L_VIPGift", [this](SQLiteQuery& q) {
        const int id = q.getIntField("ID", 0);
        const int point = q.getIntField("Point", 0);
        const std::string start = q.getStringField("StartTime", "");
        const std::string end = q.getStringField("EndTime", "");
        const std::string prize = q.getStringField("Prize", "");
        if (q.rowFailed()) return false;
        // A pack already held is left untouched, which keeps pointers returned by GetVIPGift valid
        // across reloads; the row still counts as handled.
        if (m_gifts.IsExistInMap(id)) return true;
        CVIPGift* gift = new CVIPGift();
        gift->ID = id;
        gift->Point = point;
        copyText(gift->StartTime, start.c_str());
        copyText(gift->EndTime, end.c_str());
        // The text "1=5=10,2=7=1" yields two prizes, {1, 5, 10} and {2, 7, 1}, in the order class,
        // id, number. An item without exactly three parts, such as "1=5", is skipped and the
        // others are kept.
        for (const std::string& item : SplitString(prize, ',')) {
            if (item.empty()) continue;
            const std::vector<std::string> parts = SplitString(item, '=');
            if (parts.size() != 3) continue;
            gift->prizes.push_back({StringToInteger(parts[0]), StringToInteger(parts[1]), StringToInteger(parts[2])});
        }
        m_gifts.AddToMap(id, gift);
        return true;
    });
}

int CVIPLocalDataManage::GetVIPLevel(int points) const {
    int level = 0;
    // The walk uses the map's own cursor, so it must not be nested inside another walk of the same
    // map. With thresholds 0, 100 and 500 for levels 1, 2 and 3, 250 points pass the first two,
    // stop at 500 and give level 2.
    for (m_levels.ToFirst(); !m_levels.isEndItr(); m_levels.Next()) {
        if (m_levels.CurItr().first > points) break;
        level = m_levels.CurItr().second->VipLevel;
    }
    return level;
}

CVIPGift* CVIPLocalDataManage::GetVIPGiftNow(int points) const {
    CVIPGift* current = nullptr;
    // There is no early stop because packs are ordered by ID, not by Point. If IDs 1, 2 and 3 need
    // 100, 500 and 300 points, 400 points skip pack 2 and still reach pack 3; 600 points also give
    // pack 3, since the last match wins.
    for (m_gifts.ToFirst(); !m_gifts.isEndItr(); m_gifts.Next())
        if (m_gifts.CurItem()->Point <= points) current = m_gifts.CurItem();
    return current;
}

CVIPGift* CVIPLocalDataManage::GetVIPGift(int id) const {
    return m_gifts.GetFromMap(id);
}
