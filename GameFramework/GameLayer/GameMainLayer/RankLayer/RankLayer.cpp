/*
 * Shows the ranking window: seven tabs choose a list, two buttons turn its pages, and a touched
 * player name opens the action popup. Each choice goes through loadRankData to RankDataModule,
 * whose answer comes back in requestSuccexx. The answer is only stored and flagged there; the 0.1
 * s update sees the flag and lets reloadRankView redraw the table. Labels and name items live in a
 * fixed grid of slots and are detached and reused between redraws. The module holds this window as
 * its delegate, so withdraw must run before the window dies.
 */
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/RankLayer.h"

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemLabel.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/RankDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/FriendInfoDialog.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr const char* kNameKey = "UserName";
const engine::Color3B kTextColour(204, 205, 153);
// The position in this list is also the button's tag, which tabButtonSwitchRank casts to a
// RankItem, so the order must stay in step with that enum.
const char* const kTabKeys[RankLayer::kTabs] = {"君主", "城池", "军事", "联盟", "祈祷", "财富", "竞技"};

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The text under the key; empty when the row lacks it.
std::string rawText(engine::Dictionary* dictionary, const std::string& key) {
    // A null dictionary reads as empty text too, which lets reloadRankView pass a row that failed
    // its cast.
    const engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->getCString() : "";
}

// The same after the emoji filter (which shows an emptied text as "????").
std::string filteredText(engine::Dictionary* dictionary, const std::string& key) {
    std::string text = rawText(dictionary, key);
    FilterEmoji(text);
    return text;
}

CCLabelTTFAutoResize* infoLabel(const char* text, const Size& box, engine::TextAlignment align, float size,
                                const engine::Color3B& colour) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, size);
    label->setColor(colour);
    return label;
}

} // namespace

// onExit withdraws as well, but init already sends a request, so a window destroyed without ever
// entering a scene still has to be taken off the module here.
RankLayer::~RankLayer() {
    withdraw();
}

bool RankLayer::init() {
    if (!Layer::init()) return false;
    // The request may go out before the view exists, because both a cached page and an answer only
    // store pointers and set the flag; the labels are first touched by a later update.
    loadRankData(1, RankItem_Lord);
    // Both counts start at the full grid, so the first redraw's detach pass looks at each slot;
    // the empty ones are skipped.
    m_columnCount = kSlots;
    m_rowCount = kSlots;
    initView();
    return true;
}

void RankLayer::initView() {
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    engine::Sprite* back = engine::Sprite::create("Image_General/Image/bg.jpg");
    back->setPosition(Point(240, 160));
    addChild(back);

    const engine::Color3B white(255, 255, 255);
    m_rankLabel = infoLabel(CheckedFormat(localized("排名:%d"), {388}).c_str(), Size(100, 20),
                            engine::TextAlignment::Left, 10, white);
    m_rankLabel->setPosition(Point(405, 293));
    addChild(m_rankLabel, 2);
    m_updateTimeLabel = infoLabel(CheckedFormat(localized("更新时间:%s"), {"07:45 13/12/19"}).c_str(), Size(130, 20),
                                  engine::TextAlignment::Right, 10, white);
    m_updateTimeLabel->setAnchorPoint(Point(1, 0));
    m_updateTimeLabel->setPosition(Point(145, 13));
    addChild(m_updateTimeLabel, 2);
    m_pageNumLabel = infoLabel("", Size(50, 20), engine::TextAlignment::Center, 12, engine::Color3B(0, 0, 0));
    m_pageNumLabel->setPosition(Point(240, 20));
    addChild(m_pageNumLabel, 2);

    CCMenuItemButton* close =
        CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this, engine::menuSelector(&RankLayer::removeView));
    close->setPosition(Point(480, 306));
    m_rankMenu = engine::Menu::create(close, nullptr);
    m_rankMenu->setPosition(Point(0, 0));
    for (int i = 0; i < kTabs; ++i) {
        m_tabTitles[i] = localized(kTabKeys[i]);
        m_tabButtons[i] = CCMenuItemButton::itemFromFrameAndTitle(
            "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton2.png", m_tabTitles[i].c_str(), 9, this,
            engine::menuSelector(&RankLayer::tabButtonSwitchRank), engine::Color3B(255, 255, 255), kFont);
        // The tabs stand 52 apart: tab 0 at x 60, tab 6 at 60 + 312 = 372.
        m_tabButtons[i]->setPosition(Point(60.0f + 52.0f * static_cast<float>(i), 303));
        m_tabButtons[i]->setTag(i);
        m_rankMenu->addChild(m_tabButtons[i]);
    }
    auto pageButton = [this](const char* key, engine::SEL_Menu selector, float x) {
        CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
            "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton2.png", localized(key), 9, this, selector, kTextColour,
            kFont);
        made->setPosition(Point(x, 23));
        m_rankMenu->addChild(made);
        return made;
    };
    m_prevPageButton = pageButton("上一页", engine::menuSelector(&RankLayer::SwitchToPreviousPage), 180);
    m_nextPageButton = pageButton("下一页", engine::menuSelector(&RankLayer::SwitchToNextPage), 300);
    // init has already asked for the lord list, so its tab starts in the state tabButtonSwitchRank
    // gives a pressed one: marked and disabled.
    m_tabButtons[0]->selected();
    m_tabButtons[0]->setIsEnabled(false);
    m_prevPageButton->setIsEnabled(false);
    addChild(m_rankMenu, 4);
    schedule(engine::scheduleSelector(&RankLayer::update), 0.1f);
}

