// What the two challenge entrances (the tower's and the sky city's) share: whether today's attempt is free, paid
// with the entry item, or refused; the buy popup for the entry item; and a text label shown from its top in a
// vertical scroll view.
#pragma once

#include "Engine/Geometry.h"

class CCLabelTTFAutoResize;
class ChallengeDataModule;
namespace engine {
class ScrollView;
}

enum class ChallengeEntryKind : int { Free, ByItem, NoItem, DailyLimit };

// Free while free attempts remain; else by item while item attempts remain and one entry item is held.
ChallengeEntryKind DecideChallengeEntry(const ChallengeDataModule& instance, int entryItem);
// Entry items held in the player's storage (0 without one).
int HeldEntryItems(int entryItem);
// The item popup under tag 67 (made at z 99, priority -138, when none is open) offering only to buy the item.
void OfferEntryItem(int entryItem);
// The label at the top of a content as tall as the larger of the view and the label, shown from its top.
engine::ScrollView* ScrolledChallengeText(CCLabelTTFAutoResize* text, const engine::Size& view);
