/*
 * Holds the one manager object and moves what other threads report onto the scheduler's tick.
 * Transports leave commands in m_received, flag changes in the latch and state reports in
 * m_posted, each under its own lock; handleLoop takes them out and calls the delegates with none
 * of these locks held. The delegate lists have no lock and belong to the ticking thread. Requests
 * do not wait for a tick: getCmdWithTag lends the shared message and writeCmdIntoWriteBuffer sends
 * it at once. initConnArgument belongs before newSocket, because run later it could wipe a
 * connection already latched.
 */
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"
#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

namespace {

std::atomic<SocketManage*> g_instance{nullptr};
std::mutex g_instanceMutex;

// The received queue's lock, for the whole process (never destroyed, so a late callback can still take it).
MutualExclusion& queueLock() {
    // The language runs this initialisation once, even when two threads make the first call
    // together.
    static MutualExclusion* lock = new MutualExclusion(MutualExclusion::MUTEX_NORMAL);
    return *lock;
}

class QueueLocked : public MutualExclusion::Scoped {
public:
    QueueLocked() : Scoped(queueLock()) {}
};

// Calls `visit` for each delegate of a walk: by position, up to the length at the start, stopping early when
// the list has become shorter, skipping null entries.
template <class Visit> void walk(const std::vector<CmdHandleDelegate*>& delegates, Visit visit) {
    // An index is used because a delegate may add another during the walk, and a growing vector
    // invalidates iterators. With 3 entries at the start and one added, the walk still ends after
    // position 2.
    const size_t length = delegates.size();
    for (size_t i = 0; i < length && i < delegates.size(); ++i)
        if (CmdHandleDelegate* delegate = delegates[i]) visit(delegate);
}

} // namespace

bool SocketManage::HasInstance() {
    return g_instance.load(std::memory_order_acquire) != nullptr;
}

SocketManage* SocketManage::Instance() {
    SocketManage* manager = g_instance.load(std::memory_order_acquire);
    if (manager) return manager;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    manager = g_instance.load(std::memory_order_relaxed);
    // Two threads may both have seen null above, so the second to get the mutex must look again or
    // it would make another manager. The release store pairs with the acquire load: whoever sees
    // the pointer also sees the finished object.
    if (!manager) {
        manager = new SocketManage();
        g_instance.store(manager, std::memory_order_release);
    }
    return manager;
}

void SocketManage::purgeInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // The pointer is emptied first, so a forgetDelegate call made during the destruction finds no
    // manager. The mutex is still held while release() runs, so nothing reached from the
    // destructor may call Instance(), which would wait for it forever.
    SocketManage* manager = g_instance.exchange(nullptr);
    if (!manager) return;
    engine::Director::shared()->getScheduler()->unscheduleAllForTarget(manager);
    manager->release();
}

SocketManage::SocketManage() = default;

SocketManage::~SocketManage() {
    m_delegates.clear();
    m_removals.clear();
    clearCmdVector();
}

void SocketManage::startSchedule() {
    engine::Director::shared()->getScheduler()->scheduleSelector(engine::scheduleSelector(&SocketManage::handleLoop),
                                                                 this, kTickInterval, false);
}

// ---- connection ----

void SocketManage::initConnArgument() {
    {
        // Flag and latch are reset under one lock, so a setConnFlag from another thread falls
        // wholly before or wholly after the reset. With the flag back at CONN_NONE, a late close
        // finds no connection to end.
        std::lock_guard<std::mutex> lock(m_latchMutex);
        m_connFlag.store(CONN_NONE);
        m_firstLatched = m_lastLatched = 0;
    }
    m_reported = false;
    m_dueNotice = 0;
}

void SocketManage::newSocket(char const* hostName, int port, int tag, bool flag) {
    m_hostName = hostName ? hostName : "";
    m_port = port;
    m_tag = tag;
    m_flag = flag;
    JAVASocketManage* transport = JAVASocketManage::Instance();
    transport->createSocketCntr();
    transport->connectfromjava(m_hostName.c_str(), port, tag);
}

void SocketManage::stopSocket(int /*tag*/) {
    JAVASocketManage::Instance()->disconnectJavaSocket();
}

