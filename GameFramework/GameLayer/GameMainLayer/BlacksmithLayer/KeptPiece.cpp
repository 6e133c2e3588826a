#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"

#include <algorithm>
#include <map>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"

namespace blacksmith_tab {

KeptPiece::KeptPiece(const CEquipInfo& piece, bool worn, int category)
    : m_value(piece), m_worn(worn), m_category(worn ? -1 : category) {}

KeptPiece KeptPiece::ofSelection(const BKScrollLayer* grid) {
    const BKSingleGoods* slot = grid ? grid->getCurrentGoods() : nullptr;
    return slot ? slot->keptPiece() : KeptPiece();
}

CEquipInfo* KeptPiece::find(int* count) const {
    if (!m_value) return nullptr;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (m_worn) {
        CLordDataManage* lord = hub->GetLordDataManagePointer();
        std::map<int, CEquipInfo*> worn;
        if (lord) lord->getEquipInfoList(worn);
        for (const auto& entry : worn)
            if (entry.second && *entry.second == *m_value) {
                if (count) *count = 1;
                return entry.second;
            }
        return nullptr;
    }
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    if (!storage) return nullptr;
    const std::map<int, CEquipInfo*>& categories = storage->getEquipCategoryAndNumMap();
    auto chosen = categories.find(m_category);
    if (chosen == categories.end() || !chosen->second || !(*chosen->second == *m_value))
        chosen = std::find_if(categories.begin(), categories.end(),
                              [this](const auto& entry) { return entry.second && *entry.second == *m_value; });
    if (chosen == categories.end()) return nullptr;
    if (count) *count = storage->getEquipNumByIndexInCategory(chosen->first);
    return chosen->second;
}

std::string KeptPiece::describe() const {
    return m_value ? CheckedFormat("%d Lv%d", {m_value->GetEquipID(), m_value->GetLv()}) : std::string("nothing");
}

} // namespace blacksmith_tab