// A request is sent in each case. The lord list is also drawn at once from a cached page if there
// is one, and the answer replaces it later; for the other lists the old table stays up until the
// answer arrives.
void RankLayer::loadRankData(int page, RankItem kind) {
    RankDataModule* ranks = RankDataModule::GetInstance();
    ranks->RequestRankList(this, page, kind);
    if (kind != RankItem_Lord) return;
    if (engine::Dictionary* cached = ranks->GetRankPageData(page)) {
        m_shownHead = ranks->GetRankHeadDic();
        m_shownPage = cached;
        m_needReload = true;
    }
}

// Several answers between two ticks cost one redraw, and the last one wins.
void RankLayer::requestSuccexx(engine::Dictionary* head, engine::Dictionary* page) {
    engine::log("回调函数requestSuccexx，刷新数据..........");
    m_shownHead = head;
    m_shownPage = page;
    m_needReload = true;
}

void RankLayer::update(float) {
    if (!m_needReload) return;
    // Cleared before the redraw, so a flag set again while it runs is kept for the next tick.
    m_needReload = false;
    reloadRankView();
}

// Creates the label on first use; the slot's own reference then keeps it alive while it is
// detached from the window.
engine::LabelTTF* RankLayer::slotLabel(engine::RefPtr<engine::LabelTTF>& slot) {
    if (!slot) {
        slot.reset(engine::LabelTTF::create("", kFont, 12));
        slot->setColor(kTextColour);
    }
    return slot.get();
}

