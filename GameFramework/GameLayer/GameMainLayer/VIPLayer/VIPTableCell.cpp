/*
 * Fills one row of the privilege table from a row dictionary. The labels are made once in init and
 * stay empty until setContentByStruct writes the name and six values into them, so the same cell
 * can be filled again with another row. The two static readers do the lookups without needing a
 * cell, and they turn a missing row or value into an empty text.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPTableCell.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kValueColour(204, 205, 153);
} // namespace

bool VIPTableCell::init() {
    if (!Layer::init()) return false;
    m_name = CCLabelTTFAutoResize::create("", engine::Size(130, 15), engine::TextAlignment::Right, kFont, 12);
    m_name->setAnchorPoint(engine::Point(0, 0.5f));
    m_name->setPosition(0, 8);
    addChild(m_name);
    for (int column = 0; column < kColumns; ++column) {
        m_values[column] =
            CCLabelTTFAutoResize::create("", engine::Size(50, 15), engine::TextAlignment::Center, kFont, 12);
        m_values[column]->setColor(kValueColour);
        // Column 0 stands at x = 160 and column 5 at 160 + 5 × 51 = 415.
        m_values[column]->setPosition(160 + 51.0f * static_cast<float>(column), 8);
        addChild(m_values[column]);
    }
    return true;
}

std::string VIPTableCell::rowName(engine::Dictionary* row) {
    return row ? row->valueForKey("Name")->str() : std::string();
}

std::string VIPTableCell::rowValue(engine::Dictionary* row, int column) {
    // The range test comes before the cast to unsigned below, where -1 would become a huge index.
    if (!row || column < 0 || column >= kColumns) return std::string();
    engine::Object* values = row->objectForKey("Values");
    if (auto* list = dynamic_cast<engine::Array*>(values)) {
        auto* text = list->at<engine::String>(static_cast<unsigned int>(column));
        return text ? text->str() : std::string();
    }
    // The dictionary form is keyed by the column number as decimal text: column 3 reads the key
    // "3".
    if (auto* keyed = dynamic_cast<engine::Dictionary*>(values)) return keyed->valueForKey(std::to_string(column))->str();
    return std::string();
}

// Needs the labels made by init. A null row blanks all seven texts, so nothing of the previous row
// stays.
void VIPTableCell::setContentByStruct(engine::Dictionary* row) {
    if (!m_line) {
        m_line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
        m_line->setScaleX(19);
        m_line->setPosition(215, 0);
        addChild(m_line);
    }
    const std::string name = rowName(row);
    engine::log("detail is %s", name.c_str());
    m_name->setString(name);
    for (int column = 0; column < kColumns; ++column)
        m_values[column]->setString(rowValue(row, column));
}
