// The warning bubble of the farm scene: one short text (already localized) shown where the player tapped, such
// as why a tap did nothing. It takes touches only after its first appearance has ended.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmPopupLayer.h"

class CCLabelTTFAutoResize;

class AlertUserInfo : public FarmPopupLayer {
public:
    ENGINE_CREATE_FUNC(AlertUserInfo)
    bool init() override;

    // Shows the text at a touch point (window coordinates, origin at the top left).
    void setWarningInfo(const std::string& text, const engine::Point& point);
    void appearCallBack() override;

    CCLabelTTFAutoResize* getLabel() const { return m_label; }

protected:
    void forgetOnFarm(CCFarm& farm) override;

private:
    CCLabelTTFAutoResize* m_label = nullptr;
};
