// The pet configuration store.
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"

#include <algorithm>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Joins the non-empty texts with ",".
std::string joinNonEmpty(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // Skipping empty parts prevents a leading or doubled comma: "", "A", "B" gives "A,B".
        if (part.empty()) continue;
        if (!joined.empty()) joined += ",";
        joined += part;
    }
    return joined;
}

// The path codes of a GetPath text; a text ending in "," repeats its last code, as the rows were written for.
std::vector<int> pathCodes(const std::string& path) {
    std::vector<int> codes;
    for (const std::string& code : SplitString(path, ',')) codes.push_back(StringToInteger(code));
    // The emptiness test on the codes must come before back(), which is undefined on an empty
    // vector.
    if (!path.empty() && path.back() == ',' && !codes.empty()) codes.push_back(codes.back());
    return codes;
}

// A colour missing from the column gives the value type's zero. The map is const and is searched
// with find, so a lookup cannot add a colour to a loaded row.
template <class Value> Value atColour(const std::map<int, Value>& map, int colour) {
    auto found = map.find(colour);
    return found == map.end() ? Value() : found->second;
}

} // namespace

void LocalPetDataManage::AddPetSyn(int elementId, int count, int petId) {
    // The whole inner map is placed at once and emplace leaves a held key alone, so a second row
    // for the same fragment is dropped even when it names another beast. Each inner map therefore
    // has exactly one entry.
    m_syn.emplace(elementId, std::map<int, int>{{petId, count}});
}

ObjectID LocalPetDataManage::GetTalentRelate(int talentId) const {
    auto found = m_talents.find(talentId);
    return found == m_talents.end() ? ObjectID() : found->second;
}

int LocalPetDataManage::GetPetSynElementCount(int elementId, int& petId) const {
    auto found = m_syn.find(elementId);
    // The inner map must have an entry before begin() is read. On this exit petId keeps the
    // caller's value, so the caller has to set it beforehand or test the count first.
    if (found == m_syn.end() || found->second.empty()) return 0;
    petId = found->second.begin()->first;
    return found->second.begin()->second;
}

int LocalPetDataManage::GetPetEquipAddValue(int petEquipId, int level, int& attribute) const {
    auto equip = m_equip.find(petEquipId);
    // The attribute is written even for an unknown soul, as 0, so the caller never reads a stale
    // one.
    attribute = equip == m_equip.end() ? 0 : equip->second.AttributeID;
    const int base = equip == m_equip.end() ? 0 : equip->second.Value;

    // The colour is the id's third digit; an id of another length has none (and is logged).
    int colour = 0;
    SplitPetEquipID(petEquipId, colour);
    int bonus = 0;
    // The level bonus is looked up independently of the base. With a base of 100 and a level row
    // giving 40 for the soul's colour the result is 140; without the row or the colour it is 100.
    auto row = m_equipLevel.find(level);
    if (row != m_equipLevel.end()) {
        auto value = row->second.Value.find(colour);
        if (value != row->second.Value.end()) bonus = value->second;
    }
    return base + bonus;
}

int LocalPetDataManage::GetRandPetID(int colour) const {
    std::vector<int> ids;
    for (const auto& [id, pet] : m_pets)
        if (pet.PetColorID == colour) ids.push_back(id);
    if (ids.empty()) return 0;
    const int index = GetRandNum(0, static_cast<int>(ids.size()));
    // The drawn index is checked against the list before use, so a draw outside it, the size
    // itself included, gives 0 instead of reading past the end.
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
}

std::string LocalPetDataManage::GetPetGetPath(int petId) const {
    const Local_PetInfo* pet = rowOf(m_pets, petId);
    return pet ? pet->GetPath : std::string();
}

std::string LocalPetDataManage::GetPetGetPathVec(int petId) const {
    const Local_PetInfo* pet = rowOf(m_pets, petId);
    if (!pet || pet->GetPath.empty()) return std::string();
    // One text per way fixes the order of the result: codes 2 then 0 still give the summon text
    // before the ruins text. A repeated code appends its text again with no comma between, since
    // commas are added only between the ways.
    std::string summon, sky, ruins;
    for (const int code : pathCodes(pet->GetPath)) {
        switch (code) {
        case 0: summon += localized("召唤"); break;
        case 1: sky += localized("天空城碎片掉落"); break;
        case 2: ruins += localized("遗迹碎片掉落"); break;
        default: break;
        }
    }
    return joinNonEmpty({summon, sky, ruins});
}

