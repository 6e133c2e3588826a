// What the pet buildings' tabs and popups share: the player's money and lord level as whole numbers, the slot
// offer's text, the labels of a beast's attributes and talents, the success animation of a synthesis, and the
// share of a beast on the store channel's social page. Rendering thread only.
#pragma once

#include <array>
#include <string>

#include "Engine/Selector.h"
#include "Engine/Geometry.h"
#include "Engine/LabelTTF.h"

class CCLabelTTFAutoResize;
class CPetData;
namespace engine {
class Animation;
class Node;
class Sprite;
} // namespace engine

// Five more beast slots cost 50 gold, offered while the capacity is below 100.
constexpr int kPetSlotGold = 50;
constexpr int kPetSlotCount = 5;
constexpr int kPetTopCapacity = 100;

// Lord property 5301, whole.
int PetLordLevel();
// The money of a kind (0 silver, 6 gold), whole; 0 without the store.
int PetMoney(int kind);
// "是否消耗%d金币开启%d个战兽空位?" with 50 and 5.
std::string PetSlotOfferText();

// A "Times New Roman" label of the size, its anchor at the point, added to the parent at z 1.
CCLabelTTFAutoResize* PetBuildingLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                      float fontSize, engine::TextAlignment alignment, const engine::Point& anchor,
                                      const engine::Point& at, const engine::Color3B& colour);

// Hides the three lines, then fills line k with "%s+%d" (the name and base value of the beast's k-th base
// attribute) and shows it; a null beast leaves them hidden.
void FillPetAttributeLines(const CPetData* pet, const std::array<CCLabelTTFAutoResize*, 3>& lines);
// The beast's talents, each as the format fills it with its name and its value × 100 truncated ("" for none).
std::string PetTalentsText(const CPetData* pet, const char* format);

// The frames "PetSyntheticAnimation0.png" … up to 19, to the first missing one, 0.2 s each; null without any.
engine::Animation* PetSyntheticAnimation();
// Stops the sprite's actions, shows it and runs the animation once, then the target's member; with no frame the
// member is called at once.
void RunPetSyntheticAnimation(engine::Sprite* sprite, engine::Object* target, engine::SEL_CallFunc after);

// The localized template (one "%s") filled with the kind's name, at most 511 bytes, handed to the shell's share.
void SharePetOnFacebook(const char* templateKey, int kind);
