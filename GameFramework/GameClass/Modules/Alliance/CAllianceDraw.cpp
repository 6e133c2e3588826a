// The alliance lottery store.
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
// Holds lottery costs and prize rows in two forms each: a vector that owns the records in load
// order, and a map over the same pointers for lookup by key. The add operations fill both, so the
// lookups and the grant path depend on the configuration having been loaded first. A draw answer
// enters at DrawBack, which records it, grants the prize through SendDrawPrize and then tells the
// window.
CAllianceDraw* s_instance = nullptr;
}

CAllianceDraw* CAllianceDraw::GetIntance() {
    if (!s_instance) s_instance = new CAllianceDraw();
    return s_instance;
}

void CAllianceDraw::DestoryIntance() {
    delete s_instance;
    // Clearing the pointer lets the next GetIntance build a fresh, empty store; record pointers
    // handed out earlier are dangling by then.
    s_instance = nullptr;
}

CAllianceDraw::~CAllianceDraw() {
    // Only the vectors are walked, because the lookup maps hold the same pointers and deleting
    // through both would free each record twice.
    for (CAllianceDrawConsume* consume : m_consumes)
        delete consume;
    for (auto& level : m_prizes) {
        for (CAllianceDrawPrize* prize : level.second)
            delete prize;
    }
}

bool CAllianceDraw::AddLevelConsumeToList(CAllianceDrawConsume* record) {
    if (!record) return false;
    // The map insert doubles as the duplicate test and must precede the push_back. After a false
    // return for a non-null record, the caller's pointer is already freed.
    if (!m_consumeByLevel.emplace(record->GetLevel(), record).second) {
        delete record;
        return false;
    }
    m_consumes.push_back(record);
    return true;
}

bool CAllianceDraw::AddDrawPrizeToList(CAllianceDrawPrize* record) {
    if (!record) return false;
    if (!m_prizeByLevelAndId.emplace(std::make_pair(record->GetLevel(), record->GetID()), record).second) {
        delete record;
        return false;
    }
    m_prizes[record->GetLevel()].push_back(record);
    return true;
}

CAllianceDrawPrize* CAllianceDraw::GetDrawPrize(int level, int id) const {
    auto found = m_prizeByLevelAndId.find(std::make_pair(level, id));
    return found == m_prizeByLevelAndId.end() ? nullptr : found->second;
}

std::vector<CAllianceDrawPrize*> CAllianceDraw::GetDrawPrizeList(int level) const {
    auto found = m_prizes.find(level);
    return found == m_prizes.end() ? std::vector<CAllianceDrawPrize*>() : found->second;
}

int CAllianceDraw::GetLevelConsume(int level) const {
    // A result of 0 can mean a missing row or a row whose consume is 0.
    auto found = m_consumeByLevel.find(level);
    return found == m_consumeByLevel.end() ? 0 : found->second->GetConsume();
}

bool CAllianceDraw::SendDrawPrize(int level, int id) {
    const CAllianceDrawPrize* prize = GetDrawPrize(level, id);
    if (!prize) return false;
    TaskDataProvideModule* grants = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // True means the prize row exists, even when there is no module to grant it.
    if (!grants) return true;
    for (const CPrize& item : prize->GetPrizeList()) {
        const int type = item.GetPrizeClass();
        switch (type) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 6:
            grants->HandlePrize(type, item.GetPrizeNum());
            break;
        case 4:
            grants->HandlePrize(4, item.GetPrizeID());
            break;
        default:
            // For example, type 5 with id 70 and count 3 becomes HandlePrize(70, 3): the id takes
            // the place of the type.
            grants->HandlePrize(item.GetPrizeID(), item.GetPrizeNum());
            break;
        }
    }
    return true;
}

void CAllianceDraw::DrawBack(bool success, int level, int id, int extra) {
    ++m_lastDraw.calls;
    m_lastDraw.success = success;
    m_lastDraw.level = level;
    m_lastDraw.id = id;
    m_lastDraw.extra = extra;
    if (success) SendDrawPrize(level, id);
    // The cast yields null for a closed window or another layer type, so the grant stands without
    // a listener.
    if (auto* window =
            dynamic_cast<AllianceLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagAllianceLayer)))
        window->STC_LotteryBack(success, level, id);
}
