// Callbacks on a target whose engine::Object base is not its first base (a class that derives from a delegate
// interface first, as the game controller does): the scheduler, the call actions, menu items and the
// notification centre call the right member on the whole object, and the undefined-behaviour checks stay quiet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/Director.h"
#include "Engine/MenuItem.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/Selector.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;

namespace {

// A delegate interface with state of its own, so the Object part of the target sits past it.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void heard() {}
    int listenerMark = 11;
};

class DelegateFirst : public Listener, public Node {
public:
    void tick(float dt) { calls.push_back("tick " + std::to_string(dt > 0) + " " + std::to_string(listenerMark)); }
    void pressed(Object* sender) { calls.push_back(std::string("pressed ") + (sender ? "sender" : "none")); }
    void called(Node* node) { calls.push_back(std::string("called ") + (node ? "node" : "none")); }
    void noticed(Object*) { calls.push_back("noticed"); }
    std::vector<std::string> calls;
};

TEST(SelectorTarget, EveryKindOfCallbackReachesATargetWhoseObjectPartIsNotFirst) {
    testing_support::EngineDriver driver;
    RefPtr<DelegateFirst> target(new DelegateFirst());
    target->release(); // the RefPtr holds the only reference
    ASSERT_NE(static_cast<void*>(static_cast<Object*>(target.get())), static_cast<void*>(target.get()));

    Director::shared()->getScheduler()->scheduleSelector(scheduleSelector(&DelegateFirst::tick), target.get(), 0,
                                                         false);
    driver.frame(0.1);
    Director::shared()->getScheduler()->unscheduleAllForTarget(target.get());

    RefPtr<MenuItem> item(MenuItem::create(target.get(), menuSelector(&DelegateFirst::pressed)));
    item->activate();

    Node* host = Node::create();
    driver.runScene()->addChild(host);
    host->runAction(CallFuncN::create(target.get(), callfuncNSelector(&DelegateFirst::called)));
    driver.frame(0.1);

    NotificationCenter::shared()->addObserver(target.get(), callfuncOSelector(&DelegateFirst::noticed), "selector",
                                              nullptr);
    NotificationCenter::shared()->postNotification("selector");
    NotificationCenter::shared()->removeObserver(target.get(), "selector");

    EXPECT_EQ(target->calls, (std::vector<std::string>{"tick 1 11", "pressed sender", "called node", "noticed"}));
}

} // namespace
