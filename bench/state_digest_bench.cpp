// Times one StateDigest call on a busy mid-fight state (every object slot live, every effect slot in use),
// and LoadDigest for information: the round loop may digest every frame, a load digest runs once per load.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/state_digest.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/reset.h"
#include "render/devices.h"

namespace {

void BuildBusyState() {
    plat::UseHeadlessBackendForTests();
    plat::ResetAllState();
    DDPalette = plat::CreatePalette();
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        r.X = 20000 + 1000 * slot;
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            r.Objects[i].Live = 1;
            r.Objects[i].X = i * 100;
        }
    }
    for (int32_t i = 0; i < kEffectSlots; ++i) EffectSlots[i] = TEffectSlot{i, i, i, 1, 0, 0, 0, 0};
    CameraX = 16000;
}

void BM_StateDigest(benchmark::State& state) {
    BuildBusyState();
    for (auto _ : state) benchmark::DoNotOptimize(StateDigest());
}
BENCHMARK(BM_StateDigest);

void BM_LoadDigest(benchmark::State& state) {
    BuildBusyState();
    for (auto _ : state) benchmark::DoNotOptimize(LoadDigest());
}
BENCHMARK(BM_LoadDigest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
