// Drives the net modules with mutated server answers (AnswerShape), for the answer fuzzing test and the
// coverage-guided fuzz target alike; it needs neither GoogleTest's assertions nor the Java VM (the shell calls the
// game makes do nothing without one).
//
// The seed table (AnswerSeeds.cpp) has one entry per net module: the scene it listens in, its command groups, how
// to reach and register it, the model state its answers expect (set again before every case, after the numbers,
// goods and troops every module shares are put back as the session began) and a dump of the fields its answers
// write; and one row per answer, in the notation of AnswerShape, with what the whole answer is seen to do.
//
// AnswerSession plays a game session of one scene (the city, the farm or the world map) on the engine's manual
// clock: the configuration loaded from a packed archive, the controller made, the player logged in (the login
// answer naming the player, 501 unless told otherwise), the scene entered and its net modules registered. A session
// can be followed in the same process by another account's (logOutAndIn), as on a device shared by two players.
// Each case goes through the socket manager's dispatch, as a received command does, and is judged:
//   - every case starts from the module's prepared state as it was when the module was entered (a prepare that
//     misses a field some answer writes, or a module that keeps state from case to case, would carry one case's
//     work into the next, of its row or of a later one, and hide a cut that stores again what the whole answer
//     stored);
//   - the whole answer does what its row says: it changes the module's dump (and shows the fragments the row
//     expects, which the prepared dump lacks), or, for an answer that rightly changes nothing the dump holds, it
//     shows a screen, sends a command, posts a notification or ends the wait; it posts the notification its row
//     names; an answer awaited with the busy indicator stops it;
//   - a refusal, whole or cut, leaves the dump as it was;
//   - the busy indicator, running when the answer was asked for, is stopped afterwards whenever the well-formed
//     answer stops it (unless the mutation made the body another answer of the pair: a flip, or, on a paged row,
//     fields read from a record written past the list's count);
//   - a body cut before its end leaves the module's dump as it was;
//   - an answer that replaces what it lists, delivered twice, leaves the dump it left once (AnswerSession::twice);
//   - anything the sanitizers see ends the program with their report, after the name of the case it was running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Support/AnswerShape.h"

class CmdHandleDelegate;

namespace testing_support {

class GameAssets;

// The own city, the own farm, a visit to player 90's farm, the world map.
enum class AnswerScene { City, Farm, FarmVisit, World };

struct AnswerSeed {
    enum Kind {
        Answer,  // an answer to a request, awaited with the busy indicator running
        Refusal, // an answer that refuses: whole or cut, it leaves the model as it was
        Push,    // a command the server sends unasked
    };
    // What the whole answer is seen to do: change the module's dump, or, when it rightly changes nothing the dump
    // holds, show a screen or an alert in the running scene, send a command, post a notification or end the wait.
    // Inert: the prepared state holds nothing the answer acts on, so only its mutations are judged.
    enum Effect { Changes, Shows, Sends, Notifies, EndsWait, Inert };
    unsigned short cmd = 0;
    unsigned short action = 0;
    // Tells rows of one (group, action) apart ("" for the first).
    std::string label;
    std::string body;
    Kind kind = Answer;
    Effect effect = Changes;
    // The notification the whole answer posts: its act (Notifies), or, on a row of another effect, what it must
    // post besides.
    std::string notice;
    // Text the dump holds after the whole answer (values the row's fields must land in), besides the change; the
    // prepared dump holds none of it, so each fragment shows the answer's own work.
    std::vector<std::string> expect;
    // The answer grants, spends or adds to a list emptied by its request: delivered twice, it rightly changes the
    // model again, and the row names the amounts its whole answer leaves (`expect`), so that a grant doubled,
    // dropped or given to another item fails. Otherwise a body with a list must leave, delivered twice, the dump it
    // left once. The prepared state holds some of every amount a grant or spend names, so that each fragment
    // differs from what a set would leave (setLeavesTheSame).
    bool adds = false;
    // Of an adding row: what it adds to was emptied by its request (a snapshot fills the hub its request emptied),
    // so its amounts rightly count from nothing.
    bool fillsEmptied = false;
    // Fields after a list may be read from records written past its count and make another answer of the pair
    // (a page flag read from a record says another page follows), which may rightly leave the wait running.
    bool paged = false;
    // An awaited answer whose request starts no busy indicator.
    bool unwaited = false;
    // The leading fields of this answer's refusal ("b=0"): the table adds a refusal row, the body with its first
    // fields replaced by these, labelled "refused" (after the row's label).
    std::string refusedBy;

