/*
 * Sends the war-beast requests of command 4132 and applies the answers to the beast manager, its
 * soul store, the purse and the goods store. A CTS_ method starts the busy indicator and writes a
 * body; cmdHandle refreshes m_petManager and picks the STC_ handler by action number. Handlers
 * read the fields into locals in wire order, check that the answer is whole, then change data and
 * post notifications. Beast records go through ReadCommandToPetData into a Records holder and on
 * to AdoptPetData. Reads and writes follow the protocol's order, so they must not be rearranged.
 */
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"

#include <climits>
#include <string>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

PetNetModule* g_module = nullptr;

// Requests carry this command number, and cmdHandle ignores messages with another one.
constexpr unsigned short kCommand = 4132;
// Goods id of the stones that enhancing uses up and decomposing pays out.
constexpr int kStone = 26006;
// Size of a key in a list: two ints, 4 + 4 = 8 bytes.
constexpr int kKeyBytes = 8;
constexpr int kLongSoulBytes = 8;
// Property id under which a beast keeps its unassigned points: assigning lowers it, both kinds of
// reset raise it.
constexpr int kFreePoints = 5505;
// The full reset empties slots 0 to 5 with this bound.
constexpr int kMaxSlots = 6;
// Outcome of an enhancement that was carried out but failed. It equals the error table's entry 23,
// yet it comes after a result byte of 1, so the handler still charges the costs.
constexpr int kEnhanceFailed = 23;
const char kBuffSound[] = "Sound_Android/use_buff.ogg";
const char kEnhanceFailSound[] = "Sound_Android/EnhanceErr.ogg";

void busyOn() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void busyOff() {
    CustomIndicator::sharedInstance()->StopRunning();
}

const char* localized(const char* key, const char* comment = "") {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

void post(const char* name, engine::Object* object = nullptr) {
    engine::NotificationCenter::shared()->postNotification(name, object);
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Null when there is no manager, so callers test one pointer for both cases.
CPetStorageManage* storeOf(CPetManager* manager) {
    return manager ? manager->GetPetStorageManage() : nullptr;
}

// The change that takes `count` away from a store; the lowest count has no negation and gives the highest change.
int away(int count) {
    return count == INT_MIN ? INT_MAX : -count;
}

void spend(int kind, int amount) {
    if (TaskDataProvideModule* purse = hub()->GetTaskDataProvideModulePointer()) purse->UseMoney(kind, amount);
}

void useGoods(int goodsId, int count) {
    if (CStorageDataManage* goods = hub()->GetPlayStorageDataPointer()) goods->UseGood(goodsId, count);
}

// The city's troop bonus of a position (5237 war, 5238 guard) back to 0.
void clearCityBonus(int position) {
    if (CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, position == PetPosionType_Guard ? 5238 : 5237, 0);
}

// The own profile's appointed beast, when the profile is cached.
void setOwnAppointedPet(int oid) {
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    if (PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub()->GetPlayID()) : nullptr) own->appointedPetOid = oid;
}

// Sends one request of the group to the own id, the busy indicator started first.
template <class WriteBody> void sendPet(unsigned short action, WriteBody writeBody) {
    // The answer's handler turns the indicator off again, through succeeded() or by calling
    // busyOff() itself.
    busyOn();
    NetModuleBase::sendCommand(kCommand, action, OwnPlayerTargetID(), writeBody);
}
void sendPet(unsigned short action) {
    sendPet(action, [](CommandMessage&) {});
}

// Oid first, then Pid, the same order in which Body::key reads them.
void writeKey(CommandMessage& body, const ObjectID& key) {
    body.WriteInt(key.GetOid());
    body.WriteInt(key.GetPid());
}
// The short form takes 4 + 2 bytes, so the second half must fit in 16 bits. Body::shortSoul reads
// the same form; mixing it with the 8-byte key would shift the fields behind it.
void writeShortSoul(CommandMessage& body, const ObjectID& soul) {
    body.WriteInt(soul.GetOid());
    body.WriteShort(static_cast<short>(soul.GetPid()));
}

// Beast records read from an answer; those not handed to the manager are freed with the holder.
class Records {
public:
    Records() = default;
    // A copy would hold the same raw pointers, and both destructors would delete them.
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;
    ~Records() {
        for (CPetData* pet : m_pets)
            delete pet;
    }
    // Whoever hands these records to the manager must also clear this list, or the destructor
    // deletes beasts the manager already owns.
    std::vector<CPetData*>& list() { return m_pets; }
    // Every record to the manager; see PetNetModule::AdoptPetData.
    CPetData* adopt(CPetManager* manager) { return PetNetModule::AdoptPetData(manager, m_pets); }

private:
    std::vector<CPetData*> m_pets;
};

// Reads the fields of an answer; `whole()` says nothing was read past the end of the body and no list in it was
// cut. A handler reads the whole answer first and applies it only when it is whole.
class Body {
public:
    explicit Body(CommandMessage* message) : m_message(message) {}
    // Two failures count: a read past the end, which the message remembers, and a list or record
    // block refused here, which m_cut remembers. Values read after either one mean nothing, which
    // is why handlers ask before they use them.
    bool whole() const { return !m_cut && !m_message->CheckError(); }
    int integer() { return m_message->ReadInt(); }
    int shortInt() { return m_message->ReadShort(); }
    int byte() { return m_message->ReadByte(); }
    ObjectID key() {
        // The first half goes into a local because C++ does not fix the order in which arguments
        // are evaluated; two reads inside one call could swap the halves.
        const int oid = m_message->ReadInt();
        return ObjectID(oid, m_message->ReadInt());
    }
    ObjectID shortSoul() {
        const int oid = m_message->ReadInt();
        return ObjectID(oid, m_message->ReadShort());
    }
    // The answer was cut short somewhere: logged, and nothing of it is applied.
    bool cutShort(const char* what) const {
        // Returns true for the bad case, so handlers write "if cut, return" after their last read
        // and before their first change.
        if (whole()) return false;
        engine::log("PetNetModule: the %s answer is cut short; nothing is applied\n", what);
        return true;
    }
    // Calls `take` for each entry of a list of `count` entries of `entryBytes` each (none for a count of 0 or
    // below). A count the bytes left cannot hold cuts the answer, and nothing of the list is read.
    template <class Take> void list(int count, int entryBytes, Take take) {
        // After an earlier cut the count itself may be garbage, so the list is not even tried.
        if (!whole() || count <= 0) return;
        // The check comes before the loop so that a huge count cannot start a long run of failing
        // reads. A count of 5 with 8-byte entries needs 40 bytes; with 30 left the answer is cut.
        if (NetModuleBase::entriesWithin(m_message, count, entryBytes, "PetNetModule") < 0) {
            m_cut = true;
            return;
        }
        for (int n = 0; n < count; ++n)
            take();
    }
    // The keys of a list.
    std::vector<ObjectID> keys(int count) {
        std::vector<ObjectID> out;
        // Goes through list(), so a count of 0 or below gives an empty vector and leaves the
        // answer whole.
        list(count, kKeyBytes, [&] { out.push_back(key()); });
        return out;
    }
    // The beast record list at the read position; a cut record cuts the answer and keeps none.
    void records(Records& into) {
        // A failed record block does not have to be a read past the end, so it is noted in m_cut
        // as well.
        if (whole() && !PetNetModule::ReadCommandToPetData(into.list(), m_message)) m_cut = true;
    }
    CommandMessage* message() const { return m_message; }

private:
    CommandMessage* m_message;
    bool m_cut = false;
};

// The result byte of an answer, the indicator stopped first: true for 1; otherwise the error code's alert.
bool succeeded(Body& body) {
    busyOff();
    // A byte of 1 leaves the read position at the first field. Any other value is followed by an
    // error code, which is read here and shown, and the caller has nothing left to do.
    if (body.message()->ReadUByte() == 1) return true;
    PetNetModule::showErrorMessage(static_cast<char>(body.message()->ReadUByte()));
    return false;
}

// Each war soul +1 in the store.
void storeSouls(CPetManager* manager, const std::vector<ObjectID>& souls) {
    // One call per entry, so a soul listed twice counts twice. Without a manager or a store the
    // loop changes nothing.
    for (const ObjectID& soul : souls)
        if (CPetStorageManage* store = storeOf(manager)) store->SetPetEquip(soul, 1);
}

std::vector<ObjectID> longSouls(Body& body, int count) {
    // Same layout as a key: kind, level.
    return body.keys(count);
}

} // namespace

