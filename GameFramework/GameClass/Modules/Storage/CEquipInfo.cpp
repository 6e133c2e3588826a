// Equipment pieces.
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

#include <atomic>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

// The quality digit of an equipment id (its first digit), 0 for an id that is not positive.
int qualityOf(int equipmentId) {
    if (equipmentId <= 0) return 0;
    while (equipmentId >= 10)
        equipmentId /= 10;
    return equipmentId;
}

// A single-precision value truncated toward zero and held within the int range (configuration values are read
// from a file and may be anything).
float truncated(float value) {
    return static_cast<float>(IntegerPart(value));
}

// The next piece's serial: counts up for the life of the process (64 bits do not run out), so a serial is never
// handed out twice, also after the piece that had it was deleted.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

CEquipInfo::CEquipInfo(int equipmentId, int level) : m_serial(nextSerial()), m_equipId(equipmentId), m_level(level) {
    if (const LocalDataManage::PropertyMap* row = LocalDataManage::GetIntance()->GetAllSingleValue(equipmentId))
        m_baseValues = *row;
}

CEquipInfo::CEquipInfo(const CEquipInfo& other) : m_serial(nextSerial()), m_equipId(0), m_level(0) {
    *this = other;
}

CEquipInfo& CEquipInfo::operator=(const CEquipInfo& other) {
    m_equipId = other.m_equipId;
    m_level = other.m_level;
    m_equipGem = other.m_equipGem;
    m_gemByPos = other.m_gemByPos;
    m_baseValues = other.m_baseValues;
    m_gemValues = other.m_gemValues;
    return *this;
}

CEquipInfo::~CEquipInfo() {
    m_gemByPos.clear();
    m_baseValues.clear();
    m_gemValues.clear();
}

void CEquipInfo::EquipLevelup() {
    if (m_level <= 9) ++m_level;
}

std::vector<int> CEquipInfo::GetAllGemPos() const {
    std::vector<int> positions;
    for (const auto& gem : m_gemByPos)
        positions.push_back(gem.first);
    return positions;
}

int CEquipInfo::GetGemID(int position) const {
    auto found = m_gemByPos.find(position);
    return found == m_gemByPos.end() ? 0 : found->second;
}

bool CEquipInfo::isExistGemType(int gemId) const {
    int type = 0, level = 0;
    SplitGemID(gemId, type, level);
    for (const auto& gem : m_gemByPos) {
        int otherType = 0, otherLevel = 0;
        SplitGemID(gem.second, otherType, otherLevel);
        if (otherType == type) return true;
    }
    return false;
}

bool CEquipInfo::AddGem(int position, int gemId) {
    if (gemId == 0 || m_gemByPos.count(position) || isExistGemType(gemId)) return false;
    m_gemByPos[position] = gemId;
    UpdateGemData();
    return true;
}

void CEquipInfo::RemoveGem(int position) {
    if (m_gemByPos.erase(position)) UpdateGemData();
}

void CEquipInfo::UpdateGemData() {
    m_gemValues.clear();
    LocalDataManage* store = LocalDataManage::GetIntance();
    for (const auto& gem : m_gemByPos) {
        AddGemValue(IntegerPart(store->GetSingleValue(gem.second, 5015)),
                    IntegerPart(store->GetSingleValue(gem.second, 5018)));
        AddGemValue(5006, IntegerPart(store->GetSingleValue(gem.second, 5006)));
    }
}

void CEquipInfo::AddGemValue(int propertyId, int value) {
    m_gemValues[propertyId] += static_cast<float>(value);
}

int CEquipInfo::propertyAt(int propertyId, int level, bool withGems) const {
    auto base = m_baseValues.find(propertyId);
    float value = base == m_baseValues.end() ? 0.0f : truncated(base->second);
    const float bonus = LocalDataManage::GetIntance()->GetEquitLevelAttri(level, qualityOf(m_equipId), 5221);
    value = truncated(value * (bonus + 1));
    auto gems = m_gemValues.find(propertyId);
    if (withGems && gems != m_gemValues.end()) value = truncated(value + gems->second);
    return IntegerPart(value);
}

int CEquipInfo::GetEquipProperty(int propertyId, bool withGems) const {
    return propertyAt(propertyId, m_level, withGems);
}

int CEquipInfo::GetNextLevelEquipProperty(int propertyId) const {
    return propertyAt(propertyId, m_level + 1, true);
}

bool CEquipInfo::isEqual(const CEquipInfo& other) const {
    return m_equipId == other.m_equipId && m_level == other.m_level && m_gemByPos == other.m_gemByPos;
}
