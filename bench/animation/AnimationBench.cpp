// N views, each moved by its own endless move animation: one tick of the animation manager
// (queues, one step per animation, the finished sweep), against a plain loop that sets the
// same interpolated positions on the same views. The views have no parent, so no repaint is
// measured. Then the ticks the manager's timer makes after the last animation ended, on the
// loop's manual clock.
#include <benchmark/benchmark.h>

#include <vector>

#include "AnimationManagerTestAccess.h"
#include "animation/AnimationKinds.h"
#include "animation/AnimationManager.h"
#include "core/RefPtr.h"
#include "object/Timer.h"
#include "object/View.h"
#include "platform/posix/Loop.h"
#include "script/Subscriber.h"

namespace {

using namespace Sarnic;

constexpr uint32_t kFrames = 50;

std::vector<RefPtr<View>> MakeViews(int count)
{
    std::vector<RefPtr<View>> views;
    for (int i = 0; i < count; ++i) {
        views.push_back(AdoptRef(Creator<View>::CreateInstance()));
        views.back()->SetSize(SNSize(10, 10), false);
    }
    return views;
}

std::vector<RefPtr<MoveAnimation>> StartMoves(const std::vector<RefPtr<View>>& views,
                                              uint32_t repeats)
{
    std::vector<RefPtr<MoveAnimation>> moves;
    for (size_t i = 0; i < views.size(); ++i) {
        auto move = AdoptRef(MoveAnimation::CreateInstance());
        move->SetStart(SNPoint(0, static_cast<int32_t>(i)));
        move->SetEnd(SNPoint(500, static_cast<int32_t>(i) + 300));
        move->SetFrames(kFrames);
        move->SetAcceleration(50);
        move->SetAutoReverse(true);
        move->SetRepeats(repeats);
        move->Bind(views[i].get());
        move->Start();
        moves.push_back(move);
    }
    return moves;
}

void StopAll(const std::vector<RefPtr<MoveAnimation>>& moves)
{
    for (const auto& move : moves)
        move->Stop();
    AnimationManager::Instance().OnTick(nullptr);
}

void BM_ManagerTick(benchmark::State& state)
{
    const auto views = MakeViews(static_cast<int>(state.range(0)));
    const auto moves = StartMoves(views, Animation::kEndless);
    AnimationManager& manager = AnimationManager::Instance();
    manager.OnTick(nullptr); // the start queue joins the running list
    for (auto _ : state)
        manager.OnTick(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StopAll(moves);
}
BENCHMARK(BM_ManagerTick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frames without the manager: each view gets the position its animation would
// set, from the same interpolation, in a plain loop.
void BM_Reference_PlainMoves(benchmark::State& state)
{
    const auto views = MakeViews(static_cast<int>(state.range(0)));
    uint32_t frame = 0;
    for (auto _ : state) {
        frame = frame % kFrames + 1;
        for (size_t i = 0; i < views.size(); ++i) {
            const auto y = static_cast<int32_t>(i);
            views[i]->SetPos(SNPoint(InterpolateFrame(0, 500, frame, kFrames, 50),
                                     InterpolateFrame(y, y + 300, frame, kFrames, 50)),
                             true);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Reference_PlainMoves)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 1,000 animations of two passes run to their end on the manual clock; then ten idle
// seconds. The counter idle_ticks is what the timer ticked after the last end.
void BM_IdleTicksAfterTheLastEnd(benchmark::State& state)
{
    const auto views = MakeViews(1000);
    Timer& timer = AnimationManagerTestAccess::GetTimer();
    struct TickCount : public Subscriber {
        int ticks = 0;
        void Count(const Object*) { ++ticks; }
    } counter;
    timer.OnTick.Add(MakeDelegate(&counter, &TickCount::Count));
    int idle = 0;
    for (auto _ : state) {
        const auto moves = StartMoves(views, 1);
        Platform::Loop& loop = Platform::Loop::Instance();
        while (!moves.back()->IsFinished())
            loop.AdvanceClock(AnimationManager::kTickInterval);
        const int atEnd = counter.ticks;
        loop.AdvanceClock(10000);
        idle += counter.ticks - atEnd;
    }
    state.counters["idle_ticks"] = idle;
}
BENCHMARK(BM_IdleTicksAfterTheLastEnd)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
