// A long text typed or pasted into an edit box (no delegate, no limit) and into a password field whose delegate
// is asked about every key, as the e-mail form's: the keyboard's one insertion of the whole text (64 KB and
// 1 MB), beside the former shape, one insertion per code point, which shows the text again after every key.
// The complexity fits show the one linear and the other quadratic in the text's size:
//   build/Bench/bench_TextInputBench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/EditBox.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/TextFieldDelegate.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/TextMetrics.h"

using namespace engine;

namespace {

std::string textOf(std::size_t size) {
    std::string text;
    text.reserve(size + 32);
    while (text.size() < size)
        text += "name@mail 例子 ";
    return text;
}

void typeInOne(const std::string& text) {
    FakeKeyboard::shared()->type(text);
}

void typeKeyByKey(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        TextMetrics::nextCodePoint(text, pos);
        IMEDispatcher::shared()->dispatchInsertText(text.data() + start, static_cast<int>(pos - start));
    }
}

struct AllowsEveryKey : TextFieldDelegate {
    bool onTextFieldInsertText(TextFieldTTF*, const char*, int) override { return false; }
};

template <void (*Type)(const std::string&)>
void editBox(benchmark::State& state) {
    setLogToStderr(false); // the background's frame is missing
    const std::string text = textOf(static_cast<std::size_t>(state.range(0)));
    RefPtr<EditBox> box(EditBox::create(Size(80, 20), Scale9Sprite::createWithSpriteFrameName("text_box.png")));
    AutoreleasePool::shared().drain(); // the box is ours alone
    box->openKeyboard();
    for (auto _ : state) {
        box->setText("");
        Type(text);
        benchmark::DoNotOptimize(box->getText());
    }
    box->closeKeyboard();
    setLogToStderr(true);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

template <void (*Type)(const std::string&)>
void passwordField(benchmark::State& state) {
    const std::string text = textOf(static_cast<std::size_t>(state.range(0)));
    RefPtr<TextFieldTTF> field(TextFieldTTF::create("", Size(180, 20), TextAlignment::Left, "Times New Roman", 14));
    AutoreleasePool::shared().drain();
    AllowsEveryKey delegate;
    field->setDelegate(&delegate);
    field->setSecureTextEntry(true);
    field->attachWithIME();
    for (auto _ : state) {
        field->setString("");
        Type(text);
        benchmark::DoNotOptimize(field->getString().data());
    }
    field->detachWithIME();
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_EditBoxOneInsertion(benchmark::State& state) { editBox<typeInOne>(state); }
void BM_EditBoxKeyByKey(benchmark::State& state) { editBox<typeKeyByKey>(state); }
void BM_PasswordFieldOneInsertion(benchmark::State& state) { passwordField<typeInOne>(state); }
void BM_PasswordFieldKeyByKey(benchmark::State& state) { passwordField<typeKeyByKey>(state); }

BENCHMARK(BM_EditBoxOneInsertion)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasswordFieldOneInsertion)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// The former shape stops at 64 KB: at 1 MB one text takes minutes.
BENCHMARK(BM_EditBoxKeyByKey)->RangeMultiplier(4)->Range(4 << 10, 64 << 10)->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasswordFieldKeyByKey)->RangeMultiplier(4)->Range(4 << 10, 64 << 10)->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

} // namespace
