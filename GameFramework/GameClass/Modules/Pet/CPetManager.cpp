// The player's war beasts.
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"

#include <algorithm>
#include <cmath>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"

namespace {

// Property ids of other records: the first two are read from the city in GetPetAddArmy, the third
// from the lord in levelCap.
constexpr int kWarSoldierBonus = 5237;
constexpr int kGuardSoldierBonus = 5238;
constexpr int kLordLevel = 5301;

LocalPetDataManage* petConfiguration() { return LocalDataManage::GetIntance()->GetLocalPetDataManage(); }

int expOf(const LocalPetDataManage* pets, int level) { return pets ? pets->GetPetExp(level) : 0; }

int qualityOf(const CPetData* pet) { return pet->colour(); }

// The four sort keys, compared in turn.
int compareKeys(const CPetData* a, const CPetData* b) {
    // Colour outweighs star, star outweighs level, and the kind id settles the rest. A beast of
    // colour 4 with 2 stars ranks above one of colour 3 with 5 stars.
    const int left[] = {qualityOf(a), a->propertyOf(5503), a->propertyOf(5501), a->getPetID().GetOid()};
    const int right[] = {qualityOf(b), b->propertyOf(5503), b->propertyOf(5501), b->getPetID().GetOid()};
    for (int k = 0; k < 4; ++k)
        if (left[k] != right[k]) return left[k] < right[k] ? -1 : 1;
    return 0;
}

// Server-sized sums are kept in 64 bits and brought into int range.
int clampedInt(double value) { return WholeNumberIn<int>(value); }

} // namespace

CPetManager::~CPetManager() {
    delete m_storage;
    deletePets();
}

// The manager owns the records in m_pets, so pointers handed out by GetPet or the list methods are
// dead after this.
void CPetManager::deletePets() {
    for (auto& entry : m_pets) delete entry.second;
    m_pets.clear();
}

void CPetManager::InitManange() {
    delete m_storage;
    m_storage = new CPetStorageManage();
    deletePets();
}

// Unlike InitManange, this keeps the storage object and only empties it. Clearing m_loaded also
// stops the recovery in Update until the flag is set again.
void CPetManager::ClearPlayerData() {
    deletePets();
    m_positions.clear();
    m_loaded = false;
    if (m_storage) {
        m_storage->ClearData();
        m_storage->SetLoaded(false);
    }
}

// Takes ownership of the record and deletes a different one held under the same id. Adding the
// same pointer again must not delete it, hence the comparison.
void CPetManager::AddPet(const ObjectID& id, CPetData* pet) {
    if (!pet) return;
    CPetData*& held = m_pets[id];
    if (held != pet) delete held;
    held = pet;
}

// The position map is not touched here. A position that still names this id then gives null from
// GetPosPet, because the key is looked up in m_pets each time.
void CPetManager::RemovePet(const ObjectID& id) {
    auto found = m_pets.find(id);
    if (found == m_pets.end()) return;
    delete found->second;
    m_pets.erase(found);
}

CPetData* CPetManager::GetPet(const ObjectID& id) const {
    auto found = m_pets.find(id);
    return found == m_pets.end() ? nullptr : found->second;
}

// Idle leaves out wounded and posted beasts, while NoPosition still includes a wounded beast
// without a post. An unknown type gives an empty list. The pointers remain the manager's.
std::vector<CPetData*> CPetManager::GetPetList(int listType) const {
    std::vector<CPetData*> list;
    for (const auto& [key, pet] : m_pets) {
        bool take = false;
        switch (listType) {
        case PetListType_All: take = true; break;
        case PetListType_Idle: take = pet->GetPetState() == _heroState_Idle; break;
        case PetListType_NoPosition: take = pet->propertyOf(5511) == 0; break;
        case PetListType_LowStar: take = pet->propertyOf(5503) <= 4; break;
        default: return list;
        }
        if (take) list.push_back(pet);
    }
    return list;
}

// Finds other beasts of the same kind. They come from the idle list, so wounded and posted ones
// are left out, as is the beast itself.
std::vector<CPetData*> CPetManager::GetSameOidPetList(const ObjectID& id) const {
    std::vector<CPetData*> list;
    if (!GetPet(id)) return list;
    for (CPetData* pet : GetPetList(PetListType_Idle))
        if (pet->getPetID().GetOid() == id.GetOid() && !(pet->getPetID() == id)) list.push_back(pet);
    return list;
}

std::vector<CPetData*> CPetManager::GetSameOidAndStarPetList(const ObjectID& id) const {
    std::vector<CPetData*> list;
    const CPetData* main = GetPet(id);
    if (!main) return list;
    for (CPetData* pet : GetSameOidPetList(id))
        if (pet->propertyOf(5503) == main->propertyOf(5503)) list.push_back(pet);
    return list;
}

