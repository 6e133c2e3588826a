/*
 * Passes a cell's touch ends on to the grid that holds it. The cell registers without swallowing,
 * so the grid hears the same touch and can scroll, and touchCell makes the final decision about a
 * tap.
 */
#include "GameFramework/GameLayer/GeneralLayer/UITableCellLayer.h"

#include "Engine/Director.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableLayer.h"

UITableCellLayer::UITableCellLayer() {
    setTouchEnabled(true);
}

UITableCellLayer* UITableCellLayer::layerWithSize(const engine::Size& size) {
    UITableCellLayer* cell = create();
    if (cell) cell->setContentSize(size);
    return cell;
}

void UITableCellLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void UITableCellLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Point local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    // A cell whose m_pTableLayer is null, as the grid's destructor leaves it, ignores the touch.
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local) || !m_pTableLayer) return;
    // The grid (at -129) hears this end after its cells (at -201): it has not recorded the end point yet.
    m_pTableLayer->touchCell(this, touch->getLocation());
}
