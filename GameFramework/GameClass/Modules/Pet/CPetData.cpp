/*
 * Combines a beast's stored numbers with the bonuses of the souls it wears. Attribute layers and
 * talents live in PetBaseProperty, while level, star, blood and position are numeric properties
 * reached through GetPlayerProperty and SetPlayerProperty. Putting on or taking off a soul first
 * changes the suit count of its kind and then rebuilds the suit bonus map, which total reads use;
 * the souls' own bonuses are summed from the configuration at each read. Without the pet
 * configuration those bonuses count as zero.
 */
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetBaseProperty.h"

namespace {

LocalPetDataManage* petConfiguration() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

} // namespace

// The record owns m_base and the suit entries, which is why copying is deleted. The live count
// raised here is lowered in the destructor.
CPetData::CPetData(const ObjectID& key) : m_key(key), m_base(new PetBaseProperty) {
    ClearSubData();
    ++s_live;
}

CPetData::~CPetData() {
    --s_live;
    delete m_base;
    m_equips.clear();
    ClearPetEquipSuit();
}

void CPetData::initPropertyList(int layer, const std::map<int, int>& values) {
    for (const auto& [id, value] : values) m_base->SetProperty(layer, id, value);
}

std::vector<int> CPetData::GetPetPropertyList() const {
    std::vector<int> ids;
    for (const auto& entry : m_base->GetPropertyList(PetPropertyType_Base)) ids.push_back(entry.first);
    return ids;
}

// Starts from the stored layer and adds derived bonuses: souls for layers 0 and 4, suits for 0 and
// 5. With 100 stored, 20 from souls and 5 from a suit, layer 0 gives 125.
int CPetData::GetPetAllPropertyValue(int layer, int id) const {
    long long value = m_base->GetProperty(layer, id);
    if (layer == PetPropertyType_Total || layer == PetPropertyType_Equip) value += GetPetEquipProperty(id);
    if (layer == PetPropertyType_Total || layer == PetPropertyType_Suit) {
        auto bonus = m_suitBonus.find(id);
        if (bonus != m_suitBonus.end()) value += bonus->second;
    }
    return WholeNumberIn<int>(static_cast<double>(value));
}

std::map<int, int> CPetData::GetLayerPropertyList(int layer) const {
    return m_base->GetPropertyList(layer);
}

void CPetData::AddProperty(int layer, int id, int value) { m_base->AddProperty(layer, id, value); }
void CPetData::SetProperty(int layer, int id, int value) { m_base->SetProperty(layer, id, value); }
void CPetData::ClearProperty(int layer) { m_base->ClearProperty(layer); }

void CPetData::initTalnetPropertyList(const std::map<int, float>& talents) {
    for (const auto& [id, value] : talents) m_base->AddTalnetProperty(id, value);
}

std::vector<int> CPetData::GetTalnetPropertyList() const {
    std::vector<int> ids;
    for (const auto& entry : m_base->GetTalnetPropertyList()) ids.push_back(entry.first);
    return ids;
}

float CPetData::GetTalnetPropertyValue(int talentId) const { return m_base->GetTalnetProperty(talentId); }

bool CPetData::AddPetEquip(int slot, const ObjectID& soul, ObjectID& replaced) {
    // A refusal happens before anything changes, so `replaced`, the slots and the suits stay as
    // they were.
    if (slot == 0 && propertyOf(5509) == 0) return false;
    auto held = m_equips.find(slot);
    if (held != m_equips.end()) {
        replaced = held->second;
        // The old soul leaves its suit before the slot is overwritten, because its kind is read
        // from the slot. Swapping two souls of one kind takes the count from 2 to 1 and back to 2.
        RemoveEquipSuit(held->second.GetOid());
        held->second = soul;
    } else {
        m_equips.emplace(slot, soul);
    }
    AddEquipSuit(soul.GetOid());
    return true;
}

