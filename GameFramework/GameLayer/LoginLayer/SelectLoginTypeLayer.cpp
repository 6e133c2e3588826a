/*
 * Builds the login-method popup and serves as the data source of its table. init calls initView,
 * which places the layer at its waiting position, then adds the background, the title, the table
 * and the close button. The table gets its rows in two steps that share m_loginTypes:
 * numberOfCellsInTableView fetches the dictionary, and tableCellAtIndex reads its entries, so the
 * count has to be asked for before the rows.
 */
#include "GameFramework/GameLayer/LoginLayer/SelectLoginTypeLayer.h"

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/LoginLayer/SingleTypeCell.h"
#include "Platform/Android/MarketAPI.h"

namespace {

const engine::Color3B kTitleColour(204, 205, 153);

std::string textOf(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

} // namespace

bool SelectLoginTypeLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    initView();
    return true;
}

void SelectLoginTypeLayer::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(abovePosition());

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(engine::Point(240, 160));
    background->setScale(0.7f);
    addChild(background);

    engine::LabelTTF* title = engine::LabelTTF::create(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("登陆方式", ""), "Times New Roman", 14);
    title->setColor(kTitleColour);
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The title is a child of the background, so this point is in the background's own space and
    // shrinks with its 0.7 scale.
    title->setPosition(engine::Point(125, 270));
    background->addChild(title, 1);

    m_table = addTable(engine::Size(300, 155), engine::Point(90, win.height / 2 - 95));
    addChild(engine::Menu::create(closeButton(engine::Point(290, getContentSize().height - 60)), nullptr));
}

// Fetches the dictionary again at each call, so the rows that follow match this count. A null
// dictionary gives 0 rows.
unsigned int SelectLoginTypeLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    m_loginTypes = MarketAPI::GetSharedInstance()->getMarketShowLoginType();
    return m_loginTypes ? m_loginTypes->count() : 0;
}

engine::Size SelectLoginTypeLayer::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(300, 33);
}

// Reuses a row the table has let go, or makes one, and sets both method and title so nothing of
// its former entry remains. Entries are found by the row number as text: row 2 reads key "2". A
// missing entry or "ID" gives method 0, and a missing name gives an empty title.
engine::TableViewCell* SelectLoginTypeLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<SingleTypeCell*>(table->dequeueCell());
    if (!cell) cell = SingleTypeCell::create("");
    auto* entry = m_loginTypes ? m_loginTypes->get<engine::Dictionary>(std::to_string(idx)) : nullptr;
    const engine::String* id = entry ? entry->get<engine::String>("ID") : nullptr;
    cell->setLoginTypeInfo(id ? id->intValue() : 0, textOf(entry, "name"));
    return cell;
}
