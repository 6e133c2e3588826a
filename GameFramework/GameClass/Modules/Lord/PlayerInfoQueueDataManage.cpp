// The profile queues.
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"

#include <algorithm>

#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"

namespace {

// Largest number of ids the background queue sends at once: 23 waiting ids go out as 10, 10 and 3.
const std::size_t kBatchSize = 10;
// Seconds a batch may stay in flight before dropStalledBatch gives it up.
const long kAnswerWait = 10;

} // namespace

PlayerInfoQueueDataManage* PlayerInfoQueueDataManage::m_instance0 = nullptr;
PlayerInfoQueueDataManage* PlayerInfoQueueDataManage::m_instance1 = nullptr;

PlayerInfoQueueDataManage::PlayerInfoQueueDataManage(PlayerInfoQueueDataManageType type) : m_type(type) {}

// The module has one delegate, which the other queue may have taken since, so it is cleared only
// if it is still this instance. Asking for the module only if made keeps teardown from creating
// it.
PlayerInfoQueueDataManage::~PlayerInfoQueueDataManage() {
    PlayerInfoModule* module = PlayerInfoModule::GetsharedInstanceIfMade();
    if (module && module->getDelegate() == this) module->setDelegate(nullptr);
}

// Returns the address of the static pointer, not its value, so that callers can both fill the slot
// and reset it.
PlayerInfoQueueDataManage** PlayerInfoQueueDataManage::slot(PlayerInfoQueueDataManageType type) {
    switch (type) {
    case PlayerInfoQueueDataManageType_Background:
        return &m_instance0;
    case PlayerInfoQueueDataManageType_Immediate:
        return &m_instance1;
    }
    return nullptr;
}

PlayerInfoQueueDataManage* PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType type) {
    PlayerInfoQueueDataManage** instance = slot(type);
    if (!instance) return nullptr;
    if (!*instance) *instance = new PlayerInfoQueueDataManage(type);
    return *instance;
}

PlayerInfoQueueDataManage* PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType type) {
    PlayerInfoQueueDataManage** instance = slot(type);
    return instance ? *instance : nullptr;
}

void PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType type) {
    PlayerInfoQueueDataManage** instance = slot(type);
    if (!instance) return;
    delete *instance;
    *instance = nullptr;
}

void PlayerInfoQueueDataManage::Feed(const std::vector<int>& ids) {
    m_queue.insert(m_queue.end(), ids.begin(), ids.end());
    // Only neighbours are compared: feeding 7, 5 to a queue of 5, 7 gives 5, 7, 5. Ids already in
    // flight are not compared either.
    m_queue.erase(std::unique(m_queue.begin(), m_queue.end()), m_queue.end());
}

void PlayerInfoQueueDataManage::Update() {
    const CCDate now;
    // Runs before the pacing test, so a batch that is over is dropped on any tick and does not
    // block the Request() below.
    dropStalledBatch(now);
    const long elapsed = (now - m_lastSend).time();
    // Whole seconds: "at least half a second" on the first tick is one clock second, as every later tick.
    if (m_firstTick && elapsed * 2 >= 1)
        m_firstTick = false;
    else if (elapsed < 1)
        return;
    // Set even when Request() finds nothing to send, so the pace counts ticks that passed the test
    // and not batches sent.
    m_lastSend = now;
    Request();
}

void PlayerInfoQueueDataManage::Request() {
    if (!m_batch.empty() || m_queue.empty()) return;
    const std::size_t count = std::min(kBatchSize, m_queue.size());
    m_batch.assign(m_queue.begin(), m_queue.begin() + static_cast<long>(count));
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<long>(count));
    send();
}

void PlayerInfoQueueDataManage::Request(const std::vector<int>& ids) {
    // Taken over even for an empty list. From here the module's reports come to this instance, and
    // the ids of an earlier batch are forgotten without a report.
    PlayerInfoModule::GetsharedInstance()->setDelegate(this);
    m_batch = ids;
    if (!m_batch.empty()) send();
}

void PlayerInfoQueueDataManage::send() {
    // Restarts the wait for this batch. The delegate is set again at each send because the other
    // queue may have replaced it in between.
    m_batchSent = CCDate();
    PlayerInfoModule* module = PlayerInfoModule::GetsharedInstance();
    module->setDelegate(this);
    module->CTS_PlayersInfo(m_batch);
}

void PlayerInfoQueueDataManage::dropStalledBatch(const CCDate& now) {
    if (m_batch.empty()) return;
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    // Without a profile cache this is false, and just the time limit can end the batch: it is kept
    // at 9 s and given up at 10 s.
    const bool allCached = profiles && std::all_of(m_batch.begin(), m_batch.end(),
                                                   [profiles](int id) { return profiles->GetPlayInfo(id); });
    if (allCached) {
        m_batch.clear();
    } else if ((now - m_batchSent).time() >= kAnswerWait) {
        engine::log("player info batch of %zu ids had no answer for %ld s; given up", m_batch.size(), kAnswerWait);
        m_batch.clear();
    }
}

void PlayerInfoQueueDataManage::PlayerInfoDataInitComplete() {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    // A cut answer is reported as complete too, so each id is checked in the cache before it is
    // logged. This has to precede report(), which may empty the batch.
    for (int id : m_batch)
        if (profiles && profiles->GetPlayInfo(id)) engine::log("get player info complete :%d", id);
    report(&PlayerInfoQueueInitDelegate::PlayerInfoQueueInitComplete);
}

void PlayerInfoQueueDataManage::PlayerInfoDataInitError() {
    report(&PlayerInfoQueueInitDelegate::PlayerInfoQueueInitError);
}

void PlayerInfoQueueDataManage::report(void (PlayerInfoQueueInitDelegate::*tell)(std::vector<int>)) {
    if (m_type == PlayerInfoQueueDataManageType_Background) {
        m_batch.clear();
        return;
    }
    if (!m_delegate) return;
    std::vector<int> batch;
    // The batch is emptied before the delegate is called, so a delegate that starts a new
    // Request(ids) from its callback does not have the new batch wiped afterwards.
    batch.swap(m_batch);
    engine::invokeSelector(m_delegate, tell, batch);
}
