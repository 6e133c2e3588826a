// The details screen of one of the player's war beasts (screen tag 84, z 2): a property tab and a war-soul tab,
// each made the first time it is chosen, refreshed with the screen's beast key on every pet notification it
// observes; items used on the beast go to the property tab; from the war-soul tab two buttons leave for the war
// soul hall. It also owns the order in which both tabs page through the beasts (FindPetListPost) and the place of
// the last beast located in it (GetPetIndex), which survives from one screen to the next. Rendering thread only.
#pragma once

#include <utility>
#include <vector>

#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PetEquipView;
class PetPropertyView;

// Paging modes of FindPetListPost: in 4 locate, 5 previous, 6 next; out 0 middle, 1 first, 2 last, 3 only.
enum PetPageMode : int {
    PetPage_Middle = 0,
    PetPage_First = 1,
    PetPage_Last = 2,
    PetPage_Only = 3,
    PetPage_Locate = 4,
    PetPage_Previous = 5,
    PetPage_Next = 6,
};

class PetDetailsView : public CCPRTLayer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kMenuPriority = -129;

    ENGINE_CREATE_FUNC(PetDetailsView)
    PetDetailsView();
    ~PetDetailsView() override;
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;

    void initWithData(ObjectID key);
    void initData() {}
    void refreshViewWithData(ObjectID key);
    void refreshViewWithOutData(engine::Object* sender = nullptr);
    // With the property tab open the goods go to it; otherwise nothing is sent. Every call is also kept, in order.
    void UseGoodToPet(int goodsId, int count);
    const std::vector<std::pair<int, int>>& getGoodsUsed() const { return m_goodsUsed; }

    void switchToTabByIndex(int index);
    void tabButtonCallBack(engine::Object* item);
    void tabButtonCallBackFirstTime(engine::Object* item);
    void PressBtnJump(engine::Object* item);
    void removeView(engine::Object* sender = nullptr);
    void PressBtnClose();

    // Locates or steps from the key in the order of all beasts, best first (see PetPageMode); false when there is
    // no beast or the mode is unknown. A key no longer held is replaced by the beast now at its place.
    static bool FindPetListPost(ObjectID& key, int& mode);
    static int GetPetIndex() { return s_petIndex; }
    // The tabs' paging: FindPetListPost, and when no beast is left the open details screen slides out.
    static bool PageOrClose(ObjectID& key, int& mode);
    // Moves the beast key of the details screen open under tag 84; nothing when none is open.
    static void upDataPetData(ObjectID& key);
    static PetDetailsView* GetShareInstance();
    static PetDetailsView* GetInstance() { return s_instance; }
    static void DestroyInstance();

    const ObjectID& getPetKey() const { return m_key; }
    int getOpenTab() const { return m_openTab; }
    bool areJumpButtonsOn() const { return m_jumpOn; }
    CCMenuItemButton* getTabButton(int i) const { return m_tabs[i]; }
    CCMenuItemButton* getJumpButton(int i) const { return m_jumps[i]; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    PetEquipView* getEquipView() const { return m_equipView; }
    PetPropertyView* getPropertyView() const { return m_propertyView; }
    engine::Node* getOpenTabView() const { return m_openView; }

private:
    void initView();
    void showPetProperty();
    void showWarSoul();
    void setJumpButtons(bool on);

    CCMenuItemButton* m_tabs[2] = {nullptr, nullptr};
    CCMenuItemButton* m_chosenTab = nullptr;
    CCMenuItemButton* m_jumps[2] = {nullptr, nullptr};
    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    PetEquipView* m_equipView = nullptr;
    PetPropertyView* m_propertyView = nullptr;
    ObjectID m_key;
    int m_openTab = 0;
    bool m_jumpOn = false;
    engine::Layer* m_openView = nullptr;
    std::vector<std::pair<int, int>> m_goodsUsed;

    static int s_petIndex;
    static PetDetailsView* s_instance;
};