// Both orders answer false for equal beasts, as std::stable_sort requires of a comparison; such
// beasts keep their relative order.
bool CPetManager::petUpNode(const CPetData* a, const CPetData* b) { return compareKeys(a, b) < 0; }
bool CPetManager::petDescNode(const CPetData* a, const CPetData* b) { return compareKeys(a, b) > 0; }

// Any other sort type leaves the list as it is.
void CPetManager::SortPetList(std::vector<CPetData*>& pets, int sortType) {
    if (sortType == PetSortType_Up) std::stable_sort(pets.begin(), pets.end(), petUpNode);
    else if (sortType == PetSortType_Desc) std::stable_sort(pets.begin(), pets.end(), petDescNode);
}

std::map<int, bool> CPetManager::GetPetIllustrated(int colour) const {
    std::map<int, bool> atlas;
    const LocalPetDataManage* pets = petConfiguration();
    if (!pets) return atlas;
    for (const auto& [id, row] : pets->GetLocalPetDataMap()) {
        if (row.PetColorID != colour) continue;
        bool held = false;
        // Only the kind part of the key is compared, so one beast of a kind is enough to mark it
        // as held.
        for (const auto& entry : m_pets) held = held || entry.first.GetOid() == id;
        atlas.emplace(id, held);
    }
    return atlas;
}

// A position is recorded twice, in m_positions and in the beast's property 5511, and both are
// written here.
void CPetManager::setPetPosion(int position, const ObjectID& id) {
    CPetData* pet = GetPet(id);
    auto held = m_positions.find(position);
    if (held != m_positions.end()) {
        // The former holder is cleared before the new one is posted. If both are the same beast,
        // the reverse order would leave its position at 0.
        if (CPetData* former = GetPet(held->second)) former->SetPetPosition(0);
        held->second = id;
    } else {
        m_positions.emplace(position, id);
    }
    if (pet) pet->SetPetPosition(position);
}

// Returns 1 when the position was freed. An empty position, or one whose beast is no longer held,
// returns 0 and leaves the map unchanged.
int CPetManager::removePetPosion(int position) {
    auto held = m_positions.find(position);
    if (held == m_positions.end()) return 0;
    CPetData* pet = GetPet(held->second);
    if (!pet) return 0;
    pet->SetPetPosition(0);
    m_positions.erase(held);
    return 1;
}

CPetData* CPetManager::GetPosPet(int position) const {
    auto held = m_positions.find(position);
    return held == m_positions.end() ? nullptr : GetPet(held->second);
}

// The lower of the table's top level and the lord's level: with a table top of 100 and a lord at
// 42, beasts stop at 42. Without the configuration or the lord, the cap is never above 0.
int CPetManager::levelCap() {
    const LocalPetDataManage* pets = petConfiguration();
    const int top = pets ? pets->GetPetMaxLv() : 0;
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    const int lordLevel = lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0;
    return std::min(top, lordLevel);
}

// Property 5502 holds the experience within the current level, so each level gained subtracts its
// cost. At level 10 with 40, adding 180 gives 220; if level 10 costs 100 and level 11 costs 150,
// the beast ends at level 11 with 120.
void CPetManager::AddPetExp(const ObjectID& id, int exp) {
    CPetData* pet = GetPet(id);
    if (!pet) return;
    const LocalPetDataManage* pets = petConfiguration();
    pet->SetPlayerProperty(OperateType_Add, 5502, exp);
    int level = pet->propertyOf(5501);
    long long have = pet->propertyOf(5502);
    int need = expOf(pets, level);
    const int colour = pet->colour();
    while (need <= have) {
        if (level >= levelCap()) {
            // At the cap the experience is held at exactly the level's cost and the excess is
            // dropped. Because the loop accepts equality, the next call can raise the level once
            // the cap has moved up.
            pet->SetPlayerProperty(OperateType_Set, 5502, need);
            return;
        }
        have -= need;
        level += 1;
        // Level and experience are written in each round, so a stop at the cap in a later round
        // finds the levels already gained in place.
        pet->SetPlayerProperty(OperateType_Set, 5501, level);
        pet->SetPlayerProperty(OperateType_Set, 5502, static_cast<double>(have));
        need = expOf(pets, level);
        if (pets) {
            // Growth is granted once per level gained. Only the maximum blood rises here, not the
            // current blood.
            pet->SetPlayerProperty(OperateType_Add, 5507, pets->GetPetMaxBloodAdd(colour));
            pet->SetPlayerProperty(OperateType_Add, 5505, pets->GetLevelUpPoint(colour));
            pet->SetPlayerProperty(OperateType_Add, 5512, pets->GetPetAddSoliders(colour));
        }
        // Tested from the highest threshold down, so level 55 gives 4 slots. Below 30 the property
        // keeps its value.
        if (level >= 70) pet->SetPlayerProperty(OperateType_Set, 5510, 5);
        else if (level >= 50) pet->SetPlayerProperty(OperateType_Set, 5510, 4);
        else if (level >= 30) pet->SetPlayerProperty(OperateType_Set, 5510, 3);
    }
}

