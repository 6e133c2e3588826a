/*
 * Forwards start, text and stop calls to a single indicator node that the singleton holds by its
 * own reference, so the node can outlive the scenes it is shown in.
 */
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"

CustomIndicator* CustomIndicator::s_instance = nullptr;

CustomIndicator* CustomIndicator::sharedInstance() {
    if (!s_instance) s_instance = new CustomIndicator();
    return s_instance;
}

void CustomIndicator::destoryInstance() {
    // Deleting null does nothing, so a repeated call is harmless; the next sharedInstance builds a
    // fresh object.
    delete s_instance;
    s_instance = nullptr;
}

CustomIndicator::CustomIndicator() : m_indicator(IndicatorManager::node()) {
    if (!m_indicator) return;
    m_indicator->setTag(kTag);
    // Keeps the node alive while no scene holds it; the destructor gives this reference back.
    m_indicator->retain();
}

CustomIndicator::~CustomIndicator() {
    if (m_indicator) m_indicator->release();
}

void CustomIndicator::addToRunningScene() {
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    // Repeated starts in one scene add the node once. With no running scene the caller still
    // starts the indicator, just without attaching it.
    if (!scene || !m_indicator || scene->getChildByTag(kTag)) return;
    scene->addChild(m_indicator, kZOrder);
}

void CustomIndicator::StartRunningWithoutText() {
    addToRunningScene();
    if (m_indicator) m_indicator->StartRunningWithoutText();
}

void CustomIndicator::StartRunningWithText(const char* text, bool showTip) {
    addToRunningScene();
    if (m_indicator) m_indicator->StartRunningWithText(text, showTip);
}

void CustomIndicator::StartRunningWithTextAndBackGround(const char* text) {
    addToRunningScene();
    if (m_indicator) m_indicator->StartRunningWithTextAndBackGround(text);
}

void CustomIndicator::StartRunningWithoutTextAndBackGround() {
    addToRunningScene();
    if (m_indicator) m_indicator->StartRunningWithoutTextAndBackGround();
}

void CustomIndicator::SetLabelText(const char* text) {
    // Unlike the starts, this does not attach the node to a scene.
    if (m_indicator) m_indicator->SetLabelText(text);
}

void CustomIndicator::StopRunning() {
    if (m_indicator) m_indicator->StopRunning();
}
