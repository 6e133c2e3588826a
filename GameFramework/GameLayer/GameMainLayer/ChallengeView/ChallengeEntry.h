// What the two challenge entrances (the tower's and the sky city's) share: whether today's attempt is free, paid
// with the entry item, or refused; opening a fresh climb screen; the start choice held to the record; the buy
// popup for the entry item; and a text label shown from its top in a vertical scroll view.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

class CCLabelTTFAutoResize;
class ChallengeDataModule;
class PopupMessageView;
namespace engine {
class Node;
class ScrollView;
}

enum class ChallengeEntryKind : int { Free, ByItem, NoItem, DailyLimit };

// Free while free attempts remain; else by item while item attempts remain and one entry item is held.
ChallengeEntryKind DecideChallengeEntry(const ChallengeDataModule& instance, int entryItem);
// Entry items held in the player's storage (0 without one).
int HeldEntryItems(int entryItem);
// The z-order of the climb screens: 2, or that of the window the entrance lies in when it is higher. Taken before
// the entrance closes.
inline int ClimbZOrder(const engine::Node* entrance) {
    return GeneralLayerManager::getInstance()->zOrderAbove(entrance, 2);
}
// Replaces the climb screen `Climb` (a singleton) by a fresh one under `tag` at the z-order, marked to spend the entry
// item when the entry is paid with one and one is still held.
template <class Climb> void ShowFreshClimb(int zOrder, int tag, ChallengeEntryKind entry, int entryItem) {
    Climb::DestroyInstance();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!screens->GetUILayerByTag(tag)) screens->AddLayerToCurScene(Climb::GetsharedInstance(), zOrder, tag);
    if (entry == ChallengeEntryKind::ByItem && HeldEntryItems(entryItem) >= 1)
        Climb::GetsharedInstance()->SetEnterProp(true);
}
// The start choice held to the record: choice c starts at step × c + 1, and choice 0 is always open. A choice
// past the record shows `refusal` in the bubble (made on first use as a child of `owner` at z 10, at height `y`)
// and falls back to the highest open choice below it.
int ReachableChoice(int chosen, int record, int step, const std::string& refusal, float y, PopupMessageView*& bubble,
                    engine::Node* owner);
// The item popup under tag 67 (made at z 99 or above the window of opener, priority -138, when none is open)
// offering only to buy the item.
void OfferEntryItem(const engine::Node* opener, int entryItem);
// The label at the top of a content as tall as the larger of the view and the label, shown from its top.
engine::ScrollView* ScrolledChallengeText(CCLabelTTFAutoResize* text, const engine::Size& view);
