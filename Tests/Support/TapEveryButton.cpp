#include "Tests/Support/TapEveryButton.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/MenuItem.h"
#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/StandardTouchDelegate.h"
#include "Engine/Touch.h"
#include "Engine/TouchDelegate.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExt.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"
#include "Tests/Support/CutOffPoints.h"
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

// The node's rectangle in GL points: the box around its four corners (a scroll view's: its view's).
engine::Rect worldRect(const engine::Node* node) {
    const auto* scroll = dynamic_cast<const engine::ScrollView*>(node);
    const engine::Size& size = scroll ? scroll->getViewSize() : node->getContentSize();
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

// The nearest node from this one up that is not visible (null: all are).
const engine::Node* hiddenBy(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return node;
    return nullptr;
}

// A rectangle of the node's space in GL points.
engine::Rect worldRectOf(const engine::Node* node, const engine::Rect& local) {
    const engine::Point a = node->convertToWorldSpace(local.origin);
    const engine::Point b = node->convertToWorldSpace(engine::Point(local.getMaxX(), local.getMaxY()));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// How far, in GL points, one view's scroll can move what it holds from where it stands now, and the view's
// rectangle, outside which what it holds is cut off.
struct Reach {
    engine::Rect view;
    float left = 0, right = 0, down = 0, up = 0; // the moves along x in [left, right] and along y in [down, up]
};

// The moves of a content standing at `now` within [low, high] (both ways round), in GL points of the view's
// scale.
void moves(float now, float low, float high, float scale, float& from, float& to) {
    from = (std::min(low, high) - now) * scale;
    to = (std::max(low, high) - now) * scale;
}

// The scroll of `view` when `moving` is the child it moves (the scroll views of the engine, and the game's own
// inertial, two-way and paged layers); false for anything else, or a child that stays where it is.
bool reachOf(const engine::Node* view, const engine::Node* moving, Reach& out) {
    const engine::Point origin = view->convertToWorldSpace(engine::Point(0, 0));
    const float sx = view->convertToWorldSpace(engine::Point(1, 0)).x - origin.x;
    const float sy = view->convertToWorldSpace(engine::Point(0, 1)).y - origin.y;
    const engine::Point now = moving->getPosition();
    if (auto* scroll = dynamic_cast<const engine::ScrollView*>(view)) {
        if (moving != scroll->getContainer()) return false;
        out.view = worldRectOf(view, engine::Rect(0, 0, scroll->getViewSize().width, scroll->getViewSize().height));
        const engine::Point low = scroll->minContainerOffset(), high = scroll->maxContainerOffset();
        const bool horizontal = scroll->getDirection() != engine::ScrollDirection::Vertical;
        const bool vertical = scroll->getDirection() != engine::ScrollDirection::Horizontal;
        if (horizontal) moves(now.x, low.x, high.x, sx, out.left, out.right);
        if (vertical) moves(now.y, low.y, high.y, sy, out.down, out.up);
        return true;
    }
    if (auto* layer = dynamic_cast<const UIScrollLayer*>(view)) {
        if (moving != layer->getScrollLayer()) return false;
        const engine::Size& size = layer->getViewSize();
        const engine::Size& content = layer->getScrollContentSize();
        out.view = worldRectOf(view, engine::Rect(0, 0, size.width, size.height));
        if (!layer->isHorizontalLocked()) moves(now.x, -(content.width - size.width), 0, sx, out.left, out.right);
        if (!layer->isVerticalLocked()) moves(now.y, -(content.height - size.height), 0, sy, out.down, out.up);
        return true;
    }
    if (auto* layer = dynamic_cast<const CCScrollLayerExt*>(view)) {
        if (moving != layer->getContentLayer()) return false;
        const engine::Size& size = layer->getContentSize();
        const engine::Size& content = moving->getContentSize();
        out.view = worldRectOf(view, engine::Rect(0, 0, size.width, size.height));
        if (!layer->getLockHorizontal())
            moves(now.x, size.width - content.width / 2, content.width / 2, sx, out.left, out.right);
        if (!layer->getLockVertical()) moves(now.y, size.height, content.height, sy, out.down, out.up);
        return true;
    }
    if (auto* pages = dynamic_cast<const CCScrollLayer*>(view)) {
        if (moving != pages->getPageContainer()) return false;
        const engine::Size& size = pages->getContentSize();
        out.view = worldRectOf(view, engine::Rect(0, 0, size.width, size.height));
        const int count = std::max(1, pages->getTotalScreens());
        const engine::Point first = pages->positionForPageWithNumber(0);
        const engine::Point last = pages->positionForPageWithNumber(static_cast<unsigned int>(count - 1));
        if (pages->isHorizontal())
            moves(now.x, first.x, last.x, sx, out.left, out.right);
        else
            moves(now.y, first.y, last.y, sy, out.down, out.up);
        return true;
    }
    return false;
}

// The scrolls of the views that hold the node, innermost first.
std::vector<Reach> reachesOf(const engine::Node* node) {
    std::vector<Reach> out;
    for (const engine::Node* child = node; child && child->getParent(); child = child->getParent()) {
        Reach reach;
        if (reachOf(child->getParent(), child, reach)) out.push_back(reach);
    }
    return out;
}

enum class Showing { Now, AfterAScroll, Never };

// Whether a part of the rectangle (GL points; a point when it has no size, which must lie inside or on an edge)
// lies on the screen and inside the views that hold the node: now, once some scroll of those views has moved it
// there, or never. The views are taken where they stand (a view that an outer view moves is rare enough).
// With `onlyTheScreen` the views move it but do not cut it off.
Showing showing(const engine::Node* node, const engine::Rect& rect, bool onlyTheScreen = false) {
    const engine::Size screen = engine::Director::shared()->getWinSize();
    float left = 0, right = screen.width, bottom = 0, top = screen.height;
    float minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (const Reach& reach : reachesOf(node)) {
        if (!onlyTheScreen) {
            left = std::max(left, reach.view.getMinX());
            right = std::min(right, reach.view.getMaxX());
            bottom = std::max(bottom, reach.view.getMinY());
            top = std::min(top, reach.view.getMaxY());
        }
        minDx += reach.left;
        maxDx += reach.right;
        minDy += reach.down;
        maxDy += reach.up;
    }
    const bool point = rect.size.width <= 0 && rect.size.height <= 0;
    // Whether [lo + from, hi + to] meets [low, high] for some move in [from, to].
    const auto meets = [point](float lo, float hi, float from, float to, float low, float high) {
        if (low > high) return false;
        return point ? lo + from <= high && hi + to >= low : lo + from < high && hi + to > low;
    };
    const auto onAxes = [&](float fromX, float toX, float fromY, float toY) {
        return meets(rect.getMinX(), rect.getMaxX(), fromX, toX, left, right) &&
               meets(rect.getMinY(), rect.getMaxY(), fromY, toY, bottom, top);
    };
    if (onAxes(0, 0, 0, 0)) return Showing::Now;
    return onAxes(minDx, maxDx, minDy, maxDy) ? Showing::AfterAScroll : Showing::Never;
}

struct Candidate {
    engine::Node* button;
    engine::Node* handler;
    std::string skipped; // why a tap cannot reach it, empty when it can
    bool lost = false;   // shown and usable, but off the screen where no scroll of its views brings it
};

void collect(engine::Node* node, std::vector<Candidate>& out) {
    if (auto* menu = dynamic_cast<engine::Menu*>(node)) {
        for (engine::Object* child : *menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) out.push_back({item, menu, "", false});
    } else if (dynamic_cast<CCFarmBtn*>(node) || dynamic_cast<PopupActiveAreaView*>(node) ||
               dynamic_cast<SelectedButton*>(node)) {
        out.push_back({node, node, "", false});
    }
    for (engine::Object* child : *node->getChildren())
        if (auto* childNode = dynamic_cast<engine::Node*>(child)) collect(childNode, out);
}

// Why a tap at the button's centre cannot reach it on its own (empty: it can), before other buttons are weighed.
std::string reachability(Candidate& c) {
    if (const engine::Node* hidden = hiddenBy(c.button))
        return hidden == c.button ? "hidden" : "hidden (" + describeNode(hidden) + " is not shown)";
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
    const engine::Rect aim(centre.x, centre.y, 0, 0);
    switch (showing(c.button, aim)) {
    case Showing::Now:
        return "";
    case Showing::AfterAScroll:
        return "scrolled out of its view, or off the screen, until a drag of its view brings it there";
    case Showing::Never:
        break;
    }
    // A button that its view only cuts off at the edge still shows, and a finger reaches it where it does.
    if (showing(c.button, aim, true) != Showing::Never && showing(c.button, worldRect(c.button)) != Showing::Never)
        return "its centre lies where its view cuts it off, whatever the scroll";
    c.lost = true;
    return "off the screen, and no scroll of its views brings it there";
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
                covered[i] = "its centre lies under " + describeNode(all[j].button) +
                             ": which of the two a tap there reaches is the drawing order's choice";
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

engine::Rect rectInGLPoints(const engine::Node* node) {
    return worldRect(node);
}

bool liesWhollyOnTheScreen(const engine::Node* node) {
    const engine::Rect rect = worldRect(node);
    const engine::Size screen = engine::Director::shared()->getWinSize();
    return rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.getMaxX() <= screen.width &&
           rect.getMaxY() <= screen.height;
}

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
        if (!c.skipped.empty() && c.skipped.rfind("hidden", 0) != 0)
            lines.push_back(describeNode(c.button) + ": " + c.skipped);
    return lines;
}

std::vector<std::string> everySkip(engine::Node* window) {
    std::vector<std::string> lines;
    for (const Candidate& c : classify(window))
        if (!c.skipped.empty()) lines.push_back(describeNode(c.button) + ": " + c.skipped);
    return lines;
}

namespace {

// What the player sees of a window: pictures (labels among them), stretched frames, progress bars, text boxes
// and the controls.
bool isShownThing(const engine::Node* node) {
    return dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Scale9Sprite*>(node) ||
           dynamic_cast<const DecoratedBox*>(node) ||
           dynamic_cast<const engine::MenuItem*>(node) || dynamic_cast<const engine::EditBox*>(node) ||
           dynamic_cast<const engine::ProgressTimer*>(node) || dynamic_cast<const CCFarmBtn*>(node) ||
           dynamic_cast<const PopupActiveAreaView*>(node) || dynamic_cast<const SelectedButton*>(node);
}

// The pictures made of parts (a stretched frame, a box of tiles, a button with its images and title), which show
// as long as a part of the whole does.
bool isOneWhole(const engine::Node* node) {
    return dynamic_cast<const engine::Scale9Sprite*>(node) || dynamic_cast<const DecoratedBox*>(node) ||
           dynamic_cast<const engine::MenuItem*>(node) || dynamic_cast<const engine::EditBox*>(node) ||
           dynamic_cast<const engine::ProgressTimer*>(node);
}

// The classes and tags of the node's ancestors, outermost first, for a message.
std::string pathTo(const engine::Node* node) {
    std::string path;
    for (const engine::Node* n = node->getParent(); n; n = n->getParent()) {
        std::string step = className(n, typeid(*n));
        if (n->getTag() != -1) step += " " + std::to_string(n->getTag());
        path = path.empty() ? step : step + " > " + path;
    }
    return path;
}

// The shown things of the tree that lie wholly off the screen for good; what lies below one that is named is not
// named again (it goes with it).
void collectOffScreen(engine::Node* node, bool underOne, std::vector<OffScreen>& out) {
    if (!node->isVisible()) return;
    bool lost = false;
    const engine::Size& size = node->getContentSize();
    if (isShownThing(node) && size.width > 0 && size.height > 0 && showing(node, worldRect(node)) == Showing::Never) {
        lost = true;
        if (!underOne) out.push_back({node, describeNode(node) + " in " + pathTo(node)});
    }
    if (isOneWhole(node)) return;
    for (engine::Object* child : *node->getChildren())
        if (auto* childNode = dynamic_cast<engine::Node*>(child)) collectOffScreen(childNode, underOne || lost, out);
}

} // namespace

std::vector<OffScreen> offScreenNodes(engine::Node* window) {
    std::vector<OffScreen> out;
    if (!window || !shownUpToTheRoot(window)) return out;
    collectOffScreen(window, false, out);
    // An enabled button is lost as soon as its centre, where a finger aims, is.
    for (const Candidate& c : classify(window)) {
        if (!c.lost) continue;
        bool named = false;
        for (const OffScreen& o : out)
            named = named || isInside(c.button, o.node);
        if (!named) out.push_back({c.button, describeNode(c.button) + " (its centre) in " + pathTo(c.button)});
    }
    return out;
}

namespace {

// Success without faults; otherwise a failure naming what was tapped, a fault a line.
testing::AssertionResult verdict(const std::string& name, const std::vector<std::string>& faults) {
    if (faults.empty()) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << name << ":";
    for (const std::string& f : faults)
        failure << "\n  " << f;
    return failure;
}

// What a touch beginning at the point would work, shown there: a button a tap can reach, a list (a node that clips
// its children and takes touches) or a slider's thumb or an item button, anywhere in the running scene.
bool shownControlAt(const std::vector<TapTarget>& buttons, const engine::Point& point) {
    for (const TapTarget& target : buttons)
        if (worldRect(target.button).containsPoint(point)) return true;
    for (engine::TouchDelegate* delegate : engine::Director::shared()->getTouchDispatcher()->registeredTargeted()) {
        auto* node = dynamic_cast<engine::Node*>(delegate->touchDelegateOwner());
        if (!node || !shownUpToTheRoot(node) || !node->shownThroughClippingAncestors(point)) continue;
        const engine::Node* area = nullptr;
        if (node->childrenClip() || dynamic_cast<PopupItemButton*>(node)) area = node;
        if (auto* slider = dynamic_cast<CCSlider*>(node)) area = slider->getButton();
        if (area && worldRect(area).containsPoint(point)) return true;
    }
    return false;
}

// The parts a handler claims on: a menu's shown, enabled items, a slider's thumb, else the node itself.
std::vector<engine::Node*> claimingParts(engine::Node* handler) {
    std::vector<engine::Node*> parts;
    if (auto* menu = dynamic_cast<engine::Menu*>(handler)) {
        if (!menu->isEnabled()) return parts;
        for (engine::Object* child : *menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child))
                if (item->isVisible() && item->isEnabled()) parts.push_back(item);
    } else if (auto* slider = dynamic_cast<CCSlider*>(handler)) {
        if (slider->getButton()) parts.push_back(slider->getButton());
    } else {
        parts.push_back(handler);
    }
    return parts;
}

} // namespace

std::vector<CutOffPart> cutOffParts(engine::Node* window) {
    std::vector<CutOffPart> out;
    if (!window) return out;
    const engine::Size screen = engine::Director::shared()->getWinSize();
    std::vector<TapTarget> buttons;
    if (engine::Scene* running = engine::Director::shared()->getRunningScene()) buttons = tappableItems(running);
    for (engine::TouchDelegate* delegate : engine::Director::shared()->getTouchDispatcher()->registeredTargeted()) {
        auto* handler = dynamic_cast<engine::Node*>(delegate->touchDelegateOwner());
        if (!handler || !isInside(handler, window) || !shownUpToTheRoot(handler)) continue;
        for (engine::Node* part : claimingParts(handler)) {
            engine::Rect clip;
            if (!clipOf(part, clip) || !shownUpToTheRoot(part)) continue;
            const engine::Rect rect = worldRect(part);
            const float x0 = std::max(rect.getMinX(), 0.f) + 1, x1 = std::min(rect.getMaxX(), screen.width) - 1;
            const float y0 = std::max(rect.getMinY(), 0.f) + 1, y1 = std::min(rect.getMaxY(), screen.height) - 1;
            if (x0 > x1 || y0 > y1) continue;
            // The first point of a grid over the part on the screen that lies a point or more outside the clip.
            constexpr int kSteps = 8;
            bool found = false;
            for (int j = 0; j <= kSteps && !found; ++j)
                for (int i = 0; i <= kSteps && !found; ++i) {
                    const engine::Point p(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * j / kSteps);
                    const engine::Rect near(clip.getMinX() - 1, clip.getMinY() - 1, clip.size.width + 2,
                                            clip.size.height + 2);
                    if (near.containsPoint(p) || shownControlAt(buttons, p)) continue;
                    out.push_back({handler, part, p, describeNode(part) + " cut off at " + pointText(p)});
                    found = true;
                }
        }
    }
    return out;
}

testing::AssertionResult aCutOffPartTakesNothing(EngineDriver& driver, const CutOffPart& part) {
    engine::RefPtr<engine::Node> handler(part.handler);
    auto* delegate = dynamic_cast<engine::TouchDelegate*>(part.handler);
    engine::TouchDispatcher* dispatcher = engine::Director::shared()->getTouchDispatcher();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    PopupItemView* popup = PopupItemView::GetsharedInstance();
    const std::string before = driver.dump();
    const bool bubbleBefore = bubble->isShowing(), popupBefore = popup->isShowing();
    std::vector<std::string> faults;
    const auto held = [&](const char* when) {
        const engine::Touch* touch = dispatcher->activeTouch(kFinger);
        if (touch && delegate && dispatcher->holdsTouch(delegate, touch))
            faults.push_back(std::string("its handler holds the finger ") + when);
    };
    const engine::Size screen = engine::Director::shared()->getWinSize();
    const float right = std::min(part.point.x + 30, screen.width - 1);
    driver.touchDown(part.point, kFinger);
    held("once it went down");
    driver.touchMove(engine::Point((part.point.x + right) / 2, part.point.y), kFinger);
    driver.touchMove(engine::Point(right, part.point.y), kFinger);
    held("as it slides");
    driver.touchUp(engine::Point(right, part.point.y), kFinger);
    const std::string after = driver.dump();
    if (after != before) {
        // The first line that differs, for the message.
        const auto lines = [](const std::string& text) {
            std::vector<std::string> out;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                out.push_back(line);
            return out;
        };
        const std::vector<std::string> was = lines(before), is = lines(after);
        std::size_t i = 0;
        while (i < was.size() && i < is.size() && was[i] == is[i])
            ++i;
        const auto at = [i](const std::vector<std::string>& text) {
            return i < text.size() ? "\"" + text[i] + "\"" : std::string("its end");
        };
        faults.push_back("the scene changed: " + at(was) + " became " + at(is));
    }
    if (bubble->isShowing() != bubbleBefore) faults.push_back("the message bubble popped");
    if (popup->isShowing() != popupBefore) faults.push_back("the item popup popped");
    return verdict(part.name, faults);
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
    return verdict(target.name, faults);
}

} // namespace testing_support
