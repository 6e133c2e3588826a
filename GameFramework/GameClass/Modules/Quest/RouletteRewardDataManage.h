// The wheel of fortune's state: the sixteen prizes under their ring positions 0 to 15, the countdowns, the free
// keys, the last spin's prize and index, and the pending delivery (Type: 0 none, 1 list, 2 renewed list, 3 prize
// won, 4 error MSGID). One instance for the run, made on first use, which every 0.5 s hands a pending answer to
// the open wheel screen (m_delegate) and stops the busy indicator; with no screen open the delivery waits.
// m_RouletteRewardDataIsNull says no usable list is held: a list answer clears it, the screen sets it again
// before it asks anew. Rendering thread only.
#pragma once

#include "Engine/Dictionary.h"
#include "Engine/Node.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDelegate.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardInfo.h"

class RouletteRewardDataManage : public engine::Node {
public:
    static constexpr int kRingSize = 16;

    static RouletteRewardDataManage* GetInstance();
    static void DestoryIntance();

    static RouletteRewardDataManage* m_instance;
    static RouletteRewardDelegate* m_delegate;
    static bool m_RouletteRewardDataIsNull;

    // Registers the net module, then sends: 1 the list (only while no list is held), 2 a spin, 3 a renewal.
    void sendCTS(int kind);

    // The prize at a ring position; null when absent.
    RouletteRewardInfo* getReward(int key) const;
    RouletteRewardInfo* getWinReward() const { return getReward(Index); }
    void setWinReward();

    virtual RouletteRewardInfo* getReward() const { return Reward; }
    virtual void setReward(RouletteRewardInfo* reward);
    virtual int getMSGID() const { return MSGID; }
    virtual void setMSGID(int value) { MSGID = value; }
    virtual int getType() const { return Type; }
    virtual void setType(int value) { Type = value; }
    virtual int getCooldownTime() const { return CooldownTime; }
    virtual void setCooldownTime(int value) { CooldownTime = value; }
    virtual int getRefreshTime() const { return RefreshTime; }
    virtual void setRefreshTime(int value) { RefreshTime = value; }
    virtual int getCount() const { return Count; }
    virtual void setCount(int value) { Count = value; }
    virtual int getDailyKey() const { return DailyKey; }
    virtual void setDailyKey(int value) { DailyKey = value; }
    virtual int getIndex() const { return Index; }
    virtual void setIndex(int value) { Index = value; }
    virtual engine::Dictionary* getRewardList() const { return RewardList; }
    virtual void setRewardList(engine::Dictionary* list);

    // The delivery step, every 0.5 s.
    void deliver(float delta);

private:
    RouletteRewardDataManage();
    ~RouletteRewardDataManage() override;

    RouletteRewardInfo* Reward = nullptr;
    int MSGID = 0;
    int Type = 0;
    int CooldownTime = 0;
    int RefreshTime = 0;
    int Count = 0;
    int DailyKey = 0;
    int Index = 0;
    engine::Dictionary* RewardList = nullptr;
};
