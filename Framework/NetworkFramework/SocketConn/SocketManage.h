// The single front of the game-server connection. Net modules (CmdHandleDelegate) register with it; it sends
// their requests through the shell-carried transport (JAVASocketManage), queues the commands that transport
// receives on the shell's thread, and offers them, and each change of connection state, to every registered
// module on the rendering thread.
//
// The dispatch tick (handleLoop, every 0.5 s once startSchedule ran), in this order:
//   1. up to kCommandsPerTick queued commands, in arrival order, each offered to every delegate, then destroyed
//      and followed by the removals asked for during its walk (so a module that leaves sees no later command);
//      the batch stops early after a command that changed the scene (the director has a scene waiting, or runs
//      another than at the start of the tick), so that what follows reaches the new scene's modules once that
//      scene runs;
//   2. the removals still pending (asked for outside a command's walk) take effect;
//   3. at most one connection notice: "javasocket connected" (state 1) or "javasocket disconnected"
//      (state 2), with the kept host, port and tag, and type 0 when the port is LOGIN_PORT, else 1;
//   4. the state reports the native transport posted since the last tick, in order (see below).
//
// Connection reports. The transport reports connected and disconnected with setConnFlag(1) and (2), on the
// shell's thread. Each report that changes the connection's state is latched until the next tick, so
// nothing is lost between two ticks:
//   - initConnArgument starts a connection cycle: it forgets the flag, the latch and what was reported;
//   - a disconnection counts only after a connection of the same cycle (a failed attempt, or the late close
//     of the previous connection reported after initConnArgument, stays silent);
//   - a tick reports the first latched change; when the latch ends in the other state, the next tick
//     reports that (a connection lost between two ticks gives state 1, then state 2 a tick later).
// A state 2 notice also tells the controller (CGamePlayer::SetDisconnected).
//
// Reports of the native transport (CppSocketManage's socket threads) come from their own threads: they are
// posted (postSocketsState) into a locked queue and delivered by the next tick, all of them, each through
// handleSocketsState (type by LOGIN_PORT; state 2 tells the controller), so the net modules hear them on the
// rendering thread only.
//
// Delegate walks go by position up to the length the list had when the walk began, stopping early when it
// has become shorter, skipping null entries: a module added during a walk sees the next command, one that
// asks for its removal still sees the rest of the walk, and removeAllDelegates ends the walk.
//
// Threads: everything runs on the rendering thread but pushCmd, popCmd, clearCmdVector, cmdVectorSize (the
// queue, under one process-wide lock), setConnFlag/getConnFlag (the flag and the latch, under a small
// lock of their own) and postSocketsState/postedStateCount (the posted reports, under another), which the
// transports call from their threads.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Node.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

class CmdHandleDelegate;
class CommandPackage;

class SocketManage : public engine::Node {
public:
    // Connection flag values.
    enum { CONN_NONE = 0, CONN_CONNECTED = 1, CONN_DISCONNECTED = 2 };
    // Seconds between dispatch ticks.
    static constexpr float kTickInterval = 0.5f;
    // The most queued commands one tick hands out: well above what a busy server sends in half a second, small
    // enough to keep one frame's work bounded.
    static constexpr int kCommandsPerTick = 16;

    // The manager, created at the first call.
    static SocketManage* Instance();
    // Whether the manager exists (asking makes none).
    static bool HasInstance();
    // Stops the tick and destroys the manager with its queued messages.
    static void purgeInstance();
    // Asks the engine's scheduler to run handleLoop every 0.5 s, unpaused.
    void startSchedule();

    // Connection.
    void initConnArgument();
    // Keeps host, port, tag and flag, makes the shell-carried transport the receiver of the shell's socket
    // callbacks and asks it to connect; the outcome arrives as a state change. The flag has no effect.
    void newSocket(char const* hostName, int port, int tag, bool flag);
    // Asks the transport to close the connection; the argument is ignored.
    void stopSocket(int tag);
    void setConnFlag(int flag);
    int getConnFlag() const { return m_connFlag.load(); }

    // Sending.
    // The shared request message, reset (group and action stay as they were) and tagged.
    CommandMessage* getCmdWithTag(long tag);
    // Sends one command alone in a package; the message may be reused when this returns.
    void writeCmdIntoWriteBuffer(CommandMessage& message);

    // Delegates.
    void addDelegate(CmdHandleDelegate* delegate);
    // Removal is applied by the next tick (handleRemoveDelegates).
    void removeDelegate(CmdHandleDelegate* delegate);
    void removeAllDelegates();
    void handleRemoveDelegates();
    // The registered delegates in dispatch order (an entry may be null for a dropped one).
    const std::vector<CmdHandleDelegate*>& getDelegates() const { return m_delegates; }
    // A delegate that is being destroyed leaves at once, whatever walk is under way: its entry becomes null
    // (walks skip it) and the next tick erases it. Does nothing when there is no manager.
    static void forgetDelegate(CmdHandleDelegate* delegate);

    // Received queue (any thread). The manager owns what it is given.
    void pushCmd(CommandMessage* message);
    // The oldest queued message (the caller owns it), or null.
    CommandMessage* popCmd();
    void clearCmdVector();
    int cmdVectorSize();

    // Dispatch.
    void handleLoop(float dt);
    // Step 1 of the tick: the batch of queued commands.
    void handleCommand();
    void updateDelegates(CommandMessage* message);
    void handleSocketsState(char const* hostName, int port, int tag, char const* message, int state);
    void informDelegatesHandleMsg(int type, char const* hostName, int port, int tag, char const* message, int state);
    // Any thread: a state report that the next tick hands to handleSocketsState.
    void postSocketsState(char const* hostName, int port, int tag, char const* message, int state);
    // Posted reports not yet delivered.
    int postedStateCount();

private:
    SocketManage();
    ~SocketManage() override;
    // Step 3 of the tick.
    void reportConnectionState();
    void deliverPostedStates();

    struct PostedState {
        std::string hostName;
        int port;
        int tag;
        std::string message;
        int state;
    };

    std::deque<CommandMessage*> m_received;
    std::vector<CmdHandleDelegate*> m_delegates;
    std::vector<CmdHandleDelegate*> m_removals;
    CommandMessage m_request;
    std::unique_ptr<CommandPackage> m_sendPackage;
    std::string m_hostName;
    int m_port = 0;
    int m_tag = 0;
    bool m_flag = false;

    std::atomic<int> m_connFlag{CONN_NONE};
    // The first and the last state change latched since the last tick (0 none), under m_latchMutex.
    std::mutex m_latchMutex;
    int m_firstLatched = 0;
    int m_lastLatched = 0;
    // The tick's own: whether "connected" was reported and no "disconnected" since, and the notice left for
    // the next tick when a latch ended in the other state.
    bool m_reported = false;
    int m_dueNotice = 0;

    std::mutex m_postedMutex;
    std::vector<PostedState> m_posted;
};