// The order matters: detach with the old counts, then take the new counts, then fill. If the
// counts changed first, a table shrinking from 5 rows to 3 would leave rows 3 and 4 on screen. A
// null head gives no columns and a null page no rows, so either one empties the table.
void RankLayer::reloadRankView() {
    // The service may have replaced what the window was handed; it keeps it alive while the window shows it.
    const std::vector<std::string> keys = m_shownHead ? m_shownHead->keys() : std::vector<std::string>();
    for (int i = 0; i < m_columnCount; ++i)
        if (m_headLabels[i]) m_headLabels[i]->removeFromParentAndCleanup(false);
    for (int r = 0; r < m_rowCount; ++r) {
        for (int i = 0; i < m_columnCount; ++i)
            if (m_cellLabels[r][i]) m_cellLabels[r][i]->removeFromParentAndCleanup(false);
        // Name items are children of the menu, not of the window, but detach in the same way.
        // Every node must be off its parent before it is added again below.
        if (m_nameItems[r]) m_nameItems[r]->removeFromParentAndCleanup(false);
    }

    m_columnCount = static_cast<int>(keys.size());
    if (m_columnCount > kSlots) {
        engine::log("RankLayer: %d columns, only the first %d are shown", m_columnCount, kSlots);
        m_columnCount = kSlots;
    }
    // Whole-number division spreads the columns over 450: seven columns give a step of 64, so they
    // start at 48, 112 and so on up to 432. The test avoids dividing by zero when there is no
    // head.
    const int step = m_columnCount > 0 ? 450 / m_columnCount : 0;
    for (int i = 0; i < m_columnCount; ++i) {
        const std::string title = filteredText(m_shownHead, keys[static_cast<std::size_t>(i)]);
        engine::log("head key: %s", title.c_str());
        engine::LabelTTF* label = slotLabel(m_headLabels[i]);
        label->setString(title);
        label->setPosition(Point(48.0f + static_cast<float>(i * step), 275));
        addChild(label, 3);
    }
    m_rowCount = m_shownPage ? static_cast<int>(m_shownPage->count()) : 0;
    if (m_rowCount > kSlots) {
        engine::log("RankLayer: %d rows, only the first %d are shown", m_rowCount, kSlots);
        m_rowCount = kSlots;
    }
    for (int r = 0; r < m_rowCount; ++r) {
        // Rows are fetched by the whole-number keys 0 to count - 1, not in the dictionary's own
        // order. An entry that is not a dictionary becomes null, and its cells are then read as
        // empty texts.
        auto* row = dynamic_cast<engine::Dictionary*>(m_shownPage->objectForKey(static_cast<long>(r)));
        // Rows run downwards 25 apart: row 0 at 252, row 3 at 177.
        const float y = 252.0f - 25.0f * static_cast<float>(r);
        for (int i = 0; i < m_columnCount; ++i) {
            const std::string& key = keys[static_cast<std::size_t>(i)];
            const float x = static_cast<float>(i * step);
            // Only the column keyed "UserName" becomes a touchable menu item; the others are plain
            // labels. A head without that key gives a table with no way to open the popup.
            if (key != kNameKey) {
                engine::LabelTTF* label = slotLabel(m_cellLabels[r][i]);
                label->setString(filteredText(row, key));
                label->setPosition(Point(48 + x, y));
                addChild(label, 3);
                continue;
            }
            const std::string playId = rawText(row, "PlayID");
            // The item is made once per row and reused for other players, so its text, position
            // and tag must all be set again on each redraw.
            if (!m_nameItems[r]) {
                engine::LabelTTF* name = engine::LabelTTF::create("", kFont, 12);
                name->setColor(engine::Color3B(0, 0, 0));
                m_nameItems[r].reset(
                    engine::MenuItemLabel::create(name, this, engine::menuSelector(&RankLayer::PlayHome)));
            }
            engine::MenuItemLabel* item = m_nameItems[r].get();
            // An empty name shows the id; the test comes before the filter, which shows an empty text as "????".
            const bool unnamed = rawText(row, key).empty();
            item->setString(unnamed ? std::to_string(StringToInteger(playId)) : filteredText(row, key));
            item->setPosition(Point(40 + x, y));
            // The tag carries the player's id to PlayHome, which has no other link from the
            // touched item to its row.
            item->setTag(StringToInteger(playId));
            // The item goes into the menu because a menu item receives touches through its parent
            // menu.
            m_rankMenu->addChild(item);
        }
    }
    RankDataModule* ranks = RankDataModule::GetInstance();
    m_pageNumLabel->setString(CheckedFormat("%d/%d", {m_rankPage, ranks->GetMaxPage()}));
    m_rankLabel->setString(CheckedFormat(localized("排名:%d"), {ranks->GetPlayCurRank()}));
    m_updateTimeLabel->setString(CheckedFormat(localized("更新时间:%s"), {ranks->GetRankUpdateTime()}));
    // The page buttons follow the module's page count at each redraw: page 1 of 3 enables only
    // next, page 2 both, page 3 only previous, and a single page neither.
    m_prevPageButton->setIsEnabled(m_rankPage > 1);
    m_nextPageButton->setIsEnabled(m_rankPage < ranks->GetMaxPage());
}

