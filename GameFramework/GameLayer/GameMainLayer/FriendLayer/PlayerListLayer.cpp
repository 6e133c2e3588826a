/*
 * Shows players as tiles on horizontally scrolled pages, taken from the friend store, a list of
 * ids or the QQ friends, depending on the list type. The load methods fetch the entries,
 * addScrollLayer makes empty pages for them, and LoadBlock fills a page with tiles when it is
 * first needed. m_loadedPages records which pages are filled, so it must be cleared whenever the
 * pages are replaced. The selection is kept as an index as well as a tile pointer, because a
 * rebuild destroys the tiles. Size, tiles per page and list type have to be set before the pages
 * are built.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"

#include <string>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Friend/friendsort.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
// These tags are how the one button callback tells page up from page down.
constexpr int kPageUpTag = 1;
constexpr int kPageDownTag = 2;
constexpr int kMenuTag = 2000;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void startBusy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void stopBusy() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// The current hub's friend store (a farm visit replaces the hub).
CFriendInfoDataManage* friendStore() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetPlayFriendDataPointer() : nullptr;
}

// This can return null, which onExit tests for before it withdraws.
PlayerInfoQueueDataManage* profileQueue() {
    return PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
}

} // namespace

bool PlayerListLayer::init() {
    if (!CCPRTLayer::init()) return false;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    m_friendData = hub ? hub->GetPlayFriendDataPointer() : nullptr;
    if (m_friendData) {
        // The list opens on the page the store gives; addScrollLayer later brings it into range
        // once the number of pages is known.
        m_curPage = m_friendData->getFriendCurPage();
        // The store has one delegate slot, so the list created last receives its answers.
        m_friendData->delegate = this;
    }
    InitLoadBlock();
    return true;
}

void PlayerListLayer::onExit() {
    // Each slot is cleared only if this list still holds it, because another listener may have
    // taken it over in the meantime. The store is looked up again instead of using m_friendData,
    // since the hub that owned that one may have been replaced.
    if (PlayerInfoQueueDataManage* queue = profileQueue())
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    CFriendInfoDataManage* friends = friendStore();
    if (friends && friends->delegate == this) friends->delegate = nullptr;
    // The gift module stays registered: the screens that registered it unregister it.
    CCPRTLayer::onExit();
}

// Both values are used as divisors later, so they are kept at 1 or more. Rows can't exceed the
// tiles per page, which leaves at least one tile in a row: (3, 5) becomes 3 tiles in 3 rows, and
// (0, 0) becomes one tile in one row.
void PlayerListLayer::setNumAPageAndLineCount(int perPage, int rows) {
    m_numAPage = perPage > 0 ? perPage : 1;
    m_lineCount = rows > 0 ? rows : 1;
    if (m_lineCount > m_numAPage) m_lineCount = m_numAPage;
}

// The arguments come in pairs, start and step for x and then start and step for y, all in whole
// units; LoadBlock multiplies the steps by column and row.
void PlayerListLayer::setSizeOriginWH(int x0, int dx, int y0, int dy) {
    m_originX = x0;
    m_cellWidth = dx;
    m_originY = y0;
    m_cellHeight = dy;
}

void PlayerListLayer::setCurPage(int page) {
    m_curPage = page < 0 ? 0 : page;
    // Before the pages exist only the wish is stored, and addScrollLayer applies the upper limit.
    // With 3 pages a call with 9 goes to page 2, the last one.
    if (!m_scrollLayer || m_pageCount <= 0) return;
    if (m_curPage >= m_pageCount) m_curPage = m_pageCount - 1;
    LoadBlock(m_curPage);
    m_scrollLayer->selectPage(static_cast<unsigned int>(m_curPage));
}

void PlayerListLayer::setDelegate(engine::Object* target, engine::SEL_Menu selector) {
    m_target = target;
    m_selector = selector;
}

// The label is created hidden and without a parent, so the caller has to add it. The three show
// methods share it and return early when it exists, which means the first one called decides its
// place.
engine::LabelTTF* PlayerListLayer::makePageLabel() {
    if (m_pageLabel) return m_pageLabel;
    m_pageLabel = CCLabelTTFAutoResize::create("0/0", Size(40, 20), engine::TextAlignment::Center, kFont, 16);
    m_pageLabel->setColor(engine::Color3B(255, 255, 255));
    m_pageLabel->setVisible(false);
    return m_pageLabel;
}

void PlayerListLayer::showPage() {
    if (m_pageLabel) return;
    makePageLabel()->setPosition(Point(m_contentSize.width / 2, -5));
    addChild(m_pageLabel);
}

void PlayerListLayer::showPageInLeft() {
    if (m_pageLabel) return;
    makePageLabel()->setPosition(Point(-20, m_contentSize.height / 8));
    addChild(m_pageLabel, 2);
}

void PlayerListLayer::showPageInRight() {
    if (m_pageLabel) return;
    makePageLabel()->setPosition(Point(m_contentSize.width + 17, m_contentSize.height / 8));
    addChild(m_pageLabel, 2);
}

// Both buttons start hidden and are shown by showNumsOfPage when there is a page to go to. Their
// places are worked out here once, from the content size at this moment; a width of 0 selects
// fixed places instead.
void PlayerListLayer::showBtnUpDownPage() {
    if (m_pageMenu) return;
    auto button = [this](const char* normal, const char* pressed, int tag) {
        engine::Sprite* up = engine::Sprite::createWithSpriteFrameName(normal);
        engine::Sprite* down = engine::Sprite::createWithSpriteFrameName(pressed);
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            up, down, nullptr, this, engine::menuSelector(&PlayerListLayer::pressBTNUpDownPage));
        item->setTag(tag);
        item->setScale(1.17f);
        item->setVisible(false);
        return item;
    };
    m_pageUpItem = button("page_up_1.png", "page_up_2.png", kPageUpTag);
    m_pageDownItem = button("page_down_1.png", "page_down_2.png", kPageDownTag);
    if (m_contentSize.width == 0) {
        m_pageUpItem->setPosition(Point(28, 28));
        m_pageDownItem->setPosition(Point(-15, 28));
    } else {
        m_pageUpItem->setPosition(Point(-17, m_contentSize.height / 2));
        m_pageDownItem->setPosition(Point(m_contentSize.width + 17, m_contentSize.height / 2));
    }
    m_pageMenu = engine::Menu::create(m_pageUpItem, m_pageDownItem, nullptr);
    m_pageMenu->setPosition(Point(0, 0));
    m_pageMenu->setTag(kMenuTag);
    // This priority holds until registerWithTouchDispatcher derives one from the list's own.
    m_pageMenu->setHandlerPriority(-129);
    addChild(m_pageMenu, 2);
}

void PlayerListLayer::setPagesIndicatorOffsetY(float y) {
    // The offset isn't stored: it reaches only the scroll layer that exists now, not one built
    // later.
    if (m_scrollLayer) m_scrollLayer->setPagesIndicatorOffsetY(y);
}

// ---- loading ----

void PlayerListLayer::loadNumber() {
    ++m_loads;
    switch (m_playerListType) {
    case FRIEND:
        // Friends are read straight from the store, so this type starts no request and no busy
        // indicator. An empty store ends in the alert text with the page controls hidden.
        m_playerCount = friendStore() ? friendStore()->GetFriendSize() : 0;
        if (m_playerCount > 0) {
            addScrollLayer();
            return;
        }
        stopBusy();
        initAlertInfo();
        if (m_pageUpItem) m_pageUpItem->setVisible(false);
        if (m_pageDownItem) m_pageDownItem->setVisible(false);
        if (m_pageLabel) m_pageLabel->setVisible(false);
        return;
    case NEIGHBOR:
        if (friendStore()) friendStore()->InitNeighborsData();
        m_playerCount = friendStore() ? friendStore()->GetNeighborNumber() : 0;
        // With no neighbours yet, the busy indicator runs until an answer reaches STC_loadData,
        // which stops it. With neighbours at hand the same method is called at once.
        if (m_playerCount == 0) {
            startBusy();
            return;
        }
        STC_loadData();
        return;
    case QQ_FRIEND:
        engine::log("请求QQ好友的数据");
        startBusy();
        PlayerInfoModule::GetsharedInstance()->requestQQFriendInfo();
        return;
    default:
        return;
    }
}

void PlayerListLayer::loadNumber(int type) {
    // The number is cast without a range check; a value outside the known types reaches the
    // default branch and loads nothing.
    setPLAYER_LIST_TYPE(static_cast<PLAYER_LIST_TYPE>(type));
    loadNumber();
}

void PlayerListLayer::rebuild() {
    if (m_scrollLayer)
        reloadScrollLayer();
    else
        addScrollLayer();
}

void PlayerListLayer::setPlayerList(std::vector<int>& ids) {
    // The ids are copied, so the caller may change its vector afterwards. They are used only when
    // the type is neither FRIEND nor QQ_FRIEND.
    m_playerIDList = ids;
    rebuild();
}

void PlayerListLayer::reloadSendList() {
    // The flag makes LoadBlock call setData on the friend tiles it creates, and the rebuild is
    // what creates them anew.
    m_refreshSendState = true;
    rebuild();
}

void PlayerListLayer::STC_loadData() {
    stopBusy();
    switch (m_playerListType) {
    case FRIEND:
        m_playerCount = friendStore() ? friendStore()->GetFriendSize() : 0;
        m_friendList = friendStore() ? friendStore()->GetFriendList(0, m_playerCount) : std::vector<friendsort*>();
        break;
    case NEIGHBOR:
        // The neighbour ids go into the same list that setPlayerList fills, so the later of the
        // two calls wins.
        if (friendStore()) friendStore()->GetNeighborList(m_playerIDList);
        m_playerCount = static_cast<int>(m_playerIDList.size());
        break;
    case QQ_FRIEND:
        m_QQFriendList = friendStore() ? friendStore()->GetQQFriendList() : std::vector<friendsort*>();
        m_playerCount = static_cast<int>(m_QQFriendList.size());
        engine::log("player_list_type == QQ_FRIEND");
        for (std::size_t i = 0; i < m_QQFriendList.size(); ++i)
            engine::log("m_QQFriendList[%d] = %d", static_cast<int>(i), m_QQFriendList[i]->playID);
        break;
    default:
        break;
    }
    if (m_scrollLayer)
        LoadBlock(m_curPage);
    else
        addScrollLayer();
}

void PlayerListLayer::STC_loadNeighorBack(unsigned char) {
    ++m_neighbourReplies;
    STC_loadData();
}

void PlayerListLayer::STC_loadQQFriendBack(unsigned char result) {
    // The result is only recorded; the list is loaded from the store whatever its value.
    m_qqFriendReports.push_back(result);
    engine::log("************** PlayerListLayer QQ好友返回 **************");
    STC_loadData();
}

void PlayerListLayer::LoadNeighborsListBack(unsigned char) {
    // Neighbours without a profile are asked for and this list becomes the queue's listener. The
    // rebuild below doesn't wait for the profiles: tiles appear now and are built again when the
    // queue answers.
    if (friendStore() && !friendStore()->GetNotInitPlayerInfoIdList(FriendInfoDataType_Neighbor).empty()) {
        friendStore()->InitPlayerInfo(FriendInfoDataType_Neighbor);
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->setDelegate(this);
    }
    rebuild();
}

void PlayerListLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    // The ids in the answer are not needed, as the whole list is built again.
    rebuild();
}

void PlayerListLayer::PlayerInfoQueueInitError(std::vector<int>) {
    // A failed request also rebuilds, so the tiles are made from whatever is known.
    rebuild();
}

// ---- pages ----

void PlayerListLayer::addScrollLayer() {
    ++m_rebuilds;
    // The tiles go: the answer to a gift under way marks none of the new ones.
    m_sendingPlayerId = 0;
    m_friendList = friendStore() ? friendStore()->GetFriendList(0, friendStore()->GetFriendSize())
                                : std::vector<friendsort*>();
    // The count comes from the list that the tiles will be read from, not from an earlier
    // m_playerCount, so page count and tiles agree.
    const std::size_t count = m_playerListType == FRIEND      ? m_friendList.size()
                              : m_playerListType == QQ_FRIEND ? m_QQFriendList.size()
                                                              : m_playerIDList.size();
    m_playerCount = static_cast<int>(count);
    initAlertInfo();
    if (m_playerCount == 0) {
        if (m_pageLabel) m_pageLabel->setString("");
        if (m_scrollLayer) {
            m_scrollLayer->removeFromParentAndCleanup(true);
            m_scrollLayer = nullptr;
        }
        // The selected tile was a child of the removed pages, so the pointer must not outlive
        // them.
        m_selectedPlayer = nullptr;
        m_pageCount = 0;
        if (m_pageUpItem) m_pageUpItem->setVisible(false);
        if (m_pageDownItem) m_pageDownItem->setVisible(false);
        return;
    }
    // Rounds up so that a partly filled last page counts: 11 players at 5 a page give 2 + 1 = 3
    // pages, and 10 give 2.
    m_pageCount = m_playerCount / m_numAPage + (m_playerCount % m_numAPage != 0 ? 1 : 0);
    if (m_scrollLayer) m_scrollLayer->removeFromParentAndCleanup(true);
    m_scrollLayer = nullptr;
    m_selectedPlayer = nullptr;
    engine::Array* pages = engine::Array::create();
    // The pages start empty. Only the current one is filled below; the others wait until they are
    // scrolled or paged to.
    for (int i = 0; i < m_pageCount; ++i) {
        CCPRTLayer* page = CCPRTLayer::create();
        page->followMenuTouchPri(0, true, false);
        pages->addObject(page);
    }
    m_scrollLayer = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, m_contentSize);
    m_scrollLayer->followMenuTouchPri(0, true, true);
    m_scrollLayer->setPosition(Point(0, 0));
    m_scrollLayer->setDelegate(this);
    m_scrollLayer->setShowPagesIndicator(false);
    addChild(m_scrollLayer, 2);
    // The new pages hold no tiles, and a flag left over from the old ones would make LoadBlock
    // skip them.
    SetAllUnload();
    // Index and page are brought into range after the list has shrunk, then matched. With 5 a
    // page, index 11 on page 2 and only 6 players left, the index becomes 5 and the page 1, which
    // agree. Had the page been 0, the index would move to 0, the first tile there. The selected
    // tile is thus on the page that is filled next.
    if (m_selectedIndex > m_playerCount - 1) m_selectedIndex = m_playerCount - 1;
    if (m_selectedIndex < 0) m_selectedIndex = 0;
    if (m_curPage >= m_pageCount) m_curPage = m_pageCount - 1;
    if (m_curPage < 0) m_curPage = 0;
    if (m_selectedIndex / m_numAPage != m_curPage) m_selectedIndex = m_curPage * m_numAPage;
    LoadBlock(m_curPage);
    m_scrollLayer->selectPage(static_cast<unsigned int>(m_curPage));
}

void PlayerListLayer::reloadScrollLayer() {
    if (m_scrollLayer) {
        m_scrollLayer->removeFromParentAndCleanup(true);
        m_scrollLayer = nullptr;
        m_selectedPlayer = nullptr;
        SetAllUnload();
    }
    addScrollLayer();
}

// Returns null for a page that doesn't exist, so callers can pass a number without knowing whether
// the pages are built.
engine::Layer* PlayerListLayer::pageLayer(int page) const {
    if (!m_scrollLayer || !m_scrollLayer->getPages() || page < 0) return nullptr;
    engine::Array* pages = m_scrollLayer->getPages();
    if (static_cast<unsigned int>(page) >= pages->count()) return nullptr;
    return dynamic_cast<engine::Layer*>(pages->objectAtIndex(static_cast<unsigned int>(page)));
}

void PlayerListLayer::LoadBlock(int page) {
    // Pages out of range are refused before IsLoadBlock, which needs a page of 0 or more. A page
    // already filled skips the tile work, and only the current page, label and buttons are
    // updated.
    if (page < 0 || page >= m_pageCount) return;
    if (!IsLoadBlock(page)) {
        engine::Layer* layer = pageLayer(page);
        // The store may have replaced its entries since the last copy: the tiles take the current ones.
        if (m_playerListType == FRIEND) {
            CFriendInfoDataManage* friends = friendStore();
            m_friendList = friends ? friends->GetFriendList(0, friends->GetFriendSize()) : std::vector<friendsort*>();
        }
        if (layer) {
            const int perRow = m_numAPage / m_lineCount > 0 ? m_numAPage / m_lineCount : 1;
            // The product is made in 64 bits so that a large page number can't overflow it.
            const long long first = static_cast<long long>(page) * m_numAPage;
            for (long long i = first; i < m_playerCount && i < first + m_numAPage; ++i) {
                // The place on the page follows from the index. Rows are counted from the bottom
                // because y grows upwards, so the first tiles get the highest row. With 8 a page
                // in 2 rows, index 13 is k = 5: column 1, and row 2 - 1 - 1 = 0, the lower row.
                const int k = static_cast<int>(i % m_numAPage);
                const int column = k % perRow;
                const int row = m_lineCount - 1 - k / perRow;
                SinglePlayerLayer* tile = SinglePlayerLayer::create();
                tile->followMenuTouchPri(0, true, false);
                tile->setParentLayer(this);
                tile->setAnchorPoint(Point(0, 0));
                tile->setPlayerType(m_playerType);
                tile->setPosition(Point(static_cast<float>(m_originX + m_cellWidth * column),
                                        static_cast<float>(m_originY + m_cellHeight * row)));
                layer->addChild(tile);
                tile->setIndex(static_cast<int>(i));
                const std::size_t at = static_cast<std::size_t>(i);
                // Friend tiles receive the store's entry itself, the others only a player id. An
                // index past the end of its list, or an empty QQ entry, gives null or 0 instead of
                // a read out of bounds.
                if (m_playerListType == FRIEND) {
                    tile->setPlayerID(at < m_friendList.size() ? m_friendList[at] : nullptr);
                    if (m_refreshSendState) tile->setData();
                } else if (m_playerListType == QQ_FRIEND) {
                    tile->setPlayerID(at < m_QQFriendList.size() && m_QQFriendList[at] ? m_QQFriendList[at]->playID
                                                                                      : 0);
                } else {
                    tile->setPlayerID(at < m_playerIDList.size() ? m_playerIDList[at] : 0);
                }
                // This restores the pointer lost in a rebuild, as the index outlives the tiles.
                if (i == m_selectedIndex) m_selectedPlayer = tile;
            }
        }
        SetBlockLoad(page);
    }
    m_curPage = page;
    showNumsOfPage();
}

// Grows the flags when needed and reports the page as not filled in that case. From 10 flags, page
// 8 still fits, while page 9 needs 11 and extends them to 20. The growth also gives SetBlockLoad
// the room it needs, so this has to be called first.
bool PlayerListLayer::IsLoadBlock(int page) {
    const std::size_t need = static_cast<std::size_t>(page) + 2;
    if (m_loadedPages.size() < need) {
        m_loadedPages.resize(static_cast<std::size_t>(page) + 11, false);
        return false;
    }
    return m_loadedPages[static_cast<std::size_t>(page)];
}

void PlayerListLayer::SetBlockLoad(int page) {
    if (page >= 0 && static_cast<std::size_t>(page) < m_loadedPages.size())
        m_loadedPages[static_cast<std::size_t>(page)] = true;
}

void PlayerListLayer::InitLoadBlock() {
    m_loadedPages.assign(10, false);
}

void PlayerListLayer::SetAllUnload() {
    // The length is kept; only the marks go.
    m_loadedPages.assign(m_loadedPages.size(), false);
}

void PlayerListLayer::SetAllLoad() {
    m_loadedPages.assign(m_loadedPages.size(), true);
}

void PlayerListLayer::showNumsOfPage() {
    if (m_pageLabel) {
        // Pages are counted from 0 inside and from 1 on screen. Page 0 of 3 reads "1/3" with only
        // the down button, and page 2 reads "3/3" with only the up button.
        m_pageLabel->setString(std::to_string(m_curPage + 1) + "/" + std::to_string(m_pageCount));
        m_pageLabel->setVisible(true);
    }
    const bool up = m_curPage != 0;
    const bool down = m_curPage + 1 < m_pageCount;
    if (m_pageUpItem) {
        m_pageUpItem->setEnabled(up);
        m_pageUpItem->setVisible(up);
    }
    if (m_pageDownItem) {
        m_pageDownItem->setEnabled(down);
        m_pageDownItem->setVisible(down);
    }
}

void PlayerListLayer::initAlertInfo() {
    // The label is made once, at the first empty list, and takes its text from the type at that
    // time; afterwards it is only shown or hidden.
    if (m_playerCount == 0 && !m_emptyLabel) {
        const char* key = m_playerListType == FRIEND
                              ? "当前没有好友!点击添加好友按钮,邀请好友.好友越多可以加快升级,提升游戏体验!"
                              : "返回玩家列表为空!";
        m_emptyLabel = CCLabelTTFAutoResize::create(localized(key), Size(m_contentSize.width * 0.75f, 0),
                                                    engine::TextAlignment::Center, kFont, 14);
        m_emptyLabel->setAnchorPoint(Point(0, 0));
        m_emptyLabel->setPosition(Point(m_contentSize.width * 0.125f, m_contentSize.height * 0.4f));
        m_emptyLabel->setColor(engine::Color3B(197, 197, 146));
        addChild(m_emptyLabel, 2);
    }
    if (m_playerCount > 0) {
        if (m_emptyLabel) m_emptyLabel->setVisible(false);
        if (m_pageLabel) m_pageLabel->setVisible(true);
    } else if (m_emptyLabel) {
        m_emptyLabel->setVisible(true);
    }
}

void PlayerListLayer::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // The page is widened to a signed 64-bit value, so the comparison with the signed count works
    // for any page number. This is how a page reached by swiping gets its tiles.
    if (static_cast<long long>(page) < m_pageCount) LoadBlock(static_cast<int>(page));
}

void PlayerListLayer::pressBTNUpDownPage(engine::Object* sender) {
    playWAV(kClick);
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !m_scrollLayer) return;
    int page = m_curPage;
    if (item->getTag() == kPageUpTag && m_curPage >= 1)
        page = m_curPage - 1;
    else if (item->getTag() == kPageDownTag && m_curPage + 1 < m_pageCount)
        page = m_curPage + 1;
    else
        return;
    // The target page is filled before the scrolling starts, so its tiles are there while it
    // slides in.
    LoadBlock(page);
    m_scrollLayer->moveToPage(static_cast<unsigned int>(page));
}

// ---- actions ----

void PlayerListLayer::sendPlayer(int playerId, SinglePlayerLayer*) {
    // The id is remembered because the success call carries none. A tile pointer would not do, as
    // a rebuild may delete the tile before the answer comes.
    m_sendingPlayerId = playerId;
    FriendInteractionNetManage::GetsharedInstance()->CTS_SendFriend(playerId);
}

// Searches all pages, not just the current one, since the user may have scrolled on while waiting.
// Pages not filled yet have no tiles and are passed over.
SinglePlayerLayer* PlayerListLayer::tileOf(int playerId) const {
    for (int page = 0; page < m_pageCount; ++page) {
        engine::Layer* layer = pageLayer(page);
        if (!layer || !layer->getChildren()) continue;
        for (engine::Object* child : *layer->getChildren()) {
            auto* tile = dynamic_cast<SinglePlayerLayer*>(child);
            if (tile && tile->getPlayerID() == playerId) return tile;
        }
    }
    return nullptr;
}

void PlayerListLayer::sendPlayerSuccess() {
    // A 0 means that no gift is waiting, or that the tiles were rebuilt since it was sent.
    if (m_sendingPlayerId == 0) return;
    SinglePlayerLayer* tile = tileOf(m_sendingPlayerId);
    if (!tile) {
        engine::log("PlayerListLayer::sendPlayerSuccess: friend %d has no tile", m_sendingPlayerId);
        m_sendingPlayerId = 0;
        return;
    }
    playWAV("Sound_Android/sendEnergy.ogg");
    SetPopMessageView(localized("赠送成功!"));
    tile->setData();
    // This comes after setData, so the disabled send button is the final state.
    tile->setEnableSend(false);
}

void PlayerListLayer::deletePlayer(int playerId) {
    // Only a return of 1 starts the busy indicator; STC_loadData is where it stops.
    if (friendStore() && friendStore()->RemoveFriend(playerId) == 1) startBusy();
}

void PlayerListLayer::SetPopMessageView(const char* text) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setMessage(text ? text : "");
    bubble->setLocation(Point(190, 110));
    bubble->ignoreAnchorPointForPosition(false);
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    bubble->setDelayTime(1);
    bubble->showAlertView();
    // The bubble is shared and may still hang on another node, and a node can have only one
    // parent. Removing it without cleanup keeps the actions already running on it.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    addChild(bubble, 4);
}

bool PlayerListLayer::objectIsShow(int index) const {
    // Whole division gives the page of an index: with 5 a page, index 7 is on page 1.
    return index / m_numAPage == m_curPage;
}

void PlayerListLayer::pressScrollLayer() {
    // The list passes itself as sender, so the owner can ask it for the selected tile.
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, this);
}

void PlayerListLayer::hiddenGoodsLighten() {
    if (m_selectedPlayer) m_selectedPlayer->hiddenLighten();
}

void PlayerListLayer::selectTile(SinglePlayerLayer* tile) {
    m_selectedPlayer = tile;
    // A null tile clears the pointer but keeps the index, so the next rebuild selects the same
    // place again if it is on the current page.
    if (tile) m_selectedIndex = tile->getIndex();
}

// Returns the tiles of the current page only, unlike tileOf.
std::vector<SinglePlayerLayer*> PlayerListLayer::tiles() const {
    std::vector<SinglePlayerLayer*> shown;
    engine::Layer* layer = pageLayer(m_curPage);
    if (!layer || !layer->getChildren()) return shown;
    for (engine::Object* child : *layer->getChildren())
        if (auto* tile = dynamic_cast<SinglePlayerLayer*>(child)) shown.push_back(tile);
    return shown;
}

// Presses the tile through its own handler, as a tap would. False means the player isn't on the
// current page, even if another page holds him.
bool PlayerListLayer::pressPlayer(int playerId) {
    for (SinglePlayerLayer* tile : tiles()) {
        if (tile->getPlayerID() != playerId) continue;
        tile->pressBTN(nullptr);
        return true;
    }
    return false;
}

// ---- touches ----

bool PlayerListLayer::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void PlayerListLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getMenuTouchPriorty(), false);
    // The scroll layer follows the list's priority. The page buttons get a number one lower, for
    // example -129 for a list at -128, and lower numbers are asked first, so a button press is not
    // taken as a touch on the list.
    if (m_scrollLayer) m_scrollLayer->setMenuTouchPri(getMenuTouchPriorty(), true, true);
    if (m_pageMenu) m_pageMenu->setHandlerPriority(getMenuTouchPriorty() - 1);
}

void PlayerListLayer::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    // The scroll layer handles touches of its own, so it has to be switched along with the list.
    if (m_scrollLayer) m_scrollLayer->setTouchEnabled(enabled);
}
