/*
 * Builds the shared pieces of the expedition lists at fixed coordinates and answers their
 * questions about players from cached data. Creating a row button and placing it are separate
 * steps: rowButton() returns it loose, and addRowMenu() puts it into the row. The player helpers
 * go through the profile cache, so a profile not yet loaded shows up as null or false, which
 * callers have to handle. Nothing is kept here between calls; the state lives in the shared
 * managers.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"

#include <vector>

#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace expedition_lists {

namespace {
const engine::Color3B kTextColour(204, 205, 153);
} // namespace

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The array is walked by count, so the caller must pass its exact length. A header of width 80
// gets a centred 80 × 20 box, while width 0 takes the size of its text. The separator is added
// even when count is 0.
void addHeaders(engine::Layer* list, const Header* headers, std::size_t count, const engine::Point& separator) {
    for (std::size_t i = 0; i < count; ++i) {
        const Header& header = headers[i];
        CCLabelTTFAutoResize* label =
            header.width > 0 ? CCLabelTTFAutoResize::create(localized(header.key), engine::Size(header.width, 20),
                                                            engine::TextAlignment::Center, kFont, 12, true)
                             : CCLabelTTFAutoResize::create(localized(header.key), kFont, 12);
        label->setPosition(engine::Point(header.x, kHeaderY));
        list->addChild(label);
    }
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(separator);
    line->setScaleX(20);
    list->addChild(line);
}

void addRowSeparator(engine::Node* row) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(214, 0));
    line->setScaleX(20);
    row->addChild(line);
}

// The button has no parent yet and shows nothing until addRowMenu() puts it into a row. The
// handler is called on the target, which therefore has to outlive the button.
CCMenuItemButton* rowButton(const char* titleKey, engine::Object* target, engine::SEL_Menu handler, float x) {
    CCMenuItemButton* button =
        CCMenuItemButton::itemFromFrameAndTitle("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                                localized(titleKey), 12, target, handler, kTextColour, kFont);
    button->setPosition(engine::Point(x, 19));
    return button;
}

void addRowMenu(engine::Node* row, CCMenuItemButton* first, CCMenuItemButton* second) {
    // The argument list ends at the first null, so without a second button the menu holds just the
    // first.
    engine::Menu* menu = engine::Menu::create(first, second, nullptr);
    // With the menu at the row's origin, the buttons' own positions count as row coordinates.
    menu->setPosition(engine::Point(0, 0));
    row->addChild(menu, 2);
}

CCLabelTTFAutoResize* addRowLabel(engine::Node* row, const std::string& text, float x) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, kFont, 12);
    label->setColor(kTextColour);
    label->setPosition(engine::Point(x, 20));
    row->addChild(label);
    return label;
}

engine::TableView* addTable(engine::Layer* list, engine::TableViewDataSource* source,
                            engine::TableViewDelegate* delegate, const engine::Size& size, const engine::Point& at) {
    engine::TableView* table = engine::TableView::create(source, size);
    // Makes the table honour its anchor point; together with the anchor (0, 0) this puts its lower
    // left corner at the given place.
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(engine::Point(0, 0));
    table->setPosition(at);
    table->setDelegate(delegate);
    list->addChild(table);
    return table;
}

float tableWidth() {
    return GetViewFitLength(435);
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), 1);
}

// Missing city data counts as 0, the same as no protection.
int ownProtectionState() {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return city ? IntegerPart(city->GetPlayerProperty(5020)) : 0;
}

PlayerInfo* cachedProfile(int playerId) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

// The own profile comes from the same cache as everyone else's, so it too is null until it has
// been loaded.
PlayerInfo* ownProfile() {
    return cachedProfile(GeneralDataManage::GetIntance()->GetPlayID());
}

// Both positions are the map cells stored in the profiles. On false, seconds is left untouched, so
// the caller must not use it then.
bool travelTimeTo(const PlayerInfo& target, int& seconds) {
    const PlayerInfo* own = ownProfile();
    if (!own) return false;
    seconds = GeneralDataManage::GetIntance()->GetConsumeTime(
        static_cast<float>(own->cellX), static_cast<float>(own->cellY), static_cast<float>(target.cellX),
        static_cast<float>(target.cellY));
    return true;
}

// The array reference makes the compiler insist on exactly three texts. State 2 shows texts[1] and
// returns true; state 4 returns true without an alert; 0 returns false and the action may go on.
bool refusedByState(int state, const char* const (&texts)[3]) {
    if (state >= 1 && state <= 3) alert(texts[state - 1]);
    return state != 0;
}

void openSpyPopup(const engine::Node* opener, int playerId) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* popup = dynamic_cast<UseItemLayer*>(screens->GetUILayerByTag(kTagUseItemLayer));
    // The cast also gives null when another kind of layer holds the tag, and a new popup is made
    // in that case too.
    if (!popup) {
        popup = UseItemLayer::create();
        if (!popup) return;
        // The value is below the -128 of the expedition screens, so the popup gets touches before
        // they do.
        popup->setMenuTouchPri(-138, true, true);
        screens->AddLayerAbove(opener, popup, 99, kTagUseItemLayer);
    }
    // Set for a reused popup as well, so a second scout button changes the player without opening
    // another popup.
    popup->setSpyID(playerId);
    // The use part is shown: the spy item is used against the player from the popup.
    popup->setInfoByItem(std::vector<int>{24105, 24106, 24107, 24108}, true);
}

// The delegate may be a row deep inside a tab, so its parents are climbed until the screen is met,
// for example row, table, list, screen. It has to run while those links still exist. A delegate
// that is no node, or that belongs to another screen, is left in place.
void withdrawFromProfileQueue(engine::Node* screen) {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    // The lookup returns an instance only if there is one, so withdrawing does not create a queue
    // just to clear it.
    if (!queue || !queue->getDelegate()) return;
    for (auto* node = dynamic_cast<engine::Node*>(queue->getDelegate()); node; node = node->getParent())
        if (node == screen) {
            queue->setDelegate(nullptr);
            return;
        }
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

} // namespace expedition_lists