PetNetModule* PetNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PetNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// The pointer taken here is refreshed by manager() later, before an answer is handled or a loaded
// flag is asked for.
PetNetModule::PetNetModule() : m_petManager(hub()->GetPetManage()) {}

CPetManager* PetNetModule::manager() {
    // The hub is asked each time, so a handler works on the manager the hub holds now and not on
    // one kept from construction. The result may be null, and the users of m_petManager test for
    // it.
    m_petManager = hub()->GetPetManage();
    return m_petManager;
}

void PetNetModule::CTS_RecruitPet(PetRecruitType type) {
    sendPet(1, [&](CommandMessage& body) { body.WriteInt(type); });
}

void PetNetModule::CTS_SacrificePet(const ObjectID& main, const std::vector<ObjectID>& materials,
                                    PetSacrificeCate mode) {
    // The mode comes before the main beast, and the materials follow as a count and that many
    // keys. Two materials make 4 + 8 + 4 + 16 = 32 bytes.
    sendPet(3, [&](CommandMessage& body) {
        body.WriteInt(mode);
        writeKey(body, main);
        body.WriteInt(static_cast<int>(materials.size()));
        for (const ObjectID& material : materials)
            writeKey(body, material);
    });
}

void PetNetModule::CTS_SynthesisPet(int fragmentId) {
    sendPet(5, [&](CommandMessage& body) { body.WriteInt(fragmentId); });
}

void PetNetModule::CTS_AdvancePet(const ObjectID& main, const std::vector<ObjectID>& materials) {
    // Laid out like the sacrifice body but without the leading mode.
    sendPet(7, [&](CommandMessage& body) {
        writeKey(body, main);
        body.WriteInt(static_cast<int>(materials.size()));
        for (const ObjectID& material : materials)
            writeKey(body, material);
    });
}

void PetNetModule::CTS_ExtendPetNum() {
    sendPet(9);
}

void PetNetModule::CTS_AppointPet(const ObjectID& pet, PetPosionType position) {
    sendPet(11, [&](CommandMessage& body) {
        writeKey(body, pet);
        body.WriteInt(position);
    });
}

void PetNetModule::CTS_RemovePet(const ObjectID& pet) {
    sendPet(13, [&](CommandMessage& body) { writeKey(body, pet); });
}

void PetNetModule::CTS_TrainPet(const ObjectID& pet, PetTrainType type) {
    sendPet(15, [&](CommandMessage& body) {
        writeKey(body, pet);
        body.WriteInt(type);
    });
}

