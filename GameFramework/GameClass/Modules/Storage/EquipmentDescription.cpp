/*
 * Turns a piece of equipment into its wire description and back. Writer and reader walk the fields
 * in the same order, so a change on one side has to be matched on the other.
 */
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"

#include <utility>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

void WriteEquipmentDescription(CommandMessage& message, const CEquipInfo& equipment) {
    message.WriteInt(equipment.GetEquipID());
    message.WriteUByte(static_cast<unsigned char>(equipment.GetLv()));
    WriteGemList(message, equipment);
}

void WriteGemList(CommandMessage& message, const CEquipInfo& equipment) {
    const std::vector<int> positions = equipment.GetAllGemPos();
    message.WriteUByte(static_cast<unsigned char>(positions.size()));
    for (int position : positions) {
        // An entry takes three bytes, so two gems make a list of 1 + 2 × 3 = 7 bytes.
        message.WriteUByte(static_cast<unsigned char>(position));
        message.WriteShort(static_cast<short>(equipment.GetGemID(position)));
    }
}

CEquipInfo* ReadEquipmentDescription(CommandMessage* message) {
    const int id = message->ReadInt();
    const int level = message->ReadByte();
    auto* equipment = new CEquipInfo(id, level);
    if (ReadGemList(message, *equipment)) return equipment;
    delete equipment;
    return nullptr;
}

bool ReadGemList(CommandMessage* message, CEquipInfo& equipment) {
    // At most 255 entries; reads past the end give fixed values and the error flag.
    const int gems = message->ReadByte();
    std::vector<std::pair<int, int>> placed;
    for (int k = 0; k < gems && !message->CheckError(); ++k) {
        // Read in its own statement, because the language does not fix the order in which function
        // arguments are evaluated.
        const int position = message->ReadByte();
        placed.emplace_back(position, message->ReadShort());
    }
    // Checked before the first AddGem, so that a cut list leaves the piece as it was.
    if (message->CheckError()) return false;
    for (const auto& gem : placed)
        equipment.AddGem(gem.first, gem.second);
    return true;
}
