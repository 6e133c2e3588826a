// The alliance list of the diplomacy screen (its child at z 5, touch priority -129): the ranking of all
// alliances ten to a page from the alliance cache (the page count from the rank state, the current page
// complete before it shows, the next page asked ahead without waiting), paging, a page to go to, and a name
// to look up and apply to; each row opens the alliance's information popup. Leaders' names come from the
// profile cache, missing ones through profile queue 1. A text field attached to the keyboard lifts the
// diplomacy screen to the window's top edge and lowers it back on detach; a drag focuses nothing. Leaving
// the scene it clears the cache's pending slot and the queue's delegate where they still point at it.
// Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
namespace engine {
class TableView;
class TextFieldTTF;
} // namespace engine

class AllianceListLayer : public CCPRTLayer,
                          public engine::TextFieldDelegate,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public AllianceManagerProtocol,
                          public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kPageSize = 10;
    static constexpr int kMenuTag = 1000;
    enum FieldTag : int { Field_Name = 0, Field_Page = 1 };

    ENGINE_CREATE_FUNC(AllianceListLayer)
    bool init() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

    void GetARankState();
    void GetARankList();
    void initData();
    void InitPlayerInfo();
    void reloadTableView();

    void pressBtnPageUp(engine::Object* sender = nullptr);
    void pressBtnPageDown(engine::Object* sender = nullptr);
    void pressBtnPageGoto(engine::Object* sender = nullptr);
    void pressBtnAppeal(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    // The page number typed: its leading decimal digits (0 without any); a number too large for an int
    // counts as INT_MAX, above every page count.
    static int pageNumberOf(const std::string& text);

    int getPages() const { return m_pages; }
    int getPage() const { return m_page; }
    const std::vector<AllianceBasicInfo>& getShownList() const { return m_shown; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_pageLabel; }
    engine::TextFieldTTF* getNameField() const { return m_nameField; }
    engine::TextFieldTTF* getPageField() const { return m_pageField; }
    engine::TableView* getTableView() const { return m_table; }

private:
    void initView();
    void startWaiting();
    void stopWaiting();
    void applyTo(unsigned int aid);
    void STC_GetAIDByNAmeBack();
    void STC_AppAlliance(const AllianceMessageMap& map);

    CAllianceInfoDataManage* m_cache = nullptr;
    int m_total = 0;
    int m_pages = 1;
    int m_page = 0;
    int m_first = 1;
    int m_last = kPageSize;
    std::vector<AllianceBasicInfo> m_buffer;
    std::vector<AllianceBasicInfo> m_shown;
    unsigned int m_foundId = 0;
    engine::TableView* m_table = nullptr;
    engine::TextFieldTTF* m_nameField = nullptr;
    engine::TextFieldTTF* m_pageField = nullptr;
    CCLabelTTFAutoResize* m_pageLabel = nullptr;
    engine::Point m_touchStart;
};
