// Loading one fighter into a side, as the arcade ladder does before each versus screen: the common
// actions, the fighter's setup (its sounds among them), both sheets, the common cells, the palettes, the
// rectangles, boxes and anchors. One benchmark per fighter of the roster, each loading alternately into
// side 0 and side 1 (the sheets are shifted into that side's palette block) from build/data, headless.
// The goal is at most 40 ms a fighter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/battle_start.h"
#include "engine/fighter_loading.h"
#include "fighters/roster.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/reset.h"
#include "render/devices.h"

namespace {

// The game's data beside the benchmark programs (build/bench/../data).
std::string DataFolder() { return plat::ExecutableFolder() + "/../data"; }

bool StartGame(benchmark::State& state) {
    plat::ResetAllState();
    plat::PlatformOptions options;
    options.headless = true;
    options.dataFolder = DataFolder();
    std::string error;
    if (!plat::InitPlatform(options, &error) || !StartBattleSystem(&error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    RegisterRoster();
    return true;
}

void StopGame() {
    ReleaseDirectX();
    plat::ShutdownPlatform();
}

void BM_LoadFighter(benchmark::State& state) {
    const auto character = static_cast<int32_t>(state.range(0));
    try {
        if (!StartGame(state)) return;
        int32_t slot = 0;
        for (auto _ : state) {
            LoadFighter(slot, character);
            slot = 1 - slot;
        }
    } catch (const TLoadError& e) {
        state.SkipWithError(e.what());
    }
    StopGame();
}
BENCHMARK(BM_LoadFighter)->DenseRange(0, kRosterSize - 1)->Unit(benchmark::kMillisecond);

// The same load into sheet surfaces never written before: the devices are made anew (untimed) before each
// load. The game's start makes its fight sheets resident; this is what a load costs where nothing did.
void BM_LoadFighterIntoFreshSurfaces(benchmark::State& state) {
    const auto character = static_cast<int32_t>(state.range(0));
    try {
        if (!StartGame(state)) return;
        for (auto _ : state) {
            state.PauseTiming();
            ReleaseDirectX();
            if (!CreateDirectX()) {
                state.SkipWithError("the devices could not be made again");
                break;
            }
            state.ResumeTiming();
            LoadFighter(1, character);
        }
    } catch (const TLoadError& e) {
        state.SkipWithError(e.what());
    }
    StopGame();
}
BENCHMARK(BM_LoadFighterIntoFreshSurfaces)->DenseRange(0, kRosterSize - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
