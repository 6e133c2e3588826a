// The avatar picker, opened by the attributes tab's avatar button at z-order 10 without a tag: 56 head pictures
// (ids 1 to 56) in a horizontal paged table of 240 × 60 (four a page), page buttons and a close button. Touching
// a head asks the lord screen (tag 13), when open, to confirm it, and hands its frame name and id to the tab (not
// owned; may be null). The picker sends nothing itself and stays open until closed. It claims and swallows every
// touch at -128; the table takes its touches at -129. Cells are built fresh for every request.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/TableView.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
class CCLordAttr;

// One head picture of the picker.
class ccAvatarCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(ccAvatarCell)
    ~ccAvatarCell() override = default;
    bool initCellWith(engine::TableView* table, const std::string& frameName);
    engine::Sprite* getPicture() const { return m_picture; }

private:
    engine::Sprite* m_picture = nullptr;
};

class CCScrollAvatar : public engine::Layer, public engine::TableViewDelegate, public engine::TableViewDataSource {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTablePriority = -129;
    static constexpr unsigned int kAvatars = 56;
    static constexpr int kPreviousTag = 0;
    static constexpr int kNextTag = 1;

    ENGINE_CREATE_FUNC(CCScrollAvatar)
    ~CCScrollAvatar() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(60, 60); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return kAvatars; }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void setLordAttr(CCLordAttr* tab) { m_lordAttr = tab; }
    CCLordAttr* getLordAttr() const { return m_lordAttr; }
    void pageBtnCallback(engine::Object* sender);
    void closeCallBack(engine::Object* sender);
    void removeview();

    engine::TableView* getTable() const { return m_table; }
    engine::MenuItem* getPreviousButton() const { return m_previous; }
    engine::MenuItem* getNextButton() const { return m_next; }

private:
    void initView();
    void showPageButtons();

    CCLordAttr* m_lordAttr = nullptr;
    engine::TableView* m_table = nullptr;
    engine::MenuItem* m_previous = nullptr;
    engine::MenuItem* m_next = nullptr;
};
