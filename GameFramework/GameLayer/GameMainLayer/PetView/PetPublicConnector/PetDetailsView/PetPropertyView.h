// The property tab of the beast details screen: the beast's experience, blood, troops, state, talents and
// attributes, the point assignment, training, appointment, release and the items used on the beast; it pages
// through the beasts in the details screen's order. It never changes a beast itself: the details screen refreshes
// it on the protocol's notifications. A release or reset question answers for the beast it named, and sends
// nothing once that beast is gone.
#pragma once

#include <string>

#include "Engine/EditBoxDelegate.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
class PetSingleShowView;

namespace engine {
class EditBox;
class Sprite;
}

// Codes of the last action button pressed.
enum PetPropertyAction : int {
    PetPropertyAction_None = 0,
    PetPropertyAction_AddBlood = 1,
    PetPropertyAction_AddExperience = 2,
    PetPropertyAction_Appoint = 3,
    PetPropertyAction_Free = 5,
    PetPropertyAction_ResetPoints = 6,
    PetPropertyAction_ResetBeast = 7,
    PetPropertyAction_Assign = 8,
    PetPropertyAction_Train = 9,
    PetPropertyAction_Page = 10,
};

class PetPropertyView : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kBloodGoods = 20123;
    static constexpr int kExperienceGoods = 20125;
    static constexpr int kRows = 3;
    static constexpr int kResetPointsGold = 100;
    static constexpr int kResetBeastGold = 200;
    // Name with level, stars, animation on its base, talent icon and button, share button.
    static constexpr int kPanelStyle = 0x1010011;

    ENGINE_CREATE_FUNC(PetPropertyView)
    ~PetPropertyView() override;
    bool init() override;
    void onEnter() override { engine::Layer::onEnter(); }
    void onExit() override { engine::Layer::onExit(); }
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    void initData() {}
    // Raises the tab's parent so that the keyboard leaves the boxes visible, and lowers it back; each only once.
    void showUpKeyBoard();
    void dismissKeyBoard();
    bool isKeyboardRaised() const { return m_keyboardRaised; }
    // The node's rectangle in its parent: position less content size times anchor point, and the content size.
    static engine::Rect getRect(const engine::Node* node);
    // Takes the key only while the tab has no beast; locates its beast and redraws, or closes the details screen
    // when no beast is left.
    void updateWithData(ObjectID key);
    bool updatePageType(int mode);
    // Goods 20123 send the blood request and goods 20125 the experience request for the tab's beast.
    void UseGoodToPet(int goodsId, int count);

    void pressBtnPetPage(engine::Object* item);
    void pressBtnPlusHP(engine::Object* item);
    void pressBtnPlusEXP(engine::Object* item);
    void pressBtnAppoint(engine::Object* item);
    void pressBtnResetPet(engine::Object* item);
    void pressBtnFreeCA(engine::Object* item);
    void pressBtnResetPoint(engine::Object* item);
    void pressBtnPlusPoint(engine::Object* item);
    void pressBtnAssignPoint(engine::Object* item);
    void pressBtnPropertyDetails(engine::Object* item);
    void pressBtnCostType(engine::Object* item);
    void pressBtnTrainPet(engine::Object* item);
    void pressBtnOK(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void updateBtnAssignPoint();
    std::string getPetPropertyDes(int row) const;
    // The most layer 3 of an attribute may reach by training at the beast's level.
    int trainingCap() const;

    const ObjectID& getPetKey() const { return m_key; }
    int getTrainType() const { return m_trainType; }
    int getLastAction() const { return m_lastAction; }
    int getHeroState() const { return m_heroState; }
    CCLabelTTFAutoResize* getExperienceLabel() const { return m_experience; }
    CCLabelTTFAutoResize* getBloodLabel() const { return m_blood; }
    CCLabelTTFAutoResize* getSoldiersLabel() const { return m_soldiers; }
    CCLabelTTFAutoResize* getStateLabel() const { return m_state; }
    CCLabelTTFAutoResize* getTalentLabel() const { return m_talents; }
    CCLabelTTFAutoResize* getFreePointsLabel() const { return m_freeLabel; }
    CCLabelTTFAutoResize* getAttributeLabel(int row) const { return m_attributes[row]; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_cost; }
    engine::EditBox* getPointBox(int row) const { return m_boxes[row]; }
    CCMenuItemButton* getPlusPointButton(int row) const { return m_plus[row]; }
    CCMenuItemButton* getDetailButton(int row) const { return m_details[row]; }
    CCMenuItemButton* getCostButton(int i) const { return m_costButtons[i]; }
    engine::Sprite* getCostMark(int i) const { return m_costMarks[i]; }
    engine::Sprite* getCurrencyIcon() const { return m_currency; }
    CCMenuItemButton* getPreviousButton() const { return m_previous; }
    CCMenuItemButton* getNextButton() const { return m_next; }
    CCMenuItemButton* getAddExperienceButton() const { return m_addExperience; }
    CCMenuItemButton* getAddBloodButton() const { return m_addBlood; }
    CCMenuItemButton* getAppointButton() const { return m_appoint; }
    CCMenuItemButton* getResetBeastButton() const { return m_resetBeast; }
    CCMenuItemButton* getFreeButton() const { return m_free; }
    CCMenuItemButton* getResetPointsButton() const { return m_resetPoints; }
    CCMenuItemButton* getAssignButton() const { return m_assign; }
    CCMenuItemButton* getTrainButton() const { return m_train; }
    PetSingleShowView* getBeastPanel() const { return m_panel; }

private:
    void initView();
    void updateLeftView();
    void updateRightView();
    void updateRightDownView();
    CPetData* pet() const;
    int pointsIn(int row) const;
    int attributeAt(int row) const;
    void confirm(const std::string& text, int goldNeeded);
    void shortageAlert(const char* key);

    ObjectID m_key;
    // The beast and the action of the question shown (release or a reset), answered by pressBtnOK.
    ObjectID m_askedKey;
    int m_askedAction = PetPropertyAction_None;
    int m_trainType = 1;
    int m_freePoints = 0;
    int m_heroState = 1000;
    int m_lastAction = PetPropertyAction_None;
    bool m_keyboardRaised = false;

    PetSingleShowView* m_panel = nullptr;
    CCMenuItemButton* m_previous = nullptr;
    CCMenuItemButton* m_next = nullptr;
    CCLabelTTFAutoResize* m_experience = nullptr;
    CCLabelTTFAutoResize* m_blood = nullptr;
    CCLabelTTFAutoResize* m_soldiers = nullptr;
    CCLabelTTFAutoResize* m_state = nullptr;
    CCLabelTTFAutoResize* m_talents = nullptr;
    CCMenuItemButton* m_addExperience = nullptr;
    CCMenuItemButton* m_addBlood = nullptr;
    CCMenuItemButton* m_appoint = nullptr;
    CCMenuItemButton* m_resetBeast = nullptr;
    CCMenuItemButton* m_free = nullptr;
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    CCMenuItemButton* m_resetPoints = nullptr;
    CCLabelTTFAutoResize* m_attributes[kRows] = {};
    CCMenuItemButton* m_plus[kRows] = {};
    engine::EditBox* m_boxes[kRows] = {};
    CCMenuItemButton* m_details[kRows] = {};
    CCMenuItemButton* m_assign = nullptr;
    CCLabelTTFAutoResize* m_cost = nullptr;
    engine::Sprite* m_currency = nullptr;
    CCMenuItemButton* m_costButtons[2] = {};
    engine::Sprite* m_costMarks[2] = {};
    CCMenuItemButton* m_train = nullptr;
};
