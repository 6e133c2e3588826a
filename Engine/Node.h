// The scene-tree node: the engine's screen is a tree of these, drawn (headless: visited) every frame.
// Children are kept in drawing order: ascending z, equal z by order of arrival; the last child is topmost.
// A node holds one reference to each child. Position, anchor point (in fractions of the content size),
// content size, scale, rotation (degrees, clockwise) and visibility place a node in its parent's space;
// `ignoreAnchorPointForPosition(true)` puts the node's origin, rather than its anchor, at its position.
// Colour and opacity: `getDisplayedOpacity()` multiplies the opacities of the ancestors that cascade
// theirs (layers and menus do; plain nodes, sprites and labels do not).
//
// Lifetime rules:
// - `addChild` of a node that has a parent moves it (detached first, without clean-up); the default tag is
//   -1; a node added to a running parent enters at once (`onEnter`).
// - `onEnter` marks the node running and resumes its schedules and actions, then enters the children;
//   `onExit` pauses them, then exits the children. Schedules and actions of a node that is not running wait.
// - Clean-up (remove with cleanup = true, or `cleanup()`) stops the actions and schedules of the whole
//   subtree; such a node can be added again and works (it schedules and runs actions anew).
// Rendering thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/AffineTransform.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Engine/Selector.h"

namespace engine {

class Action;
class ActionManager;
class Array;
class Scheduler;
class Touch;

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;
    ENGINE_CREATE_FUNC(Node)
    static Node* node() { return create(); }
    virtual bool init();

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // First direct child with the tag, in drawing order; null when none.
    Node* getChildByTag(int tag) const;
    virtual void removeChild(Node* child, bool cleanup);
    void removeChild(Node* child) { removeChild(child, true); }
    // Logs "removeChildByTag: no child with tag %d" when there is none.
    void removeChildByTag(int tag, bool cleanup);
    void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    // The children in drawing order (never null; empty when there are none).
    Array* getChildren() const { return m_children; }
    unsigned int getChildrenCount() const;
    Node* getParent() const { return m_parent; }
    bool isRunning() const { return m_running; }

    // --- identity ---
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_zOrder; }
    // Moves the node among its siblings (through the parent) when it has one.
    virtual void setZOrder(int zOrder);
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }
    void setOrderOfArrival(unsigned int order) { m_orderOfArrival = order; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    // Retained while set.
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object);

    // --- geometry ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    // The x scale (the common one when both are equal).
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return m_visible; }
    // The node's rectangle (0, 0, content size) in its parent's space.
    virtual Rect boundingBox();

    // --- colour and opacity ---
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return m_color; }
    virtual void setOpacity(unsigned char opacity);
    virtual unsigned char getOpacity() const { return m_opacity; }
    // Own opacity times that of every cascading ancestor (each / 255).
    unsigned char getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    // When on, the shown colour is the colour multiplied by the displayed opacity / 255.
    virtual void setOpacityModifyRGB(bool modify) { m_opacityModifyRGB = modify; }
    virtual bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    Color3B getDisplayedColor() const;

    // --- transforms (world = the running scene's parent space, in design points) ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, with node-space points relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(Touch* touch) const;
    Point convertTouchToNodeSpaceAR(Touch* touch) const;

    // --- life cycle hooks (overrides call the base) ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    virtual void cleanup();
    // Every frame on the running scene: nothing when invisible; else draw(), the current draw target's drawing
    // of the node (while a render texture captures), then the children's visit().
    virtual void visit();
    virtual void draw() {}
    // The world rectangle (GL points, where the scissor and touches lie) that the node cuts its children's drawing
    // off at, or none when it does not clip. The touch dispatcher offers a node's handler no touch that begins where
    // a clipping ancestor hides it, and menus take none on such an item.
    virtual std::optional<Rect> childrenClip() const { return std::nullopt; }
    // Whether the world point lies inside the clip of every ancestor of the node that clips its children.
    bool shownThroughClippingAncestors(const Point& worldPoint) const;
    // Visits the children only (for visit() overrides that wrap the traversal).
    void visitChildren();

    // --- schedules (through the director's scheduler; they wait while the node is not running) ---
    void schedule(SEL_Schedule selector);
    void schedule(SEL_Schedule selector, float interval);
    void schedule(SEL_Schedule selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_Schedule selector, float delay);
    void unschedule(SEL_Schedule selector);
    bool isScheduled(SEL_Schedule selector) const;
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions (through the director's action manager) ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // The tree dump's class name (the dynamic class, without namespaces) and extra fields (sprites add their
    // frame, labels their text).
    virtual std::string dumpClassName() const;
    virtual void dumpDetails(std::string& out) const;

protected:
    Scheduler* scheduler() const;
    ActionManager* actionManager() const;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    Array* m_children;
    Node* m_parent;
    Object* m_userObject;
    void* m_userData;
    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX;
    float m_scaleY;
    float m_rotation;
    int m_tag;
    int m_zOrder;
    unsigned int m_orderOfArrival;
    Color3B m_color;
    unsigned char m_opacity;
    bool m_visible;
    bool m_running;
    bool m_ignoreAnchorPointForPosition;
    bool m_cascadeOpacity;
    bool m_opacityModifyRGB;
};

} // namespace engine
