// One privilege row of the VIP level list as a table cell: the row's "Name" (130 × 15, right-aligned) and its six
// values (50 × 15, centred, 51 pixels apart), under the separator "exp_line.png" added on first use. A row's
// "Values" is an array (entry n) or a dictionary (key "n"); a value it lacks shows empty. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Dictionary;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;

class VIPTableCell : public engine::Layer {
public:
    static constexpr int kColumns = 6;

    ENGINE_CREATE_FUNC(VIPTableCell)
    bool init() override;
    void setContentByStruct(engine::Dictionary* row);

    // The row's name and its value of a column (0 to 5), "" where the row has none.
    static std::string rowName(engine::Dictionary* row);
    static std::string rowValue(engine::Dictionary* row, int column);

    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getValueLabel(int column) const { return m_values[column]; }

private:
    engine::Sprite* m_line = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_values[kColumns] = {};
};
