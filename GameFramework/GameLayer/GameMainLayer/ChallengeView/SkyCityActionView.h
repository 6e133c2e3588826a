// The sky city climb screen (screen tag 90), at its least: a singleton that survives being closed
// (GetsharedInstance makes it and holds one reference, GetInstance gives it or null, DestroyInstance deletes it),
// keeping the refresh requests the challenge module and the deployment screen give it, in order, and whether
// the climb was entered with an item. The sky city screens fill the refreshes in.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

class SkyCityActionView : public engine::Layer {
public:
    static SkyCityActionView* GetsharedInstance();
    static SkyCityActionView* GetInstance();
    static void DestroyInstance();

    void ResetReminTime() { m_calls.push_back("ResetReminTime"); }
    void resetAutoBtnState() { m_calls.push_back("resetAutoBtnState"); }
    void ResetTroopsData() { m_calls.push_back("ResetTroopsData"); }
    void ResetScrollView() { m_calls.push_back("ResetScrollView"); }
    void OpenChechPointView(int floor) { m_calls.push_back("OpenChechPointView(" + std::to_string(floor) + ")"); }
    void SetEnterProp(bool byItem) { m_enteredByItem = byItem; }
    bool GetEnterProp() const { return m_enteredByItem; }

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    bool m_enteredByItem = false;
    std::vector<std::string> m_calls;
};