void PetNetModule::CTS_PetAssignProperty(const ObjectID& pet, const std::map<int, int>& points) {
    // The number of pairs goes first, then attribute id and points for each. Nothing changes
    // locally yet; STC_PetAssignProperty applies the points that the answer names.
    sendPet(17, [&](CommandMessage& body) {
        writeKey(body, pet);
        body.WriteInt(static_cast<int>(points.size()));
        for (const auto& [id, value] : points) {
            body.WriteInt(id);
            body.WriteInt(value);
        }
    });
}

void PetNetModule::CTS_PetResetAssignProperty(const ObjectID& pet) {
    sendPet(19, [&](CommandMessage& body) { writeKey(body, pet); });
}

void PetNetModule::CTS_DiscardPetElement(int fragmentId, int count) {
    sendPet(21, [&](CommandMessage& body) {
        body.WriteInt(fragmentId);
        body.WriteInt(count);
    });
}

void PetNetModule::CTS_EquipPutOn(int mode, const ObjectID& pet, int slot, const ObjectID& soul) {
    // The slot is written before the beast's key, and the soul uses the short form, unlike in
    // CTS_PetEquipDiscard.
    sendPet(23, [&](CommandMessage& body) {
        body.WriteInt(mode);
        body.WriteInt(slot);
        writeKey(body, pet);
        writeShortSoul(body, soul);
    });
}

void PetNetModule::CTS_EquipLevel(const ObjectID& pet, int slot, const ObjectID& soul, int item,
                                  const ObjectID& material) {
    // The soul being enhanced takes the short form, while the soul used as material takes the full
    // 8-byte key. Swapping the two writers would change the body's length.
    sendPet(25, [&](CommandMessage& body) {
        body.WriteInt(slot);
        writeKey(body, pet);
        writeShortSoul(body, soul);
        body.WriteInt(item);
        writeKey(body, material);
    });
}

void PetNetModule::CTS_EquipSplit(const ObjectID& soul) {
    sendPet(27, [&](CommandMessage& body) { writeShortSoul(body, soul); });
}

void PetNetModule::CTS_RequestPetEquipAndElementData() {
    const CPetStorageManage* store = storeOf(manager());
    // A loaded store is not asked for again, and then the busy indicator is not started either. A
    // missing manager or store counts as not loaded, so the request goes out.
    if (store && store->IsLoaded()) return;
    sendPet(29);
}

void PetNetModule::CTS_PetEquipPosGoldOpen(const ObjectID& pet) {
    sendPet(31, [&](CommandMessage& body) { writeKey(body, pet); });
}

void PetNetModule::CTS_RequestPetData() {
    const CPetManager* beasts = manager();
    // Same rule as for the soul store, but with the manager's own loaded flag, which is set when
    // the last page of the beast list has arrived.
    if (beasts && beasts->IsLoaded()) return;
    sendPet(33);
}

void PetNetModule::CTS_RemoveAppointPet(PetPosionType position) {
    sendPet(36, [&](CommandMessage& body) { body.WriteInt(position); });
}

void PetNetModule::CTS_AddPetExp(const ObjectID& pet, int goodsId, int count) {
    sendPet(38, [&](CommandMessage& body) {
        writeKey(body, pet);
        body.WriteInt(goodsId);
        body.WriteInt(count);
    });
}

void PetNetModule::CTS_AddPetBlood(const ObjectID& pet, int goodsId, int count) {
    sendPet(40, [&](CommandMessage& body) {
        writeKey(body, pet);
        body.WriteInt(goodsId);
        body.WriteInt(count);
    });
}

void PetNetModule::CTS_PetEquipDiscard(const ObjectID& soul, int count) {
    // Uses the full key form for the soul, matching the body.key() in STC_PetEquipDiscardBack.
    sendPet(42, [&](CommandMessage& body) {
        writeKey(body, soul);
        body.WriteInt(count);
    });
}

void PetNetModule::CTS_PetResetInitialPro(const ObjectID& pet) {
    sendPet(44, [&](CommandMessage& body) { writeKey(body, pet); });
}