// Wounded beasts are included: a positive amount can lift one from 0 blood, after which
// GetPetState no longer reports it as wounded.
void CPetManager::RecoverPetBlood(int amount) {
    for (auto& entry : m_pets) entry.second->RecoverPetBlood(amount);
}

void CPetManager::Update() {
    if (!m_loaded) return;
    const CCDate* now = GeneralDataManage::GetIntance()->GetRemoteSystemTime();
    // Recovery is tied to the full hour of the remote clock, read as minute 0 and second 0.
    if (now && now->min() == 0 && now->sec() == 0) RecoverPetBlood(20);
}

void CPetManager::AddPetEquip(const ObjectID& id, int count) {
    if (m_storage) m_storage->SetPetEquip(id, count);
}

// Previews a sacrifice without changing any beast. If the main beast is not held, exp and cost are
// 0 and `level` is not written, so the caller should give it a value beforehand.
void CPetManager::CalculateSacrificePetData(const ObjectID& main, const std::vector<ObjectID>& materials, int mode,
                                            int& level, int& exp, int& cost, bool& maxed) const {
    maxed = false;
    exp = 0;
    cost = 0;
    const LocalPetDataManage* pets = petConfiguration();
    double total = 0;
    double base = 0;
    for (const ObjectID& key : materials) {
        const CPetData* material = GetPet(key);
        if (!material) continue;
        total += material->GetTotalExp();
        if (pets) base += pets->GetDefaultExp(material->colour());
    }
    const CPetData* beast = GetPet(main);
    if (!beast) return;
    const int lv = beast->propertyOf(5501);
    const double n = static_cast<double>(materials.size());
    // Silver keeps 80 percent of the experience, and the cost is worked out from that reduced
    // figure. With 100000 in total, level 10 and 2 materials, exp is 80000 and cost is 28000 +
    // 50000 + 10000 = 88000, below the limit of 20000000.
    if (mode == PetSacrificeCate_Silver) {
        exp = clampedInt(std::trunc((total + base) * 0.8));
        cost = clampedInt(std::min(20000000.0, std::trunc(exp * 0.35 + lv * 5000.0 + n * 5000.0)));
    } else if (mode == PetSacrificeCate_Gold) {
        // Gold keeps all the experience. With 100000 at level 10 the cost is 2 + 10 = 12, limited
        // to 2000. Any other mode leaves exp and cost at 0.
        exp = clampedInt(total + base);
        cost = clampedInt(std::min(2000.0, std::trunc(exp / 50000.0 + lv)));
    }
    int predicted = lv;
    long long have = static_cast<long long>(exp) + beast->propertyOf(5502);
    int need = expOf(pets, predicted);
    const int cap = levelCap();
    // Follows the same rule as the loop in AddPetExp, so a change to one needs the same change in
    // the other. `maxed` is set only when the experience would also fill the level at the cap;
    // just reaching the cap does not set it.
    while (need <= have) {
        if (predicted >= cap) {
            predicted = cap;
            maxed = true;
            break;
        }
        have -= need;
        predicted += 1;
        need = expOf(pets, predicted);
    }
    level = predicted;
}

// Previews LevelUpStar without changing the beast. If either beast is not held, only points and
// troops are written, both as 0. Talents are added with emplace, so pass an empty map or old
// entries will stay.
void CPetManager::CalculateAdvancePetData(const ObjectID& main, const ObjectID& material, int& star, int& points,
                                          int& cost, std::map<int, int>& talents, int& troops) const {
    points = 0;
    troops = 0;
    const CPetData* beast = GetPet(main);
    if (!beast || !GetPet(material)) return;
    // The row is read for the star to be reached, as LevelUpStar does after raising it; 5 is the
    // top.
    star = std::min(beast->propertyOf(5503) + 1, 5);
    float increase = 0;
    int starPoints = 0;
    int starTroops = 0;
    int price = 0;
    if (const LocalPetDataManage* pets = petConfiguration())
        pets->GetStartCostAndProAdd(star, beast->colour(), price, increase, starPoints, starTroops);
    cost = price;
    points = clampedInt(static_cast<double>(starPoints) + beast->propertyOf(5505));
    troops = clampedInt(static_cast<double>(starTroops) + beast->propertyOf(5512));
    for (int talent : beast->GetTalnetPropertyList()) {
        // Turns the fraction into a percentage rounded to the nearest whole number: 0.125 plus
        // 0.25 gives 37.5, and adding 0.5 before truncation makes 38.
        const double percent = (static_cast<double>(beast->GetTalnetPropertyValue(talent)) + increase) * 100 + 0.5;
        talents.emplace(talent, clampedInt(std::trunc(percent)));
    }
}

