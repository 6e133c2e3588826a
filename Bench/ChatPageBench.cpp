// One world line shown on the chat page, as the chat protocol delivers it (stored in the lists 5 and 0, then shown
// on the all page and handed to the shell: the page's text check runs, and with no shell present nothing is
// converted), after 100 to 100,000 lines shown before it. The page keeps the rows of the newest 200 lines, so the
// time per line and the page's size ("page bytes") stay flat across the sizes:
//   build/Bench/bench_ChatPageBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"

namespace {

// A world line of player 7, numbered.
void arrive(CCPlayerChatDataManager* store, long number) {
    auto* line = new ChatData();
    line->chatType = ChatType_World;
    line->senderId = 7;
    line->setSenderName("p7");
    line->chatText = "line " + std::to_string(number) + " of a busy world channel";
    store->FeedChatData(line, ChatType_All);
    store->FeedChatData(line, ChatType_World);
    store->ShowNewMessage(line);
}

// The lines shown on the page so far and the argument they were shown for: the runs of one argument go on from its
// pre-fill instead of making it again.
long g_shown = 0;
long g_filledFor = -1;

void BM_ShowOneLine(benchmark::State& state) {
    engine::setLogToStderr(false);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CCPlayerChatDataManager* store = hub->GetPlayChatDataManage();
    if (g_filledFor != state.range(0)) {
        hub->Init(); // an empty chat store
        store = hub->GetPlayChatDataManage();
        GameChatView::DestroyInstance();
        for (g_shown = 0; g_shown < state.range(0); ++g_shown)
            arrive(store, g_shown);
        g_filledFor = state.range(0);
    }
    for (auto _ : state)
        arrive(store, g_shown++);
    state.counters["page bytes"] = static_cast<double>(GameChatView::GetsharedInstance()->GetHtml().size());
    engine::setLogToStderr(true);
}

// Lines shown before the timed ones.
BENCHMARK(BM_ShowOneLine)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
