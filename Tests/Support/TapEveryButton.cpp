#include "Tests/Support/TapEveryButton.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/MenuItem.h"
#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Engine/ScrollView.h"
#include "Engine/StandardTouchDelegate.h"
#include "Engine/Touch.h"
#include "Engine/TouchDelegate.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "Tests/Support/EngineDriver.h"

namespace testing_support {
namespace {

constexpr int kFinger = 7;

std::string className(const void* object, const std::type_info& type) {
    if (!object) return "null";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::string pointText(const engine::Point& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// The node's rectangle in GL points: the box around its four corners.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Point corners[4] = {
        node->convertToWorldSpace(engine::Point(0, 0)), node->convertToWorldSpace(engine::Point(size.width, 0)),
        node->convertToWorldSpace(engine::Point(0, size.height)),
        node->convertToWorldSpace(engine::Point(size.width, size.height))};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const engine::Point& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

engine::Point worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

bool shownUpToTheRoot(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

struct Candidate {
    engine::Node* button;
    engine::Node* handler;
    std::string skipped; // why a tap cannot reach it, empty when it can
};

void collect(engine::Node* node, std::vector<Candidate>& out) {
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        for (engine::Object* child : *menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) out.push_back({item, menu, ""});
    } else if (dynamic_cast<CCFarmBtn*>(node) || dynamic_cast<PopupActiveAreaView*>(node) ||
               dynamic_cast<SelectedButton*>(node)) {
        out.push_back({node, node, ""});
    }
    for (engine::Object* child : *node->getChildren())
        if (auto* childNode = dynamic_cast<engine::Node*>(child)) collect(childNode, out);
}

// Why a tap at the button's centre cannot reach it on its own (empty: it can), before other buttons are weighed.
std::string reachability(const Candidate& c) {
    if (!shownUpToTheRoot(c.button)) return "hidden";
    const engine::Point centre = worldCentre(c.button);
    if (auto* item = dynamic_cast<engine::MenuItem*>(c.button)) {
        if (!item->isEnabled()) return "disabled";
        auto* menu = static_cast<engine::Menu*>(c.handler);
        if (!menu->isEnabled()) return "its menu is disabled";
        // The menu's own hit test at the centre: its touch rectangle, and the topmost of its items there.
        engine::RefPtr<engine::Touch> probe;
        probe.reset(new engine::Touch(0, engine::Director::shared()->convertToUI(centre), 0));
        probe->release();
        if (menu->hasTouchRect() && menu->itemForTouch(probe.get()) == nullptr) return "outside its menu's touch rectangle";
    } else if (auto* option = dynamic_cast<SelectedButton*>(c.button)) {
        if (option->isSelected()) return "chosen";
    } else if (auto* button = dynamic_cast<CCFarmBtn*>(c.button)) {
        const engine::Point at = button->getTouchPoint();
        const engine::Size size = button->getTouchContentSize();
        if (!engine::Rect(at.x, at.y, size.width, size.height).containsPoint(centre))
            return "outside its touch rectangle";
    }
    const engine::Size& size = c.button->getContentSize();
    if (size.width <= 0 || size.height <= 0) return "no size";
    const engine::Size screen = engine::Director::shared()->getWinSize();
    if (!engine::Rect(0, 0, screen.width, screen.height).containsPoint(centre)) return "off the screen";
    for (const engine::Node* n = c.button->getParent(); n; n = n->getParent())
        if (auto* scroll = dynamic_cast<const engine::ScrollView*>(n)) {
            const engine::Size& view = scroll->getViewSize();
            const engine::Point local = scroll->convertToNodeSpace(centre);
            if (!engine::Rect(0, 0, view.width, view.height).containsPoint(local)) return "scrolled out of its view";
        }
    return "";
}

std::vector<Candidate> classify(engine::Node* window) {
    std::vector<Candidate> all;
    if (!window) return all;
    collect(window, all);
    for (Candidate& c : all)
        c.skipped = reachability(c);
    // A reachable button whose centre another reachable button also covers is left out.
    std::vector<std::string> covered(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].skipped.empty()) continue;
        const engine::Point centre = worldCentre(all[i].button);
        for (std::size_t j = 0; j < all.size(); ++j)
            if (j != i && all[j].skipped.empty() && worldRect(all[j].button).containsPoint(centre)) {
                covered[i] = "under " + describeNode(all[j].button);
                break;
            }
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!covered[i].empty()) all[i].skipped = covered[i];
    return all;
}

// Whether the handler shows the button pressed: the menu tracking that item, the picture button its pressed one.
bool pressed(const TapTarget& target) {
    if (auto* menu = dynamic_cast<engine::Menu*>(target.handler)) return menu->getSelectedItem() == target.button;
    if (auto* button = dynamic_cast<CCFarmBtn*>(target.button)) return button->isSelected();
    return false;
}

// An area and an option act when they claim the touch: they have no pressed state.
bool actsAtBegan(const TapTarget& target) {
    return dynamic_cast<PopupActiveAreaView*>(target.button) || dynamic_cast<SelectedButton*>(target.button);
}

// A standard handler that counts the begans it sees: a touch no targeted handler swallowed.
class StandardProbe : public engine::Object, public engine::StandardTouchDelegate {
public:
    void ccTouchesBegan(engine::Set*, engine::Event*) override { ++began; }
    int began = 0;
};

std::string describeHandler(engine::TouchDelegate* delegate) {
    engine::Object* owner = delegate->touchDelegateOwner();
    if (auto* node = dynamic_cast<engine::Node*>(owner)) return describeNode(node);
    return className(owner, owner ? typeid(*owner) : typeid(engine::Object));
}

} // namespace

