/*
 * Makes role buttons through the engine's shared creation helper, so that a failed initialisation
 * reaches the caller as a null button, and attaches to each the character it stands for.
 */
#include "GameFramework/GameLayer/LoginLayer/CmbSvrBtn.h"

#include "Engine/CreateWith.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"

CmbSvrBtn* CmbSvrBtn::itemFromFrameAndTitle(const char* normal, const char* selected, const char* disabled,
                                            const char* title, float fontSize, engine::Object* target,
                                            engine::SEL_Menu selector, const engine::Color3B& colour,
                                            const char* fontName) {
    return engine::createWith<CmbSvrBtn>([&](CmbSvrBtn* button) {
        return button->initFromFrameAndTitle(normal, selected, disabled, title, fontSize, target, selector, colour,
                                             fontName);
    });
}

// Replaces whichever record the button held before, so a reused button carries only its latest
// character.
void CmbSvrBtn::setCmbSvrAccount(CombSvrLoginAccount* account) {
    m_account.reset(account);
}
