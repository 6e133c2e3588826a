// What the war-soul hall's tabs and its pick list share: their labels and frames, the war soul's picture (the
// card sprite and its looping frame animation "<kind>_1.png" … "<kind>_10.png", scaled to 84/92 of its box),
// its name and attribute lines, the empty-state frame, and the grid bundle of the war-soul store.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/LabelTTF.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"

class CCLabelTTFAutoResize;
class CCSpriteAnimationLayer;
class CPetManager;
class CPetStorageManage;
class DecoratedBox;
namespace engine {
class Layer;
class Node;
class Object;
class Sprite;
} // namespace engine

namespace warsoul {

constexpr int kStoneGoods = 26006;
constexpr int kMaxLevel = 15;
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr const char* kCardFrame = "petEquipSingleBG.png";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

const char* localized(const char* key);
// The pet name of an id ("" without one).
std::string petName(int id);
CPetManager* petManager();
CPetStorageManage* soulStore();
// Whether the store holds no war soul (also without a store).
bool storeEmpty();
int stonesHeld();

// A frame of the nine-part input box, its lower-left corner at `at`; null when the image is missing.
DecoratedBox* frame(engine::Node* parent, float width, float height, const engine::Point& at, int z = 0);
// The empty-state frame across the tab: the logo and the line of where war souls come from.
DecoratedBox* emptyStateFrame(engine::Node* parent, const engine::Point& at);

// The war soul's picture on its card: the sprite takes the card frame, the animation the kind's frames, and
// both are shown and scaled to 84/92 of the box's width.
void showSoulPicture(engine::Sprite* card, CCSpriteAnimationLayer* animation, int kind, float boxWidth);
// "Lv.%d %s" in the quality colour.
void showSoulName(CCLabelTTFAutoResize* label, const ObjectID& soul);
// "%s +%d": the attribute's name and the war soul's value at that level.
std::string attributeLine(int kind, int level);

// The store's war souls, ascending kind then level, as a war-soul grid bundle.
PetScrollViewInfo storeBundle();

} // namespace warsoul

class PopupItemButton;
namespace warsoul {
// The tooltip area for the stones over an icon box (item 26006, translucent red, touch priority -138), its
// tooltip 120 points right of and 10 below the box; added to the box at z 4.
PopupItemButton* stoneTip(engine::Node* box, engine::Layer* host);
// The number a notification's text object holds (0 for another object).
int numberIn(engine::Object* object);
} // namespace warsoul
