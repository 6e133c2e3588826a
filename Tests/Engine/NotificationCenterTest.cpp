/*
 * Checks a process-wide notification centre: who is called for a posted name, in what order, and
 * what happens when observers come or go while a post is running. Listeners append to a journal
 * owned by the fixture, so comparing one vector shows both the calls and their order. The centre
 * outlives each test, so a registration left behind would be heard by the next one; listeners
 * unregister when destroyed, and the fixture checks for zero observers once the test's locals are
 * gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/NotificationCenter.h"

using namespace engine;

namespace {

NotificationCenter* centre() {
    return NotificationCenter::shared();
}

// An observer that writes what it hears into a shared journal and unregisters in its destructor, as screens do.
struct Listener : Object {
    Listener(std::vector<std::string>* journal, std::string id) : journal(journal), id(std::move(id)) {}
    ~Listener() override { centre()->removeAllObservers(this); }

    void heard(Object* object) {
        // A null object gives "a", another gives "a+object". The pointer is only tested and
        // stored, not followed, because a test may pass something that is no Object.
        journal->push_back(id + (object ? "+object" : ""));
        lastObject = object;
        if (then) then();
    }
    void heardOther(Object*) { journal->push_back(id + " other handler"); }

    std::vector<std::string>* journal;
    std::string id;
    Object* lastObject = nullptr;
    std::function<void()> then;
};

class NotificationCentre : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(centre()->observerCount(), 0u) << "a test left observers behind"; }
    void listen(Listener& l, const std::string& name, Object* object = nullptr) {
        // With a null object the listener hears each post of the name; a given one narrows the
        // registration to posts that carry that same pointer.
        centre()->addObserver(&l, callfuncOSelector(&Listener::heard), name, object);
    }
    std::vector<std::string> journal;
};

TEST_F(NotificationCentre, DeliversToTheObserversOfTheNameInRegistrationOrder) {
    Listener a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    listen(b, "REQUEST_PETDATA_BACK");
    listen(a, "REQUEST_PETDATA_BACK");
    listen(c, "EXTEND_PET_NUM_BACK");
    centre()->postNotification("REQUEST_PETDATA_BACK");
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
    centre()->postNotification("nobody listens");
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(NotificationCentre, APostedObjectReachesTheHandlerUntouched) {
    Listener a(&journal, "a"), b(&journal, "b");
    Object* wanted = new Object();
    listen(a, "RECRUIT_PET_BACK");
    listen(b, "RECRUIT_PET_BACK", wanted);
    // Any pointer may ride in the object slot; the centre never looks at it.
    struct PetRecord {
        int id;
    } pet{7};
    auto* petPointer = reinterpret_cast<Object*>(&pet);
    centre()->postNotification("RECRUIT_PET_BACK", petPointer);
    EXPECT_EQ(journal, (std::vector<std::string>{"a+object"}));
    EXPECT_EQ(a.lastObject, petPointer);

    journal.clear();
    centre()->postNotification("RECRUIT_PET_BACK", wanted);
    EXPECT_EQ(journal, (std::vector<std::string>{"a+object", "b+object"}));
    EXPECT_EQ(b.lastObject, wanted);
    // Registering with the object and posting it have left no extra reference, so the release
    // below is the last one.
    EXPECT_EQ(wanted->retainCount(), 1u);
    wanted->release();
}

TEST_F(NotificationCentre, ASecondRegistrationForTheSameNameIsIgnored) {
    Listener a(&journal, "a");
    listen(a, "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW");
    // Target and name decide what counts as a duplicate; the handler does not. The first
    // registration stays, so the post writes "a" and not "a other handler".
    centre()->addObserver(&a, callfuncOSelector(&Listener::heardOther), "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW",
                          nullptr);
    listen(a, "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW");
    EXPECT_EQ(centre()->observerCount(), 1u);
    centre()->postNotification("REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW");
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCentre, AnObserverRemovedDuringAPostIsNotCalledAfterwards) {
    Listener first(&journal, "first");
    // On the heap with a single reference, so the release inside the callback destroys it in the
    // middle of the post.
    auto* window = new Listener(&journal, "window");
    Listener last(&journal, "last");
    listen(first, "CLOSE_SATINT_RELICE_VIEW");
    listen(*window, "CLOSE_SATINT_RELICE_VIEW");
    listen(last, "CLOSE_SATINT_RELICE_VIEW");
    // The first handler closes the window, whose destructor unregisters it.
    first.then = [&] {
        window->release();
        window = nullptr;
    };
    centre()->postNotification("CLOSE_SATINT_RELICE_VIEW");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(centre()->observerCount(), 2u);
}

TEST_F(NotificationCentre, AnObserverMayRemoveItselfAndOneAddedDuringAPostHearsOnlyLaterPosts) {
    Listener self(&journal, "self"), late(&journal, "late");
    listen(self, "EXCHANGE_EQUIP_BACK");
    self.then = [&] {
        // self leaves and late joins while the first post is still running. That post must not
        // reach late, and the second finds late alone, so the journal grows by one entry.
        centre()->removeObserver(&self, "EXCHANGE_EQUIP_BACK");
        listen(late, "EXCHANGE_EQUIP_BACK");
    };
    centre()->postNotification("EXCHANGE_EQUIP_BACK");
    EXPECT_EQ(journal, (std::vector<std::string>{"self"}));
    centre()->postNotification("EXCHANGE_EQUIP_BACK");
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "late"}));
}

TEST_F(NotificationCentre, RemovalByNameOrForAllNames) {
    Listener a(&journal, "a"), b(&journal, "b");
    listen(a, "one");
    listen(a, "two");
    listen(a, "three");
    listen(b, "one");
    centre()->removeObserver(&a, "two");
    centre()->removeObserver(&a, "never registered");
    centre()->postNotification("two");
    EXPECT_TRUE(journal.empty());
    // The result is the number of registrations removed: three were made and "two" is already
    // gone, which leaves 2. A further call finds none and gives 0.
    EXPECT_EQ(centre()->removeAllObservers(&a), 2);
    centre()->postNotification("one");
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
    EXPECT_EQ(centre()->removeAllObservers(&a), 0);
}

} // namespace
