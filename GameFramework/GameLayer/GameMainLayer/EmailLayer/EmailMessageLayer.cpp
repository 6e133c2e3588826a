/*
 * Runs a mailbox tab as a switch between a paged list and the detail of one record, with
 * m_detailShown deciding which of the two is visible. init builds the list straight away, while
 * setMesState builds the detail at its first call. Opening a record therefore takes
 * setMesState(true) first and setMesCMail after it. Store answers are simply handed on to the
 * list.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageLayer.h"

#include "Engine/Log.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageDetail.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/MessageScrollLayer.h"

using engine::Point;

bool EmailMessageLayer::init() {
    if (!engine::Layer::init()) return false;
    if (ownsListTouches()) {
        setContentSize(engine::Size(480, 320));
        ignoreAnchorPointForPosition(false);
        setAnchorPoint(Point(0.5f, 0.5f));
        // Runs the override below while m_list is still null, which is why setTouchEnabled tests
        // both children.
        setTouchEnabled(true);
    }
    m_list = MessageScrollLayer::create();
    m_list->setMesType(listType());
    m_list->setPosition(Point(0, 23));
    m_list->addScrollLayer();
    addChild(m_list, 1);
    return true;
}

void EmailMessageLayer::setMesState(bool show) {
    m_detailShown = show;
    m_list->setVisible(!show);
    if (ownsListTouches()) m_list->setTouchEnabled(!show);
    if (m_detail) {
        m_detail->setVisible(show);
        if (ownsListTouches()) m_detail->setTouchEnabled(show);
    } else {
        m_detail = EmailMessageDetail::create();
        m_detail->setScrollView(m_list);
        m_detail->setMesType(listType());
        m_detail->setPosition(Point(240, 160));
        addChild(m_detail, 2);
        m_detail->setVisible(show);
    }
    if (!show) m_list->reloadScrollLayer();
}

void EmailMessageLayer::setMesCMail(CMail* mail, int index) {
    // Does nothing until setMesState has made the detail.
    if (m_detail) m_detail->setCMail(mail, index);
}

void EmailMessageLayer::loadMesSuc() {
    m_list->loadMessageSuc();
}

void EmailMessageLayer::MesLoadNumber() {
    m_list->LoadNumber();
}

void EmailMessageLayer::STC_DeleteAll(int result) {
    engine::log("mail list reloaded after a delete answer: %d", result);
    m_list->STC_DeleteAll(result);
}

void EmailMessageLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_detail) m_detail->setTouchEnabled(enabled);
    if (m_list) m_list->setTouchEnabled(enabled);
}

void EmailMessageLayer::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    // Keeps the two children exclusive: showing the tab again with m_detailShown set brings back
    // the detail and leaves the list hidden.
    if (m_list) m_list->setVisible(visible && !m_detailShown);
    if (m_detail) m_detail->setVisible(visible && m_detailShown);
}
