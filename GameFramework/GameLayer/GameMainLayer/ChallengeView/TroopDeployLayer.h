// What the troop deployment popups share: a modal 480 × 320 layer (z and tag are the opener's) with one row per
// arms class 5102 + row (0 to 4), each a slider held to the troops of that class at home, minus and plus buttons,
// the chosen/owned count and the owned label, under a cap of the lord's troop cap (lord property 5212) plus the
// troop bonus of the beast at the war position. Plus and drags never let the rows together pass the cap; minus
// makes no such check. A count turns red when its slider stands at its maximum; the cap label turns red when the
// rows together reach the cap, and back on every minus. Plus and minus click, drags play nothing.
// Each screen gives its layout, what plus and minus do to a slider, and what deploying does. The owned counts
// and the cap are read on opening; update() reads them again and rewrites the texts, the sliders keep their
// maxima. Modal: a swallowing touch delegate at -128 claims every touch. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
namespace engine {
class LabelBMFont;
class ScrollView;
} // namespace engine

class TroopDeployLayer : public engine::Layer {
public:
    static constexpr int kRows = 5;
    static constexpr int kTouchPriority = -128;

    // The deployment cap: the lord's troop cap (5212, whole part) plus the war beast's soldier bonus, within int.
    static int troopCap();

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // Reads the troops at home of each row and the cap.
    void initData();
    virtual void initView() = 0;
    // Re-reads the troops at home and the cap and rewrites the count, owned and cap labels. Called by the troop
    // handlers; the engine's update(dt) stays beside it.
    using engine::Layer::update;
    virtual void update();

    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    virtual void deployArmyButtonCallBack(engine::Object* sender) = 0;
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    int getCap() const { return m_cap; }
    int getChosen(int row) const { return row >= 0 && row < kRows ? m_chosen[row] : 0; }
    CCSlider* getSlider(int row) const { return row >= 0 && row < kRows ? m_slider[row] : nullptr; }
    CCMenuItemButton* getPlusButton(int row) const { return row >= 0 && row < kRows ? m_plus[row] : nullptr; }
    CCMenuItemButton* getMinusButton(int row) const { return row >= 0 && row < kRows ? m_minus[row] : nullptr; }
    CCMenuItemButton* getDeployButton() const { return m_deploy; }
    engine::LabelBMFont* getCountLabel(int row) const { return row >= 0 && row < kRows ? m_count[row] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int row) const {
        return row >= 0 && row < kRows ? m_ownedLabel[row] : nullptr;
    }
    CCLabelTTFAutoResize* getCapLabel() const { return m_capLabel; }
    engine::ScrollView* getList() const { return m_list; }

protected:
    enum class Change { Plus, Minus, Drag };

    // Where a screen puts the title, the frame, the close and deploy buttons, the line under the head and the cap
    // label (its box and font size).
    struct FrameLayout {
        engine::Point title;
        engine::Point frame;
        engine::Point close;
        engine::Point deploy;
        engine::Point line;
        engine::Size capBox;
        float capFontSize;
        engine::Point cap;
    };
    // The scrolling list of rows: its height and place, its first offset and z; a fixed list neither bounces nor
    // lets touches through its container.
    struct ListLayout {
        float height;
        engine::Point position;
        float offsetY;
        int z;
        bool fixed;
    };
    // One row at height y: x positions, and drops below y for the pieces that hang under the row's middle.
    struct RowLayout {
        const char* backFile;
        engine::Size backSize;
        float backX, backDrop;
        float minusX, plusX;
        const char* trackFile;
        float trackWidth;
        float sliderX;
        float trackScaleY, thumbScale;
        engine::Color3B countColour;
        bool countTopRight;
        float countX, countDrop;
        engine::Size ownedBox;
        float ownedX;
        int buttonsZ;
    };

    static std::string localized(const char* key);
    // A left-aligned label of the screen's font and colour, anchored at its left middle.
    static CCLabelTTFAutoResize* label(const std::string& text, const engine::Size& box, float size);

    // The popup itself, its head and its buttons (the deploy button in m_deploy) and the cap label.
    void initFrame(const FrameLayout& layout);
    // The rows in a scrolling list.
    void initRows(const ListLayout& list, const RowLayout& row);

    // What plus and minus do to the slider before the cap is applied.
    virtual void stepSlider(CCSlider* slider, Change change) = 0;
    // Called once a row is settled, with all rows together.
    virtual void rowChanged(Change, long long /*total*/) {}

    int owned(int row) const { return row >= 0 && row < kRows ? m_owned[row] : 0; }

private:
    void changeRow(engine::Object* sender, Change change);
    int rowOf(engine::Object* sender) const;
    int wholeOf(int row) const;
    void closeByExit() { closeButtonCallBack(nullptr); }

    engine::ScrollView* m_list = nullptr;
    CCSlider* m_slider[kRows] = {};
    CCMenuItemButton* m_minus[kRows] = {};
    CCMenuItemButton* m_plus[kRows] = {};
    engine::LabelBMFont* m_count[kRows] = {};
    CCLabelTTFAutoResize* m_ownedLabel[kRows] = {};
    CCLabelTTFAutoResize* m_capLabel = nullptr;
    CCMenuItemButton* m_deploy = nullptr;
    engine::Color3B m_countColour;
    int m_cap = 0;
    int m_owned[kRows] = {};
    int m_chosen[kRows] = {};
};
