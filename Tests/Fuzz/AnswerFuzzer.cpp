// The coverage-guided form of the answer fuzzing: a libFuzzer target that hands server answers to one net module in
// a session of its scene, through the socket manager's dispatch, with the module's rows of the seed table as the
// first corpus (scripts/fuzz writes them and starts it).
//
// An input is the group (16 bits), the action (16 bits) and the body, little-endian; a group the module does not
// speak is left alone. After each input the fields no answer of the module may write must be as they were; the
// sanitizers see the rest and end the run with their report.
//
// Environment: ANSWER_FUZZ_MODULE names the module (a name of the seed table, as the test program prints them);
// with ANSWER_FUZZ_SEEDS=<dir> the module's rows and their mutated cases are written there first, one file each.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Tests/Support/AnswerHarness.h"

namespace {

using testing_support::AnswerCase;
using testing_support::AnswerModule;
using testing_support::AnswerSeed;
using testing_support::AnswerSession;
using testing_support::AnswerShape;

AnswerSession* g_session = nullptr;
const AnswerModule* g_module = nullptr;
AnswerSession::Lifts g_prepared;

std::vector<uint8_t> input(const AnswerSeed& seed, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(seed.cmd), static_cast<uint8_t>(seed.cmd >> 8),
                                  static_cast<uint8_t>(seed.action), static_cast<uint8_t>(seed.action >> 8)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

void writeCorpus(const std::string& dir) {
    int files = 0;
    for (const AnswerSeed& seed : g_module->seeds) {
        const AnswerShape shape(seed.body);
        if (!shape.ok()) continue;
        const std::string row = seedName(*g_module, seed);
        for (const AnswerCase& c : shape.cases(testing_support::flipSeed(row), 4)) {
            const std::vector<uint8_t> bytes = input(seed, c.body);
            std::ofstream file(dir + "/seed-" + std::to_string(files++), std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::fprintf(stderr, "answer fuzzer: %d seed inputs of %s written to %s\n", files, g_module->name.c_str(),
                 dir.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("ANSWER_FUZZ_MODULE");
    g_module = name ? testing_support::findAnswerModule(name) : nullptr;
    if (!g_module) {
        std::fprintf(stderr, "answer fuzzer: set ANSWER_FUZZ_MODULE to one of:");
        for (const AnswerModule& m : testing_support::answerModules())
            std::fprintf(stderr, " %s", m.name.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    g_session = new AnswerSession(g_module->scene);
    if (!g_session->ready()) {
        std::fprintf(stderr, "answer fuzzer: the session did not start: %s\n", g_session->error().c_str());
        std::exit(2);
    }
    g_session->enter(*g_module);
    // Every input starts from the module's prepared state, as the rows' cases do; none is judged on the wait.
    if (!g_module->seeds.empty()) g_prepared.prepared = g_session->lifts(*g_module, g_module->seeds.front()).prepared;
    if (const char* dir = std::getenv("ANSWER_FUZZ_SEEDS")) writeCorpus(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    AnswerSeed seed;
    seed.cmd = static_cast<unsigned short>(data[0] | data[1] << 8);
    seed.action = static_cast<unsigned short>(data[2] | data[3] << 8);
    seed.label = "fuzzed";
    bool spoken = false;
    for (unsigned short group : g_module->groups)
        spoken = spoken || group == seed.cmd;
    if (!spoken) return 0;
    // Any body may be another answer of the pair: only what no answer may change, and the sanitizers, judge it.
    AnswerCase fuzzed;
    fuzzed.kind = AnswerCase::Flip;
    fuzzed.name = "input";
    fuzzed.body.assign(data + 4, data + size);
    const std::string problem = g_session->run(*g_module, seed, fuzzed, g_prepared);
    if (!problem.empty()) {
        std::fprintf(stderr, "answer fuzzer: %s %u/%u: %s\n", g_module->name.c_str(), seed.cmd, seed.action,
                     problem.c_str());
        std::abort();
    }
    return 0;
}