    AnswerSeed& shows() { return effect = Shows, *this; }
    AnswerSeed& sends() { return effect = Sends, *this; }
    AnswerSeed& notifies(std::string name) { return effect = Notifies, notice = std::move(name), *this; }
    AnswerSeed& posts(std::string name) { return notice = std::move(name), *this; }
    AnswerSeed& endsWait() { return effect = EndsWait, *this; }
    AnswerSeed& inert() { return effect = Inert, *this; }
    AnswerSeed& expects(std::vector<std::string> fragments) { return expect = std::move(fragments), *this; }
    AnswerSeed& adding() { return adds = true, *this; }
    AnswerSeed& fillingEmptied() { return adds = true, fillsEmptied = true, *this; }
    AnswerSeed& pagedByRecords() { return paged = true, *this; }
    AnswerSeed& withoutWait() { return unwaited = true, *this; }
    AnswerSeed& refused(std::string lead = "b=0") { return refusedBy = std::move(lead), *this; }
};

struct AnswerModule {
    std::string name;
    AnswerScene scene = AnswerScene::City;
    std::vector<unsigned short> groups;
    // The module, registered with the socket manager (made when needed).
    CmdHandleDelegate* (*instance)() = nullptr;
    // The model state the rows expect; may be null.
    void (*prepare)() = nullptr;
    // The fields the module's answers write, as text.
    std::string (*dump)() = nullptr;
    // Fields no answer of the module may change, whole or mutated; may be null.
    std::string (*kept)() = nullptr;
    // A lock the screen puts up with its request, besides the busy indicator, and whether it is still up; the
    // lock must be gone after every case whose well-formed answer lifts it. Both may be null.
    void (*lock)() = nullptr;
    bool (*locked)() = nullptr;
    // What the module's entries made for the session, released before the session ends; may be null.
    void (*leave)() = nullptr;
    // Whether the module's answers end the busy indicator of their requests (else the screens that asked do).
    bool waits = true;
    std::vector<AnswerSeed> seeds;
    // (group, action) pairs the module handles without reading a byte of the body, which the probe cannot see.
    std::vector<std::pair<unsigned short, unsigned short>> silent;
};

// Whether a fragment of an adding row's `expect` pins "added to": "" when every amount it names differs from what
// a set would leave, else what does not. The amounts are the numbers of a block ("5005=9900,"), the counts of
// goods ("20102x7,"), the troop counts of home{…} and wall{…} by their place, and the pieces of equipment{…}.
// A set would leave the answer's own amount: the amount in `after` less the prepared one under the same key in
// the same block (the n-th block of its name), so an amount the prepared dump holds as 0 or not at all reads the
// same either way, and so does a list of equipment the prepared dump holds empty. `after` holds the fragment.
std::string setLeavesTheSame(const std::string& fragment, const std::string& prepared, const std::string& after);

// The seed table.
const std::vector<AnswerModule>& answerModules();
const AnswerModule* findAnswerModule(const std::string& name);
// The modules' names, in table order (the parameters of the tests over every module).
std::vector<std::string> answerModuleNames();
// "Storage 4112/13", "Storage 4112/13 kind4".
std::string seedName(const AnswerModule& module, const AnswerSeed& seed);
// The fixed generator seed of a row's byte flips.
uint32_t flipSeed(const std::string& seedName);

class AnswerSession {
public:
    // The player the rows are written for.
    static constexpr int kOwnPlayer = 501;