// The flag is stored in any case; the tests below decide what is latched. Reports 1 then 2 within
// a tick leave first 1 and last 2, hence two notices; 1, 2, 1 leave 1 and 1, hence a single one.
void SocketManage::setConnFlag(int flag) {
    std::lock_guard<std::mutex> lock(m_latchMutex);
    const int previous = m_connFlag.exchange(flag);
    // A connection counts when the connection was not up; a disconnection only when it was.
    int change = 0;
    if (flag == CONN_CONNECTED && previous != CONN_CONNECTED) change = CONN_CONNECTED;
    if (flag == CONN_DISCONNECTED && previous == CONN_CONNECTED) change = CONN_DISCONNECTED;
    if (!change) return;
    if (!m_firstLatched) m_firstLatched = change;
    m_lastLatched = change;
}

// ---- sending ----

CommandMessage* SocketManage::getCmdWithTag(long tag) {
    // The same object is lent at each call, so a request must be sent before the next one is asked
    // for, or its content is lost.
    m_request.Reset();
    m_request.setTag(tag);
    return &m_request;
}

void SocketManage::writeCmdIntoWriteBuffer(CommandMessage& message) {
    if (message.Cmd() != 0 && message.Action() != 0)
        engine::log("javasocket Send Message: cmd=%x, action=%x", message.Cmd(), message.Action());
    if (!m_sendPackage) m_sendPackage.reset(new CommandPackage());
    m_sendPackage->Reset();
    m_sendPackage->Push(message);
    // A command the package refused (too long for one package) is not sent as an empty package.
    if (m_sendPackage->CheckError() == 0) {
        // The bytes belong to m_sendPackage, so the package is reset after the send call has
        // returned.
        const char* bytes = m_sendPackage->DataBytes();
        JAVASocketManage::Instance()->sendSocketBuf(bytes, static_cast<int>(m_sendPackage->DataSize()));
    }
    m_sendPackage->Reset();
}

// ---- delegates ----

void SocketManage::addDelegate(CmdHandleDelegate* delegate) {
    if (!delegate) return;
    // Registering again withdraws a removal still pending: a screen closed and reopened within one tick keeps
    // its module instead of losing it at the next tick.
    const auto pending = std::find(m_removals.begin(), m_removals.end(), delegate);
    if (pending != m_removals.end()) m_removals.erase(pending);
    // A delegate is listed once however often it registers; a second entry would hand it each
    // command twice.
    for (CmdHandleDelegate* listed : m_delegates)
        if (listed == delegate) return;
    m_delegates.push_back(delegate);
}

// The removal is queued because erasing here would disturb a walk under way: with A, B, C listed
// and B leaving at position 1, C would slide to 1 and the walk would miss it. A delegate that is
// not listed is ignored.
void SocketManage::removeDelegate(CmdHandleDelegate* delegate) {
    for (CmdHandleDelegate* listed : m_delegates) {
        if (listed == delegate) {
            m_removals.push_back(delegate);
            return;
        }
    }
}

void SocketManage::removeAllDelegates() {
    m_delegates.clear();
    m_removals.clear();
}

void SocketManage::forgetDelegate(CmdHandleDelegate* delegate) {
    // Reads the pointer directly, since Instance() would create a manager just to forget a
    // delegate.
    SocketManage* manager = g_instance.load(std::memory_order_acquire);
    if (!manager || !delegate) return;
    for (CmdHandleDelegate*& listed : manager->m_delegates)
        if (listed == delegate) listed = nullptr;
    // The pending removal must go too: a new delegate created at the same address would otherwise
    // be removed in place of the old one.
    for (CmdHandleDelegate*& removal : manager->m_removals)
        if (removal == delegate) removal = nullptr;
}

// Erases entries and so shifts positions, which is why it runs between walks and not from within
// one.
void SocketManage::handleRemoveDelegates() {
    for (auto it = m_delegates.begin(); it != m_delegates.end();)
        it = *it ? it + 1 : m_delegates.erase(it);
    for (CmdHandleDelegate* removal : m_removals) {
        if (!removal) continue;
        for (auto it = m_delegates.begin(); it != m_delegates.end(); ++it) {
            if (*it == removal) {
                m_delegates.erase(it);
                break;
            }
        }
    }
    m_removals.clear();
}

// ---- received queue ----

void SocketManage::pushCmd(CommandMessage* message) {
    // Null is kept out because popCmd uses it to say that the queue is empty; a queued null would
    // end a batch early.
    if (!message) return;
    QueueLocked lock;
    m_received.push_back(message);
}

CommandMessage* SocketManage::popCmd() {
    QueueLocked lock;
    if (m_received.empty()) return nullptr;
    CommandMessage* message = m_received.front();
    m_received.pop_front();
    return message;
}

void SocketManage::clearCmdVector() {
    std::deque<CommandMessage*> dropped;
    {
        QueueLocked lock;
        // The swap keeps the lock short: the messages are deleted after it is released, while
        // other threads can already push again.
        dropped.swap(m_received);
    }
    for (CommandMessage* message : dropped)
        delete message;
}

