#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"

#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"

bool BackPackLayer::init() {
    if (!Layer::init()) return false;
    m_itemView = BackPackItemView::create();
    if (!m_itemView) return false;
    addChild(m_itemView);
    return true;
}
