// Moves a progress timer's percentage from where it stands to the given one over the duration (on a node that
// is not a progress timer it does nothing).
#pragma once

#include "Engine/ActionInterval.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_from = 0, m_to = 0;
};

} // namespace engine
