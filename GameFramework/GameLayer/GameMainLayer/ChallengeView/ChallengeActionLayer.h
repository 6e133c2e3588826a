// The tower climb screen (screen tag 62, z 2): a singleton that survives being closed and is shown again by the
// next climbing enter answer; DestroyInstance deletes it while it is out of the scene. So far it keeps the
// refresh requests it is given (resetDeployData, resetSliderData, resetAutoBtnState, resetBattleData) in the
// order they came and whether the climb was entered with an item; the closing after a won top floor
// (openCongraView) is complete. The climb screen's own widgets fill the refreshes in.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

class ChallengeActionLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ChallengeActionLayer)

    // The singleton, made on first use; it holds one reference of its own.
    static ChallengeActionLayer* GetsharedInstance();
    // The singleton, or null when none is made.
    static ChallengeActionLayer* GetInstance();
    static void DestroyInstance();

    void SetEnterProp(bool byItem) { m_enteredByItem = byItem; }
    bool GetEnterProp() const { return m_enteredByItem; }

    // The deployed and home troop figures follow the tower's stored deployment and the troops at home.
    virtual void resetDeployData() { m_calls.push_back("resetDeployData"); }
    // The floor bar, the enemy mix and the cool-down follow the tower instance.
    virtual void resetSliderData() { m_calls.push_back("resetSliderData"); }
    // The auto switch follows the tower's auto flag.
    virtual void resetAutoBtnState() { m_calls.push_back("resetAutoBtnState"); }
    // Shows the report at that position of the tower's results.
    virtual void resetBattleData(int index) { m_calls.push_back("resetBattleData(" + std::to_string(index) + ")"); }
    // The top floor was won: the alert "恭喜您，挑战最高层成功!", the screen closes and the tower's deployment empties.
    void openCongraView();

    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    bool m_enteredByItem = false;
    std::vector<std::string> m_calls;
};
