/*
 * Puts a temporary menu button across the right edge of a clipped view, draws one frame and counts
 * the presses from a tap on either side of that edge. The clip rectangles come from the GL state
 * journal of the same frame, so a caller can compare where drawing was cut with where touches were
 * taken.
 */
#include "Tests/Support/DrawnEdge.h"

#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Tests/Support/EngineDriver.h"

namespace testing_support {
namespace {

struct Presses : engine::Layer {
    int count = 0;
    void press(engine::Object*) { ++count; }
};

} // namespace

EdgeTaps tapAcrossTheDrawnEdge(EngineDriver& driver, engine::Node* content, const engine::Rect& drawn) {
    EdgeTaps taps;
    engine::RefPtr<Presses> presses(new Presses()); // outlives the frame's pool
    presses->release();
    engine::Node* image = engine::Node::create();
    image->setContentSize(engine::Size(40, 20));
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(image, nullptr, presses.get(), engine::menuSelector(&Presses::press));
    const engine::Point edge(drawn.getMaxX(), drawn.getMidY());
    button->setPosition(content->convertToNodeSpace(edge));
    engine::Menu* menu = engine::Menu::createWithItem(button);
    content->addChild(menu);
    // Without this, scissors journaled by earlier frames would end up in the result.
    engine::GLState::shared()->clearJournal();
    driver.frame();
    for (const engine::GLState::Entry& e : engine::GLState::shared()->entries(engine::GLState::Op::ScissorOn))
        taps.scissors.push_back(e.rect);
    driver.tap(engine::Point(edge.x - 2, edge.y));
    taps.inside = presses->count;
    // The button reaches 20 points past the edge, so this tap still lies on it and clipping alone
    // can refuse it.
    driver.tap(engine::Point(edge.x + 2, edge.y));
    taps.outside = presses->count - taps.inside;
    menu->removeFromParentAndCleanup(true);
    return taps;
}

} // namespace testing_support
