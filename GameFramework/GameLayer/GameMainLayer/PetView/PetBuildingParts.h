// What the pet buildings' tabs and popups share: the player's money and lord level as whole numbers, the slot
// offer's text, the labels of a beast's attributes and talents, the frame animations, the share of a beast on the
// store channel's social page, the frame of the altar and the pound (title, close, tabs, atlas), the beast pick
// list found by its tag, the shortage alert and the screens behind it. Rendering thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Selector.h"
#include "Engine/Geometry.h"
#include "Engine/LabelTTF.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;
class CPetData;
class CPetManager;
class PetSelectListDelegate;
class PetSelectListView;
namespace engine {
class Animation;
class Layer;
class Node;
class Sprite;
class SpriteFrame;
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

// `AddPetLabel` at z 1 with the font size before the alignment, as the building screens call it.
CCLabelTTFAutoResize* PetBuildingLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                      float fontSize, engine::TextAlignment alignment, const engine::Point& anchor,
                                      const engine::Point& at, const engine::Color3B& colour);

// Hides the three lines, then fills line k with "%s+%d" (the name and base value of the beast's k-th base
// attribute) and shows it; a null beast leaves them hidden.
void FillPetAttributeLines(const CPetData* pet, const std::array<CCLabelTTFAutoResize*, 3>& lines);
// One talent as "%s +%.0f%%": its name and the fraction × 100.
std::string PetTalentPercentText(int talentId, double fraction);
// The beast's talents, each as the format fills it with its name and its value × 100 truncated ("" for none).
std::string PetTalentsText(const CPetData* pet, const char* format);

// The frames the format names (one "%d") from 0 up to count - 1 in the sprite-frame cache, to the first missing one.
std::vector<engine::SpriteFrame*> PetFrames(const char* format, int count);
// Those frames, each for the delay; null without any.
engine::Animation* PetFrameAnimation(const char* format, int count, float delay);
// The frames "PetSyntheticAnimation0.png" … up to 19, to the first missing one, 0.2 s each; null without any.
engine::Animation* PetSyntheticAnimation();
// Stops the sprite's actions, shows it and runs the frames the format names (as PetFrameAnimation) once, then the
// target's member; with no frame the member is called at once.
void RunPetFramesOnce(engine::Sprite* sprite, const char* format, int count, float delay, engine::Object* target,
                      engine::SEL_CallFunc after);
// RunPetFramesOnce with the synthesis frames.
void RunPetSyntheticAnimation(engine::Sprite* sprite, engine::Object* target, engine::SEL_CallFunc after);

// The localized template (one "%s") filled with the kind's name, at most 511 bytes, handed to the shell's share.
void SharePetOnFacebook(const char* templateKey, int kind);

// The player's beasts; null without the hub's manager.
CPetManager* PetBuildingManager();

// The frame of a pet building's hub: the back image, the frame "backbottom.png", the title (the name of the
// property, `titleWidth` wide), the close button, the atlas button "战兽图鉴" and one tab button per title at
// (71 + 80 i, 230) tagged i, all in one menu at z 4. Tabs call `tab`, the close button `close`, the atlas `atlas`
// (a null `atlas` makes no atlas button).
struct PetHubParts {
    CCMenuManage* menu = nullptr;
    CCLabelTTFAutoResize* title = nullptr;
    CCMenuItemButton* close = nullptr;
    CCMenuItemButton* atlas = nullptr;
    std::vector<CCMenuItemButton*> tabs;
};
PetHubParts BuildPetHub(engine::Layer* hub, int titleId, float titleWidth, const std::vector<const char*>& titles,
                        engine::SEL_Menu tab, engine::SEL_Menu close, engine::SEL_Menu atlas);
// Every tab enabled and unselected, then the chosen one selected and disabled.
void ChoosePetHubTab(const std::vector<CCMenuItemButton*>& tabs, CCMenuItemButton* chosen);
// Hides the shown tab view (no touches) and shows the next one (touches on); either may be null.
void SwapPetHubView(engine::Layer* shown, engine::Layer* next);
// Unless the atlas (tag 81) is open: a new WarMapView in the current scene under tag 81, at z 99 or above the
// window of opener.
void OpenPetAtlas(const engine::Node* opener);
// Unless the recharge screen (tag 26) is open: a new RechargeLayer under tag 26, at z 2 or above the window of
// opener.
void OpenPetRecharge(const engine::Node* opener);

// The beast pick list shown under tag 82, or null. A list removes itself when confirmed, so callers find it by
// its tag and never keep it.
PetSelectListView* ShownPetPickList();
// The shown pick list, or a new one under tag 82 (z 2 or above the window of opener) with the delegate;
// `alwaysDelegate` also makes the delegate that of a list already shown.
PetSelectListView* OpenPetPickList(const engine::Node* opener, PetSelectListDelegate* delegate, bool alwaysDelegate);
// A destroyed delegate leaves the shown pick list without it.
void ForgetPetPickList(PetSelectListDelegate* delegate);

// The two-button alert of a shortage: the localized text, the first button titled `okTitle` calling `ok` on the
// target, the second "取消" only closing.
void PetShortageAlert(const char* text, const char* okTitle, engine::Object* target, engine::SEL_CallFuncO ok);
