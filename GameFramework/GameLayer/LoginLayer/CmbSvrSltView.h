// The merged-server role choice (screen tag 72, z 10): opened by the login module when a merged server offers
// several characters and none is picked by itself. One button per role of LoginNetModule::GetCmbSvrAccounts
// (read afresh at every request of the table), three to a row (SingleSvrCell). It stops the busy indicator when
// built, slides in when it enters and is modal: it claims and swallows every touch at -128. Closing without a
// choice plays "Sound_Android/resource.ogg", unregisters every net module from the socket manager and slides
// the choice out. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/LoginLayer/LoginListPopup.h"

namespace engine {
class TableView;
}

class CmbSvrSltView : public LoginListPopup {
public:
    ENGINE_CREATE_FUNC(CmbSvrSltView)
    bool init() override;
    void initView();
    void onEnter() override;

    // Closing without a choice (the close button).
    void pressBTNClose() override;

    // --- table ---
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;

    engine::TableView* getTable() const { return m_table; }

private:
    void closePressed(engine::Object* sender);

    engine::TableView* m_table = nullptr;
};
