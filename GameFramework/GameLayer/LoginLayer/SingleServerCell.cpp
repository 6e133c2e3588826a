/*
 * Shows up to three servers as buttons and turns a press into the choice of a server.
 * setServerInfo rebuilds the menu for a row and stores each server's list index in its button's
 * tag; btnServerPressed uses that tag to fetch the record from GameRecordModule again, so the cell
 * itself keeps no server data. The choice goes to LoginNetModule first, then the popup is closed,
 * and last the login screen is given the name.
 */
#include "GameFramework/GameLayer/LoginLayer/SingleServerCell.h"

#include <string>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/BoundedText.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"
#include "GameFramework/GameLayer/LoginLayer/ServerState.h"

namespace {

std::string textOf(engine::Dictionary* dictionary, const char* key) {
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

// A null server or a record without "Status" counts as normal.
int stateOf(engine::Dictionary* server) {
    const engine::String* value = server ? server->get<engine::String>("Status") : nullptr;
    return value ? value->intValue() : ServerState::Normal;
}

// "%s(%s)" of the name and the state text within kMaxTitleBytes; an unknown state shows the name alone.
std::string titleOf(engine::Dictionary* server) {
    const int state = stateOf(server);
    const std::string name = textOf(server, "Name");
    if (!ServerState::isKnown(state)) return BoundedText::cut(name, SingleServerCell::kMaxTitleBytes);
    const std::string suffix = "(" + ServerState::text(state) + ")";
    // Without this test the subtraction below would wrap around for a suffix longer than the
    // limit, since both sizes are unsigned, and the name would no longer be bounded.
    if (suffix.size() >= SingleServerCell::kMaxTitleBytes)
        return BoundedText::cut(suffix, SingleServerCell::kMaxTitleBytes);
    // The name gets the bytes the suffix leaves. With the state text "正常" in UTF-8 the suffix
    // takes 1 + 6 + 1 = 8 bytes, so up to 91 remain for the name.
    return BoundedText::cut(name, SingleServerCell::kMaxTitleBytes - suffix.size()) + suffix;
}

} // namespace

SingleServerCell::SingleServerCell(const char* /*text*/) {}

SingleServerCell* SingleServerCell::create(const char* text) {
    auto* cell = new SingleServerCell(text);
    cell->autorelease();
    return cell;
}

// Drops the old menu before building the new one: a reused row would otherwise keep buttons whose
// tags point at the servers of its former row.
void SingleServerCell::setServerInfo(engine::Array* servers, int row) {
    if (m_menu) {
        removeChild(m_menu, true);
        m_menu = nullptr;
    }
    m_menu = CCMenuManage::create();
    m_menu->setMenuTouchPri(-128, false);
    m_menu->setPosition(engine::Point(0, 0));
    addChild(m_menu);
    const unsigned int count = servers ? servers->count() : 0;
    for (unsigned int i = 0; i < count && i < 3; ++i) {
        auto* server = dynamic_cast<engine::Dictionary*>(servers->objectAtIndex(i));
        const int state = stateOf(server);
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "lg_button.png", "lg_buttonS.png", nullptr, titleOf(server).c_str(), 9, this,
            engine::menuSelector(&SingleServerCell::btnServerPressed), ServerState::colour(state), "Times New Roman");
        // A button that cannot be made leaves a gap; position and tag come from i, so the others
        // are not shifted.
        if (!button) continue;
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(100.0f * i + 2, 5));
        button->setContentSize(engine::Size(100, 25));
        // Must match the index used by ServerLoginView::tableCellAtIndex: the second button of row
        // 2 has tag 3 * 2 + 1 = 7.
        button->setTag(3 * row + static_cast<int>(i));
        m_menu->addChild(button);
    }
}

// A tag that no longer finds a record ends the press without a choice. From closeLayer on, only
// locals are used, because this cell may be gone.
void SingleServerCell::btnServerPressed(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    engine::Dictionary* server = GameRecordModule::SharedIntance()->GetServerInfoByIndex(button->getTag());
    if (!server) return;
    // Keep the entry: the popup's closing frees this row, and a refreshed list may replace the entry.
    engine::RefPtr<engine::Dictionary> keep(server);
    // The choice is made before the popup is looked up, so it holds even when no popup is open.
    LoginNetModule::getSharedInstance()->SelectServer(server);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    engine::Node* popup = screens->GetUILayerByTag(kTagServerLoginView);
    if (!popup) return;
    screens->closeLayer(popup, true);
    if (auto* login = dynamic_cast<LoginLayer*>(screens->GetUILayerByTag(kTagLoginLayer)))
        login->SetServerSlected(textOf(server, "Name"));
}