void PetNetModule::showErrorMessage(char code) {
    // Indexed directly by the error code, so the order of the texts is part of the protocol and a
    // new text belongs at the end. Entry 0 is a null filler that the range test below keeps from
    // being used.
    static const char* const kTexts[] = {
        nullptr,
        "银币不足",
        "金币不足",
        "战兽上限已满",
        "副战兽超过上限",
        "主战兽不存在",
        "副战兽不存在",
        "副战兽身上有战魂",
        "副战兽不是空闲状态",
        "战兽碎片不足",
        "战兽上限已满",
        "战兽不同名",
        "战兽不同星",
        "战兽星级已达上限",
        "战兽职位不存在",
        "战兽正在驻守不能放生",
        "战兽属性不存在",
        "可分配属性点不足",
        "该战魂不存在",
        "该位置还未开启",
        "该位置已开启",
        "战魂卸下失败",
        "强化需要的材料不足",
        "战魂强化失败",
        "该战魂已达到最高等级",
        "该职位没有任命战兽",
        "道具不足",
        "该战兽已经任命其他职位",
        "战魂数量不足",
        "分配属性点不能为负",
        "该战兽尚未分配属性点",
        "战兽等级没达到穿戴战魂要求",
        "所有属性达到培养上限",
        "副战兽数量不足",
    };
    // Going through unsigned char keeps codes above 127 positive where char is signed: -1 becomes
    // 255 and gets the unknown-error text with its number instead of a negative index.
    const int value = static_cast<unsigned char>(code);
    std::string text;
    // The table has 34 entries, so codes 1 to 33 have their own text; 0 and 34 upwards show the
    // number.
    if (value >= 1 && value < static_cast<int>(sizeof kTexts / sizeof kTexts[0]))
        text = localized(kTexts[value], "返回错误提示");
    else
        text = CheckedFormat(localized("未知错误(%d)"), {value});
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

void PetNetModule::cmdHandle(CommandMessage* message) {
    // Must run first: the handlers below use m_petManager directly and do not fetch it again.
    manager();
    if (!message || message->Cmd() != kCommand) return;
    // An answer carries its request's action plus one, such as 1 for a summon and 2 for its
    // answer. Action 35 is the exception: no CTS_ method here sends 34 as a request, and the
    // update it carries answers none of them.
    switch (message->Action()) {
    case 2:
        STC_RecruitPetBack(message);
        break;
    case 4:
        STC_SacrificePetBack(message);
        break;
    case 6:
        STC_SynthesisPetBack(message);
        break;
    case 8:
        STC_AdvancePetBack(message);
        break;
    case 10:
        STC_ExtendPetNumBack(message);
        break;
    case 12:
        STC_AppointPetBack(message);
        break;
    case 14:
        STC_RemovePetBack(message);
        break;
    case 16:
        STC_TrainPetBack(message);
        break;
    case 18:
        STC_PetAssignProperty(message);
        break;
    case 20:
        STC_PetResetAssignPropertyBack(message);
        break;
    case 22:
        STC_DiscardPetElement(message);
        break;
    case 24:
        STC_EquipPutOn(message);
        break;
    case 26:
        STC_EquipLevel(message);
        break;
    case 28:
        STC_EquipSplit(message);
        break;
    case 30:
        STC_RequestPetEquipAndElementData(message);
        break;
    case 32:
        STC_PetEquipPosGoldOpen(message);
        break;
    case 34:
        STC_RequestPetDataBack(message);
        break;
    case 35:
        STC_UpdatePetData(message);
        break;
    case 37:
        STC_RemoveAppointPetBack(message);
        break;
    case 39:
        STC_AddPetExpBack(message);
        break;
    case 41:
        STC_AddPetBloodBack(message);
        break;
    case 43:
        STC_PetEquipDiscardBack(message);
        break;
    case 45:
        STC_PetResetInitialPro(message);
        break;
    default:
        break;
    }
}

void PetNetModule::STC_RecruitPetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int moneyType = body.integer();
    const int amount = body.integer();
    const int type = body.integer();
    const int goldCount = body.integer();
    Records pets;
    body.records(pets);
    if (body.cutShort("summon")) return;
    spend(moneyType, amount);
    // Type 2 alone carries a meaningful gold-summon counter for the manager; for other types the
    // field is read to keep the position and then dropped.
    if (type == 2 && m_petManager) m_petManager->SetGoldRecruitCount(goldCount);
    // Listeners get the first beast of the answer, or null when the list was empty or there is no
    // manager. Adoption happens while the arguments are built, so the beasts are in the manager
    // before anyone is notified.
    post("RECRUIT_PET_BACK", pets.adopt(m_petManager));
}

void PetNetModule::STC_SacrificePetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int moneyType = body.integer();
    const int amount = body.integer();
    // The count is read as the argument, before keys() reads the entries, so each list takes its
    // own count from the message.
    const std::vector<ObjectID> souls = longSouls(body, body.integer());
    const std::vector<ObjectID> removed = body.keys(body.integer());
    Records pets;
    body.records(pets);
    if (body.cutShort("sacrifice")) return;
    storeSouls(m_petManager, souls);
    // Used-up beasts go before the new records come in. In the other order, a key present in both
    // lists would lose the record just added.
    for (const ObjectID& key : removed)
        if (m_petManager) m_petManager->RemovePet(key);
    pets.adopt(m_petManager);
    spend(moneyType, amount);
    post("SACRIFICE_PET_BACK");
}

void PetNetModule::STC_SynthesisPetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int fragment = body.integer();
    const int used = body.integer();
    Records pets;
    body.records(pets);
    if (body.cutShort("synthesis")) return;
    // The answer gives the number used as a positive count, and away() turns it into the negative
    // change the store takes: 30 used becomes -30.
    if (CPetStorageManage* store = storeOf(m_petManager)) store->SetSynElement(fragment, away(used));
    post("SYNTHESIS_PET_BACK", pets.adopt(m_petManager));
}

void PetNetModule::STC_AdvancePetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    // This answer is packed tighter than the sacrifice one: the currency is one byte and both list
    // counts are shorts. The readers must match, or the fields after them shift.
    const int moneyType = body.byte();
    const int amount = body.integer();
    const std::vector<ObjectID> souls = longSouls(body, body.shortInt());
    const std::vector<ObjectID> removed = body.keys(body.shortInt());
    Records pets;
    body.records(pets);
    if (body.cutShort("advance")) return;
    storeSouls(m_petManager, souls);
    for (const ObjectID& key : removed)
        if (m_petManager) m_petManager->RemovePet(key);
    // Kept in a local because the money is spent between adoption and the notification. It may be
    // null, as in the summon handler.
    CPetData* first = pets.adopt(m_petManager);
    spend(moneyType, amount);
    post("ADVANCE_PET_BACK", first);
}

void PetNetModule::STC_ExtendPetNumBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int capacity = body.integer();
    const int gold = body.integer();
    if (body.cutShort("slot extension")) return;
    // Currency code 6 is used wherever an answer here carries a gold price.
    spend(6, gold);
    // The answer holds the new capacity itself, not the number of slots added, so it is stored as
    // it is.
    if (m_petManager) m_petManager->SetCurPetMaxSize(capacity);
    post("EXTEND_PET_NUM_BACK");
}

