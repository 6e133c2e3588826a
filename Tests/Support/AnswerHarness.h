// Drives the net modules with mutated server answers (AnswerShape), for the answer fuzzing test and the
// coverage-guided fuzz target alike; it needs neither GoogleTest's assertions nor the Java VM (the shell calls the
// game makes do nothing without one).
//
// The seed table (AnswerSeeds.cpp) has one entry per net module: the scene it listens in, its command groups, how
// to reach and register it, the model state its answers expect (set again before every case) and a dump of the
// fields it writes; and one row per answer, in the notation of AnswerShape.
//
// AnswerSession plays a game session of one scene (the city, the farm or the world map) on the engine's manual
// clock: the configuration loaded from a packed archive, the controller made, the scene entered and its net modules
// registered. Each case goes through the socket manager's dispatch, as a received command does, and is judged:
//   - the busy indicator, running when the answer was asked for, is stopped afterwards whenever the well-formed
//     answer stops it;
//   - a body cut before its end leaves the module's dump as it was;
//   - anything the sanitizers see ends the program with their report (the case's name is logged first when
//     ANSWER_FUZZ_TRACE is set).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Support/AnswerShape.h"

class CmdHandleDelegate;

namespace testing_support {

// The own city, the own farm, a visit to player 90's farm, the world map.
enum class AnswerScene { City, Farm, FarmVisit, World };

struct AnswerSeed {
    enum Kind {
        Answer,  // an answer to a request, awaited with the busy indicator running
        Refusal, // an answer that refuses: whole or cut, it leaves the model as it was
        Push,    // a command the server sends unasked
    };
    unsigned short cmd = 0;
    unsigned short action = 0;
    // Tells rows of one (group, action) apart ("" for the first).
    std::string label;
    std::string body;
    Kind kind = Answer;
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
    std::vector<AnswerSeed> seeds;
    // (group, action) pairs the module handles without reading a byte of the body, which the probe cannot see.
    std::vector<std::pair<unsigned short, unsigned short>> silent;
};

// The seed table.
const std::vector<AnswerModule>& answerModules();
const AnswerModule* findAnswerModule(const std::string& name);
// "Storage 4112/13", "Storage 4112/13 kind4".
std::string seedName(const AnswerModule& module, const AnswerSeed& seed);
// The fixed generator seed of a row's byte flips.
uint32_t flipSeed(const std::string& seedName);

class AnswerSession {
public:
    explicit AnswerSession(AnswerScene scene);
    ~AnswerSession();
    AnswerSession(const AnswerSession&) = delete;
    AnswerSession& operator=(const AnswerSession&) = delete;

    // False, with a reason, when the scene could not be set up.
    bool ready() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Registers the module (and leaves the others of the scene registered).
    void enter(const AnswerModule& module);
    // The (group, action) pairs of the module's groups whose handler reads the body: each is offered an empty
    // body directly and counts when the read ran past it. Actions 0 to 255.
    std::vector<std::pair<unsigned short, unsigned short>> probe(const AnswerModule& module);
    // What the well-formed answer of a row lifts: the busy indicator it finds running, the module's lock.
    struct Lifts {
        bool indicator = false;
        bool lock = false;
    };
    Lifts lifts(const AnswerModule& module, const AnswerSeed& seed);
    // One case through the socket manager's dispatch; "" when it passed, else what went wrong.
    std::string run(const AnswerModule& module, const AnswerSeed& seed, const AnswerCase& answerCase,
                    const Lifts& lifts);
    // A command received from the server, offered to every registered module through the dispatch.
    static void deliver(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body);

private:
    void setUp(AnswerScene scene);
    // Screens and popups the last case added to the running scene go again, so cases do not pile them up.
    void clearScene();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    const AnswerModule* m_module = nullptr;
    std::string m_error;
};

} // namespace testing_support