int SocketManage::cmdVectorSize() {
    QueueLocked lock;
    return static_cast<int>(m_received.size());
}

// ---- dispatch ----

void SocketManage::handleLoop(float /*dt*/) {
    handleCommand();
    handleRemoveDelegates();
    reportConnectionState();
    deliverPostedStates();
}

void SocketManage::handleCommand() {
    engine::Director* director = engine::Director::shared();
    // Kept for comparing addresses; it is not dereferenced, so it does no harm if a command's
    // handler destroys that scene.
    const engine::Scene* running = director->getRunningScene();
    // With 40 commands waiting and no scene change, three ticks hand out 16, 16 and 8.
    for (int handled = 0; handled < kCommandsPerTick; ++handled) {
        CommandMessage* message = popCmd();
        if (!message) return;
        engine::log("=======SocketManage::handleCommand,cmd=%x,action=%x", message->Cmd(), message->Action());
        updateDelegates(message);
        // The message ends here, after the last delegate saw it, so a delegate must copy what it
        // wants to keep.
        delete message;
        handleRemoveDelegates();
        // A command that changed the scene ends the batch: the rest waits for the next tick, when the new scene runs.
        if (director->getNextScene() || director->getRunningScene() != running) return;
    }
}

void SocketManage::updateDelegates(CommandMessage* message) {
    walk(m_delegates, [message](CmdHandleDelegate* delegate) { delegate->cmdHandle(message); });
}

void SocketManage::reportConnectionState() {
    int notice = m_dueNotice;
    // A due notice is taken before the latch is read, and the latch then waits a tick. If 2 is due
    // and a new connection has been latched, this tick reports 2 and the next one 1. The field is
    // settled before any delegate runs, so initConnArgument called from a handler can still clear
    // it.
    m_dueNotice = 0;
    if (!notice) {
        int first, last;
        {
            std::lock_guard<std::mutex> lock(m_latchMutex);
            first = m_firstLatched;
            last = m_lastLatched;
            m_firstLatched = m_lastLatched = 0;
        }
        notice = first;
        if (last != first) m_dueNotice = last;
    }
    // The flags change before the delegates hear of it, so a delegate may start a new cycle in its handler.
    if (notice == CONN_CONNECTED && !m_reported) {
        m_reported = true;
        handleSocketsState(m_hostName.c_str(), m_port, m_tag, "javasocket connected", CONN_CONNECTED);
    } else if (notice == CONN_DISCONNECTED && m_reported) {
        m_reported = false;
        handleSocketsState(m_hostName.c_str(), m_port, m_tag, "javasocket disconnected", CONN_DISCONNECTED);
    }
}

void SocketManage::postSocketsState(char const* hostName, int port, int tag, char const* message, int state) {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    // The texts are copied because a posting SocketThread may delete itself, host name included,
    // before the tick delivers the report.
    m_posted.push_back({hostName ? hostName : "", port, tag, message ? message : "", state});
}

int SocketManage::postedStateCount() {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    return static_cast<int>(m_posted.size());
}

void SocketManage::deliverPostedStates() {
    std::vector<PostedState> posted;
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        // Delivery works on the swapped-out list without the lock. A handler may therefore post
        // again without blocking on m_postedMutex, and its report waits for the next tick.
        posted.swap(m_posted);
    }
    for (const PostedState& report : posted)
        handleSocketsState(report.hostName.c_str(), report.port, report.tag, report.message.c_str(), report.state);
}

void SocketManage::handleSocketsState(char const* hostName, int port, int tag, char const* message, int state) {
    // State 2 alone marks the player as disconnected, before the delegates hear of it; the connect
    // failures of SocketThread, 8 and 9, go to the delegates only.
    if (state == CONN_DISCONNECTED) CGamePlayer::GetInstance()->SetDisconnected();
    informDelegatesHandleMsg(port != LOGIN_PORT ? 1 : 0, hostName, port, tag, message, state);
}

void SocketManage::informDelegatesHandleMsg(int type, char const* hostName, int port, int tag, char const* message,
                                            int state) {
    // The texts are copied: a delegate may start a new connection, which replaces the kept host name.
    const std::string host = hostName ? hostName : "";
    const std::string text = message ? message : "";
    walk(m_delegates, [&](CmdHandleDelegate* delegate) {
        delegate->notifySocketState(host.c_str(), port, tag, text.c_str(), state, type);
    });
}
