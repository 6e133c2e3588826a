// One post of the pound's appointment tab: the war beast (5551) or the guard beast (5552). Empty, it shows its
// placeholder, its description and a centred "任命"; filled, the beast with its experience, blood, state, soldiers
// and talents, "更换", "撤职" and the experience and blood item buttons. Every action is a request; the slot
// changes only through RefreshView, which follows the pending action. The pick list is found by its tag (it
// removes itself on confirm); a destroyed slot leaves the shown list without it. The dismissal's confirmation
// sends only while the beast it asked about still holds the post. Rendering thread only.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class Sprite;
}

class WarAppointSingleMentView : public engine::Layer, public PetSingleShowDelegate, public PetSelectListDelegate {
public:
    static constexpr int kExpGoods = 20125;
    static constexpr int kBloodGoods = 20123;
    static constexpr int kExpTag = 11;
    static constexpr int kBloodTag = 12;
    static constexpr int kShowStyle = 0x10010011;
    // Pending actions.
    enum Pending : int { None = 0, PickOpen = 1, AppointSent = 2, DismissSent = 3, ItemOpen = 4, DetailsOpen = 5 };

    ENGINE_CREATE_FUNC(WarAppointSingleMentView)
    ~WarAppointSingleMentView() override;
    bool init() override;
    void selectedShowPetData(const ObjectID& key) override;
    void selectPetDataDid(std::vector<ObjectID> keys) override;

    void initData(int position);
    void initView();
    void ShowOrHideView(bool filled);
    void initSingleData(ObjectID key);
    void RefreshView();
    void UseGoodToPet(int goodsId, int count);
    void pressBtnAppointMent(engine::Object* sender = nullptr);
    void pressBtnCancelWar(engine::Object* sender = nullptr);
    void pressOK(engine::Object* sender = nullptr);
    void pressBtnAddEXP(engine::Object* sender = nullptr);
    void pressBtnAddBlood(engine::Object* sender = nullptr);

    int getPost() const { return m_position; }
    int getMarker() const { return m_marker; }
    void clearMarker() { m_marker = 0; }
    int getPending() const { return m_pending; }
    const ObjectID& getPetKey() const { return m_key; }
    CCLabelTTFAutoResize* getTitle() const { return m_title; }
    CCLabelTTFAutoResize* getDescription() const { return m_description; }
    engine::Sprite* getPlaceholder() const { return m_placeholder; }
    PetSingleShowView* getShow() const { return m_show; }
    CCLabelTTFAutoResize* getExpValue() const { return m_exp; }
    CCLabelTTFAutoResize* getBloodValue() const { return m_blood; }
    CCLabelTTFAutoResize* getStateValue() const { return m_state; }
    CCLabelTTFAutoResize* getSoldiersValue() const { return m_soldiers; }
    CCLabelTTFAutoResize* getTalentsValue() const { return m_talents; }
    CCMenuItemButton* getAppointButton() const { return m_appoint; }
    CCMenuItemButton* getDismissButton() const { return m_dismiss; }
    CCMenuItemButton* getExpButton() const { return m_addExp; }
    CCMenuItemButton* getBloodButton() const { return m_addBlood; }

private:
    bool ownsExpGoods() const;
    int markedPosition() const;

    int m_position = 0;
    ObjectID m_key;
    // The beast the dismissal question asked about, until it is answered.
    std::optional<ObjectID> m_asked;
    int m_marker = 0;
    int m_pending = None;
    std::vector<engine::Node*> m_filledParts;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_description = nullptr;
    engine::Sprite* m_placeholder = nullptr;
    PetSingleShowView* m_show = nullptr;
    CCLabelTTFAutoResize* m_exp = nullptr;
    CCLabelTTFAutoResize* m_blood = nullptr;
    CCLabelTTFAutoResize* m_state = nullptr;
    CCLabelTTFAutoResize* m_soldiers = nullptr;
    CCLabelTTFAutoResize* m_talents = nullptr;
    CCMenuItemButton* m_appoint = nullptr;
    CCMenuItemButton* m_dismiss = nullptr;
    CCMenuItemButton* m_addExp = nullptr;
    CCMenuItemButton* m_addBlood = nullptr;
};
