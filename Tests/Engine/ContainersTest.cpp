/*
 * Checks the reference counting of Object and the containers built on it: Dictionary, Array, Set
 * and String. Objects made by create() or handed to autorelease() go to the shared pool, and a
 * container takes its own reference to what is put in it. Tests that fill containers drain the
 * pool at the end, while Probe objects report their destruction through a counter held by the
 * test.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Set.h"
#include "Engine/String.h"

using namespace engine;

namespace {

// Counts its own destruction, to see when the last reference goes.
struct Probe : Object {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(ObjectModel, AutoreleasePoolFreesUnretainedObjectsAtDrain) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    kept->autorelease();
    // A new object starts with one reference, which autorelease() leaves for the pool to give
    // back. The extra retain makes two, so the drain takes kept down to one and destroys only the
    // other probe.
    kept->retain();
    (new Probe(&deaths))->autorelease();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(ObjectModel, ObjectsStartZeroFilled) {
    struct Fields : Object {
        int a;
        void* b;
        float c;
    };
    // Fields declares no constructor and its members have no initialisers; the parentheses here
    // make the language zero them before the object is constructed.
    auto* f = new Fields();
    EXPECT_EQ(f->a, 0);
    EXPECT_EQ(f->b, nullptr);
    EXPECT_EQ(f->c, 0.0f);
    f->release();
}

TEST(Containers, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("1"), "zeta");
    d->setObject(String::create("2"), "alpha");
    d->setObject(String::create("3"), "mid");
    // The repeated key changes the value but keeps its place, so zeta stays first with 4 in place
    // of 1.
    d->setObject(String::create("4"), "zeta");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(d->valueForKey("zeta")->intValue(), 4);
    d->removeObjectForKey("alpha");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"zeta", "mid"}));
    EXPECT_EQ(d->objectForKey("alpha"), nullptr);
    // valueForKey gives an empty string for a missing key, so its result can be used directly,
    // whereas objectForKey gives null.
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    AutoreleasePool::shared().drain();
}

TEST(Containers, DictionaryHoldsOneReferencePerValue) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    {
        auto* d = new Dictionary();
        d->setObject(p, "k");
        // The dictionary's reference is now the only one. Releasing the dictionary must therefore
        // destroy the probe, exactly once.
        p->release();
        EXPECT_EQ(deaths, 0);
        d->release();
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Containers, ArrayBoundsAndOrder) {
    Array* a = Array::create();
    a->addObject(String::create("a"));
    a->addObject(String::create("c"));
    a->insertObject(String::create("b"), 1);
    // An index past the end appends, so d lands at index 3. Reading past the end gives null, and
    // removing there changes nothing.
    a->insertObject(String::create("d"), 99);
    ASSERT_EQ(a->count(), 4u);
    EXPECT_STREQ(a->at<String>(1)->getCString(), "b");
    EXPECT_STREQ(a->at<String>(3)->getCString(), "d");
    EXPECT_EQ(a->objectAtIndex(4), nullptr);
    a->removeObjectAtIndex(10);
    EXPECT_EQ(a->count(), 4u);
    AutoreleasePool::shared().drain();
}

TEST(Containers, StringConversions) {
    struct Case {
        const char* text;
        int i;
        float f;
        bool b;
    };
    // Numbers are read from the start of the text up to the first character that does not fit, so
    // "-3.5x" gives -3 and -3.5. The boolean follows its own rule: "true" is true although its
    // number is 0, while empty text, "0", "false" and "NO" are false.
    const Case cases[] = {
        {"12", 12, 12.f, true}, {"-3.5x", -3, -3.5f, true}, {"", 0, 0.f, false}, {"0", 0, 0.f, false},
        {"false", 0, 0.f, false}, {"true", 0, 0.f, true}, {"NO", 0, 0.f, false},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_FLOAT_EQ(s.floatValue(), c.f) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
}

TEST(Containers, SetEquality) {
    auto* x = String::create("x");
    auto* y = String::create("y");
    Set* a = Set::create();
    Set* b = Set::create();
    a->addObject(x);
    a->addObject(y);
    // The second x is not counted. The other set is filled in the opposite order, so equality
    // cannot depend on order, while anyObject gives the one added first.
    a->addObject(x);
    b->addObject(y);
    b->addObject(x);
    EXPECT_EQ(a->count(), 2u);
    EXPECT_TRUE(a->isSetEqual(b));
    EXPECT_EQ(a->anyObject(), x);
    AutoreleasePool::shared().drain();
}

} // namespace
