/*
 * Shows the running events one page at a time, with title, text, period and the server clock. The
 * entries come from a dictionary held by the main screen's left view, under the keys a0, a1 and so
 * on. initView builds the labels and buttons, fetches the list and draws the first page;
 * btnPagesPressed moves m_pageIndex, and GetCampaignData brings the index into range and fills the
 * labels from that entry. The clock runs apart from this, through the update hook set in init.
 */
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

const engine::Color3B kBlack(0, 0, 0);
constexpr float kContentWidth = 310;
constexpr float kViewHeight = 100;

// A missing entry and a missing key both give an empty string, so a page with gaps still draws.
std::string entryText(engine::Dictionary* entry, const char* key) {
    const engine::String* value = entry ? entry->valueForKey(key) : nullptr;
    return value ? value->str() : std::string();
}

} // namespace

bool CampaignLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    // The cast skips a node of another type found under this tag. UpdateTime writes to m_time, so
    // the first tick has to come after initView has made that label.
    GeneralLayerManager::SetLayerUpdate(kTagCampaignLayer, [](engine::Node* layer) {
        if (auto* board = dynamic_cast<CampaignLayer*>(layer)) board->UpdateTime();
    });
    initFrame();
    initView();
    return true;
}

void CampaignLayer::initView() {
    m_list = nullptr;
    m_pageIndex = 0;
    m_count = 0;
    // Labels start black at size 14; the window title and the event title get their own colour
    // after the call.
    auto label = [this](const std::string& text, const Size& box, engine::TextAlignment align, const Point& anchor,
                        const Point& at, int z) {
        CCLabelTTFAutoResize* made = addLabel(text, box, align, 14, anchor, at, z);
        made->setColor(kBlack);
        return made;
    };
    const Point topLeft(0, 1);
    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&CampaignLayer::disappear));
    m_close->setAnchorPoint(topLeft);
    m_close->setPosition(Point(449, 282));
    m_title = label("活动名称", Size(280, 40), engine::TextAlignment::Center, topLeft, Point(100, 240), 0);
    m_title->setColor(engine::Color3B(250, 239, 56));
    label(localized("活动"), Size(80, 20), engine::TextAlignment::Center, Point(0.5f, 0.5f), Point(235, 266), 1)
        ->setColor(engine::Color3B(204, 205, 153));
    label(localized("活动内容:"), Size(80, 20), engine::TextAlignment::Right, topLeft, Point(30, 175), 0);
    label(localized("服务器时间:"), Size(80, 20), engine::TextAlignment::Right, topLeft, Point(30, 200), 0);
    m_time = label(" ", Size(150, 20), engine::TextAlignment::Left, topLeft, Point(130, 200), 0);
    // Fills the clock now, so that it is not blank until the first tick.
    UpdateTime();

    engine::Layer* container = engine::Layer::create();
    container->setContentSize(Size(kContentWidth, 110));
    m_contentView = engine::ScrollView::create(Size(kContentWidth, kViewHeight), container);
    m_contentView->setPosition(Point(105, 70));
    m_contentView->setDirection(engine::ScrollDirection::Vertical);
    // The container is 110 high and the view 100, so an offset of 100 - 110 = -10 puts the
    // container's top at the view's top. GetCampaignData applies the same rule to the real text
    // height.
    m_contentView->setContentOffset(Point(0, -10));
    m_contentView->setTouchPriority(kTouchPriority - 1);
    addChild(m_contentView, 2);
    // Height 0 lets the label grow with its text, wrapped at 280; GetCampaignData reads the
    // resulting height.
    m_content = CCLabelTTFAutoResize::create(" ", Size(280, 0), engine::TextAlignment::Left, kFont, 14);
    m_content->setColor(kBlack);
    m_content->setAnchorPoint(topLeft);
    m_content->setPosition(Point(26, 110));
    container->addChild(m_content);

    label(localized("活动时间:"), Size(80, 20), engine::TextAlignment::Right, topLeft, Point(30, 67), 0);
    m_period = label(" ", Size(280, 20), engine::TextAlignment::Left, topLeft, Point(130, 67), 0);
    m_page = label(" ", Size(80, 20), engine::TextAlignment::Center, topLeft, Point(200, 44), 0);

    m_pageUp = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                               engine::menuSelector(&CampaignLayer::btnPagesPressed));
    m_pageDown = CCMenuItemButton::itemFromFrame("page_down_1.png", "page_down_2.png", nullptr, this,
                                                 engine::menuSelector(&CampaignLayer::btnPagesPressed));
    const Point places[2] = {Point(160, 49), Point(295, 49)};
    CCMenuItemButton* pages[2] = {m_pageUp, m_pageDown};
    for (int i = 0; i < 2; ++i) {
        pages[i]->setContentSize(Size(25, 50));
        pages[i]->setAnchorPoint(topLeft);
        pages[i]->setPosition(places[i]);
    }
    // The list and its count must be set before the GetCampaignData call below, which would
    // otherwise draw the page for no events.
    m_list = mainScreenList();
    m_count = m_list ? static_cast<int>(m_list->count()) : 0;
    engine::Menu* menu = engine::Menu::create(m_close, m_pageUp, m_pageDown, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 1);
    GetCampaignData();
}

