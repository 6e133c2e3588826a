#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"

#include <string>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

void PlayerListLayer::setNumAPageAndLineCount(int perPage, int lines) {
    m_perPage = perPage > 0 ? perPage : 1;
    m_lines = lines > 0 ? lines : 1;
}

void PlayerListLayer::setPlayerList(std::vector<int>& ids) {
    m_ids = ids;
    reloadScrollLayer();
}

void PlayerListLayer::loadNumber() {
    ++m_loads;
    reloadScrollLayer();
}

void PlayerListLayer::loadNumber(int type) {
    constexpr int kNeighbours = 1, kPlatformFriends = 4;
    if (type == kNeighbours) {
        loadNumber();
    } else if (type == kPlatformFriends) {
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        PlayerInfoModule::GetsharedInstance()->requestQQFriendInfo();
    }
}

void PlayerListLayer::STC_loadNeighorBack(unsigned char /*result*/) {
    ++m_neighbourReplies;
    loadNumber();
}

int PlayerListLayer::getPageCount() const {
    const std::size_t count = m_ids.size();
    const std::size_t per = static_cast<std::size_t>(m_perPage);
    return static_cast<int>((count + per - 1) / per);
}

void PlayerListLayer::setCurPage(int page) {
    const int pages = getPageCount();
    // Without ids yet the page is kept for the ids still to come.
    m_page = page < 0 ? 0 : page;
    if (pages > 0 && m_page >= pages) m_page = pages - 1;
    buildTiles();
}

void PlayerListLayer::reloadScrollLayer() {
    ++m_rebuilds;
    const int pages = getPageCount();
    if (pages > 0 && m_page >= pages) m_page = pages - 1;
    buildTiles();
}

void PlayerListLayer::showPage() {
    if (m_pageLabel) return;
    m_pageLabel = engine::LabelTTF::create("0/0", "Times New Roman", 12);
    m_pageLabel->setPosition(engine::Point(getContentSize().width / 2, -10));
    addChild(m_pageLabel, 1);
    buildTiles();
}

void PlayerListLayer::showBtnUpDownPage() {
    if (m_pageButtons) return;
    m_pageButtons = engine::Node::create();
    addChild(m_pageButtons, 1);
}

void PlayerListLayer::setDelegate(engine::Object* target, engine::SEL_Menu callback) {
    m_target = target;
    m_callback = callback;
}

bool PlayerListLayer::pressPlayer(int playerId) {
    for (SinglePlayerLayer* tile : tiles()) {
        if (tile->getPlayerID() != playerId) continue;
        m_selected = tile;
        if (m_target && m_callback) engine::invokeSelector(m_target, m_callback, this);
        return true;
    }
    return false;
}

std::vector<SinglePlayerLayer*> PlayerListLayer::tiles() const {
    std::vector<SinglePlayerLayer*> shown;
    if (!m_tiles || !m_tiles->getChildren()) return shown;
    for (engine::Object* child : *m_tiles->getChildren())
        if (auto* tile = dynamic_cast<SinglePlayerLayer*>(child)) shown.push_back(tile);
    return shown;
}

void PlayerListLayer::buildTiles() {
    m_selected = nullptr;
    if (m_tiles) m_tiles->removeFromParentAndCleanup(true);
    m_tiles = engine::Node::create();
    addChild(m_tiles, 0);
    const std::size_t per = static_cast<std::size_t>(m_perPage);
    const std::size_t first = static_cast<std::size_t>(m_page) * per;
    const float width = getContentSize().width / static_cast<float>(m_perPage);
    for (std::size_t i = first; i < m_ids.size() && i < first + per; ++i) {
        SinglePlayerLayer* tile = SinglePlayerLayer::create();
        tile->setPlayerID(m_ids[i]);
        tile->setPlayerType(m_playerType);
        tile->setContentSize(engine::Size(width, getContentSize().height));
        tile->setPosition(engine::Point(width * static_cast<float>(i - first), 0));
        m_tiles->addChild(tile);
    }
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_pageLabel)) {
        const int pages = getPageCount();
        label->setString(std::to_string(pages == 0 ? 0 : m_page + 1) + "/" + std::to_string(pages));
    }
}
