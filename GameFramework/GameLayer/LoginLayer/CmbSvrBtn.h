// A role button of the merged-server role choice: the standard button carrying the character it stands for
// (held by the button while it shows it, so a login answer that replaces the module's list cannot leave it
// pointing at a freed record). A new button carries none.
#pragma once

#include "Engine/Object.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

class CombSvrLoginAccount;

class CmbSvrBtn : public CCMenuItemButton {
public:
    // The arguments of CCMenuItemButton::itemFromFrameAndTitle; null when the button cannot be made.
    static CmbSvrBtn* itemFromFrameAndTitle(const char* normal, const char* selected, const char* disabled,
                                            const char* title, float fontSize, engine::Object* target,
                                            engine::SEL_Menu selector, const engine::Color3B& colour,
                                            const char* fontName);

    void setCmbSvrAccount(CombSvrLoginAccount* account);
    CombSvrLoginAccount* getCmbSvrAccount() const { return m_account.get(); }

private:
    engine::RefPtr<CombSvrLoginAccount> m_account;
};