void PetNetModule::STC_AppointPetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int position = body.integer();
    if (body.cutShort("appointment")) return;
    // The position goes to the manager, while the city bonus and the profile are kept elsewhere
    // and have to be brought in line separately below.
    if (m_petManager) m_petManager->setPetPosion(position, key);
    clearCityBonus(position);
    post("APPOINT_PET_BACK");
    setOwnAppointedPet(key.GetOid());
}

void PetNetModule::STC_RemovePetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const std::vector<ObjectID> souls = longSouls(body, body.integer());
    const ObjectID key = body.key();
    if (body.cutShort("release")) return;
    // The released beast's souls return to the store as listed in the answer, so they do not have
    // to be taken from the beast before it is removed.
    storeSouls(m_petManager, souls);
    if (m_petManager) m_petManager->RemovePet(key);
    post("REMOVE_PET_BACK");
}

void PetNetModule::STC_TrainPetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int property = body.integer();
    const int change = body.integer();
    const int moneyType = body.integer();
    const int amount = body.integer();
    if (body.cutShort("training")) return;
    // The change goes into the trained layer and may be negative or zero. When the beast is not
    // held, that step is skipped but the training is still paid for.
    if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr)
        pet->AddProperty(PetPropertyType_Other, property, change);
    spend(moneyType, amount);
    post("TRAIN_PET_BACK");
    engine::Node* details = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetDetailsView);
    // The text is shown on the details page, so with that page closed the handler ends here; data
    // and notification are already done.
    if (!details) return;
    const char* name = LocalDataManage::GetIntance()->GetPetName(property);
    std::string text;
    // A gain of 4 shows "+4" under the success text, while 0 and losses use the failure text. The
    // minus sign is part of the format, so a loss of 3 is passed as 3; it is negated in 64 bits
    // because the lowest int has no positive counterpart.
    if (change > 0)
        text = CheckedFormat("%s,%s+%d", {localized("培养成功"), name, change});
    else if (change == 0)
        text = CheckedFormat("%s,%s: %d", {localized("培养失败"), name, 0});
    else
        text = CheckedFormat("%s,%s-%d", {localized("培养失败"), name, -static_cast<long long>(change)});
    SetPopMessageView(text, details, 4.0f);
}

void PetNetModule::STC_PetAssignProperty(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    std::vector<std::pair<int, int>> pairs;
    body.list(body.integer(), 8, [&] {
        // The id is read in its own statement to fix the order; as two arguments of one call, the
        // reads could happen the other way round.
        const int id = body.integer();
        pairs.emplace_back(id, body.integer());
    });
    if (body.cutShort("point assignment")) return;
    if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr) {
        // The sum is a double, so large values from the answer cannot overflow an int. Points 3
        // and 2 add to the assigned layer and take 5 from the free points.
        double sum = 0;
        for (const auto& [id, points] : pairs) {
            pet->AddProperty(PetPropertyType_Assigned, id, points);
            sum += points;
        }
        pet->SetPlayerProperty(OperateType_Add, kFreePoints, -sum);
    }
    post("PET_ASSGIN_PROPERTY_BACK");
}

void PetNetModule::STC_PetResetAssignPropertyBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int gold = body.integer();
    if (body.cutShort("point reset")) return;
    if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr) {
        for (int id : pet->GetPetPropertyList()) {
            // The refund must come before the zeroing: it reads the value that the next call
            // wipes. With 4 and 6 points assigned, the free points rise by 10 in two steps.
            pet->SetPlayerProperty(OperateType_Add, kFreePoints,
                                   pet->GetPetAllPropertyValue(PetPropertyType_Assigned, id));
            pet->SetProperty(PetPropertyType_Assigned, id, 0);
        }
    }
    spend(6, gold);
    post("PET_RESET_ASSIGN_PROPERTY_BACK");
}

void PetNetModule::STC_DiscardPetElement(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int fragment = body.integer();
    const int count = body.integer();
    if (body.cutShort("fragment discard")) return;
    // Unlike its neighbours, this handler posts no notification.
    if (CPetStorageManage* store = storeOf(m_petManager)) store->SetSynElement(fragment, away(count));
}

void PetNetModule::STC_EquipPutOn(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int mode = body.integer();
    const int slot = body.integer();
    const ObjectID key = body.key();
    const ObjectID soul = body.shortSoul();
    if (body.cutShort("war soul")) return;
    CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr;
    CPetStorageManage* store = storeOf(m_petManager);
    // Mode 0 puts the soul on; any other mode takes off what is in the slot, and the soul named in
    // the answer is not used then. The store is changed only when the beast reports success, which
    // keeps a refused change from altering the counts.
    if (pet && mode == 0) {
        ObjectID replaced;
        if (pet->AddPetEquip(slot, soul, replaced) && store) {
            store->SetPetEquip(replaced, 1);
            store->SetPetEquip(soul, -1);
        }
    } else if (pet) {
        ObjectID removed;
        if (pet->RemovePetEquip(slot, removed) && store) store->SetPetEquip(removed, 1);
    }
    post("PET_Equip_PutOn_Back");
}