    // The session of `playerId`, who logs in (the login answer naming the player) and enters the scene. The players
    // in `newAccounts` log in, then or later, as new accounts (level 1, no ranking number, civilization 100), and
    // the novice guide's script is shipped for them (every other player's profile is at level 0). The guide's
    // progress on the device is done.
    explicit AnswerSession(AnswerScene scene, int playerId = kOwnPlayer, std::vector<int> newAccounts = {});
    ~AnswerSession();
    AnswerSession(const AnswerSession&) = delete;
    AnswerSession& operator=(const AnswerSession&) = delete;

    // False, with a reason, when the scene could not be set up.
    bool ready() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Registers the module (and leaves the others of the scene registered).
    void enter(const AnswerModule& module);
    // Another session in the same process: the game is left to the login screen (CGamePlayer::LeaveGameToLogin),
    // the configuration is loaded again as the next login success loads it, and `playerId` logs in and enters the
    // scene as a new session's player does. Nothing queued is dispatched in between; `atLoginScreen` runs once the
    // login screen is shown, before the login.
    void logOutAndIn(AnswerScene scene, int playerId, const std::function<void()>& atLoginScreen = {});
    // The session's resource root and writable directory.
    const GameAssets& assets() const;
    // The module entered and every row of it delivered whole, in order, each from the module's prepared state; the
    // last row's work stays.
    void playRows(const AnswerModule& module);
    // The module's dump as the session holds it: the module taken (registered), nothing prepared.
    std::string dumpUnprepared(const AnswerModule& module);
    // A command received from the server and queued for the next dispatch tick.
    static void queue(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body);
    // Frames of dt on the manual clock.
    void frames(int count, double dt);
    // A finger down and up at a GL point (design points, origin bottom left), through the touch dispatcher.
    void tap(float x, float y);
    // The (group, action) pairs of the module's groups whose handler reads the body: each is offered an empty
    // body directly and counts when the read ran past it. Actions 0 to 255.
    std::vector<std::pair<unsigned short, unsigned short>> probe(const AnswerModule& module);
    // What the well-formed answer of a row lifts: the busy indicator it finds running, the module's lock.
    struct Lifts {
        bool indicator = false;
        bool lock = false;
        // The dump of the module's prepared state as entered, which every case starts from.
        std::string prepared;
    };
    Lifts lifts(const AnswerModule& module, const AnswerSeed& seed);
    // One case through the socket manager's dispatch; "" when it passed, else what went wrong.
    std::string run(const AnswerModule& module, const AnswerSeed& seed, const AnswerCase& answerCase,
                    const Lifts& lifts);
    // Whether the row's whole answer is to be delivered twice (an answer or push with a list that does not add).
    static bool repeats(const AnswerSeed& seed);
    // The whole answer delivered twice from the prepared state: "" when the dump is what one delivery left.
    std::string twice(const AnswerModule& module, const AnswerSeed& seed);
    // The name of the case running, printed when a sanitizer ends the program (and by ANSWER_FUZZ_TRACE).
    static void setCurrentCase(const std::string& name);
    // A command received from the server, offered to every registered module through the dispatch.
    static void deliver(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body);

private:
    void setUp(AnswerScene scene, int playerId);
    // The login answer naming the player, handed to the login module.
    static void logIn(int playerId);
    // The player logs in, the own hub is filled as a scene snapshot would fill it, and the scene is entered with its
    // net modules registered.
    void startGame(AnswerScene scene, int playerId);
    // The shared numbers, goods and troops put back as the session began, then the module's own state.
    void prepare(const AnswerModule& module);
    // Screens and popups the last case added to the running scene go again, so cases do not pile them up.
    void clearScene();
    // One delivery of a body of the row, the busy indicator running and the lock up when the answer is asked for;
    // with `watch`, what it posts is counted.
    struct Seen;
    Seen deliverAsked(const AnswerModule& module, const AnswerSeed& seed, const std::vector<uint8_t>& body,
                      bool watch);
    // The indicator stopped and the scene cleared after a case.
    void endCase();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    const AnswerModule* m_module = nullptr;
    // The module's dump right after it was entered and prepared.
    std::string m_entered;
    std::string m_error;
};

} // namespace testing_support
