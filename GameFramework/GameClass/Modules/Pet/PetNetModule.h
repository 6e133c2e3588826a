// The pet net module (command group 4132): one instance for the process; the city scene registers it with the socket
// manager. It handles no answer yet; it reads beast records for the storage's pet chests.
//   Beast record list: i16 n; per record i32 kind id, i32 own id, i16 m, m × (i16 property, f32 value), u8 b,
//   b × (u16 attribute, i32 base, i32 assigned, i32 trained), u8 t, t × (u16 talent, f32 value), u8 w,
//   w × (u8 slot, i16 war soul, u8 level). The worn war souls are read past (the pet feature keeps them).
// Discards start the busy indicator: 21 → i32 fragment id, i32 count; 42 → i32 war-soul kind, i32 level, i32 count.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CPetData;
class ObjectID;

class PetNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static PetNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The player's beasts, 4132/33 with the own player id as target and an empty body.
    void CTS_RequestPetData();
    // The war souls and war-beast fragments, 4132/29 with the own player id as target and an empty body.
    void CTS_RequestPetEquipAndElementData();
    // Throws away war-beast fragments (4132/21).
    void CTS_DiscardPetElement(int fragmentId, int count);
    // Throws away war souls of one kind and level (4132/42).
    void CTS_PetEquipDiscard(const ObjectID& warSoul, int count);

    // Appends a new record per complete beast of the list at the read position (the caller owns them); the list
    // stops at a record the bytes left cannot hold or that reads past the end, which is not kept.
    static void ReadCommandToPetData(std::vector<CPetData*>& pets, CommandMessage* message);
};
