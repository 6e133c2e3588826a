// One square cell of a pet grid: an owned war beast (kind 46), a beast fragment stack (56), a war-soul stack (57)
// or an atlas entry (461). It draws a frame, the item's icon, its name in its quality colour, a level or count,
// up to five stars, the beast's appointment mark, a lock, a selection highlight and a check mark, and reports
// taps and check toggles to its delegate (the grid). The style word, given once after creation, switches parts
// and behaviours (see PetIconStyle). Rendering thread only.
#pragma once

#include <array>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;
class CCSpriteAnimationLayer;
namespace engine {
class Scale9Sprite;
class Sprite;
} // namespace engine

// Kinds of the items a cell shows.
enum PetIconKind : int {
    PetIconKind_Beast = 46,
    PetIconKind_Fragment = 56,
    PetIconKind_Soul = 57,
    PetIconKind_Atlas = 461,
};

// The bits of the style word a cell reads.
enum PetIconStyle : int {
    PetIconStyle_Stars = 0x1,
    PetIconStyle_Compact = 0x2,
    PetIconStyle_CheckBox = 0x10,
    PetIconStyle_NoLevel = 0x20,
    PetIconStyle_BareLevel = 0x100,
    PetIconStyle_TapChecks = 0x10000,
    PetIconStyle_Position = 0x20000,
};

// The item a cell shows: key of a beast (46), war soul (57: kind, level) or atlas entry (461: pet id, 0);
// fragment id (56); count of fragments or souls; extra: atlas entry owned (461), slot a soul is worn in (57).
struct PetIconSingleInfo {
    PetIconSingleInfo();
    PetIconSingleInfo(const PetIconSingleInfo& other) = default;
    ~PetIconSingleInfo();
    PetIconSingleInfo& operator=(const PetIconSingleInfo& other);

    // Kinds 46, 57 and 461 compare the key and extra; kind 56 the fragment id and extra.
    bool sameItem(const PetIconSingleInfo& other) const;

    int kind;
    ObjectID objectId;
    int elementId;
    int count;
    int extra;
};

class PetIconSingleDelegate {
public:
    virtual ~PetIconSingleDelegate() = default;
    virtual void selectedPetData(PetIconSingleInfo&) {}
    // True lets the check mark appear.
    virtual bool checkPetData(PetIconSingleInfo&) { return false; }
    virtual void uncheckPetData(PetIconSingleInfo&) {}
};

class PetIconSingle : public engine::Layer {
public:
    static constexpr float kDivisor = 5.5f;
    static constexpr float kCompactDivisor = 4.6f;
    static constexpr int kMenuPriority = -128;

    // A cell with its origin and size from the rectangle, anchor (0, 0); null when the layer fails.
    static PetIconSingle* createWithRect(const engine::Rect& rect);
    ~PetIconSingle() override;
    bool init() override;
    virtual PetIconSingleDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PetIconSingleDelegate* delegate) { m_delegate = delegate; }

    // Stored and applied once, right after creation.
    void setSingleStyle(int style);
    int getSingleStyle() const { return m_style; }
    // The frame alone: no item, no reaction to taps.
    void initNull();
    void initWithInfo(PetIconSingleInfo& info);
    void setPetIconInfo(PetIconSingleInfo& info);
    PetIconSingleInfo& getPetIconInfo() { return m_info; }

    bool isChecked() const;
    bool isSelect() const;
    void setSelectHiddle(bool hidden);
    void setLockedHiddle(bool hidden);
    bool isLocked() const;

    void checkedBtnPressed(engine::Object* sender);
    void singleBtnPressed(engine::Object* sender);
    // Limits the cell's menu to touches inside the rectangle taken in the node's space.
    void setTouchRect(const engine::Rect& rect, engine::Node* space);
    void setBackgroundColor(const engine::Color3B& colour);
    void setBackgroundColor(const engine::Color3B& colour, float width, float height);

    float getUnit() const { return m_unit; }
    engine::Scale9Sprite* getFrame() const { return m_frame; }
    engine::Sprite* getHighlight() const { return m_highlight; }
    engine::Sprite* getLock() const { return m_lock; }
    engine::Sprite* getPicture() const { return m_picture; }
    CCSpriteAnimationLayer* getIcon() const { return m_icon; }
    engine::Sprite* getPositionMark() const { return m_positionMark; }
    CCMenuItemButton* getTapButton() const { return m_tapButton; }
    CCMenuItemButton* getCheckBox() const { return m_checkBox; }
    engine::Sprite* getCheckMark() const { return m_checkMark; }
    engine::Sprite* getStar(int index) const;
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_levelLabel; }
    CCMenuManage* getMenu() const { return m_menu; }

private:
    void updateSingleSize();
    void buildBaseParts();
    void reloadPublicFrame();
    void showBeast();
    void showAtlas();
    void showFragment();
    void showSoul();
    void setLevelText(int value);
    void scaleToFrame(engine::Node* node, float share);

    int m_style = 0;
    float m_divisor = kDivisor;
    float m_unit = 0;
    bool m_checkBoxShown = false;
    bool m_nameHidden = false;
    bool m_levelHidden = false;
    const char* m_levelFormat = "Lv.%d";
    PetIconSingleInfo m_info;
    int m_kind = PetIconKind_Beast;
    PetIconSingleDelegate* m_delegate = nullptr;

    engine::Scale9Sprite* m_frame = nullptr;
    engine::Sprite* m_highlight = nullptr;
    engine::Sprite* m_lock = nullptr;
    engine::Sprite* m_picture = nullptr;
    CCSpriteAnimationLayer* m_icon = nullptr;
    engine::Sprite* m_positionMark = nullptr;
    CCMenuItemButton* m_tapButton = nullptr;
    CCMenuItemButton* m_checkBox = nullptr;
    engine::Sprite* m_checkMark = nullptr;
    std::array<engine::Sprite*, 5> m_stars{};
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_levelLabel = nullptr;
    CCMenuManage* m_menu = nullptr;
};