// Redraws everything that depends on the page. It needs the labels and the scroll view from
// initView, and an m_count that matches the list.
void CampaignLayer::GetCampaignData() {
    if (m_count <= 0) {
        m_page->setString("1/1");
        const char* none = localized("无活动");
        m_title->setString(none);
        m_content->setString(none);
        m_period->setString(none);
        return;
    }
    // The list may have become shorter since the last draw. With index 3 and only 3 entries left,
    // the index drops to 2 and the page reads 3/3. The count is at least 1 here, so the upper
    // limit cannot push the index below 0.
    if (m_pageIndex < 0) m_pageIndex = 0;
    if (m_pageIndex > m_count - 1) m_pageIndex = m_count - 1;
    m_page->setString(std::to_string(m_pageIndex + 1) + "/" + std::to_string(m_count));
    // Keys count from 0 while the page label counts from 1: page 3/5 reads a2.
    engine::Dictionary* entry =
        m_list ? m_list->get<engine::Dictionary>("a" + std::to_string(m_pageIndex)) : nullptr;
    m_title->setString(entryText(entry, "t"));
    m_content->setString(entryText(entry, "c"));
    // The height is measured after the text is set and cut to a whole number, so 153.6 becomes
    // 153.
    const float h = static_cast<float>(static_cast<long>(m_content->getContentSize().height));
    m_content->setPosition(Point(26, h));
    m_contentView->setContentSize(Size(kContentWidth, h));
    // Shows the text from its first line. A height of 250 gives offset -150; a short text of
    // height 60 gives 40, which lifts it to the top of the view.
    m_contentView->setContentOffset(Point(0, kViewHeight - h));
    const std::string start = entryText(entry, "s");
    // A start of "0" marks an event without an end, and its end value is not read. Otherwise the
    // period is start and end joined by a tilde.
    m_period->setString(start == "0" ? std::string(localized("长期有效")) : start + " ~ " + entryText(entry, "e"));
}

void CampaignLayer::btnPagesPressed(engine::Object* sender) {
    playWAV(kClickSound);
    // The count is read again on each press, so the limits below fit the list as it is now. On the
    // first or last page the index stays, but the page is still redrawn and its text scrolls back
    // to the top.
    m_count = m_list ? static_cast<int>(m_list->count()) : 0;
    if (sender == m_pageUp && m_pageIndex > 0) --m_pageIndex;
    else if (sender == m_pageDown && m_pageIndex < m_count - 1) ++m_pageIndex;
    GetCampaignData();
}

// Gives null while the main view or its left view is absent; the callers treat that as no events.
engine::Dictionary* CampaignLayer::mainScreenList() {
    auto* mainView =
        dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView));
    if (!mainView || !mainView->getLeftView()) return nullptr;
    return mainView->getLeftView()->ReturnCampaignList();
}

// Returns true when there is at least one event. It asks the main screen directly instead of using
// m_list or m_count, so the answer does not depend on initView having run.
bool CampaignLayer::IfNodata() {
    engine::log("***CampaignLayer::IfNodata()***");
    engine::Dictionary* list = mainScreenList();
    return list && list->count() > 0;
}

void CampaignLayer::UpdateTime() {
    // The buffer starts zeroed, so without a server time it stays empty and the label gets a
    // single space.
    char text[26] = {};
    if (CCDate* now = GeneralDataManage::GetIntance()->GetRemoteSystemTime()) now->to_str(text, sizeof text);
    m_time->setString(text[0] ? text : " ");
}
