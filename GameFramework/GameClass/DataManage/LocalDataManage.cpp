// The configuration store.
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

#include <cstdio>
#include <cstring>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "Platform/Android/MarketAPI.h"

// Holds the game's configuration in memory and answers lookups in it by id. The constructor loads
// the per-language plist files and lays out the world-map cities, while property rows, duel, army
// and honour records are handed in afterwards through the add and init methods, which must run
// before the lookups that need them. Lookups report a missing entry by value, such as 0, an empty
// text or a null pointer. Item names and descriptions combine both sides: the id's range chooses
// the text file, and the numeric rows supply kinds, levels and values. Pointers handed out belong
// to the store and last until the data is reloaded, cleared or destroyed.
LocalDataManage* LocalDataManage::mIntance = nullptr;

namespace {

// The 29 per-language files, in loading order, and whether each is an array.
enum DictionaryFile {
    // Each value indexes both kFiles and m_files, so a new file needs its enumerator and its table
    // row at the same position.
    FileGameName,
    FileProDescribe,
    FileEquipDescribe,
    FileMonster,
    FileCountry,
    FileFarmImage,
    FilePKName,
    FilePKAttackDescribe,
    FileChallengeMonDes,
    FileChallengeDescribe,
    FilePeerageName,
    FileMailMessage,
    FileChat,
    FileQuest,
    FileExpeditionType,
    FileFarmEvent,
    FileChatType,
    FileDayTips,
    FileRelicEvent,
    FileRelicDescribe,
    FileSuitName,
    FileRuinName,
    FileRuinEvent,
    FileVipLevels,
    FileLivenessDesc,
    FilePetDes,
    FileChallengePetMonDes,
    FilePetAnimationRect,
    FileAchievementRankID,
    // Stays last: it gives the size of kFiles and of m_files.
    FileCount
};

// The flag decides whether the file is parsed as an array or as a dictionary. The accessors
// dictionary() and array() cast to the matching type, so a wrong flag makes them return null.
struct DictionaryFileInfo {
    const char* name;
    bool array;
};

// Rows must stand in DictionaryFile order. A missing row would still compile and leave the last
// name null.
const DictionaryFileInfo kFiles[FileCount] = {
    {"GameName.plist", false},
    {"ProDescribe.plist", false},
    {"EquipDescribe.plist", false},
    {"Monster.plist", false},
    {"Country.plist", false},
    {"FarmImage.plist", false},
    {"PKName.plist", false},
    {"PKAttackDescribe.plist", true},
    {"ChallengeMonDes.plist", true},
    {"ChallengeDescribe.plist", true},
    {"PeerageName.plist", true},
    {"MailMessage.plist", false},
    {"Chat.plist", false},
    {"Quest.plist", false},
    {"ExpeditionType.plist", true},
    {"FarmEvent.plist", false},
    {"ChatType.plist", false},
    {"DayTips.plist", true},
    {"RelicEvent.plist", false},
    {"RelicDescribe.plist", false},
    {"SuitName.plist", false},
    {"RuinName.plist", false},
    {"RuinEvent.plist", false},
    {"vipLevels.plist", true},
    {"LivenessDesc.plist", false},
    {"PetDes.plist", false},
    {"ChallengePetMonDes.plist", true},
    {"PetAnimationRect.plist", false},
    {"AchievementRankID.plist", false},
};

// Soil number n (1 to 30) has the n-th picture position.
const int kFarmPictureOrder[30] = {14, 13, 8,  9, 18, 19, 12, 15, 7,  17, 10, 20, 3,  4,  23,
                                   24, 28, 11, 6, 27, 16, 29, 2,  22, 5,  25, 1,  21, 26, 30};

// A literal with static lifetime, so petText can return a plain pointer even when there is no
// entry.
const char* const kNoText = "";

// The plist files are keyed by the id as decimal text, so 5005 is looked up as "5005".
std::string key(int id) {
    return std::to_string(id);
}

const engine::String* asString(engine::Object* object) {
    // An entry of another type gives null, just like an absent one, so callers need a single
    // check.
    return dynamic_cast<engine::String*>(object);
}

// The text of a dictionary field, or "" when the field is absent or no text.
std::string field(engine::Dictionary* dict, const char* name) {
    // A null dictionary is accepted, which lets callers pass the result of a nested lookup
    // straight in.
    const engine::String* text = dict ? asString(dict->objectForKey(name)) : nullptr;
    return text ? text->str() : std::string();
}

// The digit a decimal id starts with; a minus sign reads as 0.
int firstDigit(int id) {
    const std::string text = std::to_string(id);
    return text[0] == '-' ? 0 : text[0] - '0';
}

bool isGemId(int id) {
    // The last digit of a gem or rune id is its level, which GetGoodsName reads with id % 10.
    return id >= 21011 && id <= 21049;
}
bool isRuneId(int id) {
    return id >= 21111 && id <= 21149;
}
bool isPetEquipId(int id) {
    return id >= 21601 && id <= 21999;
}
bool isPetId(int id) {
    // Pet ids lie in two separate ranges, both above 6000, so they have to be tested before the
    // equipment fallback in the goods texts.
    return (id >= 46001 && id <= 49999) || (id >= 56001 && id <= 59999);
}

int intOf(const std::string& text) {
    return StringToInteger(text);
}

// Returns a pointer to the stored row, not a copy; a write through it changes the configuration
// for everyone.
template <class Map> typename Map::mapped_type* findIn(Map& map, int id) {
    auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

// A missing row, a missing property and a stored 0 all read as 0 here; callers who must tell them
// apart need the row itself.
int intProperty(const LocalDataManage::PropertyMap* row, int propertyId) {
    if (!row) return 0;
    auto found = row->find(propertyId);
    return found == row->end() ? 0 : IntegerPart(found->second);
}

} // namespace

// --- lifetime ---

LocalDataManage* LocalDataManage::GetIntance() {
    // mIntance is assigned after the constructor has returned, so code run during construction
    // must not come back through GetIntance.
    if (!mIntance) mIntance = new LocalDataManage();
    return mIntance;
}

// Ends the life of every record, dictionary and pet text pointer handed out; the next GetIntance
// reloads the files but starts with empty property tables.
void LocalDataManage::DestoryIntance() {
    delete mIntance;
    mIntance = nullptr;
}

LocalDataManage::LocalDataManage() {
    // Fills m_files and the city list, so the text lookups work as soon as the object exists,
    // whatever tables are loaded later.
    InitLocalDictionary();
    m_eventQuests = new CEventQuest();
    m_quests = new CQuest();
    m_monarchQuests = new CMonarchQuest();
    m_lordMaxLevel = 0;
    m_giftNumber = 0;
    m_interiorMaxLevel.clear();
    m_petData = new LocalPetDataManage();
}

// The containers of raw pointers need their records deleted one by one before the clear, because
// clearing frees only the pointers.
LocalDataManage::~LocalDataManage() {
    delete m_petData;
    m_awards.clear();
    for (engine::Object* file : m_files) {
        // Gives back the reference taken with retain in InitLocalDictionary.
        if (file) file->release();
    }
    m_files.clear();
    DeleteArmyData();
    m_properties.clear();
    m_buildLimits.clear();
    m_limits.clear();
    m_research.clear();
    m_researchLimits.clear();
    for (GameIDRelateStruct* record : m_relations)
        delete record;
    m_relations.clear();
    m_items.clear();
    m_recharge.clear();
    m_peerage.clear();
    for (WorldMapCityStruct* city : m_worldCities)
        delete city;
    m_worldCities.clear();
    ClearHonorList();
    ClearPKData();
    delete m_eventQuests;
    delete m_quests;
    delete m_monarchQuests;
}

// --- property tables ---

void LocalDataManage::AddBuildLimitPropertyList(BuildKey* key, const PropertyMap& row) {
    m_buildLimits.add(key, row);
}
void LocalDataManage::AddProperty(BuildKey* key, const PropertyMap& row) {
    m_properties.add(key, row);
}
void LocalDataManage::AddLimitProperty(BuildKey* key, const LimitMap& row) {
    m_limits.add(key, row);
}
void LocalDataManage::AddGraduateProperty(T_PrimaryKey* key, const PropertyMap& row) {
    m_research.add(key, row);
}
void LocalDataManage::AddGraduateLimitProperty(T_PrimaryKey* key, const LimitMap& row) {
    m_researchLimits.add(key, row);
}
void LocalDataManage::SetSingleKeyProperty(int itemId, const PropertyMap& row) {
    // An id that is already present keeps its first row: emplace does not overwrite. The award and
    // VIP tables below behave the same way.
    m_items.emplace(itemId, row);
}
void LocalDataManage::InitAwardlGloryExp(int level, const PropertyMap& row) {
    m_awards.emplace(level, row);
}
void LocalDataManage::InitVIPDataList(int vipLevel, const PropertyMap& row) {
    m_vip.emplace(vipLevel, row);
}

// Stores a copy, so the caller keeps its own record and may reuse it for the next row.
void LocalDataManage::InitGameIDRelate(const GameIDRelateStruct* record) {
    if (!record) return;
    GameIDRelateStruct* copy = new GameIDRelateStruct();
    // The precision of 31 stops reading after 31 bytes, so the source field need not end in a
    // zero, and the copy always has room for its own.
    std::snprintf(copy->MainGameID, sizeof copy->MainGameID, "%.*s", 31, record->MainGameID);
    std::snprintf(copy->AffectGameID, sizeof copy->AffectGameID, "%.*s", 31, record->AffectGameID);
    m_relations.push_back(copy);
}

// Only the id of the key is set; sub key and level keep the BuildKey defaults, so limit rows must
// be stored under those defaults to be found.
int LocalDataManage::GetBuildLimitProperty(int buildId, int propertyId) {
    BuildKey wanted;
    wanted.id = buildId;
    const PropertyMap* row = m_buildLimits.find(wanted);
    if (!row) {
        engine::log("LocalDataManage Can't get this build_id = %d max level\n", buildId);
        return 0;
    }
    // A row without this property gives 0 without a log line; the log above reports only a missing
    // row.
    return intProperty(row, propertyId);
}

// A null key is treated like a key without a row: logged, then 0.
int LocalDataManage::GetSingleProperty(const BuildKey* key, int propertyId) {
    const PropertyMap* row = key ? m_properties.find(*key) : nullptr;
    if (!row) {
        engine::log("LocalDataManage Can't get this property_id= %d  value \n", propertyId);
        return 0;
    }
    return intProperty(row, propertyId);
}

// The row returned is the stored one, so changes made through it stay in the table.
LocalDataManage::PropertyMap* LocalDataManage::GetProperty(const BuildKey* key) {
    PropertyMap* row = key ? m_properties.find(*key) : nullptr;
    if (!row) engine::log("LocalDataManage Can't get this property build_id= %d  value \n", key ? key->id : 0);
    return row;
}

// Reads a counted comma list: "2,5301,10" gives 5301 and 10. The count is an upper limit, so
// "1,7,8" gives only 7, and "3,7,8" gives 7 and 8 because the loop also stops at the last piece.
std::vector<std::string> LocalDataManage::limitList(const LimitMap* row, int propertyId) {
    std::vector<std::string> items;
    if (!row) return items;
    auto text = row->find(propertyId);
    if (text == row->end()) return items;
    const std::vector<std::string> pieces = SplitString(text->second, ',');
    if (pieces.empty()) return items;
    const int count = intOf(pieces[0]);
    for (int i = 1; i <= count && i < static_cast<int>(pieces.size()); ++i)
        items.push_back(pieces[i]);
    return items;
}

// The values stay as text; callers convert them when they need numbers, as GetChestKey does.
std::vector<std::string> LocalDataManage::GetLimitProperty(const BuildKey* key, int propertyId) {
    const LimitMap* row = key ? m_limits.find(*key) : nullptr;
    if (!row) {
        engine::log("LocalDataManage Can't get this property_id= %d  limit value \n", propertyId);
        return {};
    }
    return limitList(row, propertyId);
}

// The key is the first item of the chest's list 5015: "1,21003" gives 21003. No row or an empty
// list gives 0.
int LocalDataManage::GetChestKey(int chestId) {
    BuildKey wanted;
    wanted.id = chestId;
    const std::vector<std::string> items = GetLimitProperty(&wanted, 5015);
    return items.empty() ? 0 : intOf(items[0]);
}

// Scans every property row once per interior and remembers the answer. AddProperty does not reset
// the remembered value, so the rows must be loaded before the first call for an interior.
int LocalDataManage::GetInteriorMaxLevel(int interiorId) {
    auto cached = m_interiorMaxLevel.find(interiorId);
    if (cached != m_interiorMaxLevel.end()) return cached->second;
    // 12 is a floor: rows up to level 8 still give 12, while rows up to level 15 give 15. An
    // unknown interior gives 12 too.
    int level = 12;
    for (const auto& entry : m_properties.entries()) {
        if (entry.key->id == interiorId && entry.key->level > level) level = entry.key->level;
    }
    m_interiorMaxLevel[interiorId] = level;
    return level;
}

LocalDataManage::PropertyMap* LocalDataManage::GetGraduateProperty(const T_PrimaryKey* key) {
    PropertyMap* row = key ? m_research.find(*key) : nullptr;
    if (!row) engine::log("LocalDataManage Can't get this property_id= %d  value \n", key ? key->sortId : 0);
    return row;
}

// Unlike GetSingleProperty, a missing row is not logged here.
int LocalDataManage::GetGraduateSingleProperty(const T_PrimaryKey* key, int propertyId) {
    return key ? intProperty(m_research.find(*key), propertyId) : 0;
}

// Always reads list 5219 of the research row, in the counted form that limitList unpacks.
std::vector<std::string> LocalDataManage::GetGraduateLimitProperty(const T_PrimaryKey* key) {
    return key ? limitList(m_researchLimits.find(*key), 5219) : std::vector<std::string>();
}

// Compares only sortId and effectId, so the level in the key passed does not matter. The result is
// at least 7, also for a null key, and is worked out afresh at every call.
int LocalDataManage::GetGraduatePropertyMaxLevel(const T_PrimaryKey* key) {
    int level = 7;
    if (!key) return level;
    for (const auto& entry : m_research.entries()) {
        if (entry.key->sortId == key->sortId && entry.key->effectId == key->effectId && entry.key->level > level) {
            level = entry.key->level;
        }
    }
    return level;
}

// Returns the stored double as it is; callers who need a whole number apply IntegerPart
// themselves.
double LocalDataManage::GetSingleValue(int itemId, int propertyId) const {
    auto row = m_items.find(itemId);
    if (row == m_items.end()) return 0;
    auto value = row->second.find(propertyId);
    return value == row->second.end() ? 0 : value->second;
}

// Null for an unknown item; otherwise the live row, open to changes.
LocalDataManage::PropertyMap* LocalDataManage::GetAllSingleValue(int itemId) {
    return findIn(m_items, itemId);
}

int LocalDataManage::GetAwardValue(int level, int propertyId) const {
    auto row = m_awards.find(level);
    return row == m_awards.end() ? 0 : intProperty(&row->second, propertyId);
}

LocalDataManage::PropertyMap* LocalDataManage::GetVIPDataByLevel(int vipLevel) {
    return findIn(m_vip, vipLevel);
}

int LocalDataManage::GetVIPProperty(int vipLevel, int propertyId) const {
    auto row = m_vip.find(vipLevel);
    return row == m_vip.end() ? 0 : intProperty(&row->second, propertyId);
}

// Row 5220 is shared by all equipment and split by colour and level. Its values are stored in
// hundredths, so 1250 becomes 12.5.
float LocalDataManage::GetEquitLevelAttri(int level, int colour, int propertyId) {
    BuildKey wanted;
    wanted.id = 5220;
    wanted.subKey = colour;
    wanted.level = level;
    return GetSingleProperty(&wanted, propertyId) / 100.0f;
}

// The list alternates ids and amounts: "4,5027,100,5005,3" gives 5027 with 100 and 5005 with 3.
// The loop bound drops an unpaired last item, and a repeated id keeps its first amount.
std::map<int, int> LocalDataManage::GetEquitLevelUpdate(int level, int colour) {
    BuildKey wanted;
    wanted.id = 5220;
    wanted.subKey = colour;
    wanted.level = level;
    const std::vector<std::string> items = GetLimitProperty(&wanted, 5224);
    std::map<int, int> pairs;
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        pairs.emplace(intOf(items[i]), intOf(items[i + 1]));
    return pairs;
}

// Appends to the list without clearing it. A relation with the main ids "2,5301,5302" and the
// affected ids "1,5310" adds 5310 when asked for 5302; when several relations match, the same id
// can be added more than once.
void LocalDataManage::isPropertyIDRelateOther(int id, std::vector<int>& out) const {
    auto counted = [](const char* text) {
        const std::vector<std::string> pieces = SplitString(text, ',');
        std::vector<int> ids;
        const int count = pieces.empty() ? 0 : intOf(pieces[0]);
        for (int i = 1; i <= count && i < static_cast<int>(pieces.size()); ++i)
            ids.push_back(intOf(pieces[i]));
        return ids;
    };
    for (const GameIDRelateStruct* record : m_relations) {
        for (int main : counted(record->MainGameID)) {
            if (main != id) continue;
            for (int affected : counted(record->AffectGameID))
                out.push_back(affected);
            // One match is enough: without the break, an id listed twice among the main ids would
            // add the affected ids twice.
            break;
        }
    }
}

// The selector means something different for each type, and value is used only for equipment. Ids
// come out in the order of m_items.
std::vector<int> LocalDataManage::GetPropByType(PropType type, int selector, int value) const {
    std::vector<int> ids;
    for (const auto& item : m_items) {
        const int id = item.first;
        bool take = false;
        int first = 0, second = 0;
        switch (type) {
        case PropType_Gem:
            // Selector 5 takes every gem; any other selector must equal the first part of the
            // split id.
            if (SplitGemID(id, first, second)) take = selector == 5 || first == selector;
            break;
        case PropType_Equip:
            if (SplitEquitmentID(id, first, second)) {
                // Selector 2 takes all equipment, 0 compares the first part of the id with value
                // and 1 compares the second part.
                take = selector == 2 || (selector == 0 && first == value) || (selector == 1 && second == value);
            }
            break;
        case PropType_Goods:
            // Gem ids are tried first and never reach the property rule below; of them, only those
            // whose second part is 2 count as goods, and none for selector 1.
            if (SplitGemID(id, first, second)) {
                take = selector != 1 && second == 2;
            } else if (SplitPropertyID(id, first, second)) {
                // Selector 3 takes everything and 2 the items whose 5024 is 1; other selectors
                // must equal 5023. The check for a missing 5023 matters for selector 0, which
                // would otherwise match items that have no such property.
                auto attribute = item.second.find(5023);
                take = selector == 3 || (selector == 2 && intProperty(&item.second, 5024) == 1) ||
                       (selector != 3 && selector != 2 && attribute != item.second.end() &&
                        IntegerPart(attribute->second) == selector);
            }
            break;
        }
        // Applies to all three types, so an item outside the buy list is never returned, whatever
        // the selector.
        if (take && GetProIsCanBuy(id)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> LocalDataManage::GetGreenEquipUnderLevel(int level) const {
    // Chooses a band of ten levels, not everything below the level: 34 gives band 3 and so
    // required levels 31 to 40, while 40 already gives 41 to 50.
    const int band = level / 10;
    std::vector<int> ids;
    // Selector 0 with value 6 matches equipment whose first id part is 6; GetPropByType has
    // already removed what cannot be bought.
    for (int id : GetPropByType(PropType_Equip, 0, 6)) {
        const int required = IntegerPart(GetSingleValue(id, 5219));
        if (band * 10 < required && required <= band * 10 + 10) ids.push_back(id);
    }
    return ids;
}

void LocalDataManage::GetAllEquipByType(int level, std::vector<int>& first, std::vector<int>&, std::vector<int>& third,
                                        std::vector<int>& fourth, std::vector<int>& fifth) const {
    // Rounds the level up to a multiple of 20 and caps it at 100: 35 gives 35 / 20 + 1 = 2, so 40;
    // 40 stays 40; 0 stays 0 and matches nothing.
    int bound = level % 20 == 0 ? level : (level / 20 + (level > 0 ? 1 : 0)) * 20;
    if (level > 100) bound = 100;
    // Goes through m_items directly, so unlike GetPropByType it also returns items that are not
    // for sale. Results are appended to the lists.
    for (const auto& item : m_items) {
        int quality = 0, kind = 0;
        if (!SplitEquitmentID(item.first, quality, kind)) continue;
        const int required = intProperty(&item.second, 5219);
        // Both ends are excluded: with a bound of 40, the required levels 2 to 39 remain.
        if (required <= 1 || required >= bound) continue;
        switch (quality) {
        case 6:
            first.push_back(item.first);
            break;
        case 7:
            third.push_back(item.first);
            break;
        case 8:
            fourth.push_back(item.first);
            break;
        case 9:
            fifth.push_back(item.first);
            break;
        default:
            break;
        }
    }
}

// --- per-language dictionaries ---

void LocalDataManage::InitLocalDictionary() {
    for (engine::Object* file : m_files) {
        if (file) file->release();
    }
    // Brings the list to its full length before loading, so each file lands at its own enum
    // position.
    m_files.assign(FileCount, nullptr);
    for (int i = 0; i < FileCount; ++i) {
        // The language manager turns the plain file name into the one for the current language
        // before the full path is looked up.
        const std::string path =
            GetFileFullPath(LanguageManage::SharedIntance()->localLanguageChangePlistPath(kFiles[i].name));
        engine::Object* loaded = kFiles[i].array
                                     ? static_cast<engine::Object*>(engine::arrayWithContentsOfFile(path))
                                     : static_cast<engine::Object*>(engine::dictionaryWithContentsOfFile(path));
        // A file that cannot be loaded is replaced by an empty container of the expected kind, so
        // lookups in it find nothing instead of meeting a null.
        if (!loaded) {
            loaded = kFiles[i].array ? static_cast<engine::Object*>(engine::Array::create())
                                     : static_cast<engine::Object*>(engine::Dictionary::create());
        }
        // Takes the store's own reference, which the release loops here and in the destructor give
        // back.
        loaded->retain();
        m_files[static_cast<size_t>(i)] = loaded;
    }
    // Rebuilds the cities as well, so city pointers obtained earlier dangle after a reload.
    InitWorldMapPos();
}

// Null for an index out of range or a file that holds an array; array() is the counterpart.
engine::Dictionary* LocalDataManage::dictionary(int file) const {
    return file >= 0 && file < static_cast<int>(m_files.size()) ? dynamic_cast<engine::Dictionary*>(m_files[file])
                                                                : nullptr;
}

engine::Array* LocalDataManage::array(int file) const {
    return file >= 0 && file < static_cast<int>(m_files.size()) ? dynamic_cast<engine::Array*>(m_files[file]) : nullptr;
}

// Follows file, id and field name in turn; a break anywhere in that chain gives an empty text.
std::string LocalDataManage::entryText(int file, int id, const char* name) const {
    engine::Dictionary* dict = dictionary(file);
    return field(dict ? dict->get<engine::Dictionary>(key(id)) : nullptr, name);
}

std::string LocalDataManage::GetPropertyName(int propertyId) const {
    return entryText(FileGameName, propertyId, "Name");
}
std::string LocalDataManage::GetPropertyDescribe(int propertyId) const {
    return entryText(FileGameName, propertyId, "Describe");
}
std::string LocalDataManage::GetPropertyOther(int propertyId) const {
    return entryText(FileGameName, propertyId, "Other");
}

// Returns the file's own entry, which a caller must not release and must not keep across a
// language reload.
engine::Dictionary* LocalDataManage::GetProLocalDescribe(int goodsId) const {
    engine::Dictionary* dict = dictionary(FileProDescribe);
    return dict ? dict->get<engine::Dictionary>(key(goodsId)) : nullptr;
}

engine::Dictionary* LocalDataManage::GetEquipLocalDescribe(int equipId) const {
    engine::Dictionary* dict = dictionary(FileEquipDescribe);
    return dict ? dict->get<engine::Dictionary>(key(equipId)) : nullptr;
}

// Returned as a plain object without a type check, so the caller has to cast it and test the
// result.
engine::Object* LocalDataManage::GetMonsterDescribe(int monsterId) const {
    engine::Dictionary* dict = dictionary(FileMonster);
    return dict ? dict->objectForKey(key(monsterId)) : nullptr;
}

engine::Object* LocalDataManage::GetCountryDescribe(int countryId) const {
    engine::Dictionary* dict = dictionary(FileCountry);
    return dict ? dict->objectForKey(key(countryId)) : nullptr;
}

// The ids come as the text keys of the description file, not as numbers, and cover what that file
// lists whether or not m_items has a row for it.
std::vector<std::string> LocalDataManage::GetAllProID() const {
    engine::Dictionary* dict = dictionary(FileProDescribe);
    return dict ? dict->keys() : std::vector<std::string>();
}

// The localized text is a format from a file an update can replace: it goes through the checked formatter.
std::string LocalDataManage::localizedFormat(const char* textKey, int value) const {
    return CheckedFormat(CCLocalizedString::SharedIntance()->GetCCLocalizedString(textKey, ""), {value});
}

std::string LocalDataManage::GetGoodsName(int goodsId) {
    int id = goodsId;
    // 0, 6 and 1 stand for the name entries 5005, 5006 and 5027. The swap comes before the range
    // tests, which would otherwise look up the short ids themselves.
    if (id == 0)
        id = 5005;
    else if (id == 6)
        id = 5006;
    else if (id == 1)
        id = 5027;

    // Tests the leading digit, not the size, so 2, 250 and 21015 all enter this branch and never
    // reach the 0 to 5999 range below.
    if (firstDigit(id) == 2) {
        if (isGemId(id) || isRuneId(id)) {
            // Id 21034 is level 4. Property 5015 chooses the wording, and any kind other than 5304
            // to 5306, including a missing one, falls to the last text.
            const int level = id % 10;
            const int kind = IntegerPart(GetSingleValue(id, 5015));
            const bool gem = isGemId(id);
            const char* format = kind == 5304   ? (gem ? "%d级攻击宝石" : "%d级攻击符文")
                                 : kind == 5305 ? (gem ? "%d级防御宝石" : "%d级防御符文")
                                 : kind == 5306 ? (gem ? "%d级智力宝石" : "%d级智力符文")
                                                : (gem ? "%d级统兵宝石" : "%d级统兵符文");
            return localizedFormat(format, level);
        }
        // Pet equipment also starts with 2 but has its texts in the pet file, so it is separated
        // before the general goods lookup.
        if (isPetEquipId(id)) return GetPetName(id);
        return field(GetProLocalDescribe(id), "Name");
    }
    if (id >= 0 && id <= 5999) return GetPropertyName(id);
    // Pets must be caught here, as their ids are above 6000 and would otherwise be looked up as
    // equipment.
    if (isPetId(id)) return GetPetName(id);
    // Catches 6000 itself and negative ids, which have no name.
    if (id <= 6000) return std::string();
    return field(GetEquipLocalDescribe(id), "Name");
}

// Follows the id ranges of GetGoodsName, but does not swap the short ids, and 0 gives an empty
// text.
std::string LocalDataManage::GetGoodsDescribe(int goodsId) {
    const int id = goodsId;
    if (firstDigit(id) == 2) {
        if (isGemId(id) || isRuneId(id)) {
            // 5018 is the amount shown and 5015 the kind that selects the sentence, with the same
            // fallback for other kinds as in GetGoodsName.
            const int value = IntegerPart(GetSingleValue(id, 5018));
            const int kind = IntegerPart(GetSingleValue(id, 5015));
            const char* format = kind == 5304   ? "增加君主攻击属性%d"
                                 : kind == 5305 ? "增加君主防御属性%d"
                                 : kind == 5306 ? "增加君主智力属性%d"
                                                : "增加君主统兵数%d";
            return localizedFormat(format, value);
        }
        if (isPetEquipId(id)) {
            int attribute = 0;
            // The call also fills in the attribute id, whose name GetPetName then finds. If it
            // comes back as 40002 with the value 15, the text is the name of entry 40202 followed
            // by " +15".
            const int value = m_petData ? m_petData->GetPetEquipAddValue(id, 1, attribute) : 0;
            return std::string(GetPetName(attribute)) + " +" + std::to_string(value);
        }
        return field(GetProLocalDescribe(id), "Describe");
    }
    if (id >= 1 && id <= 5999) return GetPropertyDescribe(id);
    if (isPetId(id)) return GetPetDescribe(id);
    if (id <= 6000) return std::string();
    const int level = IntegerPart(GetSingleValue(id, 5219));
    // Must start at 0, because JudegeEquipState writes the rank only for ids above 8999; other
    // equipment shows the first peerage name.
    int peerage = 0;
    // Called only for the rank, which depends on the item's required level and not on the lord;
    // the returned state is ignored. A required level of 82 on id 9005 gives rank 2 and so the
    // peerage name at index 2.
    GeneralDataManage::GetIntance()->JudegeEquipState(id, peerage);
    std::string text = std::string(CCLocalizedString::SharedIntance()->GetCCLocalizedString("需要", "")) + ":Lv" +
                       std::to_string(level) + "," + GetPeerageName(peerage);
    // Limits the text to 511 bytes.
    return text.size() > 511 ? text.substr(0, 511) : text;
}

// The index counts from 0; an index outside the list gives an empty text.
std::string LocalDataManage::GetPeerageName(int index) const {
    engine::Array* names = array(FilePeerageName);
    if (!names || index < 0 || index >= static_cast<int>(names->count())) return std::string();
    const engine::String* text = asString(names->objectAtIndex(static_cast<unsigned int>(index)));
    return text ? text->str() : std::string();
}

std::string LocalDataManage::GetChallengeDes(int index) const {
    engine::Array* texts = array(FileChallengeDescribe);
    if (!texts || index < 0 || index >= static_cast<int>(texts->count())) return std::string();
    const engine::String* text = asString(texts->objectAtIndex(static_cast<unsigned int>(index)));
    return text ? text->str() : std::string();
}

// Floors count from 1 and are clamped to the list: with 100 texts, floor 0 shows the first and
// floor 120 the last. GetChallengeDes, by contrast, gives an empty text outside its list.
std::string LocalDataManage::floorText(int file, int floor) const {
    engine::Array* texts = array(file);
    if (!texts || texts->count() == 0) return std::string();
    int index = floor - 1;
    if (index < 0) index = 0;
    if (index >= static_cast<int>(texts->count())) index = static_cast<int>(texts->count()) - 1;
    const engine::String* text = asString(texts->objectAtIndex(static_cast<unsigned int>(index)));
    return text ? text->str() : std::string();
}

std::string LocalDataManage::GetChallMonPerFloor(int floor) const {
    return floorText(FileChallengeMonDes, floor);
}
std::string LocalDataManage::GetChallPetMonPerFloor(int floor) const {
    return floorText(FileChallengePetMonDes, floor);
}

std::string LocalDataManage::GetPKGradeName(int grade) const {
    engine::Dictionary* dict = dictionary(FilePKName);
    const engine::String* text = dict ? asString(dict->objectForKey(key(grade))) : nullptr;
    return text ? text->str() : std::string();
}

// The file is an array of arrays: the index chooses a group and one text of that group is drawn at
// random, so repeated calls can differ.
std::string LocalDataManage::GetRandEvent(int index) const {
    engine::Array* events = array(FilePKAttackDescribe);
    if (!events || index < 0 || index >= static_cast<int>(events->count())) return std::string();
    engine::Array* texts = dynamic_cast<engine::Array*>(events->objectAtIndex(static_cast<unsigned int>(index)));
    if (!texts || texts->count() == 0) return std::string();
    const int pick = GetRandNum(0, static_cast<int>(texts->count()));
    const engine::String* text = pick >= 0 ? asString(texts->objectAtIndex(static_cast<unsigned int>(pick))) : nullptr;
    return text ? text->str() : std::string();
}

std::string LocalDataManage::GetLivenessName(int livenessId) const {
    return entryText(FileLivenessDesc, livenessId, "Name");
}

// The pointer leads into a loaded string object; copy the text if it has to outlive a language
// reload.
const char* LocalDataManage::petText(int id, const char* name) const {
    engine::Dictionary* dict = dictionary(FilePetDes);
    engine::Dictionary* entry = dict ? dict->get<engine::Dictionary>(key(id)) : nullptr;
    const engine::String* text = entry ? asString(entry->objectForKey(name)) : nullptr;
    return text ? text->getCString() : kNoText;
}

const char* LocalDataManage::GetPetName(int id) const {
    // The ids 40001 to 40005 have their names 200 higher, so 40003 reads entry 40203.
    // GetPetDescribe and GetPetOther do no such shift.
    return petText(id >= 40001 && id <= 40005 ? id + 200 : id, "Name");
}
const char* LocalDataManage::GetPetDescribe(int petId) const {
    return petText(petId, "Describe");
}
const char* LocalDataManage::GetPetOther(int petId) const {
    return petText(petId, "Other");
}

void LocalDataManage::GetPetAnimationRect(int petId, float& width, float& high, float& left, float& top, float& scale,
                                          float& lightBand) const {
    engine::Dictionary* dict = dictionary(FilePetAnimationRect);
    engine::Dictionary* entry = dict ? dict->get<engine::Dictionary>(key(petId)) : nullptr;
    // For an unknown pet all six outputs keep what the caller put in them, so they should be
    // preset; for a known pet a missing field is written as 0.
    if (!entry) return;
    auto number = [entry](const char* name) {
        const engine::String* text = asString(entry->objectForKey(name));
        return text ? text->floatValue() : 0.0f;
    };
    width = number("Width");
    high = number("High");
    left = number("Left");
    top = number("Top");
    scale = number("Scale");
    lightBand = number("LightBand");
}

std::string LocalDataManage::GetAchievementRankID(const std::string& name) const {
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    // Only these four markets have a rank table; for others the file is not consulted.
    if (market != 503 && market != 522 && market != 523 && market != 524) return std::string();
    engine::Dictionary* dict = dictionary(FileAchievementRankID);
    // The first key is the market and the second the achievement's name.
    return field(dict ? dict->get<engine::Dictionary>(key(market)) : nullptr, name.c_str());
}

std::string LocalDataManage::GetFarmSoilStatusImage(int index, int kind, int& x, int& y) const {
    engine::Dictionary* dict = dictionary(FileFarmImage);
    engine::Array* images = dict ? dict->get<engine::Array>(key(kind)) : nullptr;
    const int count = images ? static_cast<int>(images->count()) : 0;
    engine::log("################array count == %d", count);
    // The index counts from 0 within the pictures of one kind. On this and the next early return x
    // and y are not written, so an empty name means they hold nothing new.
    if (index < 0 || index >= count) return std::string();
    engine::Dictionary* entry =
        dynamic_cast<engine::Dictionary*>(images->objectAtIndex(static_cast<unsigned int>(index)));
    if (!entry) return std::string();
    x = intOf(field(entry, "x"));
    y = intOf(field(entry, "y"));
    return field(entry, "MapName");
}

int LocalDataManage::GetFarmPicturePosition(int number, int flag) const {
    // Flag 0 maps a soil number to its picture: 1 gives 14.
    if (flag == 0 && number >= 1 && number <= 30) return kFarmPictureOrder[number - 1];
    // Any other flag maps back: 14 is at index 0 and gives 1. The table holds each of 1 to 30
    // exactly once, so the answer is unique; a number outside that range is not found and comes
    // back unchanged.
    for (int i = 0; i < 30; ++i) {
        if (kFarmPictureOrder[i] == number) return i + 1;
    }
    return number;
}

// This and the accessors below lend the loaded container itself. It is empty, not null, when its
// file could not be loaded, and it is replaced by the next InitLocalDictionary.
engine::Dictionary* LocalDataManage::GetMailMessgeDic() const {
    return dictionary(FileMailMessage);
}
engine::Dictionary* LocalDataManage::GetChatPlistDic() const {
    return dictionary(FileChat);
}
engine::Dictionary* LocalDataManage::GetQuestDic() const {
    return dictionary(FileQuest);
}
engine::Array* LocalDataManage::GetExpeditionTypeAry() const {
    return array(FileExpeditionType);
}
engine::Dictionary* LocalDataManage::GetFarmEventDic() const {
    return dictionary(FileFarmEvent);
}
engine::Dictionary* LocalDataManage::GetChatTypeDic() const {
    return dictionary(FileChatType);
}
engine::Array* LocalDataManage::GetDayTipsAry() const {
    return array(FileDayTips);
}
engine::Dictionary* LocalDataManage::GetRelicEventDic() const {
    return dictionary(FileRelicEvent);
}
engine::Dictionary* LocalDataManage::GetRelicDescribeDic() const {
    return dictionary(FileRelicDescribe);
}
engine::Dictionary* LocalDataManage::GetSuitNameDic() const {
    return dictionary(FileSuitName);
}
engine::Dictionary* LocalDataManage::GetRuinNameDic() const {
    return dictionary(FileRuinName);
}
engine::Dictionary* LocalDataManage::GetRuinEventDic() const {
    return dictionary(FileRuinEvent);
}
// This file is an array despite the method's name, so entries are reached by position.
engine::Array* LocalDataManage::GetvipLevelsDic() const {
    return array(FileVipLevels);
}

// --- other domains ---

bool LocalDataManage::InitPKDataList(int pkId, PKDataStruct* record) {
    if (!record) return false;
    if (!m_pk.emplace(pkId, record).second) {
        delete record;
        return false;
    }
    return true;
}

PKDataStruct* LocalDataManage::GetPKDataByPKID(int pkId) const {
    auto found = m_pk.find(pkId);
    return found == m_pk.end() ? nullptr : found->second;
}

void LocalDataManage::ClearPKData() {
    for (auto& entry : m_pk)
        delete entry.second;
    m_pk.clear();
}

// Same ownership rule as InitPKDataList: a record refused as a duplicate is deleted here.
bool LocalDataManage::AddArmyDataToList(int armyId, CArmyDataClass* record) {
    if (!record) return false;
    if (!m_armies.emplace(armyId, record).second) {
        delete record;
        return false;
    }
    return true;
}

CArmyDataClass* LocalDataManage::GetArmyDataFromID(int armyId) const {
    auto found = m_armies.find(armyId);
    return found == m_armies.end() ? nullptr : found->second;
}

// The list is a copy, but the records in it still belong to the store and die with DeleteArmyData.
std::vector<CArmyDataClass*> LocalDataManage::GetArmyListFromType(int armyType) const {
    std::vector<CArmyDataClass*> records;
    for (const auto& entry : m_armies) {
        if (entry.second->GetArmyType() == armyType) records.push_back(entry.second);
    }
    return records;
}

void LocalDataManage::DeleteArmyData() {
    for (auto& entry : m_armies)
        delete entry.second;
    m_armies.clear();
}

void LocalDataManage::getALevelDataOne(int level, ALevelDataStr& out) const {
    // Levels count from 1, so level 3 reads element 2. Outside the list, out keeps its previous
    // content.
    if (level >= 1 && level <= static_cast<int>(m_allianceLevels.size())) out = m_allianceLevels[level - 1];
}

float LocalDataManage::GetRechargeToAmount(int rechargeId) const {
    auto found = m_recharge.find(rechargeId);
    return found == m_recharge.end() ? 0.0f : found->second;
}

// The store owns the record from here on. Order of arrival is kept, as GetHonorInfoBy works by
// position, and repeated ids are not filtered.
void LocalDataManage::InitHonorList(HonorInfo* record) {
    if (record) m_honors.push_back(record);
}

void LocalDataManage::ClearHonorList() {
    for (HonorInfo* record : m_honors)
        delete record;
    m_honors.clear();
}

HonorInfo* LocalDataManage::GetHonorInfoBy(int position) const {
    return position >= 0 && position < GetHonorSize() ? m_honors[static_cast<size_t>(position)] : nullptr;
}

// A linear search, so with a repeated id the earliest record is returned.
HonorInfo* LocalDataManage::GetHonorInfoByID(int honorId) const {
    for (HonorInfo* record : m_honors) {
        if (record->honorId == honorId) return record;
    }
    return nullptr;
}

void LocalDataManage::InitWorldMapPos() {
    for (WorldMapCityStruct* city : m_worldCities)
        delete city;
    m_worldCities.clear();
    // The 100 cities of kind 1 stand 30 apart, from 15 to 285 on both axes.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j)
            m_worldCities.push_back(new WorldMapCityStruct{1, 15 + 30 * i, 15 + 30 * j});
    }
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Index 2 gives 30 + 60 * 2 = 150 on both axes, the place of the single kind 3 city;
            // the skip leaves 24 cities of kind 2 and no two cities on one point.
            if (i == 2 && j == 2) continue;
            m_worldCities.push_back(new WorldMapCityStruct{2, 30 + 60 * i, 30 + 60 * j});
        }
    }
    m_worldCities.push_back(new WorldMapCityStruct{3, 150, 150});
}

// The pointers are borrowed and become invalid when InitWorldMapPos runs again.
std::vector<WorldMapCityStruct*> LocalDataManage::GetWorldCity(int kind) const {
    std::vector<WorldMapCityStruct*> cities;
    for (WorldMapCityStruct* city : m_worldCities) {
        if (city->kind == kind) cities.push_back(city);
    }
    return cities;
}

int LocalDataManage::CheckPosWorldCity(int x, int y) const {
    // Works from the grid spacing instead of searching the list: (45, 75) leaves no remainder and
    // is kind 1.
    if ((x - 15) % 30 == 0 && (y - 15) % 30 == 0) return 1;
    // Has to come before the kind 2 test, which the centre would also pass: (150 - 30) % 60 is 0.
    if (x == 150 && y == 150) return 3;
    if ((x - 30) % 60 == 0 && (y - 30) % 60 == 0) return 2;
    return 0;
}

int LocalDataManage::getRouletteKeyCost(int keyCount) const {
    // Costs by key count share one text-keyed table with the refresh cost, hence the conversion:
    // 10 keys are looked up as "10".
    auto found = m_roulette.find(std::to_string(keyCount));
    return found == m_roulette.end() ? 0 : found->second;
}

int LocalDataManage::getRouletteRefreshCost() const {
    auto found = m_roulette.find("RefreshCost");
    return found == m_roulette.end() ? 0 : found->second;
}

int LocalDataManage::GetLevelbyRuinid(int ruinId) const {
    auto found = m_ruinLevels.find(ruinId);
    return found == m_ruinLevels.end() ? 0 : found->second;
}

int LocalDataManage::GetArmyCountbyRuinid(int ruinId) const {
    auto found = m_ruinArmies.find(ruinId);
    return found == m_ruinArmies.end() ? 0 : found->second;
}

int LocalDataManage::getGoodsUse(int goodsId) const {
    auto found = m_goodsUse.find(goodsId);
    return found == m_goodsUse.end() ? 0 : found->second;
}

// An item must be in the buy list and have a non-zero first flag; an unlisted id cannot be bought.
// GetPropByType relies on this as its last filter.
bool LocalDataManage::GetProIsCanBuy(int goodsId) const {
    auto found = m_buyList.find(goodsId);
    return found != m_buyList.end() && found->second.firstFlag != 0;
}

// Copies the record out, so the caller's copy stays valid later on; when the id is unknown, out is
// left unchanged.
bool LocalDataManage::GetPeerageDataWithIndex(int peerageId, PeerageStr& out) const {
    auto found = m_peerage.find(peerageId);
    if (found == m_peerage.end()) return false;
    out = found->second;
    return true;
}
