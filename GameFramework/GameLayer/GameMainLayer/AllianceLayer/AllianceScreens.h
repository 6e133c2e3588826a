// What the alliance screens share: localized texts, the one-button alert and the confirmation, the busy
// indicator, the click sound, a value of an observer map (0 when the key is missing), the open alliance window
// and diplomacy screen by their tags, and the labels in the screens' colour. Rendering thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class AllianceLayer;
class CCLabelTTFAutoResize;
class DiplomacyLayer;
class PlayerInfoQueueInitDelegate;
namespace engine {
class Node;
class Object;
class Sprite;
} // namespace engine

namespace alliance_screens {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
extern const engine::Color3B kTextColour; // (204, 205, 153)

const char* localized(const char* key);
void playClick();
// MessageTitleType(text, 1).
void alert(const std::string& text);
// MessageTitleType(text, 0) and the OK and cancel handlers (cancel may be null); titles when both are given.
void confirm(const std::string& text, engine::Object* target, engine::SEL_CallFuncO ok, engine::SEL_CallFuncO cancel,
             const char* okTitle = nullptr, const char* cancelTitle = nullptr);
// The one-button alert of the text that the failed answer's error byte selects, or of `other`.
struct ErrorText {
    int error;
    const char* key;
};
void alertForError(const AllianceMessageMap& map, std::initializer_list<ErrorText> texts, const char* other);
void startBusy();
void stopBusy();
int valueOf(const AllianceMessageMap& map, const char* key);
// A screen that leaves: the cache's data and push slots that still point at it go back to null (nothing when
// the cache is gone already).
void leaveCacheSlots(const AllianceManagerProtocol* screen);
// The ids of players whose profiles are not cached asked of profile queue 1 at once, with the screen as its
// delegate; false (and nothing asked) when every profile is cached.
bool askMissingProfiles(PlayerInfoQueueInitDelegate* screen, const std::vector<unsigned int>& ids);
// A screen that leaves: profile queue 1 forgets it when it is still its delegate.
void leaveProfileQueue(const PlayerInfoQueueInitDelegate* screen);
// The table width of a 2x screen (460 or 435 points at content scale 2), in the window's points.
float tableWidth(float width);
AllianceLayer* allianceWindow();
DiplomacyLayer* diplomacyScreen();
// The screen slides in 0.3 s to the window's width and height times the shares (nothing without a screen).
void moveScreen(engine::Node* screen, float xShare, float yShare);
// Whether a touch moved more than 5 points along either axis (differences truncated to whole points).
bool isDrag(const engine::Point& from, const engine::Point& to);
// A sprite of the frame, or an empty one while there is no such frame (a goods without a picture).
engine::Sprite* frameSprite(const std::string& frame);
// The sprite shows the frame when there is one; otherwise it keeps what it showed.
void setFrame(engine::Sprite* sprite, const std::string& frame);
// A standard label of the box in the text colour, anchored as given, added to the parent at z.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, const engine::Size& box, float fontSize,
                               const engine::Point& anchor, const engine::Point& at, int z, bool shrink = false);

} // namespace alliance_screens