void PetNetModule::STC_EquipLevel(CommandMessage* message) {
    // The enhancement tab covers itself until it hears an answer; "-1" only lifts the cover. A refused answer
    // and a cut one apply nothing and say so.
    auto applyNothing = [] { post("PET_Equip_LevelUp_Back", engine::String::create("-1")); };
    Body body(message);
    if (!succeeded(body)) {
        applyNothing();
        return;
    }
    const int outcome = body.byte();
    const int slot = body.integer();
    const ObjectID key = body.key();
    const ObjectID soul = body.shortSoul();
    const int item = body.integer();
    const ObjectID material = body.key();
    if (body.cutShort("enhancement")) {
        applyNothing();
        return;
    }
    CPetStorageManage* store = storeOf(m_petManager);
    // Failure picks the sound and the alert and skips the level-up; the code after this chain runs
    // for both outcomes.
    const bool failed = outcome == kEnhanceFailed;
    if (failed) {
        playWAV(kEnhanceFailSound);
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("强化失败"), AlertTypeConfirm);
    } else if (slot == -1) {
        if (store) store->PetEquipLevel(soul);
    } else if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr) {
        pet->PetEquipLevel(slot, soul);
    }
    // The price is not in the answer. It is looked up in the local table by the soul's level and
    // colour, the colour being split out of its id. The zeros stay when there is no table, and
    // then neither stones nor silver are taken.
    int colour = 0;
    SplitPetEquipID(soul.GetOid(), colour);
    int silver = 0;
    int stones = 0;
    if (const LocalPetDataManage* pets = LocalDataManage::GetIntance()->GetLocalPetDataManage())
        pets->GetPetEquipLUCost(soul.GetPid(), colour, silver, stones);
    // An item id of 0 means no extra item was used.
    if (item != 0) useGoods(item, 1);
    useGoods(kStone, stones);
    spend(0, silver);
    // An empty key means no soul was used as material, so the store is not touched for it.
    if (!(material == ObjectID()) && store) store->SetPetEquip(material, -1);
    // Completes the three values of this notification: "1" raised, "0" failed with the costs
    // charged, and "-1" nothing applied.
    post("PET_Equip_LevelUp_Back", engine::String::create(failed ? "0" : "1"));
}

void PetNetModule::STC_EquipSplit(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID soul = body.shortSoul();
    const int stones = body.shortInt();
    if (body.cutShort("decomposition")) return;
    if (CPetStorageManage* store = storeOf(m_petManager)) store->SetPetEquip(soul, -1);
    // The stones are booked as a prize because they are a gain. The same number travels as text
    // with the notification, so a listener need not work it out.
    if (TaskDataProvideModule* purse = hub()->GetTaskDataProvideModulePointer()) purse->HandlePrize(kStone, stones);
    post("PET_Equip_Split_Back", engine::String::createWithFormat("%d", stones));
}

void PetNetModule::STC_RequestPetEquipAndElementData(CommandMessage* message) {
    busyOff();
    // The result byte is read directly and not through succeeded(), so a refusal shows no alert.
    if (message->ReadUByte() != 1) return;
    Body body(message);
    std::vector<std::pair<int, int>> fragments;
    body.list(body.integer(), 8, [&] {
        const int fragment = body.integer();
        fragments.emplace_back(fragment, body.integer());
    });
    std::vector<std::pair<ObjectID, int>> souls;
    // An entry is a soul in key form plus its count, 8 + 4 = 12 bytes, and list() needs that exact
    // size to judge the count.
    body.list(body.integer(), kLongSoulBytes + 4, [&] {
        const ObjectID soul = body.key();
        souls.emplace_back(soul, body.integer());
    });
    // A cut answer replaces nothing: the store keeps what it held, and stays unloaded when it was.
    if (body.cutShort("war-soul store")) return;
    CPetStorageManage* store = storeOf(m_petManager);
    if (!store) return;
    store->SetLoaded(true);
    // The answer is the full content, so the old counts go first. Without this, SetPetEquip and
    // SetSynElement would meet entries from before.
    store->ClearData();
    for (const auto& [fragment, count] : fragments)
        store->SetSynElement(fragment, count);
    for (const auto& [soul, count] : souls)
        store->SetPetEquip(soul, count);
    // Both notifications are posted here and again after the last beast page, so a listener to
    // either one hears of both loads.
    post("PET_Equip_List_Back");
    post("REQUEST_PETDATA_BACK");
}

void PetNetModule::STC_PetEquipPosGoldOpen(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int gold = body.integer();
    const int slots = body.integer();
    if (body.cutShort("slot opening")) return;
    // The slot count in the answer is the new total and replaces the old value. The gold is spent
    // even when the beast is not held.
    if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr)
        pet->SetPlayerProperty(OperateType_Set, 5509, slots);
    spend(6, gold);
    post("PETEQUIP_POS_GOLD_OPEN_BACK");
}

void PetNetModule::STC_RequestPetDataBack(CommandMessage* message) {
    Body body(message);
    Records pets;
    body.records(pets);
    // This answer has no result byte: it starts with the records, and the byte after them is
    // nonzero while more pages follow.
    const int more = body.byte();
    // A page cut short (a broken record or its flag missing) applies nothing but still ends the wait: no further
    // page will answer it. Bytes after the flag are fields this reader does not know: logged and left unread.
    if (body.cutShort("beast list")) {
        busyOff();
        return;
    }
    // Checked after cutShort, so the number logged belongs to a page that was read in full.
    if (message->BytesLeft() != 0)
        engine::log("PetNetModule: %d bytes follow the beast list page; they are ignored\n", message->BytesLeft());
    if (m_petManager) {
        for (CPetData* pet : pets.list()) {
            // Key and position are copied before AddPet takes the record over; from then on the
            // manager decides how long it lives, and the lines below use the copies.
            const ObjectID key = pet->getPetID();
            const int position = pet->propertyOf(5511);
            m_petManager->AddPet(key, pet);
            engine::log("======petoid=%d,petpid=%d\n", key.GetOid(), key.GetPid());
            // Property 5511 holds the beast's position, and 0 means it has none. The appointment
            // comes after AddPet, so the manager already holds the beast it is told about.
            if (position != 0) m_petManager->setPetPosion(position, key);
        }
        // The manager owns them now.
        pets.list().clear();
    }
    // While pages are still to come, the indicator keeps running and the manager stays unloaded.
    // The loaded flag is what stops CTS_RequestPetData from asking again, so it must wait for the
    // last page.
    if (more != 0) return;
    busyOff();
    if (m_petManager) m_petManager->SetLoaded(true);
    post("REQUEST_PETDATA_BACK");
    post("PET_Equip_List_Back");
}

