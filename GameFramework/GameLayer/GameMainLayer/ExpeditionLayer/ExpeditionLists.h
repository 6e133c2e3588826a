// What the player lists of the expedition screens share: the column headers over their separator, the row
// buttons and labels, the table views, the player's own protection state, the march time to a cached player,
// the refusal alerts of a protection state and the spy popup of the scout buttons. Rendering thread only.
#pragma once

#include <cstddef>
#include <string>

#include "Engine/Geometry.h"
#include "Engine/Menu.h"

namespace engine {
class Layer;
class Node;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct PlayerInfo;

namespace expedition_lists {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr const char* kTimeFont = "Font/times_new_roman.fnt";
constexpr float kRowHeight = 40;
constexpr float kHeaderY = 198;

struct Header {
    const char* key;
    float x;
    // 0: the label takes the text's size; otherwise a centred box width × 20 that shrinks its font.
    float width;
};

// The localized titles at y 198 and "exp_line.png" stretched 20 times at the separator's place.
void addHeaders(engine::Layer* list, const Header* headers, std::size_t count, const engine::Point& separator);
// A row's separator "exp_line.png" at (214, 0), stretched 20 times.
void addRowSeparator(engine::Node* row);
// A button of the three "exp_sbutton" frames with the localized title at (x, 19).
CCMenuItemButton* rowButton(const char* titleKey, engine::Object* target, engine::SEL_Menu handler, float x);
// The buttons in one menu at (0, 0), z 2 of the row.
void addRowMenu(engine::Node* row, CCMenuItemButton* first, CCMenuItemButton* second = nullptr);
// A centred row label in "Times New Roman" 12 and the caption colour at (x, 20).
CCLabelTTFAutoResize* addRowLabel(engine::Node* row, const std::string& text, float x);
// The list's table view (anchor (0, 0)), added to the list; the list is its data source and delegate.
engine::TableView* addTable(engine::Layer* list, engine::TableViewDataSource* source,
                            engine::TableViewDelegate* delegate, const engine::Size& size, const engine::Point& at);
// The table width: 435 points at the content scale 2.
float tableWidth();

const char* localized(const char* key);
void alert(const char* key);
// City property 5020 as a whole number: 0 none, 1 new-player protection, 2 truce, 3 exiled.
int ownProtectionState();
PlayerInfo* cachedProfile(int playerId);
PlayerInfo* ownProfile();
// The march time from the own city to the player's; false without the own profile.
bool travelTimeTo(const PlayerInfo& target, int& seconds);
// True when a protection state refuses the action: states 1 to 3 alert with their text, others but 0 are silent.
bool refusedByState(int state, const char* const (&texts)[3]);
// The use-item popup (tag 67) for the spy items against the player, opened once and then only retargeted.
void openSpyPopup(const engine::Node* opener, int playerId);
// Clears profile-queue instance 1's delegate when it is the screen or one of its rows or tabs.
void withdrawFromProfileQueue(engine::Node* screen);
// Starts or stops the busy indicator.
void busy();
void idle();

} // namespace expedition_lists