bool isInside(const engine::Node* node, const engine::Node* window) {
    for (; node; node = node->getParent())
        if (node == window) return true;
    return false;
}

std::string describeNode(const engine::Node* node) {
    if (!node) return "null";
    std::string text = className(node, typeid(*node));
    if (node->getTag() != -1) text += " tag " + std::to_string(node->getTag());
    if (auto* button = dynamic_cast<const CCMenuItemButton*>(node))
        if (auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle()))
            text += " \"" + label->getString() + "\"";
    return text + " at " + pointText(worldCentre(node));
}

std::vector<TapTarget> tappableItems(engine::Node* window) {
    std::vector<TapTarget> targets;
    for (const Candidate& c : classify(window))
        if (c.skipped.empty()) targets.push_back({c.button, c.handler, worldCentre(c.button), describeNode(c.button)});
    return targets;
}

std::vector<std::string> skippedItems(engine::Node* window) {
    std::vector<std::string> lines;
    for (const Candidate& c : classify(window))
        if (!c.skipped.empty() && c.skipped != "hidden") lines.push_back(describeNode(c.button) + ": " + c.skipped);
    return lines;
}

testing::AssertionResult tapReachesOnlyTheItem(EngineDriver& driver, engine::Node* window, const TapTarget& target) {
    engine::RefPtr<engine::Node> keepWindow(window);
    engine::RefPtr<engine::Node> handler(target.handler);
    engine::RefPtr<engine::Node> button(target.button);
    auto* claimer = dynamic_cast<engine::TouchDelegate*>(target.handler);
    engine::TouchDispatcher* dispatcher = engine::Director::shared()->getTouchDispatcher();
    engine::RefPtr<StandardProbe> probe;
    {
        auto* made = new StandardProbe();
        probe.reset(made);
        made->release();
    }
    dispatcher->addStandardDelegate(probe.get(), 0);

    driver.touchDown(target.centre, kFinger);
    const engine::Touch* touch = dispatcher->activeTouch(kFinger);
    std::vector<std::string> faults;
    std::vector<std::string> holders;
    std::vector<std::string> outside;
    if (touch)
        for (engine::TouchDelegate* delegate : dispatcher->targetedOrder())
            if (dispatcher->holdsTouch(delegate, touch)) {
                holders.push_back(describeHandler(delegate));
                auto* node = dynamic_cast<engine::Node*>(delegate->touchDelegateOwner());
                if (!isInside(node, window)) outside.push_back(holders.back());
            }
    const bool claimed =
        touch && claimer && dispatcher->holdsTouch(claimer, touch) && (actsAtBegan(target) || pressed(target));
    const bool mapsSaw = probe->began > 0;
    driver.touchUp(target.centre, kFinger);
    dispatcher->removeDelegate(probe.get());

    if (!claimed) {
        std::string who = holders.empty() ? std::string("no handler") : holders.front();
        for (std::size_t i = 1; i < holders.size(); ++i)
            who += ", " + holders[i];
        faults.push_back("its handler did not take the tap (taken by " + who + ")");
    } else if (dynamic_cast<engine::Menu*>(handler.get()) && pressed(target)) {
        // The menu still tracks the item: the finger's end never reached it. (A picture button's callback may
        // show it pressed again, as the farm's tool buttons do.)
        faults.push_back("its menu kept the item pressed after the finger rose");
    }
    for (const std::string& o : outside)
        faults.push_back("a handler outside the window took the tap: " + o);
    if (mapsSaw) faults.push_back("the standard handlers beneath (the maps) saw the tap");
    if (faults.empty()) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << target.name << ":";
    for (const std::string& f : faults)
        failure << "\n  " << f;
    return failure;
}

} // namespace testing_support