void PetNetModule::STC_UpdatePetData(CommandMessage* message) {
    busyOff();
    if (message->ReadUByte() != 1) return;
    Body body(message);
    const int kind = body.byte();
    Records pets;
    std::vector<ObjectID> removed;
    // Kinds 0 and 2 bring records, which AddPet handles alike whether they are new or changed;
    // kind 1 brings keys to remove. An unknown kind leaves both lists empty and so changes
    // nothing.
    if (kind == 0 || kind == 2)
        body.records(pets);
    else if (kind == 1)
        removed = body.keys(body.integer());
    if (body.cutShort("beast update")) return;
    pets.adopt(m_petManager);
    for (const ObjectID& key : removed)
        if (m_petManager) m_petManager->RemovePet(key);
}

void PetNetModule::STC_RemoveAppointPetBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const int position = body.integer();
    if (body.cutShort("appointment removal")) return;
    // The answer names a position and no beast, so the manager clears it by position. The profile
    // then gets 0 as its appointed beast.
    if (m_petManager) m_petManager->removePetPosion(position);
    clearCityBonus(position);
    post("REMOVE_APPOINT_PET_BACK");
    setOwnAppointedPet(0);
}

void PetNetModule::STC_AddPetExpBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int exp = body.integer();
    const int goods = body.integer();
    const int count = body.integer();
    if (body.cutShort("experience")) return;
    // The manager adds the experience, not the beast, so no lookup is made here. The goods are
    // used up as the answer counts them.
    if (m_petManager) m_petManager->AddPetExp(key, exp);
    useGoods(goods, count);
    playWAV(kBuffSound);
    post("ADD_PET_EXP_BACK");
}

void PetNetModule::STC_AddPetBloodBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int blood = body.integer();
    const int goods = body.integer();
    const int count = body.integer();
    if (body.cutShort("blood")) return;
    // The lookup guards only the healing; goods, sound and notification follow even when the beast
    // is not held.
    if (CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr) pet->RecoverPetBlood(blood);
    useGoods(goods, count);
    playWAV(kBuffSound);
    post("ADD_PET_BLOOD_BACK");
}

void PetNetModule::STC_PetEquipDiscardBack(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID soul = body.key();
    const int count = body.integer();
    if (body.cutShort("war soul discard")) return;
    // The count may cover several souls of one kind and level: discarding 3 changes the store by
    // -3.
    if (CPetStorageManage* store = storeOf(m_petManager)) store->SetPetEquip(soul, away(count));
    post("PET_EQUIP_DISCARD_BACK");
}

void PetNetModule::STC_PetResetInitialPro(CommandMessage* message) {
    Body body(message);
    if (!succeeded(body)) return;
    const ObjectID key = body.key();
    const int gold = body.integer();
    const int points = body.integer();
    // One attribute's new values, gathered first so that a list cut in the middle cannot leave a
    // beast half reset.
    struct Reset {
        int id, base, trained;
    };
    std::vector<Reset> resets;
    // Three ints per entry make 12 bytes. Id and base are read into locals so the third read is
    // certain to come last.
    body.list(body.shortInt(), 12, [&] {
        const int id = body.integer();
        const int base = body.integer();
        resets.push_back({id, base, body.integer()});
    });
    if (body.cutShort("property reset")) return;
    spend(6, gold);
    CPetData* pet = m_petManager ? m_petManager->GetPet(key) : nullptr;
    if (pet) {
        // Base, assigned and trained layers are emptied first, so attributes missing from the
        // answer do not keep old values. The assigned layer stays empty, since the list below
        // fills only the other two.
        for (int layer = PetPropertyType_Base; layer <= PetPropertyType_Other; ++layer)
            pet->ClearProperty(layer);
        std::vector<ObjectID> takenOff;
        for (int slot = 0; slot < kMaxSlots; ++slot) {
            ObjectID removed;
            // Souls are taken off slot by slot and gathered; empty slots, for which the beast
            // reports nothing removed, add nothing to the store.
            if (pet->RemovePetEquip(slot, removed)) takenOff.push_back(removed);
        }
        storeSouls(m_petManager, takenOff);
        // The points are added to the free points already there; the answer's number is a refund,
        // not a new total.
        pet->SetPlayerProperty(OperateType_Add, kFreePoints, points);
    }
    for (const Reset& reset : resets) {
        if (!pet) break;
        pet->SetProperty(PetPropertyType_Base, reset.id, reset.base);
        pet->SetProperty(PetPropertyType_Other, reset.id, reset.trained);
    }
    post("PET_RESET_INITIAL_BACK");
}

