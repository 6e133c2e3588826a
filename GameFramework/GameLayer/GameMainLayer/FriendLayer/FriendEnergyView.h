// The received-gifts view (screen tag 39, z-order 3): the action-point gifts friends sent, one row each
// (EnergyPlayerInfo), taken one at a time or all at once within the day's receipts and without passing the lord's
// action-point cap (5309 against 5215). Opening registers the gift module and asks for the list; closing waits for
// the exit animation, unregisters the module and withdraws from the profile module. Modal (priority -130).
// A gift is taken by its sender and send time, which name it: a take asked for by a row the rows were rebuilt
// without sends nothing, and the taken gift's row is found by them when the answer comes.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoDataInitDelegate.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine
class CCMenuItemButton;
class FriendEnergyView;

class EnergyPlayerInfo : public engine::Layer {
public:
    static constexpr float kWidth = 190;
    static constexpr float kHeight = 46;

    ENGINE_CREATE_FUNC(EnergyPlayerInfo)
    bool init() override;

    void setEnergyPlayerInfo(Friendinteraction* gift);
    void setEnergyView(FriendEnergyView* view) { m_energyView = view; }
    void setEnableReceive(bool enabled);
    void setInfoID(int index) { m_infoID = index; }
    int getInfoID() const { return m_infoID; }
    // Whether the row shows the gift of that sender and send time.
    bool showsGift(const Friendinteraction& gift) const;
    CCMenuItemButton* getReceiveButton() const { return m_receiveButton; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getHead() const { return m_head; }

    void receiveButtonPressed(engine::Object* sender = nullptr);
    void sendReceiveFriend(engine::Object* sender = nullptr);

private:
    // A copy of the gift shown: the store deletes its records when a new list arrives (answer 50 empties it
    // without the view being rebuilt), so the row never points into it.
    Friendinteraction m_gift;
    bool m_hasGift = false;
    int m_amount = 0;
    FriendEnergyView* m_energyView = nullptr;
    int m_infoID = 0;
    CCMenuItemButton* m_receiveButton = nullptr;
    engine::Sprite* m_headFrame = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_amountLabel = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
};

class FriendEnergyView : public engine::Layer, public PlayerInfoDataInitDelegate {
public:
    static constexpr int kTouchPriority = -130;

    ENGINE_CREATE_FUNC(FriendEnergyView)
    bool init() override;

    // Rebuilds the rows from the gift store.
    virtual void addScrollView();
    // Refreshes the limit and receipt texts and the content size.
    void reloadPage();
    // The gift being taken was taken: its row goes.
    virtual void receiveSuccess();
    // The shared bubble with the text, on the view.
    virtual void SetPopMessageView(const std::string& text);
    void sendReceiveFriend(Friendinteraction* gift, int rowIndex);
    void sendReceiveAll(engine::Object* sender = nullptr);
    void allReceiveButtonPressed(engine::Object* sender = nullptr);
    // Asks for the profiles of the senders not cached, as the profile module's delegate.
    void getNULLPlayerInfo(const std::vector<Friendinteraction*>& gifts);
    void PlayerInfoDataInitComplete() override;

    void closeButtonPressed(engine::Object* sender = nullptr);
    void closeAfterAnimation();
    void onExit() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    const std::vector<EnergyPlayerInfo*>& getRows() const { return m_rows; }
    CCMenuItemButton* getAllReceiveButton() const { return m_allReceiveButton; }
    engine::LabelTTF* getLeftLabel() const { return m_leftLabel; }
    engine::LabelTTF* getLimitLabel() const { return m_limitLabel; }
    engine::LabelTTF* getHintLabel() const { return m_hintLabel; }
    engine::Layer* getContainer() const { return m_container; }

private:
    CCMenuItemButton* m_allReceiveButton = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Layer* m_container = nullptr;
    int m_receiveLeft = 0;
    int m_giftCount = 0;
    int m_maxCount = 0;
    std::vector<EnergyPlayerInfo*> m_rows;
    int m_receivingRow = 0;
    // The gift being taken: its sender (0 for none) and send time.
    int m_receivingSender = 0;
    std::string m_receivingTime;
    // The shown row of that gift, -1 when none.
    int rowOf(int senderId, const std::string& giftTime) const;
    engine::LabelTTF* m_leftLabel = nullptr;
    engine::LabelTTF* m_limitLabel = nullptr;
    engine::LabelTTF* m_hintLabel = nullptr;
};
