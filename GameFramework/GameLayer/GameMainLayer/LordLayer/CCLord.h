// The lord screen (screen tag 13, z-order 2), opened from the head button of the city's top bar: a frame with a
// title, a close button and the two tabs, attributes (built with the frame) and equipment (built when first
// chosen, then kept and moved out of sight while the other tab shows), and the equipment tab's share button. The
// lord's net module is registered from the building of the view to the destructor, so group 4115 answers count
// only while the screen exists. The screen claims and swallows every touch at -128.
// The answers it is told of are relayed to the tab they concern and also kept in order (DealEquipSuc with whether
// a piece came off, AssignPropertySuc with the attribute, the point resets); a sale or decomposition of stored pieces
// is passed on to the equipment tab, whose grid shows them, and a smithy answer that changed a worn piece to both
// tabs, which show the lord's attributes, neither being kept. The head icon chosen in the avatar picker is
// confirmed by a question, sent on OK and stored in the own profile when the server agrees. The icons sent wait in
// order for their answers, so that an answer landing under a later question stores the icon its request carried,
// not the one now asked about.
// Rendering thread only.
#pragma once

#include <deque>
#include <vector>

#include "Engine/Layer.h"

class CCLordAttr;
class CCLordEqui;
class CCMenuItemButton;
class CCMenuManage;
class CCLabelTTFAutoResize;

class CCLord : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kAttributesTab = 0;
    static constexpr int kEquipmentTab = 1;

    ENGINE_CREATE_FUNC(CCLord)
    ~CCLord() override;
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void closeCallBack(engine::Object* sender);
    void tabCallBack(engine::Object* sender);
    void pressBTNShareEquip(engine::Object* sender = nullptr);
    // The avatar picker's choice: remembered and asked about.
    void initHeadViewAlertView(int icon);
    void pressAlertOK(engine::Object* sender);
    void pressAlertCancel(engine::Object* sender);

    void DealEquipSuc(bool removed);
    void StoredEquipmentRemoved();
    // A worn piece changed in the smithy: both tabs show the lord's attributes again.
    void WornEquipmentChanged();
    void AssignPropertySuc(int attribute);
    void setChosenIcon(int icon) { m_chosenIcon = icon; }
    int getChosenIcon() const { return m_chosenIcon; }
    void STC_SetPlayerIconSuc();
    // A refused icon change: its icon no longer waits.
    void STC_SetPlayerIconFailed();
    void STC_ClearPropertyBack();
    int getPropertyClears() const { return m_propertyClears; }
    const std::vector<bool>& getEquipAnswers() const { return m_equipAnswers; }
    const std::vector<int>& getAssignedAttributes() const { return m_assigned; }

    // --- what the screen shows ---
    CCLordAttr* getAttrTab() const { return m_attrTab; }
    CCLordEqui* getEquiTab() const { return m_equiTab; }
    engine::Layer* getShownTab() const { return m_shown; }
    CCMenuItemButton* getTabButton(int tag) const { return tag == kEquipmentTab ? m_equiButton : m_attrButton; }
    CCMenuItemButton* getShareButton() const { return m_shareButton; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }

private:
    void closed();
    void markTab(CCMenuItemButton* button, bool selected);

    CCLordAttr* m_attrTab = nullptr;
    CCLordEqui* m_equiTab = nullptr;
    engine::Layer* m_shown = nullptr;
    CCMenuItemButton* m_attrButton = nullptr;
    CCMenuItemButton* m_equiButton = nullptr;
    CCMenuItemButton* m_selectedButton = nullptr;
    CCMenuItemButton* m_shareButton = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
    CCMenuManage* m_menu = nullptr; // the close, tab and share buttons' (child)
    CCLabelTTFAutoResize* m_title = nullptr;
    bool m_registered = false;
    std::vector<bool> m_equipAnswers;
    std::vector<int> m_assigned;
    int m_chosenIcon = 0;
    // The icons sent whose answers are awaited, oldest first.
    std::deque<int> m_sentIcons;
    int m_propertyClears = 0;
};