CPetData* PetNetModule::AdoptPetData(CPetManager* manager, std::vector<CPetData*>& pets) {
    // Null here tells the caller there was no record; it is also the result when the manager is
    // missing, and then the records have been deleted.
    if (pets.empty()) return nullptr;
    // Taken before any is added: a later record of a repeated key frees the one it replaces.
    const ObjectID first = pets.front()->getPetID();
    for (CPetData* pet : pets) {
        // Either way this function ends the caller's ownership: the manager takes a record or it
        // is deleted. The list is cleared afterwards so that a Records holder does not delete it a
        // second time.
        if (manager)
            manager->AddPet(pet->getPetID(), pet);
        else
            delete pet;
    }
    pets.clear();
    // The answer's "first record" is the one held under the first key: of a repeated key, its last record.
    return manager ? manager->GetPet(first) : nullptr;
}

bool PetNetModule::ReadCommandToPetData(std::vector<CPetData*>& pets, CommandMessage* message) {
    // The shortest possible record: two ints for the key, a short property count and one byte each
    // for the attribute, talent and soul counts, 13 bytes in all.
    constexpr int kRecordMinBytes = 4 + 4 + 2 + 1 + 1 + 1;
    // The caller's list may already hold records, and dropping this list must leave those alone.
    const std::size_t before = pets.size();
    // A list is taken whole or not at all: what this list appended goes again.
    auto dropList = [&pets, before](const char* why) {
        engine::log("PetNetModule: %s; the beast list is dropped\n", why);
        for (std::size_t n = before; n < pets.size(); ++n)
            delete pets[n];
        pets.resize(before);
        return false;
    };
    // A count of 0 or below is a valid empty list: the loop does not run and the result is true.
    const int count = message->ReadShort();
    if (message->CheckError()) return dropList("the beast list ends before its count");
    // An early test against the 13-byte minimum: 10 records need at least 130 bytes. Longer
    // records can still run out later, which the checks inside the loop catch.
    if (count > 0 && NetModuleBase::entriesWithin(message, count, kRecordMinBytes, "PetNetModule") < 0)
        return dropList("the beast list announces more records than its bytes hold");
    // True when `entries` of `bytes` each fit in what is left (a record that cannot is cut short).
    auto fits = [message](int entries, int bytes) {
        // Dividing the bytes left avoids a product that could overflow. Three properties of 6
        // bytes need 18 bytes; with 17 left, 17 / 6 is 2, so the record is cut.
        return !message->CheckError() && entries >= 0 && entries <= message->BytesLeft() / bytes;
    };
    for (int n = 0; n < count; ++n) {
        if (message->BytesLeft() < kRecordMinBytes) return dropList("a beast record is cut short");
        const int kind = message->ReadInt();
        const int own = message->ReadInt();
        auto* pet = new CPetData(ObjectID(kind, own));
        // Once this turns false, the later counts are taken as 0 and their loops do not run, so
        // control falls through to the single clean-up below.
        bool whole = true;
        const int properties = message->ReadShort();
        whole = whole && fits(properties, 2 + 4);
        for (int k = 0; whole && k < properties; ++k) {
            const int property = message->ReadShort();
            pet->SetPlayerProperty(OperateType_Set, property, message->ReadFloat());
        }
        // Keyed by attribute id, so when an id is repeated its last values win.
        std::map<int, int> base, assigned, trained;
        const int attributes = whole ? message->ReadByte() : 0;
        // An attribute entry is a short id and three ints, 14 bytes: base, assigned and trained
        // value, in that order.
        whole = whole && fits(attributes, 2 + 4 + 4 + 4);
        for (int k = 0; whole && k < attributes; ++k) {
            const int attribute = message->ReadUShort();
            base[attribute] = message->ReadInt();
            assigned[attribute] = message->ReadInt();
            trained[attribute] = message->ReadInt();
        }
        std::map<int, float> talents;
        const int talentCount = whole ? message->ReadByte() : 0;
        whole = whole && fits(talentCount, 2 + 4);
        for (int k = 0; whole && k < talentCount; ++k) {
            const int talent = message->ReadUShort();
            talents[talent] = message->ReadFloat();
        }
        std::vector<std::pair<int, ObjectID>> souls;
        const int soulCount = whole ? message->ReadByte() : 0;
        // Souls worn by a beast have their own compact form of 4 bytes: slot in a byte, id in a
        // short, level in a byte. Neither Body::key nor Body::shortSoul can read it.
        whole = whole && fits(soulCount, 1 + 2 + 1);
        for (int k = 0; whole && k < soulCount; ++k) {
            const int slot = message->ReadByte();
            const int soul = message->ReadShort();
            souls.emplace_back(slot, ObjectID(soul, message->ReadByte()));
        }
        if (!whole || message->CheckError()) {
            // This record is not in the list yet, so dropList cannot reach it and it has to be
            // deleted here.
            delete pet;
            return dropList("a beast record is cut short");
        }
        // The lists are handed over only once the whole record has been read. The numbers 1, 2 and
        // 3 are the base, assigned and trained layers of PetBaseProperty.
        pet->initPropertyList(1, base);
        pet->initPropertyList(2, assigned);
        pet->initPropertyList(3, trained);
        pet->initTalnetPropertyList(talents);
        for (const auto& [slot, soul] : souls) {
            ObjectID replaced;
            // The record says what the beast wears, so the soul store is left alone, unlike in
            // STC_EquipPutOn.
            pet->AddPetEquip(slot, soul, replaced);
        }
        pets.push_back(pet);
    }
    // Starts at the first record this call appended, so earlier ones are not logged again.
    for (std::size_t n = before; n < pets.size(); ++n)
        engine::log("返回OID=%d,PID=%d\n", pets[n]->getPetID().GetOid(), pets[n]->getPetID().GetPid());
    return true;
}
