// The profile queues: type 0 collects ids of players whose profiles are not cached and takes at most 10 of
// them into flight at most once a clock second, one batch at a time; type 1 takes a given list into flight at
// once for the one screen that waits for it (its delegate). Two instances, one per type, made on first use.
//
// Each batch goes out as one players-info request (PlayerInfoModule::CTS_PlayersInfo) with the instance as the
// module's delegate; the module's report on the answer (PlayerInfoDataInitComplete or PlayerInfoDataInitError)
// ends it: the background queue forgets it, the immediate one hands it to its delegate, if any.
// The answer names no request, so the background queue does not wait for ever: at its tick a batch whose ids are
// all cached by now is dropped (its answer went to another delegate), and one without an answer for 10 s is given
// up with a log line; either way the queue sends again. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoDataInitDelegate.h"

class PlayerInfoQueueInitDelegate;

enum PlayerInfoQueueDataManageType : int {
    PlayerInfoQueueDataManageType_Background = 0,
    PlayerInfoQueueDataManageType_Immediate = 1,
};

class PlayerInfoQueueDataManage final : public PlayerInfoDataInitDelegate {
public:
    // The instance of the type, made on first use; null for any other type.
    static PlayerInfoQueueDataManage* GetsharedInstance(PlayerInfoQueueDataManageType type);
    static void DestroyInstance(PlayerInfoQueueDataManageType type);
    // The instance of the type when one was made, else null (makes none).
    static PlayerInfoQueueDataManage* ExistingInstance(PlayerInfoQueueDataManageType type);

    // Appends the ids, then drops each id equal to the one just before it.
    void Feed(const std::vector<int>& ids);
    // The timing tick: the first one half a second after creation, later ones a whole second apart (on the
    // clock's whole seconds), each taking the next batch with Request().
    void Update();
    // Takes at most 10 ids from the front of the queue into flight, unless a batch is in flight already.
    void Request();
    // Makes this instance the profile module's delegate, replaces the batch in flight with the ids and sends them
    // at once (an empty list sends nothing and leaves none in flight).
    void Request(const std::vector<int>& ids);
    // The profile module's report on the batch in flight: its profiles are cached now, or they failed.
    void PlayerInfoDataInitComplete() override;
    void PlayerInfoDataInitError() override;
    // The one screen to tell (type 1); the last setter wins.
    void setDelegate(PlayerInfoQueueInitDelegate* delegate) { m_delegate = delegate; }
    PlayerInfoQueueInitDelegate* getDelegate() const { return m_delegate; }

    const std::vector<int>& GetQueue() const { return m_queue; }
    // The ids in flight; empty when no batch is.
    const std::vector<int>& GetBatch() const { return m_batch; }

private:
    explicit PlayerInfoQueueDataManage(PlayerInfoQueueDataManageType type);
    ~PlayerInfoQueueDataManage();
    PlayerInfoQueueDataManage(const PlayerInfoQueueDataManage&) = delete;
    PlayerInfoQueueDataManage& operator=(const PlayerInfoQueueDataManage&) = delete;

    // The batch goes out with this instance as the profile module's delegate.
    void send();
    // The background queue's batch that can no longer be answered: all its ids cached, or 10 s without an answer.
    void dropStalledBatch(const CCDate& now);
    // The background queue forgets its batch; the immediate one hands it to its delegate, if any.
    void report(void (PlayerInfoQueueInitDelegate::*tell)(std::vector<int>));
    // Where the instance of a type is kept; null for no type.
    static PlayerInfoQueueDataManage** slot(PlayerInfoQueueDataManageType type);

    static PlayerInfoQueueDataManage* m_instance0;
    static PlayerInfoQueueDataManage* m_instance1;

    PlayerInfoQueueInitDelegate* m_delegate = nullptr;
    PlayerInfoQueueDataManageType m_type; // which queue: the answers of the profile module tell them apart
    CCDate m_lastSend;
    CCDate m_batchSent; // when the batch in flight went out
    bool m_firstTick = true;
    std::vector<int> m_queue;
    std::vector<int> m_batch;
};
