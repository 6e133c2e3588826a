// The paged grid of the pet screens: beasts, atlas entries, fragments or war souls, one cell (PetIconSingle) per
// position, laid out column by column from the top and paged horizontally by buttons or by dragging. It keeps one
// selected item with a highlight, counts checks up to a maximum, optionally locks cells beyond a capacity, and
// reports selections and checks to its owner. Cells are built page by page, the first time a page is shown, and
// reused for later data. The style word (PetScrollStyle, plus the cell bits) comes with the data. Rendering
// thread only.
#pragma once

#include <map>
#include <vector>

#include "Engine/Layer.h"
#include "Engine/ScrollViewDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetIconSingle/PetIconSingle.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;
class CPetData;
namespace engine {
class ScrollView;
}

// A war-soul stack: key (kind, level), souls in the stack, slot on its beast (0 in the backpack).
struct PetEquipInfo {
    PetEquipInfo();
    ObjectID objectId;
    int count;
    int slot;
};

// A fragment stack.
struct PetElmentInfo {
    int elementId = 0;
    int count = 0;
};

// The data handed to a grid; the grid keeps no reference to it.
struct PetScrollViewInfo {
    int kind = PetIconKind_Beast;
    std::vector<CPetData*> petList;     // 46, in display order; owned by the pet manager
    std::vector<PetEquipInfo> equipList; // 57
    std::vector<PetElmentInfo> elementList; // 56
    std::map<int, bool> atlasMap;       // 461: pet id → owned
};

struct CurrentSingle {
    PetIconSingleInfo info;
    PetIconSingle* cell = nullptr;
};

// The bits of the style word the grid itself reads.
enum PetScrollStyle : int {
    PetScrollStyle_MultiCheck = 0x10,
    PetScrollStyle_KeepIndex = 0x200,
    PetScrollStyle_NoFirstSelect = 0x1000,
    PetScrollStyle_NoPageLabel = 0x2000,
    PetScrollStyle_TapChecks = 0x10000,
    PetScrollStyle_FirstSelectArmed = 0x100000,
    PetScrollStyle_Capacity = 0x1000000,
    PetScrollStyle_NoHighlight = 0x10000000,
};

class PetScrollViewDelegate {
public:
    virtual ~PetScrollViewDelegate() = default;
    // The int is the item's position within its page.
    virtual void selectedSingleData(PetIconSingleInfo&, int) {}
    virtual void checkSingleData(PetIconSingleInfo&, int) {}
    virtual void uncheckSingleData(PetIconSingleInfo&, int) {}
};

class PetScrollView : public engine::Layer, public PetIconSingleDelegate, public engine::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kPageMenuTag = 1000;
    static constexpr float kMarginShare = 0.56f;
    static constexpr float kLabelRow = 0.25f;
    static constexpr float kCheckToastSeconds = 4;

    // A grid centred on the rectangle's origin, of its size, touch enabled; null when the layer fails.
    static PetScrollView* createWithRect(const engine::Rect& rect);
    ~PetScrollView() override;
    bool init() override;

    void setOnePageFrame(int rows, int columns);
    void setPetQueue(PetScrollViewInfo info, int style);
    void setCheckMax(int max);
    void checkPetByNum(int count);
    void setFirstSelect(PetIconSingleInfo& info);
    void setBagCapacity(int capacity, bool apply);
    void setLabPageOriginY(float dy);
    void setDelegate(PetScrollViewDelegate* delegate) { m_delegate = delegate; }
    PetScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setBackgroundColor(const engine::Color3B& colour);
    void setBackgroundColor(const engine::Color3B& colour, float width, float height);
    void loadPageByIndex(int index);

    static void mapToVectorWithEquip(const std::map<ObjectID, int>& souls, std::vector<PetEquipInfo>& out);
    static void mapToVectorWithElment(const std::map<int, int>& fragments, std::vector<PetElmentInfo>& out);

    void selectedPetData(PetIconSingleInfo& info) override;
    bool checkPetData(PetIconSingleInfo& info) override;
    void uncheckPetData(PetIconSingleInfo& info) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void pageUpPressed(engine::Object* sender);
    void pageDownPressed(engine::Object* sender);

    int getStyle() const { return m_style; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<PetIconSingleInfo>& getItems() const { return m_items; }
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }
    int getCellSize() const { return m_cellSize; }
    int getCheckedCount() const { return m_checkedCount; }
    int getLastIndex() const { return m_lastIndex; }
    const CurrentSingle& getCurrentSingle() const { return m_current; }
    // The cell of a position, null before its page was shown.
    PetIconSingle* getCell(int index) const;
    engine::ScrollView* getScrollView() const { return m_scroll; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_pageLabel; }
    CCMenuItemButton* getPageUpButton() const { return m_pageUp; }
    CCMenuItemButton* getPageDownButton() const { return m_pageDown; }

private:
    bool layoutReady() const { return m_perPage > 0; }
    void layOut();
    void buildView();
    void dataRecombination(const PetScrollViewInfo& info);
    void initBlockFlag();
    void addScrollView();
    void loadPage(int page, bool scroll);
    void updatePageDisplay();
    void selectIndex(int index);
    PetIconSingle* findCurPet(const PetIconSingleInfo& info, int& index) const;
    int positionInPage(int index) const { return m_perPage > 0 ? index % m_perPage : 0; }

    int m_kind = PetIconKind_Beast;
    int m_style = 0;
    std::vector<PetIconSingleInfo> m_items;
    int m_rows = 0;
    int m_columns = 0;
    int m_perPage = 0;
    int m_cellSize = 0;
    float m_labelHeight = kLabelRow;
    bool m_labelHidden = false;
    float m_labelOffset = 0;
    int m_pageCount = 1;
    int m_currentPage = 1;
    std::vector<PetIconSingle*> m_cells;
    std::vector<bool> m_pageLoaded;
    int m_checkMax = 1;
    int m_checkedCount = 0;
    int m_capacity = 0;
    int m_lastIndex = 0;
    CurrentSingle m_current;
    PetScrollViewDelegate* m_delegate = nullptr;

    engine::Layer* m_container = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    CCLabelTTFAutoResize* m_pageLabel = nullptr;
    CCMenuItemButton* m_pageUp = nullptr;
    CCMenuItemButton* m_pageDown = nullptr;
    CCMenuManage* m_pageMenu = nullptr;
    bool m_loadingPage = false;
};