// Kind 0 is war and 1 is guard. The beast's bonus replaces the city's value and is not added to
// it; the city is read only when no beast is posted or its bonus is 0.
int CPetManager::GetPetAddArmy(int kind) const {
    if (kind != 0 && kind != 1) return 0;
    const CPetData* pet = GetPosPet(kind == 0 ? PetPosionType_War : PetPosionType_Guard);
    // A wounded beast ends the search with 0 and does not fall back to the city's value.
    if (pet && pet->GetPetState() == _heroState_Wounded) return 0;
    const int value = pet ? pet->propertyOf(5512) : 0;
    if (value != 0) return value;
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return 0;
    return IntegerPart(city->GetPlayerProperty(kind == 0 ? kWarSoldierBonus : kGuardSoldierBonus));
}

namespace {

// The beast a battle value reads: the war beast for side 0, the guard otherwise; null when badly wounded.
const CPetData* fightingPet(const CPetManager& manager, int side) {
    const CPetData* pet = manager.GetPosPet(side == 0 ? PetPosionType_War : PetPosionType_Guard);
    return pet && pet->GetPetState() != _heroState_Wounded ? pet : nullptr;
}

} // namespace

float CPetManager::GetBattlePetPropertyValue(int side, int attributeKey) const {
    const CPetData* pet = fightingPet(*this, side);
    const LocalPetDataManage* pets = petConfiguration();
    if (!pet || !pets) return 0;
    // The battle key is first mapped to an attribute id by the configuration. The total layer is
    // read, so soul and suit bonuses count in battle.
    return static_cast<float>(
        pet->GetPetAllPropertyValue(PetPropertyType_Total, pets->GetPetAttributeID(ObjectID(attributeKey, 0))));
}

float CPetManager::GetBattlePetTalentValue(int side, int talentKey) const {
    const CPetData* pet = fightingPet(*this, side);
    const LocalPetDataManage* pets = petConfiguration();
    if (!pet || !pets) return 0;
    return pet->GetTalnetPropertyValue(pets->GetPetTalentID(ObjectID(talentKey, 0)));
}

float CPetManager::GetBattlePetPositionAdd(int side, int attributeKey, PowerType power) const {
    const CPetData* pet = fightingPet(*this, side);
    const LocalPetDataManage* pets = petConfiguration();
    if (!pet || !pets) return 0;
    const int attribute = pets->GetPetAttributeID(ObjectID(attributeKey, 0));
    const std::vector<int> base = pet->GetPetPropertyList();
    // The bonus applies only to attributes present in the beast's base layer; one gained from
    // souls or suits alone gets nothing.
    if (std::find(base.begin(), base.end(), attribute) == base.end()) return 0;
    const float add = pet->GetPetAttributeTypeAddValue();
    const int position = pet->propertyOf(5511);
    const int type = pet->propertyOf(5504);
    const bool attack = power == PowerType_Attack;
    const bool defence = power == PowerType_Defence;
    // This kind works in both positions and for both powers, but at half strength: an add of 0.2
    // gives 0.1.
    if (type == 40103 && (position == PetPosionType_War || position == PetPosionType_Guard))
        return attack || defence ? add / 2 : 0;
    // The other two kinds give the full add in one case each: 40101 for attack at war, 40102 for
    // defence on guard. Every other pairing gives 0.
    if (position == PetPosionType_War && type == 40101) return attack ? add : 0;
    if (position == PetPosionType_Guard && type == 40102) return defence ? add : 0;
    return 0;
}

// Each event reports the best value over all beasts, or 0 when there are none: 1501 reads the
// level and 1502 the star.
int CPetManager::GetTaskEventValue(int event) const {
    int best = 0;
    switch (event) {
    case 1501:
        for (const auto& entry : m_pets) best = std::max(best, entry.second->propertyOf(5501));
        return best;
    case 1502:
        for (const auto& entry : m_pets) best = std::max(best, entry.second->propertyOf(5503));
        return best;
    case 1503:
        for (const auto& entry : m_pets)
            for (const auto& worn : entry.second->GetPetEquipList()) best = std::max(best, worn.second.GetPid());
        // Souls in storage count as well as worn ones, so taking off the best soul does not lower
        // the value as long as it is put into storage.
        if (m_storage)
            for (const auto& stored : m_storage->GetPetEquipList()) best = std::max(best, stored.first.GetPid());
        return best;
    default:
        return 0;
    }
}