std::string LocalPetDataManage::GetElementGetPathVec(int elementId) const {
    // Fragment 10023 reads the row of beast 23. An id with no matching beast gives an empty text.
    const Local_PetInfo* pet = rowOf(m_pets, elementId - 10000);
    if (!pet || pet->GetPath.empty()) return std::string();
    std::string sky, ruins;
    for (const int value : pathCodes(pet->GetPath)) {
        // Code 0, the summon, adds nothing here, so a beast whose only code is 0 gives its
        // fragment an empty text.
        if (value == 1) sky += localized("天空城");
        else if (value == 2) ruins += localized("遗迹");
    }
    return joinNonEmpty({sky, ruins});
}

int LocalPetDataManage::GetPetMaxLv() const {
    // Starting from 0 makes an empty experience table report a top level of 0.
    int top = 0;
    for (const auto& entry : m_exp) top = std::max(top, entry.first);
    return top;
}

int LocalPetDataManage::GetPetTalentID(const ObjectID& relate) const {
    // This is the reverse of GetTalentRelate. The map is keyed by talent, so the related key has
    // to be found by walking it, at a cost that grows with the table.
    for (const auto& [talent, related] : m_talents)
        if (related == relate) return talent;
    return -1;
}

void LocalPetDataManage::GetStartCostAndProAdd(int starLevel, int colour, int& price, float& talent, int& points,
                                               int& soldiers) const {
    // All four results are cleared first, so an unknown star level gives zeros and not the
    // caller's old values. When the row exists, a colour missing from one column zeroes that
    // result alone.
    price = 0;
    talent = 0;
    points = 0;
    soldiers = 0;
    const Local_PetStart* star = rowOf(m_stars, starLevel);
    if (!star) return;
    price = atColour(star->GameMoney, colour);
    talent = atColour(star->TalentInfo, colour);
    points = atColour(star->StarPoint, colour);
    soldiers = atColour(star->AddSoliders, colour);
}

int LocalPetDataManage::GetTrainCostCount(int trainType, int& currency) const {
    const Local_PetTrainInfo* train = rowOf(m_train, trainType);
    // Unlike GetStartCostAndProAdd, this leaves the out value alone when the row is absent, so
    // currency means something only if the caller set it or the row exists.
    if (!train) return 0;
    currency = train->CostType;
    return train->CostCount;
}

void LocalPetDataManage::GetTrainProbability(int trainType, std::map<int, float>& out) const {
    // The caller's map is replaced as a whole, not merged; for an unknown kind it keeps its old
    // content.
    if (const Local_PetTrainInfo* train = rowOf(m_train, trainType)) out = train->Probability;
}

int LocalPetDataManage::GetRecruitCostCount(int recruitType, int& currency) const {
    const Local_PetRecruitInfo* recruit = rowOf(m_recruit, recruitType);
    if (!recruit) return 0;
    currency = recruit->CostType;
    return recruit->CostCount;
}

void LocalPetDataManage::GetRecruitProbability(int recruitType, std::map<int, float>& out) const {
    if (const Local_PetRecruitInfo* recruit = rowOf(m_recruit, recruitType)) out = recruit->Probability;
}

int LocalPetDataManage::GetRecruitMaxCount(int recruitType) const {
    const Local_PetRecruitInfo* recruit = rowOf(m_recruit, recruitType);
    return recruit ? recruit->MaxCount : 0;
}

void LocalPetDataManage::GetRecruitPetColor(int recruitType, std::vector<int>& colours) const {
    const Local_PetRecruitInfo* recruit = rowOf(m_recruit, recruitType);
    if (!recruit) return;
    // Probabilities of {1: 0, 2: 0.7, 3: 0.3} append 2 and 3. Because the list is not cleared,
    // passing the same one twice repeats its colours.
    for (const auto& [colour, probability] : recruit->Probability)
        if (probability > 0) colours.push_back(colour);
}

int LocalPetDataManage::GetPetEquipAttributeID(int petEquipId) const {
    const Local_PetEquipInfo* soul = rowOf(m_equip, petEquipId);
    return soul ? soul->AttributeID : 0;
}

void LocalPetDataManage::GetPetEquipLUCost(int level, int colour, int& silver, int& goods) const {
    // A cost of 0 can come from the table or from a missing row or colour, and the caller cannot
    // tell these apart.
    silver = 0;
    goods = 0;
    if (const Local_PetEquipLevelUpInfo* row = rowOf(m_equipLevel, level)) {
        silver = atColour(row->Moneycost, colour);
        goods = atColour(row->GoodCost, colour);
    }
}

float LocalPetDataManage::GetPetEquipLUSuccessRate(int level, int colour) const {
    const Local_PetEquipLevelUpInfo* row = rowOf(m_equipLevel, level);
    return row ? atColour(row->success, colour) : 0.0f;
}