bool CPetData::RemovePetEquip(int slot, ObjectID& removed) {
    auto held = m_equips.find(slot);
    if (held == m_equips.end()) return false;
    removed = held->second;
    // The kind is copied out first, since erasing the entry ends the life of the soul `held`
    // points to.
    const int kind = held->second.GetOid();
    m_equips.erase(held);
    RemoveEquipSuit(kind);
    return true;
}

bool CPetData::IsHavePetEquip(int slot, ObjectID& soul) const {
    if (slot == -1) return !m_equips.empty();
    auto held = m_equips.find(slot);
    if (held == m_equips.end()) return false;
    soul = held->second;
    return true;
}

int CPetData::GetPosByPetEquipID(const ObjectID& soul) const {
    for (const auto& [slot, held] : m_equips)
        if (held == soul) return slot;
    // Test for this -1 before passing the result to IsHavePetEquip, where -1 asks about all slots.
    return -1;
}

bool CPetData::PetEquipLevel(int slot, const ObjectID& soul) {
    auto held = m_equips.find(slot);
    if (held == m_equips.end() || !(held->second == soul) || held->second.GetPid() >= kMaxEquipLevel) return false;
    // The level is part of the soul's key, so the key a caller holds is out of date after a
    // successful raise. The kind stays the same, so suit counts need no update.
    held->second.SetPid(held->second.GetPid() + 1);
    return true;
}

void CPetData::ClearPetEquipSuit() {
    // The map holds raw pointers made in AddEquipSuit, so the entries are deleted before the map
    // is emptied.
    for (auto& entry : m_suits) delete entry.second;
    m_suits.clear();
}

int CPetData::GetPetEquipProperty(int id) const {
    long long sum = 0;
    const LocalPetDataManage* pets = petConfiguration();
    if (!pets) return 0;
    for (const auto& entry : m_equips) {
        // Reset for each soul, so that one soul's attribute cannot carry over to the next.
        int attribute = 0;
        const int value = pets->GetPetEquipAddValue(entry.second.GetOid(), entry.second.GetPid(), attribute);
        if (attribute == id) sum += value;
    }
    return WholeNumberIn<int>(static_cast<double>(sum));
}

// Entries are keyed by soul kind, and each worn soul of that kind adds one. For a suit that needs
// 3, the third soul makes it active.
void CPetData::AddEquipSuit(int petEquipId) {
    int suitId = 0;
    const LocalPetDataManage* pets = petConfiguration();
    const int needed = pets ? pets->GetNeedEquipCount(petEquipId, suitId) : 0;
    auto entry = m_suits.find(petEquipId);
    if (entry != m_suits.end()) {
        entry->second->count += 1;
        entry->second->active = entry->second->count >= needed;
    } else {
        // A suit that needs one soul is complete with its first soul, as an entry that grows to its count is.
        auto* suit = new PetEquipSuit{suitId, petEquipId, 1, needed > 0 && 1 >= needed};
        m_suits.emplace(petEquipId, suit);
    }
    CalculateEquipSuitProperty();
}

void CPetData::RemoveEquipSuit(int petEquipId) {
    auto entry = m_suits.find(petEquipId);
    if (entry != m_suits.end()) {
        entry->second->count -= 1;
        // Going from 3 souls to 2 in a suit that needs 3 switches it off but keeps the entry;
        // losing the last soul deletes it.
        if (entry->second->count > 0) {
            int suitId = 0;
            const LocalPetDataManage* pets = petConfiguration();
            const int needed = pets ? pets->GetNeedEquipCount(petEquipId, suitId) : 0;
            entry->second->active = entry->second->count >= needed;
        } else {
            delete entry->second;
            m_suits.erase(entry);
        }
    }
    CalculateEquipSuitProperty();
}