// All tabs are reset before the pressed one is marked, so at most one stays marked. That one is
// disabled, so tapping it again sends no second request.
void RankLayer::tabButtonSwitchRank(engine::Object* sender) {
    playWAV(kClick);
    for (CCMenuItemButton* tab : m_tabButtons) {
        tab->unselected();
        tab->setIsEnabled(true);
    }
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    // A sender that is not a tab button counts as tag 0 and loads the lord list with no tab
    // marked.
    const int tag = pressed ? pressed->getTag() : 0;
    if (pressed) {
        pressed->selected();
        pressed->setIsEnabled(false);
    }
    // Page numbers belong to one list, so a new list starts at its first page.
    m_rankPage = 1;
    m_rankKind = tag >= 0 && tag < kTabs ? static_cast<RankItem>(tag) : RankItem_Lord;
    loadRankData(m_rankPage, m_rankKind);
    // The popup stands beside a name of the old table, which is about to be replaced.
    CloseFriendDialog();
}

void RankLayer::SwitchToNextPage(engine::Object*) {
    playWAV(kClick);
    ++m_rankPage;
    loadRankData(m_rankPage, m_rankKind);
    CloseFriendDialog();
}

void RankLayer::SwitchToPreviousPage(engine::Object*) {
    playWAV(kClick);
    // The button is only updated at a redraw, so several taps can arrive before it is disabled;
    // the test keeps the page from falling below 1.
    if (m_rankPage > 1) --m_rankPage;
    loadRankData(m_rankPage, m_rankKind);
    CloseFriendDialog();
}

// Any popup still open is closed first, so that a single one is found under the tag.
void RankLayer::PlayHome(engine::Object* sender) {
    CloseFriendDialog();
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    // The anchor lies one item width to the right of the name's position: a name at x 40 that is
    // 60 wide gives 100. The point needs no conversion, since the popup has the same 480 by 320
    // size and the same centring as this window.
    const Point anchor(item->getPosition().x + item->getContentSize().width, item->getPosition().y);
    FriendInfoDialog* dialog = FriendInfoDialog::create(anchor);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, dialog, 99, kTagFriendInfoDialog);
    // Setting the id after the popup is added is early enough, because its buttons read it only
    // when pressed.
    dialog->SetUserID(item->getTag());
}

// The popup is looked up by tag rather than remembered, since it can close itself and a kept
// pointer would then dangle.
void RankLayer::CloseFriendDialog() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    screens->closeLayer(screens->GetUILayerByTag(kTagFriendInfoDialog), true);
}

// Starts the exit animation and hands it closeButtonCallBack, which does the actual closing.
void RankLayer::removeView(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&RankLayer::closeButtonCallBack));
}

void RankLayer::closeButtonCallBack() {
    // The popup is a layer of its own, not a child of this window, so it has to be closed
    // separately or it would stay on screen.
    CloseFriendDialog();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void RankLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

// After leaving the scene neither a tick nor an answer may reach the window, so the timer and the
// module's delegate are both dropped.
void RankLayer::onExit() {
    Layer::onExit();
    unschedule(engine::scheduleSelector(&RankLayer::update));
    withdraw();
}

void RankLayer::withdraw() {
    // Only a module that exists can hold the window's request; none is made for it.
    if (RankDataModule* ranks = RankDataModule::ExistingInstance()) ranks->CancelDelegate(this);
}

void RankLayer::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow claimed touches; as ccTouchBegan claims every
    // one, nothing behind the window at a later priority gets them.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool RankLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// Gives null outside the grid and for a slot not used so far. A label from an earlier, wider table
// is still returned although it is detached, so a non-null result does not mean it is on screen;
// the same holds for the next two getters.
engine::LabelTTF* RankLayer::getHeadLabel(int column) const {
    return column >= 0 && column < kSlots ? m_headLabels[column].get() : nullptr;
}

engine::LabelTTF* RankLayer::getCellLabel(int row, int column) const {
    return row >= 0 && row < kSlots && column >= 0 && column < kSlots ? m_cellLabels[row][column].get() : nullptr;
}

engine::MenuItemLabel* RankLayer::getNameItem(int row) const {
    return row >= 0 && row < kSlots ? m_nameItems[row].get() : nullptr;
}

CCMenuItemButton* RankLayer::getTabButton(int index) const {
    return index >= 0 && index < kTabs ? m_tabButtons[index] : nullptr;
}
