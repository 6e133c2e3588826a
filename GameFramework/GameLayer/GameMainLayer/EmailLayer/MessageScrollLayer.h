// The paged list of one record kind of the mailbox: five rows a page, pages built when first shown, the page
// label, the empty-list text and the delete-all button. Records come from the mail store; when the store lacks
// a page it asks the server and the list waits under the busy indicator, continuing its pending action when the
// next stored list answer arrives. The detail steps between records through it, from where the shown record lies
// in the store now (found by its id, so a newer record arrived meanwhile moves it down a place); a shown record
// deleted meanwhile leaves a gap that the next record has moved up into. Records stay the store's; the list keeps
// the shown record's id, never its pointer.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Friend/CMail.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

namespace engine {
class LabelTTF;
}
class CCMenuItemButton;
class CCPlayerMailManager;
class CCScrollLayer;
class EmailSingleMessage;

class MessageScrollLayer : public CCPRTLayer, public CCScrollLayerDelegate {
public:
    // What the next stored list answer continues with.
    enum PendingAction : int { kRebuild = 0, kOpenNext = 1, kOpenPrevious = 2, kBuildPage = 3 };

    ENGINE_CREATE_FUNC(MessageScrollLayer)
    bool init() override;

    void setMesType(MailType type);
    MailType getMesType() const { return m_listType; }
    void addScrollLayer();
    void reloadScrollLayer();
    void loadMessageSuc();
    void LoadNumber();
    void STC_DeleteAll(int result);
    void setCurrentMes(CMail* mail, int index);
    // A record after / before the shown one, as the store holds the list now.
    bool haveNextMes() const;
    bool haveForwardMes() const;
    void nextMes();
    void forwardMes();
    void deleteMesByMailID(int mailId, int index);
    bool objectIsShow(int index) const;
    void setTouchEnabled(bool enabled) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) override;
    // The detail removed a record that was not the newest.
    void lowerCurrentIndex() {
        if (m_currentIndex > 0) --m_currentIndex;
    }

    void pressBTNdeleteAll(engine::Object* sender);
    void deleteAllMail(engine::Object* sender);

    int getTotal() const { return m_total; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    int getCurrentIndex() const { return m_currentIndex; }
    // The shown record as the store holds it now; null when none is shown or the store no longer holds it.
    CMail* getCurrentMail() const;
    int getPendingAction() const { return m_pendingAction; }
    bool isNextPending() const { return m_nextPending; }
    bool isPreviousPending() const { return m_previousPending; }
    CCScrollLayer* getPageLayer() const { return m_pageLayer; }
    engine::LabelTTF* getPageLabel() const { return m_pageLabel; }
    engine::LabelTTF* getEmptyLabel() const { return m_emptyLabel; }
    CCMenuItemButton* getDeleteAllButton() const { return m_deleteAllButton; }
    // The rows built on a page, top first.
    std::vector<EmailSingleMessage*> rowsOfPage(int page) const;

private:
    void loadPage();
    bool fetch(int start, int count, std::vector<CMail*>& out);
    void rebuild();
    void LoadBlock(int page);
    bool IsLoadBlock(int page);
    void SetBlockLoad(int page);
    void showPageLabel();
    void initAlertInfo();
    void showEmpty();
    void step(int delta);
    // Where the shown record lies in the store's list now, by its id; `held` false when the store no longer holds
    // it (the place is then that of the record after it). Without a shown record, its kept index.
    int shownPlace(bool& held) const;
    // The last index of the list: the server's total, or the records held when a page brought more.
    int lastIndex() const;
    // The open detail of this list's tab sets its previous and next buttons again.
    void refreshShownDetail() const;
    void refreshWindowCount() const;

    MailType m_listType = MailType_Message;
    CCPlayerMailManager* m_store = nullptr;
    int m_pageSize = 5;
    int m_rowsPerPage = 5;
    int m_total = 0;
    int m_pageCount = 0;
    int m_currentPage = 0;
    std::vector<bool> m_pageLoaded;
    std::vector<CMail*> m_pageMails; // the store's records
    bool m_fetchOk = false;
    bool m_firstBuild = true;
    bool m_failAlertArmed = false;
    int m_pendingAction = kRebuild;
    bool m_nextPending = false;
    bool m_previousPending = false;
    int m_currentIndex = 0;
    // The shown record, by its id.
    bool m_hasCurrentMail = false;
    int m_currentMailId = 0;
    bool m_fixedPartsBuilt = false;
    CCScrollLayer* m_pageLayer = nullptr;
    engine::LabelTTF* m_pageLabel = nullptr;
    engine::LabelTTF* m_emptyLabel = nullptr;
    CCMenuItemButton* m_deleteAllButton = nullptr;
};