void CPetData::CalculateEquipSuitProperty() {
    m_suitBonus.clear();
    const LocalPetDataManage* pets = petConfiguration();
    if (!pets) return;
    for (const auto& [kind, suit] : m_suits) {
        if (!suit->active) continue;
        Local_PetEquipSuit row;
        if (!pets->GetPetEquipSuitInfo(kind, row)) continue;
        // emplace keeps the first value, and m_suits runs in ascending kind order: if kinds 7 and
        // 9 both raise one attribute, only the value of 7 counts.
        m_suitBonus.emplace(row.AttributeID, row.Value);
    }
}

// Changes the beast's own property only. CPetManager calls it together with its position map, so
// go through the manager to keep the two in step.
void CPetData::SetPetPosition(int position) { SetPlayerProperty(OperateType_Set, 5511, position); }

int CPetData::GetTotalExp() const {
    long long total = propertyOf(5502);
    const LocalPetDataManage* pets = petConfiguration();
    const int level = propertyOf(5501);
    // Adds the cost of each level already passed. At level 3 with 40 experience, and costs of 100
    // and 200 for levels 1 and 2, the total is 340.
    for (int i = 1; pets && i < level; ++i) total += pets->GetPetExp(i);
    return WholeNumberIn<int>(static_cast<double>(total));
}

int CPetData::GetPetState() const {
    // Blood is tested first, so a posted beast with no blood counts as wounded, not appointed.
    if (GetPlayerProperty(5506) <= 0) return _heroState_Wounded;
    const int position = propertyOf(5511);
    if (position == PetPosionType_War || position == PetPosionType_Guard) return _heroState_Appointed;
    return _heroState_Idle;
}

// For the appointed state the text also depends on this beast's current position, not on the
// argument alone.
std::string CPetData::GetPetStateName(int state) const {
    if (state == _heroState_Appointed)
        return localized(propertyOf(5511) == PetPosionType_War ? "驻防(战争)" : "驻防(守护)");
    if (state == _heroState_Wounded) return localized("重伤(无法战斗)");
    return localized("空闲");
}

int CPetData::GetPetEquipPosNum(int& goldSlots) const {
    goldSlots = propertyOf(5509);
    return WholeNumberIn<int>(static_cast<double>(propertyOf(5510)) + goldSlots);
}

void CPetData::RecoverPetBlood(int amount) {
    SetPlayerProperty(OperateType_Add, 5506, amount);
    // A negative amount can take blood below zero, so the floor is applied before the cap. With a
    // maximum of 100, 90 plus 20 ends at 100.
    if (GetPlayerProperty(5506) < 0) SetPlayerProperty(OperateType_Set, 5506, 0);
    const double top = GetPlayerProperty(5507);
    if (GetPlayerProperty(5506) > top) SetPlayerProperty(OperateType_Set, 5506, top);
}

void CPetData::LevelUpStar() {
    if (propertyOf(5503) > 4) return;
    // The star rises before the row is looked up, so going from 3 to 4 grants what the row of star
    // 4 gives.
    SetPlayerProperty(OperateType_Add, 5503, 1);
    int price = 0, points = 0, soldiers = 0;
    float talent = 0;
    if (const LocalPetDataManage* pets = petConfiguration())
        pets->GetStartCostAndProAdd(propertyOf(5503), colour(), price, talent, points, soldiers);
    SetPlayerProperty(OperateType_Add, 5505, points);
    for (const auto& entry : m_base->GetTalnetPropertyList()) m_base->AddTalnetProperty(entry.first, talent);
    SetPlayerProperty(OperateType_Add, 5512, soldiers);
}

float CPetData::GetPetAttributeTypeAddValue() const {
    const LocalPetDataManage* pets = petConfiguration();
    return pets ? pets->GetPetAttributeAddValue(propertyOf(5504), colour(), propertyOf(5503)) : 0.0f;
}

int CPetData::propertyOf(int id) const { return IntegerPart(GetPlayerProperty(id)); }

// Colour is not stored; it is split out of the kind id at each call.
int CPetData::colour() const {
    int quality = 0;
    SplitPetID(m_key.GetOid(), quality);
    return quality;
}
