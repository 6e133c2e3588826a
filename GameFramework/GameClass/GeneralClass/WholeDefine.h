// The game's global helpers: sounds under the player's switches, files between the package and the writable
// directory, zip unpacking, text lengths, screen slides and small node and set helpers. Rendering thread only.
//
// Files: a file of the same base name in the writable directory takes the place of the packaged one wherever
// a path is resolved through GetFileFullPath (unpacked resource updates rely on it).
// Archives: `uncompress` unpacks into the writable directory. Every entry name is checked before anything is
// written: a name that is absolute, holds a ".." component or a backslash, or is longer than 512 bytes fails
// the whole unpack with nothing written, so a crafted package cannot reach outside the writable directory
// (nor replace a file kept there under such a name); so does a name (file or directory, at any depth, in any
// letter case) of one of the player's records kept there ("GameSetting.plist", "LoginInfoSet.plist",
// "ServerList.plist", "Wizard_save.plist" and each account's "Wizard_save_*.plist", "RecentChatID.plist", the
// engine's "UserDefault.plist") or of the update's own "UpdatePackage.plist". Every entry's CRC and size are
// checked as it is read, and what one archive
// unpacks to is held to a budget (UnpackLimits: the bytes written, and the free space of the writable directory
// found before writing; the sizes the entries declare are checked against it first). Files are written into a
// staging directory (".unpacking") and moved into place only when every entry has been read whole and checked,
// all or nothing: the file a target holds is kept (a hard link in the staging directory, or a copy where links
// are refused) and the staged file renamed over it in one step, so the target is there at every moment; the kept
// files go when the last move has succeeded, and are put back when one fails. Each staged file is flushed to the
// storage before it is moved, and the directories whose entries changed after the moves (a failed flush fails the
// unpack), so that what a successful unpack reports is on the storage before anything claims it. Any failure removes
// what the unpack wrote (and the directories it made), so nothing of a failed archive stays and the old files are as
// they were.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Selector.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class ScrollView;
class Set;
} // namespace engine

// Sound effects play only while this is on; set by the login scene from the setting "sound".
extern bool isOpenSound;
// Music plays only while this is on; set by the login scene from the setting "BGMusic".
extern bool isOpenBGM;
// The settings screen's help switch; nothing else reads it.
extern bool isOpenHelp;
// The login type the login screen stored when its login button was pressed.
extern int login_type;

// --- sound and music ---
// Plays the effect once while isOpenSound is on.
void playWAV(const char* file);
void stopWAV(const char* file);
// While isOpenBGM is on, preloads the music and plays it looping; the kind is not used.
void playMp3(const char* file, const char* kind);
// Pauses the music; the next playMp3 starts it again.
void stopBGMusic();
// Keeps both switches in the game settings as booleans ("sound" = the given value, "BGMusic" = isOpenBGM) and
// saves them; the settings screen does so at every tap of a switch (and again on OK, Cancel and close, none of
// which reverts them), so that no way out of the game, the screen's own log-out or the shell's, loses the choice.
void writeSoundData(bool sound);
// Sets both switches from the stored settings (nothing when there are none).
void readSoundData();

// --- files and archives ---
// The text after the last "/", or the whole path.
std::string lastPathComponent(const std::string& path);
// The writable copy of the path's base name when one exists, else the packaged full path.
std::string GetFileFullPath(const std::string& path);
// mkdir with mode 0777 under a cleared file-creation mask; true when made or already there.
bool createDirectory(const std::string& path);
// Copies a packaged file to the writable directory under its base name, unless the copy exists and overwrite
// is off; a packaged file that is missing or empty copies nothing. Returns the destination path in every case.
std::string copyFileToWriteablePath(const std::string& name, bool overwrite);

// --- records ---
// The suffix under which a file that can no longer be read is kept aside, beside it in the same directory.
constexpr const char* kUnreadableSuffix = ".unreadable";
// Moves the file to its name followed by kUnreadableSuffix, replacing one kept there before, so that at most one
// kept copy per file stays; false, logged, when it cannot be moved.
bool keepUnreadableAside(const std::string& path);
// A record the game keeps in the writable directory from a packaged first copy (the game settings, saved logins,
// server list, update version, guide progress), read as a property-list dictionary (autoreleased). The file is the
// writable directory followed by `fileName` (by default the packaged name's last component). When it is not there,
// the packaged file is copied there first, as copyFileToWriteablePath does. When it is there but does not read as
// a dictionary (cut by a storage fault, not a property list), it is kept aside (keepUnreadableAside) and the
// packaged file is copied again and read, so the player's bytes are never written over and the record starts again
// from the shipped contents. When the storage refuses the copy, the packaged file is read as it is (logged): the
// record holds the shipped contents, and the caller's next save (the whole dictionary), or a later start with
// room, writes the working copy. Null, logged, when no readable dictionary results (no packaged file, one that does
// not read either, or a damaged file that could not be kept aside): the caller then starts from an empty one.
engine::Dictionary* loadRecordFile(const std::string& packagedName, const std::string& fileName = std::string());