void LocalPetDataManage::GetPetEquipDecomposeCount(int level, int colour, int& minimum, int& maximum) const {
    minimum = 0;
    maximum = 0;
    const Local_PetEquipLevelUpInfo* row = rowOf(m_equipLevel, level);
    if (!row) return;
    auto range = row->ResolutionCount.find(colour);
    if (range == row->ResolutionCount.end() || range->second.empty()) return;
    // The inner map runs from minimum to maximum and its first entry has the smallest minimum: {2:
    // 5, 4: 9} gives 2 to 5, and the second range is not used.
    minimum = range->second.begin()->first;
    maximum = range->second.begin()->second;
}

int LocalPetDataManage::GetPetNeedLevelToAddEquip(int level) const {
    const Local_PetEquipLevelUpInfo* row = rowOf(m_equipLevel, level);
    return row ? row->NeedPetLevel : 1;
}

int LocalPetDataManage::GetNeedSameColorEquipCount(int level) const {
    const Local_PetEquipLevelUpInfo* row = rowOf(m_equipLevel, level);
    return row ? row->NeedSameColorEquip : 0;
}

int LocalPetDataManage::GetNeedEquipCount(int petEquipId, int& suitId) const {
    // Read from the same suit row as GetSuitAttributeID, which returns the bonus itself. Both
    // write their out value on every call, 0 when the soul kind has no suit.
    const Local_PetEquipSuit* suit = rowOf(m_equipSuit, petEquipId);
    suitId = suit ? suit->EquipExtraID : 0;
    return suit ? suit->Pcount : 0;
}

int LocalPetDataManage::GetSuitAttributeID(int petEquipId, int& value) const {
    const Local_PetEquipSuit* suit = rowOf(m_equipSuit, petEquipId);
    value = suit ? suit->Value : 0;
    return suit ? suit->AttributeID : 0;
}

float LocalPetDataManage::GetPetAttributeAddValue(int attributeType, int colour, int starLevel) const {
    double sum = 0;
    if (const Local_PetAttributeTypeInfo* attribute = rowOf(m_attributeType, attributeType)) sum = attribute->value;
    if (const Local_PetStart* star = rowOf(m_stars, starLevel)) {
        auto points = star->AddPositionPoint.find(colour);
        if (points != star->AddPositionPoint.end()) {
            auto value = points->second.find(attributeType);
            // The star's points are hundredths: 15 adds 0.15, so a kind value of 0.1 becomes 0.25.
            // Dividing by 100.0 and not 100 keeps the fraction even for whole-number points.
            // Either part counts alone when the other is absent.
            if (value != points->second.end()) sum += value->second / 100.0;
        }
    }
    return static_cast<float>(sum);
}

std::vector<int> LocalPetDataManage::PetAttributeIDList() const {
    std::vector<int> ids;
    for (const auto& entry : m_attribute) ids.push_back(entry.first);
    return ids;
}

int LocalPetDataManage::GetPetAttributeID(const ObjectID& relate) const {
    for (const auto& [type, attribute] : m_attribute)
        if (attribute.RelateID == relate) return type;
    // A result of -1 cannot be mistaken for an attribute type of 0, which could be a real key.
    return -1;
}

int LocalPetDataManage::GetPetRecruitCost(int lordLevel, int recruitType) const {
    const int top = LocalDataManage::GetIntance()->getLordMaxLevel();
    // Levels past the top share its price: with a top of 80, level 95 reads row 80. A level below
    // the top needs a row of its own, or the price is 0.
    if (lordLevel >= top) lordLevel = top;
    const Local_PetRecruitCost* cost = rowOf(m_recruitCost, lordLevel);
    if (!cost) return 0;
    if (recruitType == 0) return cost->JuniorRecruit;
    if (recruitType == 1) return cost->MiddleRecruit;
    // Only the junior and middle summons are priced by lord level; other kinds, the gold one
    // included, read 0 here and have their cost in GetRecruitCostCount.
    return 0;
}

void LocalPetDataManage::ClearData() {
    // Every map has to be emptied, because the Add methods keep the first value of a key: a map
    // left out would hold its old rows through a refill. A newly added map needs its own line
    // here.
    m_pets.clear();
    m_exp.clear();
    m_talents.clear();
    m_levelUpPoint.clear();
    m_defaultExp.clear();
    m_trainMaxValue.clear();
    m_maxBlood.clear();
    m_syn.clear();
    m_stars.clear();
    m_train.clear();
    m_recruit.clear();
    m_equip.clear();
    m_equipLevel.clear();
    m_equipSuit.clear();
    m_attributeType.clear();
    m_attribute.clear();
    m_recruitCost.clear();
    m_maxBloodAdd.clear();
    m_addSoliders.clear();
    m_baseSoliders.clear();
}
