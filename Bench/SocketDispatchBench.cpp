// Received packages of many small commands through the transport's split (JAVASocketManage::receivedBuf) and
// the socket manager's dispatch to a module that does nothing, beside a plain memcpy of the same bytes. Both
// report bytes per second; their ratio is the cost of splitting and dispatching. The log is switched off
// (standard error silenced, no observer), so its two lines per command are not formatted: formatting them
// costs about three times as much as the split and the dispatch themselves.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"

namespace {

class IdleModule : public CmdHandleDelegate {
public:
    void IntoDealNetCommand() override { SocketManage::Instance()->addDelegate(this); }
    void LeaveNetCommand() override { SocketManage::Instance()->removeDelegate(this); }
    void cmdHandle(CommandMessage* message) override { benchmark::DoNotOptimize(message); }
};

// One package of `count` commands, each with a body of `bodyBytes` bytes.
std::vector<char> packageOf(int count, int bodyBytes) {
    CommandPackage package;
    std::vector<char> body(static_cast<size_t>(bodyBytes), 'x');
    for (int i = 0; i < count; ++i) {
        CommandMessage message(4104);
        message.PutAction(static_cast<unsigned short>(2 + 2 * (i % 8)));
        message.SetTargetID(1000);
        for (char c : body)
            message.WriteByte(c);
        package.Push(message);
    }
    const char* bytes = package.DataBytes();
    return std::vector<char>(bytes, bytes + package.DataSize());
}

void SplitAndDispatch(benchmark::State& state) {
    engine::setLogToStderr(false);
    const int count = static_cast<int>(state.range(0));
    const std::vector<char> bytes = packageOf(count, static_cast<int>(state.range(1)));
    SocketManage* manager = SocketManage::Instance();
    JAVASocketManage* transport = JAVASocketManage::Instance();
    IdleModule module;
    module.IntoDealNetCommand();
    for (auto _ : state) {
        transport->receivedBuf(bytes.data(), static_cast<int>(bytes.size()));
        for (int i = 0; i < count; ++i)
            manager->handleCommand();
    }
    if (manager->cmdVectorSize() != 0) state.SkipWithError("commands left in the queue");
    module.LeaveNetCommand();
    manager->handleRemoveDelegates();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    engine::setLogToStderr(true);
}

void Memcpy(benchmark::State& state) {
    const std::vector<char> bytes = packageOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// Arguments: commands per package, body bytes per command (packages of 4 to 53 kB).
BENCHMARK(SplitAndDispatch)->Args({500, 8})->Args({500, 40})->Args({200, 240});
BENCHMARK(Memcpy)->Args({500, 8})->Args({500, 40})->Args({200, 240});

} // namespace
