// The wire form of a piece of equipment in the storage and lord protocols: i32 equipment id, u8 level, u8 n, then
// n × {u8 gem position, i16 gem id} in ascending position (n = 0 without gems).
#pragma once

class CEquipInfo;
class CommandMessage;

// The gem list alone: u8 n, n × {u8 position, i16 gem id}.
void WriteGemList(CommandMessage& message, const CEquipInfo& equipment);
// Reads a gem list into the piece (each gem inlaid at its position); false when the body ends inside it.
bool ReadGemList(CommandMessage* message, CEquipInfo& equipment);
// Writes the piece's description.
void WriteEquipmentDescription(CommandMessage& message, const CEquipInfo& equipment);
// A new piece from the description at the read position, its gems inlaid at their positions; null (nothing made)
// when the body ends inside it. The caller owns the piece.
CEquipInfo* ReadEquipmentDescription(CommandMessage* message);
