#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"

#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"

bool ccGameMainView::init() {
    if (!Layer::init()) return false;
    m_leftView = ccGameMainLeftView::create();
    m_rightView = ccGameMainRightView::create();
    if (!m_leftView || !m_rightView) return false;
    addChild(m_leftView, 0);
    addChild(m_rightView, 0);
    return true;
}
