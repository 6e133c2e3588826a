/*
 * Shows mails or system messages as vertical pages of rows and keeps that view in step with the
 * mail store. setMesType has to run first, because it picks the kind and takes the store pointer.
 * The first addScrollLayer only starts the busy indicator; loadMessageSuc, run when a list answer
 * is in, does the real build and later resumes whatever was waiting. loadPage fetches by
 * m_currentPage, so that field is set before another page is loaded. After a deletion the pages
 * are rebuilt from the store, not patched.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/MessageScrollLayer.h"

#include <algorithm>
#include <string>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageDetail.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailSingleMessage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kRowHeight = 32;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

EmailLayer* mailWindow() {
    return dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
}

void startBusy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void stopBusy() {
    CustomIndicator::sharedInstance()->StopRunning();
}

} // namespace

bool MessageScrollLayer::init() {
    if (!CCPRTLayer::init()) return false;
    m_pageLoaded.assign(10, false);
    return true;
}

void MessageScrollLayer::setMesType(MailType type) {
    m_listType = type;
    // The kind may be set again, but label, button and store pointer are made once; without this
    // return a second call would stack another label and menu on the first.
    if (m_fixedPartsBuilt) return;
    m_fixedPartsBuilt = true;
    setContentSize(Size(480, 160));
    m_pageLabel = CCLabelTTFAutoResize::create("", Size(50, 20), engine::TextAlignment::Left, kFont, 12);
    m_pageLabel->setColor(engine::Color3B(255, 255, 255));
    m_pageLabel->setAnchorPoint(Point(0, 0));
    m_pageLabel->setPosition(Point(220, 1));
    addChild(m_pageLabel, 2);
    m_deleteAllButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("全部删除"), 12, this,
        engine::menuSelector(&MessageScrollLayer::pressBTNdeleteAll), engine::Color3B(204, 205, 153), kFont);
    m_deleteAllButton->setPosition(Point(65, 11));
    engine::Menu* menu = engine::Menu::create(m_deleteAllButton, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 2);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    m_store = hub ? hub->GetPlayerMailManagerPointer() : nullptr;
}

void MessageScrollLayer::refreshWindowCount() const {
    if (EmailLayer* window = mailWindow()) window->InitMailNums();
}

// False without a store, or when the store lacks the range and has to ask the server; the records
// then come with a later answer, through loadMessageSuc.
bool MessageScrollLayer::fetch(int start, int count, std::vector<CMail*>& out) {
    if (!m_store) return false;
    return m_listType == MailType_Mail ? m_store->GetAllMail(start, count, out)
                                       : m_store->GetAllMessage(start, count, out);
}

// Reads the total and the records of m_currentPage: page 2 asks for five records from index 10.
// Without a store the total is 0 and the fetch fails, so neither the wait nor the empty text
// starts.
void MessageScrollLayer::loadPage() {
    m_pageMails.clear();
    m_total = !m_store ? 0 : m_listType == MailType_Mail ? m_store->GetMailSize() : m_store->GetMessageSize();
    m_fetchOk = fetch(m_currentPage * m_pageSize, m_pageSize, m_pageMails);
    refreshWindowCount();
    if (!m_fetchOk && m_total > 0) {
        m_failAlertArmed = true;
        startBusy();
    } else if (m_fetchOk && m_total == 0) {
        showEmpty();
    }
}

void MessageScrollLayer::addScrollLayer() {
    // Set ahead of the early returns, so that an answer arriving after one of them runs the whole
    // build again.
    m_pendingAction = kRebuild;
    if (m_firstBuild) {
        startBusy();
        m_firstBuild = false;
        return;
    }
    loadPage();
    if (!m_fetchOk || m_total <= 0) return;
    if (m_emptyLabel) m_emptyLabel->setVisible(false);
    if (m_deleteAllButton) m_deleteAllButton->setEnabled(true);
    // Rounds up: 11 records at 5 a page give (11 + 4) / 5 = 3 pages. The sum is done in long long
    // so that a total near the int limit does not overflow.
    m_pageCount = static_cast<int>((static_cast<long long>(m_total) + m_rowsPerPage - 1) / m_rowsPerPage);
    engine::Array* pages = engine::Array::create();
    for (int i = 0; i < m_pageCount; ++i)
        pages->addObject(engine::Layer::create());
    m_pageLayer = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeVertical, Size(480, 160));
    if (!m_pageLayer) return;
    m_pageLayer->setPosition(Point(20, 25));
    m_pageLayer->setShowPagesIndicator(false);
    m_pageLayer->setDelegate(this);
    m_pageLayer->setMenuTouchPri(-128, true, false);
    addChild(m_pageLayer);
    // A list that has shrunk can leave the old page past the end: page 3 becomes 2 when three
    // pages remain. LoadBlock builds no rows for a page outside the array, so the clamp comes
    // first.
    if (m_currentPage > m_pageCount - 1) m_currentPage = m_pageCount - 1;
    if (m_currentPage < 0) m_currentPage = 0;
    LoadBlock(m_currentPage);
    m_pageLayer->selectPage(static_cast<unsigned int>(m_currentPage));
}

// Drops the page layer with its rows and clears the marks. A mark left set would make LoadBlock
// take a new, empty page for a built one and leave it blank. m_currentPage is kept, so the list
// reopens where it was.
void MessageScrollLayer::rebuild() {
    if (m_pageLayer) {
        m_pageLayer->removeFromParentAndCleanup(true);
        m_pageLayer = nullptr;
    }
    m_pageLoaded.assign(m_pageLoaded.size(), false);
    addScrollLayer();
}

void MessageScrollLayer::reloadScrollLayer() {
    rebuild();
}

void MessageScrollLayer::STC_DeleteAll(int result) {
    engine::log("mail list delete answer: %d", result);
    reloadScrollLayer();
}

// Also makes room for the mark: with 10 marks, page 8 is read directly, while page 9 enlarges the
// vector to 20 and counts as not built. SetBlockLoad never grows it and relies on this call having
// come first.
bool MessageScrollLayer::IsLoadBlock(int page) {
    if (page < 0) return false;
    if (m_pageLoaded.size() < static_cast<std::size_t>(page) + 2) {
        m_pageLoaded.resize(static_cast<std::size_t>(page) + 11, false);
        return false;
    }
    return m_pageLoaded[static_cast<std::size_t>(page)];
}

void MessageScrollLayer::SetBlockLoad(int page) {
    if (page >= 0 && static_cast<std::size_t>(page) < m_pageLoaded.size())
        m_pageLoaded[static_cast<std::size_t>(page)] = true;
    else
        engine::log("mail list page %d beyond its marks", page);
}

void MessageScrollLayer::LoadBlock(int page) {
    m_pendingAction = kBuildPage;
    if (page < 0) page = 0;
    if (!IsLoadBlock(page)) {
        // loadPage works from m_currentPage, so the wanted page stands there during the call and
        // the shown one is put back.
        const int shown = m_currentPage;
        m_currentPage = page;
        loadPage();
        m_currentPage = shown;
    }
    engine::Array* pages = m_pageLayer ? m_pageLayer->getPages() : nullptr;
    // Without a good fetch the page stays unmarked, and the next answer or visit tries to build it
    // again.
    if (!IsLoadBlock(page) && !m_pageMails.empty() && m_fetchOk && pages &&
        static_cast<unsigned int>(page) < pages->count()) {
        auto* target = dynamic_cast<engine::Layer*>(pages->objectAtIndex(static_cast<unsigned int>(page)));
        std::size_t k = 0;
        const long long first = static_cast<long long>(page) * m_rowsPerPage;
        // Rows carry their index in the whole list, not on the page: page 2 runs from 10 to 14, or
        // ends sooner when the total or the fetched records do.
        for (long long i = first; i < m_total && k < m_pageMails.size() && i < first + m_rowsPerPage; ++i, ++k) {
            EmailSingleMessage* row = EmailSingleMessage::create();
            row->setMesType(m_listType);
            row->setParentLayer(this);
            row->setAnchorPoint(Point(0, 0));
            // y grows upwards, so the first record goes highest: k = 0 gives 32 * 4 = 128 and k =
            // 4 gives 0, which fills the page height of 160.
            row->setPosition(Point(0, static_cast<float>(kRowHeight * (m_rowsPerPage - 1 - static_cast<int>(k)))));
            row->setCMail(m_pageMails[k], static_cast<int>(i));
            if (target) target->addChild(row);
        }
        SetBlockLoad(page);
    }
    // Set even when no rows were built, so that loadMessageSuc fetches this page once the answer
    // is in.
    m_currentPage = page;
    showPageLabel();
}

void MessageScrollLayer::showPageLabel() {
    if (!m_pageLabel) return;
    m_pageLabel->setString(std::to_string(m_currentPage + 1) + "/" + std::to_string(m_pageCount));
    m_pageLabel->setVisible(true);
}

std::vector<EmailSingleMessage*> MessageScrollLayer::rowsOfPage(int page) const {
    std::vector<EmailSingleMessage*> rows;
    engine::Array* pages = m_pageLayer ? m_pageLayer->getPages() : nullptr;
    if (!pages || page < 0 || static_cast<unsigned int>(page) >= pages->count()) return rows;
    auto* layer = dynamic_cast<engine::Node*>(pages->objectAtIndex(static_cast<unsigned int>(page)));
    if (!layer || !layer->getChildren()) return rows;
    for (engine::Object* child : *layer->getChildren())
        if (auto* row = dynamic_cast<EmailSingleMessage*>(child)) rows.push_back(row);
    return rows;
}

void MessageScrollLayer::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page) {
    // A page outside the count is ignored. LoadBlock fetches only for a page without rows, so
    // scrolling back to a built one needs no fetch.
    if (static_cast<long long>(page) < m_pageCount) {
        m_currentPage = static_cast<int>(page);
        LoadBlock(m_currentPage);
    }
}

// With records to show, the busy indicator runs until loadMessageSuc stops it. With a total of 0
// there is nothing to wait for, so the empty text appears at once.
void MessageScrollLayer::LoadNumber() {
    m_total = !m_store ? 0 : m_listType == MailType_Mail ? m_store->GetMailSize() : m_store->GetMessageSize();
    refreshWindowCount();
    if (m_total > 0) {
        if (m_store) {
            if (m_listType == MailType_Mail)
                m_store->InitGetMail();
            else
                m_store->InitGetMessage();
        }
        startBusy();
    } else {
        stopBusy();
        showEmpty();
    }
    refreshWindowCount();
    refreshShownDetail();
}

void MessageScrollLayer::initAlertInfo() {
    if (m_emptyLabel) return;
    const char* key = m_listType == MailType_Mail ? "当前没有邮件" : "当前没有系统消息";
    m_emptyLabel = CCLabelTTFAutoResize::create(localized(key), Size(200, 50), engine::TextAlignment::Center, kFont, 16);
    m_emptyLabel->setColor(engine::Color3B(204, 205, 153));
    m_emptyLabel->setAnchorPoint(Point(0.5f, 0.5f));
    m_emptyLabel->setPosition(Point(240, 80));
    addChild(m_emptyLabel, 2);
}

void MessageScrollLayer::showEmpty() {
    initAlertInfo();
    m_emptyLabel->setVisible(true);
    if (m_pageLabel) m_pageLabel->setVisible(false);
    if (m_deleteAllButton) m_deleteAllButton->setEnabled(false);
}

// loadPage runs before stopBusy because a failing fetch turns the indicator on again, and this
// answer has ended the wait either way. A continuation further down may start a new wait.
void MessageScrollLayer::loadMessageSuc() {
    loadPage();
    stopBusy();
    // The answer may have brought records newer or older than the one the detail shows.
    refreshShownDetail();
    if (!m_fetchOk) {
        if (m_failAlertArmed) {
            m_failAlertArmed = false;
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("更新失败!"), AlertTypeConfirm);
        }
        return;
    }
    // A waiting step goes before m_pendingAction, because LoadBlock may have overwritten that with
    // kBuildPage in the meantime, for instance after a scroll.
    if (m_previousPending) {
        forwardMes();
    } else if (m_nextPending) {
        nextMes();
    } else {
        switch (m_pendingAction) {
        case kOpenNext:
            nextMes();
            break;
        case kOpenPrevious:
            forwardMes();
            break;
        case kBuildPage:
            LoadBlock(m_currentPage);
            if (m_pageLayer && m_currentPage < m_pageCount)
                m_pageLayer->selectPage(static_cast<unsigned int>(m_currentPage));
            break;
        default:
            rebuild();
            break;
        }
    }
}

// A null mail means that no record is shown; shownPlace then falls back on the index given here.
void MessageScrollLayer::setCurrentMes(CMail* mail, int index) {
    m_hasCurrentMail = mail != nullptr;
    m_currentMailId = mail ? mail->m_mailId : 0;
    m_currentIndex = index;
}

CMail* MessageScrollLayer::getCurrentMail() const {
    if (!m_hasCurrentMail || !m_store) return nullptr;
    return m_listType == MailType_Mail ? m_store->GetMail(m_currentMailId) : m_store->GetMessage(m_currentMailId);
}

int MessageScrollLayer::shownPlace(bool& held) const {
    held = true;
    if (!m_hasCurrentMail || !m_store) return m_currentIndex;
    held = getCurrentMail() != nullptr;
    return m_store->PlaceOf(m_listType, m_currentMailId);
}

int MessageScrollLayer::lastIndex() const {
    if (!m_store) return m_total - 1;
    const int total = m_listType == MailType_Mail ? m_store->GetMailSize() : m_store->GetMessageSize();
    return std::max(total, m_store->HeldCount(m_listType)) - 1;
}

bool MessageScrollLayer::haveNextMes() const {
    bool held = true;
    const int place = shownPlace(held);
    // If the record at place 2 of 5 was deleted, its successor now lies at 2 and the last index is
    // 3, so 2 itself is tested. Were it still held, the next place would be 3.
    return (held ? place + 1 : place) <= lastIndex();
}

// A deletion of the shown record does not move those before it, so the held flag plays no part
// here.
bool MessageScrollLayer::haveForwardMes() const {
    bool held = true;
    return shownPlace(held) > 0;
}

void MessageScrollLayer::refreshShownDetail() const {
    EmailLayer* window = mailWindow();
    EmailMessageLayer* tab = !window                       ? nullptr
                             : m_listType == MailType_Mail ? window->getMailTab()
                                                           : window->getMessageTab();
    EmailMessageDetail* detail = tab ? tab->getDetail() : nullptr;
    if (detail && detail->getScrollView() == this && detail->isVisible()) detail->setUpDownMesState();
}

// Opens the neighbouring record or waits for it. While a request runs the pending flag stays set,
// so loadMessageSuc calls the step again and the target is worked out anew.
void MessageScrollLayer::step(int delta) {
    bool& pending = delta > 0 ? m_nextPending : m_previousPending;
    pending = true;
    // From where the shown record lies now: an answer meanwhile may have brought newer records or deleted it.
    bool held = true;
    const int place = shownPlace(held);
    // From place 4 a step forward goes to 5 and a step back to 3. If the shown record is gone,
    // forward stays at 4, where the next one has moved up.
    const int target = delta > 0 ? (held ? place + 1 : place) : place - 1;
    std::vector<CMail*> one;
    // A negative target is not fetched, which leaves asked false and ends the step below.
    const bool asked = target >= 0 && !fetch(target, 1, one);
    if (one.empty()) {
        if (!asked) {
            // Nothing there and nothing asked for: no answer would end a wait.
            pending = false;
            engine::log("MessageScrollLayer::step: no record at %d", target);
            return;
        }
        startBusy();
        m_pendingAction = delta > 0 ? kOpenNext : kOpenPrevious;
        return;
    }
    CMail* mail = one.front();
    m_currentIndex = target;
    m_hasCurrentMail = true;
    m_currentMailId = mail->m_mailId;
    if (EmailLayer* window = mailWindow()) {
        if (m_listType == MailType_Mail) {
            window->setMailState(true);
            window->setMailCMail(mail, m_currentIndex);
        } else {
            window->setMesState(true);
            window->setMesCMail(mail, m_currentIndex);
        }
    }
    if (mail->m_readFlag == 0 && m_store) {
        if (m_listType == MailType_Mail)
            m_store->MakeMailAsRead(mail->m_mailId);
        else
            m_store->MakeMessageAsRead(mail->m_mailId);
    }
    pending = false;
    // Index 12 gives page 2. The page layer is not moved here; the next rebuild opens on this
    // page.
    m_currentPage = m_currentIndex / m_rowsPerPage;
}

void MessageScrollLayer::nextMes() {
    step(1);
}

void MessageScrollLayer::forwardMes() {
    step(-1);
}

void MessageScrollLayer::deleteMesByMailID(int mailId, int index) {
    if (!m_store) return;
    const bool deleted =
        m_listType == MailType_Mail ? m_store->DelMail(mailId, true) : m_store->DelMessage(mailId, true);
    if (!deleted) return;
    // A record alone on the last page takes the page with it, so the list goes back one: with 11
    // records, index 10 on page 2 passes each test and page 1 is shown next. The test needs the
    // total and page count from before the deletion, so it precedes rebuild, which may renew them.
    if (m_currentPage + 1 == m_pageCount && static_cast<long long>(index) + 1 == m_total && index % m_rowsPerPage == 0 &&
        m_currentPage > 0)
        --m_currentPage;
    rebuild();
}

bool MessageScrollLayer::objectIsShow(int index) const {
    return m_rowsPerPage > 0 && m_currentPage == index / m_rowsPerPage;
}

void MessageScrollLayer::setTouchEnabled(bool enabled) {
    CCPRTLayer::setTouchEnabled(enabled);
    if (m_pageLayer) m_pageLayer->setTouchEnabled(enabled);
}

void MessageScrollLayer::pressBTNdeleteAll(engine::Object*) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("要删除所有的邮件吗?"), AlertTypeConfirmCancel);
    // Only confirming leads to deleteAllMail; cancelling has no callback.
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&MessageScrollLayer::deleteAllMail), nullptr);
}

void MessageScrollLayer::deleteAllMail(engine::Object*) {
    if (!m_store || !m_store->DelAllMail(m_listType)) return;
    // Page 0 makes the rebuild fetch from index 0. The count is cleared by hand because
    // addScrollLayer returns before computing one when the list is empty.
    m_pageCount = 0;
    m_currentPage = 0;
    rebuild();
}
