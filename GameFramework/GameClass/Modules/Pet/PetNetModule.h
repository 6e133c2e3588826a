// The pet net module (command group 4132): one instance for the process; the city scene registers it with the
// socket manager. Requests (odd actions 1-33 and 36, 38, 40, 42, 44) start the busy indicator and go to the
// player's own id; the answers (the request's action + 1, 37, 39, 41, 43, 45) and the push 35 update the pet
// manager, its war-soul and fragment store, the money and the goods, then post a notification the pet screens
// observe. A failed answer shows one alert chosen by its error code and changes nothing; a refused enhancement,
// like one whose answer is cut short, also posts "PET_Equip_LevelUp_Back" with "-1", so that the tab waiting for
// it lifts its cover.
//
// Wire shapes: a beast key is i32 kind, i32 own id; a war soul's long form i32 kind, i32 level, its short form
// i32 kind, i16 level. Beast record list: i16 n; per record i32 kind id, i32 own id, i16 m, m × (i16 property,
// f32 value), u8 b, b × (u16 attribute, i32 base, i32 assigned, i32 trained), u8 t, t × (u16 talent, f32 value),
// u8 w, w × (u8 slot, i16 war soul, u8 level).
//
// Every answer is read whole before any of it is applied: one cut short (a field past the end of the body, a count
// the bytes left cannot hold, a broken beast record) applies and posts nothing, and logs a line naming the answer.
#pragma once

#include <map>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"

class PetNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static PetNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_RecruitPet(PetRecruitType type);
    void CTS_SacrificePet(const ObjectID& main, const std::vector<ObjectID>& materials, PetSacrificeCate mode);
    void CTS_SynthesisPet(int fragmentId);
    void CTS_AdvancePet(const ObjectID& main, const std::vector<ObjectID>& materials);
    void CTS_ExtendPetNum();
    void CTS_AppointPet(const ObjectID& pet, PetPosionType position);
    void CTS_RemovePet(const ObjectID& pet);
    void CTS_TrainPet(const ObjectID& pet, PetTrainType type);
    // The pairs go out in ascending attribute id order.
    void CTS_PetAssignProperty(const ObjectID& pet, const std::map<int, int>& points);
    void CTS_PetResetAssignProperty(const ObjectID& pet);
    void CTS_DiscardPetElement(int fragmentId, int count);
    // Mode 0 puts the soul on, any other takes the slot's soul off.
    void CTS_EquipPutOn(int mode, const ObjectID& pet, int slot, const ObjectID& soul);
    // Slot -1 for a soul in the store (the beast key is then any); item 0 and material (0, 0) for none.
    void CTS_EquipLevel(const ObjectID& pet, int slot, const ObjectID& soul, int item, const ObjectID& material);
    void CTS_EquipSplit(const ObjectID& soul);
    // Not sent (and no indicator) once the store is loaded.
    void CTS_RequestPetEquipAndElementData();
    void CTS_PetEquipPosGoldOpen(const ObjectID& pet);
    // Not sent (and no indicator) once the beast list is loaded.
    void CTS_RequestPetData();
    void CTS_RemoveAppointPet(PetPosionType position);
    void CTS_AddPetExp(const ObjectID& pet, int goodsId, int count);
    void CTS_AddPetBlood(const ObjectID& pet, int goodsId, int count);
    void CTS_PetEquipDiscard(const ObjectID& soul, int count);
    void CTS_PetResetInitialPro(const ObjectID& pet);

    // Appends a new record per beast of the list at the read position (the caller owns them) and gives true. A
    // list cut short (its count missing or past the bytes left, or a record that reads past the end) appends none
    // and gives false.
    static bool ReadCommandToPetData(std::vector<CPetData*>& pets, CommandMessage* message);
    // Hands every record of the list to the manager (deletes them without one) and empties the list, whose
    // pointers may be freed by then: a repeated key keeps its last record. Gives the record the manager holds
    // under the first record's key, or null.
    static CPetData* AdoptPetData(CPetManager* manager, std::vector<CPetData*>& pets);
    // The one-button alert of a failed answer's error code.
    static void showErrorMessage(char code);

    // Takes the hub's pet manager.
    PetNetModule();

private:
    // The hub's manager, taken again (it may have been made anew since).
    CPetManager* manager();

    void STC_RecruitPetBack(CommandMessage* message);
    void STC_SacrificePetBack(CommandMessage* message);
    void STC_SynthesisPetBack(CommandMessage* message);
    void STC_AdvancePetBack(CommandMessage* message);
    void STC_ExtendPetNumBack(CommandMessage* message);
    void STC_AppointPetBack(CommandMessage* message);
    void STC_RemovePetBack(CommandMessage* message);
    void STC_TrainPetBack(CommandMessage* message);
    void STC_PetAssignProperty(CommandMessage* message);
    void STC_PetResetAssignPropertyBack(CommandMessage* message);
    void STC_DiscardPetElement(CommandMessage* message);
    void STC_EquipPutOn(CommandMessage* message);
    void STC_EquipLevel(CommandMessage* message);
    void STC_EquipSplit(CommandMessage* message);
    void STC_RequestPetEquipAndElementData(CommandMessage* message);
    void STC_PetEquipPosGoldOpen(CommandMessage* message);
    void STC_RequestPetDataBack(CommandMessage* message);
    void STC_UpdatePetData(CommandMessage* message);
    void STC_RemoveAppointPetBack(CommandMessage* message);
    void STC_AddPetExpBack(CommandMessage* message);
    void STC_AddPetBloodBack(CommandMessage* message);
    void STC_PetEquipDiscardBack(CommandMessage* message);
    void STC_PetResetInitialPro(CommandMessage* message);

    CPetManager* m_petManager = nullptr;
};
