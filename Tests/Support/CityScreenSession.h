// The building screens' tests: a game session in the city (CitySession) with a finished novice guide on file, a
// strings table that gives every text as its Chinese key, the
// sprite frames and box pictures the screens name (sizes in points), building descriptions in "GameName.plist"
// whose conversions take each building's arguments, and the ways to drive a screen: open it as the bridge does
// (create, add under its tag at z 2, bind the record), tap a node where it is drawn, press the alert's buttons,
// let game seconds pass through the controller, hand replies of group 4104 to the city module and read back the
// requests it sent, the alert and the sounds played.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Tests/Support/CitySession.h"

class CityBuildingNetModule;
class CmdHandleDelegate;
namespace engine {
class Node;
}

namespace testing_support {

// The texts of the buildings' descriptions as the fixture writes them (printf formats).
extern const char* const kTownHallDescribe;
extern const char* const kDwellingsDescribe;
extern const char* const kWarehouseDescribe;
extern const char* const kPopulationDescribe;

class CityScreenSession : public CitySession {
protected:
    void SetUp() override;
    void addNames(assetbuilder::PlistValue& names) const override;

    // Enters the city through the controller (no guide covers it), registers the scene's net modules and forgets
    // what the entry sent, played and logged.
    void enter();
    // The screen as the bridge opens it: created, added at z 2 under the tag, bound to the record, slid in.
    template <class Screen> Screen* open(int tag, BuildStruct* record) {
        Screen* screen = Screen::create();
        addScreen(screen, tag);
        screen->setBuildStruct(record);
        settle();
        return screen;
    }
    void addScreen(engine::Node* screen, int tag);
    // A window added at z 2 under the tag (-1 for none) that has asked for the backpack its own way (its
    // GotoBackPack, as its button's question does); the window.
    template <class Opener> engine::Node* backpackFrom(int tag) {
        Opener* opener = Opener::create();
        addSettled(opener, tag);
        opener->GotoBackPack(nullptr);
        return opener;
    }
    // The window added at z 2 under the tag and slid in, with the busy indicator of a request it made on entering
    // stopped.
    void addSettled(engine::Node* window, int tag);
    // Frames of 1/30 s for 0.4 s: the slides and the alert's opening end.
    void settle();
    // Frames of 1/15 s for that long (the rows' own seconds, slides).
    void passTime(double seconds);
    // Frames of 1/15 s until the controller has run its next game second (timers, growth, the open screens'
    // refresh); the first comes two whole seconds after the controller's mark.
    void nextGameSecond();
    // A tap at the centre of the node as drawn.
    void tap(engine::Node* node);
    static engine::Point centreOf(engine::Node* node);
    static engine::Node* screen(int tag);
    // The node's targeted touch priority when it is registered swallowing, else a text saying how it is not.
    static std::string swallowingPriority(engine::Node* handler);

    // The open alert's Alert_Type, -1 when none is open; its buttons (its text and closing it: GameSession).
    static int alertType();
    static void pressAlertOK();
    static void pressAlertCancel();
    static std::vector<std::string> sounds();
    static void clearSounds();
    static bool busy();

    // A demolition that lands while a building screen is open: the demolition of the building on the site of city
    // 0 asked for as the building menu's OK asks for it (4104/7), the screen opened by `open`, the answer 4104/8
    // for the site delivered through the socket and dispatched, then the next game second.
    void demolitionLandsUnder(int site, const std::function<void()>& open);
    // An answer of another request that stops the shared busy indicator while a request is still pending, delivered
    // through the socket and dispatched.
    void anotherAnswerStopsTheIndicator();
    // A command of the server, read back from its wire bytes, handed to the city module.
    void reply(unsigned short action, const BodyWriter& write = {});
    // An answer or a push of the server, its body written in the notation of the answer seeds (AnswerShape), through
    // the shell's socket; dispatched.
    void serverAnswers(unsigned short cmd, unsigned short action, const std::string& notation);
    // The battle report (4110/20) pushed after the player's march on the target: the player attacked, won or lost.
    std::string battleReport(int target, bool won) const;
    // A command of the group, read back from its wire bytes, handed to the net module at once.
    static void handTo(CmdHandleDelegate* module, unsigned short cmd, unsigned short action, const BodyWriter& write);

    CityBuildingNetModule* net = nullptr;
};

} // namespace testing_support
