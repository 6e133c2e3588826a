// Every net module driven with mutated server answers: for each (group, action) its command switch handles, the
// well-formed answers of the seed table (Tests/Support/AnswerSeeds.cpp) cut after every field and inside a few,
// with each count, length and id at an extreme, with the records of each list repeated, reversed and doubled past
// their count, and with seeded byte flips, each delivered through the socket manager's dispatch in a session of the
// scene the module listens in, from the module's prepared state. Both sides are judged (AnswerHarness.h): the whole
// answer does what its row says (it changes the module's dump, or shows, sends or posts what the row names, and
// ends the wait it ends), a refusal and a cut answer leave the dump as it was, an answer that replaces a list
// leaves, delivered twice ("<row> twice"), the dump it left once, and no busy indicator is left running; the
// sanitizers see the rest, and the program's memory is capped by the test environment.
// A failing case is named "<module> <group>/<action>[ <label>] <case>"; ANSWER_FUZZ_CASE=<name> runs that case
// alone (with the cases of its row before it skipped), ANSWER_FUZZ_TRACE=1 logs each case before it runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "Tests/Support/AnswerHarness.h"

namespace {

using testing_support::AnswerCase;
using testing_support::AnswerModule;
using testing_support::AnswerSeed;
using testing_support::AnswerSession;
using testing_support::AnswerShape;

constexpr int kFlipsPerRow = 16;

struct Totals {
    int cases = 0;
    int rows = 0;
    int pairs = 0;
    double seconds = 0;
};
Totals g_totals;

class Summary : public ::testing::Environment {
public:
    void TearDown() override {
        std::printf("answer fuzzing: %d cases of %d rows (%d handled pairs), in %.1f s\n", g_totals.cases,
                    g_totals.rows, g_totals.pairs, g_totals.seconds);
    }
};
const auto* const g_summary = ::testing::AddGlobalTestEnvironment(new Summary());

class AnswerFuzz : public ::testing::TestWithParam<std::string> {
protected:
    const AnswerModule& module() const { return *testing_support::findAnswerModule(GetParam()); }
};

TEST_P(AnswerFuzz, EveryHandledAnswerHasWellFormedSeedRows) {
    const AnswerModule& m = module();
    // Without a dump of what the answers write, or a state set before every case, no check can fail.
    EXPECT_TRUE(m.dump) << m.name << " has no dump";
    EXPECT_TRUE(m.prepare) << m.name << " prepares no state";
    std::set<std::string> names;
    for (const AnswerSeed& seed : m.seeds) {
        // A case is named, run alone and seeded by its row's name.
        EXPECT_TRUE(names.insert(seedName(m, seed)).second) << seedName(m, seed) << " names two rows";
        const AnswerShape shape(seed.body);
        EXPECT_TRUE(shape.ok()) << seedName(m, seed) << ": " << shape.error();
        bool ownGroup = false;
        for (unsigned short group : m.groups)
            ownGroup = ownGroup || group == seed.cmd;
        EXPECT_TRUE(ownGroup) << seedName(m, seed) << " is of no group of the module";
        // Delivered twice, a grant or spend rightly changes the model again: only the amounts its row names show a
        // grant doubled, dropped or given to another item.
        EXPECT_TRUE(!seed.adds || !seed.expect.empty())
            << seedName(m, seed) << " grants, spends or adds but names no amounts it leaves";
    }
    AnswerSession session(m.scene);
    ASSERT_TRUE(session.ready()) << session.error();
    session.enter(m);
    std::set<std::pair<unsigned short, unsigned short>> handled;
    for (const auto& pair : session.probe(m))
        handled.insert(pair);
    for (const auto& pair : m.silent)
        handled.insert(pair);
    std::set<std::pair<unsigned short, unsigned short>> seeded;
    for (const AnswerSeed& seed : m.seeds)
        seeded.insert({seed.cmd, seed.action});
    for (const auto& pair : handled)
        EXPECT_TRUE(seeded.count(pair)) << m.name << " handles " << pair.first << "/" << pair.second
                                        << " but the seed table has no row for it";
    g_totals.pairs += static_cast<int>(handled.size());
    std::printf("%s: %zu handled (group, action) pairs, %zu seed rows\n", m.name.c_str(), handled.size(),
                m.seeds.size());
}

// A case that throws (an allocation refused under the test environment's memory cap) fails as that case.
template <class Case> std::string judged(Case run) {
    try {
        return run();
    } catch (const std::exception& e) {
        return std::string("threw ") + e.what();
    }
}

TEST_P(AnswerFuzz, WholeAnswersActAndMutatedOnesLeaveNoCutChangeNorIndicatorRunning) {
    const AnswerModule& m = module();
    const char* only = std::getenv("ANSWER_FUZZ_CASE");
    const auto started = std::chrono::steady_clock::now();
    AnswerSession session(m.scene);
    ASSERT_TRUE(session.ready()) << session.error();
    session.enter(m);
    for (const AnswerSeed& seed : m.seeds) {
        const std::string row = seedName(m, seed);
        if (only && std::string(only).rfind(row + " ", 0) != 0) continue;
        const AnswerShape shape(seed.body);
        if (!shape.ok()) continue;
        const AnswerSession::Lifts lifts = session.lifts(m, seed);
        ++g_totals.rows;
        for (const AnswerCase& c : shape.cases(testing_support::flipSeed(row), kFlipsPerRow)) {
            const std::string name = row + " " + c.name;
            if (only && name != only) continue;
            ++g_totals.cases;
            EXPECT_EQ(judged([&] { return session.run(m, seed, c, lifts); }), "") << name;
        }
        const std::string again = row + " twice";
        if (AnswerSession::repeats(seed) && (!only || again == only)) {
            ++g_totals.cases;
            EXPECT_EQ(judged([&] { return session.twice(m, seed); }), "") << again;
        }
    }
    g_totals.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// An adding row's fragment pins "added to" only where the prepared dump holds some of each amount it names: a set
// of the answer's amount would leave the same dump otherwise.
TEST(AddingFragments, ShowAddedToOnlyWhereThePreparedStateHoldsSomeOfEachAmount) {
    const struct {
        const char* what;
        const char* prepared;
        const char* after;
        const char* fragment;
        bool pins;
    } cases[] = {
        {"a number added to", "city{5001=1000,}", "city{5001=1100,}", "5001=1100,", true},
        {"a number spent from", "city{5005=10000,}", "city{5005=9900,}", "5005=9900,", true},
        {"a number from none", "city{5002=5,}", "city{5001=100,5002=5,}", "5001=100,", false},
        {"a number from 0", "city{5001=0,}", "city{5001=100,}", "5001=100,", false},
        {"a good added to", "goods{20102x1,}", "goods{20102x3,}", "goods{20102x3,}", true},
        {"a good from none beside one added to", "goods{20102x1,}", "goods{20102x3,20103x2,}",
         "goods{20102x3,20103x2,}", false},
        {"troops at a place that held some", "home{10,0,}", "home{11,2,}", "home{11,", true},
        {"troops at a place that held none", "home{10,0,}", "home{11,2,}", "home{11,2,}", false},
        {"a piece joining one held", "equipment{7002/0/0,}", "equipment{7002/0/0,7001/0/0,}",
         "equipment{7002/0/0,7001/0/0,}", true},
        {"a piece into an empty list", "equipment{}", "equipment{7001/0/0,}", "equipment{7001/0/0,}", false},
        {"a number of the second block of its name", "lord{5303=10,} quests lord{}",
         "lord{5303=10,} quests lord{5303=5,}", "lord{5303=5,}", false},
        {"what is no amount", "soils{}", "soils{1:12014/1/0//0,}", "soils{1:12014/1/0//0,}", true},
    };
    for (const auto& c : cases) {
        const std::string problem = testing_support::setLeavesTheSame(c.fragment, c.prepared, c.after);
        EXPECT_EQ(problem.empty(), c.pins) << c.what << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, AnswerFuzz, ::testing::ValuesIn(testing_support::answerModuleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
