#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"

#include <map>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {
PetNetModule* g_module = nullptr;
}

PetNetModule* PetNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PetNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void PetNetModule::CTS_RequestPetData() {
    sendCommand(4132, 33, OwnPlayerTargetID());
}

void PetNetModule::CTS_RequestPetEquipAndElementData() {
    sendCommand(4132, 29, OwnPlayerTargetID());
}

void PetNetModule::CTS_DiscardPetElement(int fragmentId, int count) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(4132, 21, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(fragmentId);
        m.WriteInt(count);
    });
}

void PetNetModule::CTS_PetEquipDiscard(const ObjectID& warSoul, int count) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(4132, 42, OwnPlayerTargetID(), [&](CommandMessage& m) {
        m.WriteInt(warSoul.GetOid());
        m.WriteInt(warSoul.GetPid());
        m.WriteInt(count);
    });
}

void PetNetModule::ReadCommandToPetData(std::vector<CPetData*>& pets, CommandMessage* message) {
    constexpr int kRecordMinBytes = 4 + 4 + 2 + 1 + 1 + 1;
    const int count = message->ReadShort();
    for (int n = 0; n < count; ++n) {
        if (message->CheckError() || message->BytesLeft() < kRecordMinBytes) return;
        const int kind = message->ReadInt();
        const int own = message->ReadInt();
        auto* pet = new CPetData(ObjectID(kind, own));
        const int properties = message->ReadShort();
        for (int k = 0; k < properties && !message->CheckError(); ++k) {
            const int property = message->ReadShort();
            pet->SetPlayerProperty(OperateType_Set, property, message->ReadFloat());
        }
        std::map<int, int> base, assigned, trained;
        const int attributes = message->ReadByte();
        for (int k = 0; k < attributes && !message->CheckError(); ++k) {
            const int attribute = message->ReadUShort();
            base[attribute] = message->ReadInt();
            assigned[attribute] = message->ReadInt();
            trained[attribute] = message->ReadInt();
        }
        std::map<int, float> talents;
        const int talentCount = message->ReadByte();
        for (int k = 0; k < talentCount && !message->CheckError(); ++k) {
            const int talent = message->ReadUShort();
            talents[talent] = message->ReadFloat();
        }
        const int souls = message->ReadByte();
        for (int k = 0; k < souls && !message->CheckError(); ++k) {
            message->ReadByte();
            message->ReadShort();
            message->ReadByte();
        }
        if (message->CheckError()) {
            delete pet;
            return;
        }
        pet->initPropertyList(1, base);
        pet->initPropertyList(2, assigned);
        pet->initPropertyList(3, trained);
        pet->initTalnetPropertyList(talents);
        engine::log("返回OID=%d,PID=%d\n", kind, own);
        pets.push_back(pet);
    }
}