// What one `uncompress` may write: at most `maxBytes` (far above a real update package), and never more than the
// free space of the writable directory. `freeSpace`, when set, takes the place of the file system's figure, and
// `link` the file system's link(2) (for tests). `afterCommitStep`, when set, is called after each step that moves
// the unpacked files into place (a target's old file kept, a staged file renamed over its target) with the
// target; false fails the move there, as a failed step does (for tests). Process-wide; a test that changes it
// puts it back.
struct UnpackLimits {
    unsigned long long maxBytes = 512ULL * 1024 * 1024;
    unsigned long long (*freeSpace)(const std::string& directory) = nullptr;
    int (*link)(const char* existing, const char* name) = nullptr;
    bool (*afterCommitStep)(const std::string& target) = nullptr;
};
UnpackLimits& unpackLimits();
// True when the entry name is one `uncompress` accepts (see the header comment).
bool isSafeArchiveEntryName(const std::string& name);
// Adds one entry's declared size to the sizes an archive declared so far (`declared`, within `bound`) when the sum
// stays within `bound`; otherwise false and `declared` is left as it was. Sizes declared the zip64 way reach 2^64,
// so the sum is checked without wrapping.
bool addDeclaredSize(unsigned long long& declared, unsigned long long size, unsigned long long bound);
// Unpacks the archive into the writable directory, decrypting with the password when one is given.
bool uncompress(const std::string& zipPath, const char* password);
// Whether the archive reads whole with the password, writing nothing: every entry name is one `uncompress` accepts,
// and every entry decrypts and inflates with its CRC and size right, within UnpackLimits::maxBytes in all. An unpack
// that fails on an archive that reads whole failed for its writes (a full or failing storage), not for its bytes.
bool archiveReadsWhole(const std::string& zipPath, const char* password);

// --- text metrics ---
// The shell's width of the text in "Times New Roman" (GetMetricsWidth with the size, 2 and the width), scaled
// by 640 / the window's height in pixels.
float GetStringWidth(const std::string& text, float width, float fontSize);
// The content height of a "Times New Roman" label of the text at that size, width × free height, centred.
float GetStringHeight(const std::string& text, float width, float fontSize);
// Walks the bytes: a byte of 0x80 or more adds the font size and skips two bytes (a three-byte character);
// any other byte adds size / 2, a capital A-Z size / 4 more.
int GetLabelLength(const std::string& text, int fontSize);
// length / (2 × window width in points / window width in pixels).
float GetViewFitLength(float length);

// --- screens and nodes ---
// Anchor (0.5, 0.5) counting for the position, placed at (-300, h / 2), moved to the centre in 0.3 s.
void LayerEnterAnimation(engine::Node* layer);
// Moves the layer to (w + 300, h / 2) in 0.3 s, then calls the layer's member function once.
void LayerExitAnimation(engine::Node* layer, engine::SEL_CallFunc callback);
// Whether the node's anchor point, in the scroll view's own space, lies within (0, 0, view size), edges included.
bool IsNodeInScrollViewVisibleRect(engine::ScrollView* scrollView, engine::Node* node);
// Shows the shared message bubble: taken off any former parent, given the text, placed at the window's
// centre, shown for `delay` seconds, then (with a parent) placed at the parent's centre and added to it at
// z 999.
void SetPopMessageView(const std::string& text, engine::Node* parent, float delay);
// Origin at the node's position, its content size; zero for null (the anchor is not taken into account).
engine::Rect GetObjectCCRect(engine::Node* node);
// A new autoreleased set of the array's objects (empty for a null array).
engine::Set* setWithArray(engine::Array* array);
// The application's version name from the shell ("" without one).
std::string getGameVersion();
// Same count and every object of a equal (by its own isEqual) to some object of b; null counts as empty.
bool isSetEqual(engine::Set* a, engine::Set* b);
