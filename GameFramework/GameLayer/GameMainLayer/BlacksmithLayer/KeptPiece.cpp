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

KeptPiece::KeptPiece(const CEquipInfo& piece, bool worn) : m_kept(piece), m_worn(worn) {
    const CStorageDataManage* storage = worn ? nullptr : GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    const int category = storage ? storage->getEquipCategoryOf(piece.serial()) : -1;
    if (category >= 0) m_serials = storage->getEquipSerialsInCategory(category);
    // Not sorted into a category (worn, or not in the backpack's last sort): the piece alone.
    if (std::find(m_serials.begin(), m_serials.end(), piece.serial()) == m_serials.end())
        m_serials.assign(1, piece.serial());
}

KeptPiece KeptPiece::ofSelection(const BKScrollLayer* grid) {
    const BKSingleGoods* slot = grid ? grid->getCurrentGoods() : nullptr;
    return slot ? slot->keptPiece() : KeptPiece();
}

const CEquipInfo* KeptPiece::value() const {
    if (const CEquipInfo* now = find()) return now;
    return m_kept ? &*m_kept : nullptr;
}

CEquipInfo* KeptPiece::find(int* count) const {
    if (!m_kept) return nullptr;
    const auto kept = [this](const CEquipInfo* piece) {
        return piece && std::find(m_serials.begin(), m_serials.end(), piece->serial()) != m_serials.end();
    };
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (m_worn) {
        CLordDataManage* lord = hub->GetLordDataManagePointer();
        std::map<int, CEquipInfo*> worn;
        if (lord) lord->getEquipInfoList(worn);
        for (const auto& entry : worn)
            if (kept(entry.second)) {
                if (count) *count = 1;
                return entry.second;
            }
        return nullptr;
    }
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    if (!storage) return nullptr;
    const std::vector<CEquipInfo*>& held = storage->GetEquipList();
    // The stack first, as a member still equal to the piece as kept (an answer may have changed its first piece
    // in place, which then leaves the stack); a piece that no longer equals it (a lone one changed in place) only
    // after.
    const CEquipInfo& asKept = *m_kept;
    auto found = std::find_if(held.begin(), held.end(),
                              [&](const CEquipInfo* piece) { return kept(piece) && piece->isEqual(asKept); });
    if (found == held.end()) found = std::find_if(held.begin(), held.end(), kept);
    if (found == held.end()) return nullptr;
    if (count) {
        // The categories as the backpack holds the pieces now.
        storage->refreshEquipCategory();
        *count = storage->getEquipNumByIndexInCategory(storage->getEquipCategoryOf((*found)->serial()));
    }
    return *found;
}

std::string KeptPiece::describe() const {
    const CEquipInfo* shown = value();
    return shown ? CheckedFormat("%d Lv%d", {shown->GetEquipID(), shown->GetLv()}) : std::string("nothing");
}

} // namespace blacksmith_tab
