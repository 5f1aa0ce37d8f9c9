// Times BlitSprite against SDL2's own 8-bit colour-keyed blit on the same sprites, and the other blit
// paths and a full blend-table build for information. Before timing, each case checks that both blits
// leave identical target bytes. The goals (BlitSprite / SDL at most 0.5 on the 8x8 glyph, where the per-call
// cost of clipping and locking dominates, and at most 1.0 elsewhere) are reported, not enforced.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"

namespace {

// The target is 320 x 240, and the sheet is made just as wide so that the 320-column background
// fits in it.
constexpr int32_t kTargetWidth = 320;
constexpr int32_t kTargetHeight = 240;

// Which of the four shapes PixelOf draws is chosen by the width alone, so a new kind needs a width
// that PixelOf's branches tell apart.
struct TSpriteKind {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t x;  // where the sprite is drawn fully inside the picture
    int32_t y;
};

// The kinds are stacked one above another on the sheet: 8 + 32 + 96 + 240 = 376 rows. The
// background at 0, 0 covers the whole target.
const TSpriteKind kKinds[] = {
    {"glyph8x8", 8, 8, 150, 100},
    {"spark32x32", 32, 32, 140, 90},
    {"figure64x96", 64, 96, 120, 80},
    {"background320x240", 320, 240, 0, 0},
};

// `pixels` holds the sprite packed at `width` bytes a row, the same bytes that SetUpWorld writes
// into the sheet at `rect`. Both SDL surfaces are built from it, so all three blits start from
// identical input.
struct TSprite {
    TSpriteKind kind;
    TRect rect;  // in the shared sheet
    std::vector<uint8_t> pixels;
    SDL_Surface* sdl = nullptr;     // colour key 0, no RLE
    SDL_Surface* sdlRle = nullptr;  // colour key 0 with RLE acceleration
};

// The one shared world that every benchmark reads. `sheet` and `target` feed BlitSprite, while
// `sdlTarget` is the SDL copy of the target with the same size and palette.
struct TWorld {
    plat::Surface sheet;
    plat::Surface target;
    SDL_Palette* palette = nullptr;
    SDL_Surface* sdlTarget = nullptr;
    std::vector<TSprite> sprites;
    std::vector<uint8_t> background;  // the target's contents before each check
};

TWorld World;

// A linear congruential step. The low 8 bits are dropped, so each result is a 24-bit value.
uint32_t NextRandom(uint32_t* r) {
    *r = *r * 1664525u + 1013904223u;
    return *r >> 8;
}

// Shapes like the game's: glyph strokes, a round spark, a figure about half transparent, a background
// layer that is mostly opaque. Colours from the picture and system blocks.
uint8_t PixelOf(const TSpriteKind& k, int32_t x, int32_t y, uint32_t* r) {
    // Solid pixels get 64 + (0..189), that is 64..253, so a solid pixel is never the transparent
    // 0.
    const uint8_t colour = static_cast<uint8_t>(64 + NextRandom(r) % 190);
    // Centre-relative coordinates from -0.5 to 0.5. For example, x = 0 on the 8-wide glyph gives
    // 0.5 / 8 - 0.5 = -0.4375.
    const double cx = (x + 0.5) / k.width - 0.5;
    const double cy = (y + 0.5) / k.height - 0.5;
    bool solid = true;
    // The glyph is a lattice made of columns 1 and 5 and rows 0 and 4. Those strokes are solid and
    // everything else is transparent.
    if (k.width == 8) {
        solid = x == 1 || x == 5 || y == 0 || y == 4;
    } else if (k.width == 32) {
        solid = cx * cx + cy * cy < 0.2;
    } else if (k.width == 64) {
        // An ellipse with half-axes sqrt(0.16 * 0.64) = 0.32 across and sqrt(0.25 * 0.64) = 0.4
        // down, both relative to the sprite's size.
        solid = cx * cx / 0.16 + cy * cy / 0.25 < 0.64;
    } else {
        // The background draws a second number per pixel and leaves about one pixel in ten
        // transparent. Because the generator is shared, this changes every value drawn after it.
        solid = NextRandom(r) % 10 != 0;
    }
    return solid ? colour : 0;
}

// Copies the packed pixels row by row because the SDL surface's pitch can be wider than its width.
// Colour key 0 matches the transparent 0 that PixelOf produces. World.palette must already exist
// when this is called.
SDL_Surface* MakeSdlSprite(const TSprite& s, bool rle) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, s.kind.width, s.kind.height, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_SetSurfacePalette(surface, World.palette);
    SDL_LockSurface(surface);
    for (int32_t y = 0; y < s.kind.height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &s.pixels[y * s.kind.width],
                    static_cast<size_t>(s.kind.width));
    }
    SDL_UnlockSurface(surface);
    SDL_SetColorKey(surface, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(surface, rle ? 1 : 0);
    return surface;
}

// A single generator seeded with 99 is threaded through the palette, the sprite pixels and the
// background, in that order, so every run builds the same world. Reordering these steps changes
// all the data.
bool SetUpWorld() {
    plat::UseHeadlessBackendForTests();
    uint32_t r = 99;
    // A varied palette: the blend tables and the SDL palette both come from it.
    SDL_Color colours[256];
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t v = NextRandom(&r);
        MasterPalette[i] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v >> 16), kPaletteNoCollapse};
        // The SDL palette gets the same RGB as MasterPalette, so SDL's surfaces and the blend
        // tables see the same colours.
        colours[i] = {MasterPalette[i].red, MasterPalette[i].green, MasterPalette[i].blue, 255};
    }
    World.palette = SDL_AllocPalette(256);
    SDL_SetPaletteColors(World.palette, colours, 0, 256);

    int32_t sheetRows = 0;
    for (const TSpriteKind& k : kKinds) sheetRows += k.height;
    World.sheet = plat::CreateSurface(kTargetWidth, sheetRows);
    World.target = plat::CreateSurface(kTargetWidth, kTargetHeight);
    World.sdlTarget =
        SDL_CreateRGBSurfaceWithFormat(0, kTargetWidth, kTargetHeight, 8, SDL_PIXELFORMAT_INDEX8);
    // Returns false if either platform surface or the SDL target could not be made.
    if (!World.sheet || !World.target || World.sdlTarget == nullptr) return false;
    SDL_SetSurfacePalette(World.sdlTarget, World.palette);

    plat::LockedSurface sheet;
    if (!plat::Lock(World.sheet, &sheet)) return false;
    int32_t top = 0;
    for (const TSpriteKind& k : kKinds) {
        TSprite s;
        s.kind = k;
        // The rectangle is left, top, right, bottom on the sheet. For example, the spark is {0, 8,
        // 32, 40}.
        s.rect = {0, top, k.width, top + k.height};
        s.pixels.resize(static_cast<size_t>(k.width) * k.height);
        for (int32_t y = 0; y < k.height; ++y) {
            for (int32_t x = 0; x < k.width; ++x) {
                const uint8_t p = PixelOf(k, x, y, &r);
                s.pixels[y * k.width + x] = p;
                // The sheet is written through its locked pitch, while `s.pixels` is written
                // through the sprite's own width.
                sheet.pixels[(top + y) * sheet.pitch + x] = p;
            }
        }
        s.sdl = MakeSdlSprite(s, false);
        s.sdlRle = MakeSdlSprite(s, true);
        // The sprite, together with its two SDL pointers, is stored in World.sprites. main frees
        // those surfaces at the end.
        World.sprites.push_back(s);
        top += k.height;
    }
    plat::Unlock(World.sheet);

    World.background.resize(kTargetWidth * kTargetHeight);
    // Background values run from 1 to 255 and are never 0. Any pixel that a blit writes where the
    // sprite is transparent therefore shows up as a difference in TargetsEqual.
    for (uint8_t& p : World.background) p = static_cast<uint8_t>(1 + NextRandom(&r) % 255);

    // Translucency is switched on and the blend tables are built here, before any benchmark runs,
    // because the translucent and blended BlitSprite paths use them.
    Settings.Translucency = 1;
    BuildBlendTables(bfAllMixes);
    return true;
}

// Gives both targets the same starting bytes, copying each row through that target's own pitch.
void FillTargets() {
    plat::LockedSurface t;
    plat::Lock(World.target, &t);
    SDL_LockSurface(World.sdlTarget);
    for (int32_t y = 0; y < kTargetHeight; ++y) {
        const uint8_t* row = &World.background[y * kTargetWidth];
        std::memcpy(t.pixels + y * t.pitch, row, kTargetWidth);
        std::memcpy(static_cast<uint8_t*>(World.sdlTarget->pixels) + y * World.sdlTarget->pitch, row,
                    kTargetWidth);
    }
    SDL_UnlockSurface(World.sdlTarget);
    plat::Unlock(World.target);
}

// Compares only the first 320 bytes of each row, so any pitch padding is ignored. The loop stops
// at the first row that differs.
bool TargetsEqual() {
    plat::LockedSurface t;
    plat::Lock(World.target, &t);
    SDL_LockSurface(World.sdlTarget);
    bool same = true;
    for (int32_t y = 0; y < kTargetHeight && same; ++y) {
        same = std::memcmp(t.pixels + y * t.pitch,
                           static_cast<uint8_t*>(World.sdlTarget->pixels) + y * World.sdlTarget->pitch,
                           kTargetWidth) == 0;
    }
    SDL_UnlockSurface(World.sdlTarget);
    plat::Unlock(World.target);
    return same;
}

struct TPlace {
    const char* name;
    bool clippedLeft;
};
const TPlace kPlaces[] = {{"inside", false}, {"clipped-left", true}};

// A clipped-left place puts half the sprite off the left edge: the glyph at x = -4 and the
// background at x = -160. The y position stays `kind.y`.
int32_t PlaceX(const TSprite& s, const TPlace& p) { return p.clippedLeft ? -s.kind.width / 2 : s.kind.x; }

void SdlBlit(SDL_Surface* src, int32_t x, int32_t y) {
    // The rectangle is built anew on each call, so the clipped values SDL writes back never carry
    // over to the next blit.
    SDL_Rect to{x, y, 0, 0};  // SDL writes the clipped rectangle back
    SDL_BlitSurface(src, nullptr, World.sdlTarget, &to);
}

// Both blits from the same background must give the same bytes, or the timings compare nothing.
bool SameResult(const TSprite& s, const TPlace& p, SDL_Surface* sdl) {
    FillTargets();
    // The order matters: refill both targets, blit into each, then compare.
    BlitSprite(World.target, PlaceX(s, p), s.kind.y, World.sheet, s.rect, 0, 0, bmSprite, 0, 0, 1);
    SdlBlit(sdl, PlaceX(s, p), s.kind.y);
    return TargetsEqual();
}

// The names built here, such as "BlitSprite/glyph8x8/inside", are rebuilt by PrintRatios to look
// up the medians, so the two must stay in step. The lambdas hold references to the sprite in
// World.sprites and to the place in kPlaces, and those must live until the benchmarks have run.
void RegisterCase(const TSprite& s, const TPlace& p) {
    const std::string suffix = std::string("/") + s.kind.name + "/" + p.name;
    benchmark::RegisterBenchmark(("BlitSprite" + suffix).c_str(), [&s, &p](benchmark::State& state) {
        // When the two results differ the benchmark is skipped, and the state loop then runs no
        // iteration.
        if (!SameResult(s, p, s.sdl)) state.SkipWithError("BlitSprite and SDL_BlitSurface differ");
        // The target is not restored between iterations. A colour-keyed copy over its own result
        // leaves the same bytes, so each iteration does the same work.
        const int32_t x = PlaceX(s, p);
        for (auto _ : state) {
            BlitSprite(World.target, x, s.kind.y, World.sheet, s.rect, 0, 0, bmSprite, 0, 0, 1);
        }
    });
    benchmark::RegisterBenchmark(("SDL_BlitSurface" + suffix).c_str(), [&s, &p](benchmark::State& state) {
        if (!SameResult(s, p, s.sdl)) state.SkipWithError("BlitSprite and SDL_BlitSurface differ");
        const int32_t x = PlaceX(s, p);
        for (auto _ : state) SdlBlit(s.sdl, x, s.kind.y);
    });
    benchmark::RegisterBenchmark(("SDL_BlitSurface+RLE" + suffix).c_str(), [&s, &p](benchmark::State& state) {
        // The RLE surface is checked separately, since it is a different SDL surface from the one
        // checked above.
        if (!SameResult(s, p, s.sdlRle)) state.SkipWithError("BlitSprite and SDL RLE blit differ");
        const int32_t x = PlaceX(s, p);
        for (auto _ : state) SdlBlit(s.sdlRle, x, s.kind.y);
    });

    // The game's other paths, which SDL has no counterpart for.
    struct TPath {
        const char* name;
        uint8_t mirror, flip, mode, flags;
    };
    // The array is static so that the `path` each lambda captures by reference stays valid after
    // RegisterCase returns.
    static const TPath kPaths[] = {
        {"BlitSprite-mirrored", 1, 0, bmSprite, 0},
        {"BlitSprite-mirrored-flipped", 1, 1, bmSprite, 0},
        {"BlitSprite-translucent", 0, 0, bmSprite, bfAverage},
        {"BlitSprite-silhouette", 0, 0, bmSilhouette, 0},
        {"BlitSprite-silhouette-blended", 0, 0, bmSilhouette, bfAdd},
    };
    for (const TPath& path : kPaths) {
        benchmark::RegisterBenchmark((path.name + suffix).c_str(), [&s, &p, &path](benchmark::State& state) {
            // These paths have no SDL result to check against, so the target is only filled once,
            // before timing.
            FillTargets();
            const int32_t x = PlaceX(s, p);
            for (auto _ : state) {
                BlitSprite(World.target, x, s.kind.y, World.sheet, s.rect, path.mirror, path.flip, path.mode,
                           path.flags, 201, 1);
            }
        });
    }
}

// Keeps every run's time per iteration, each repetition included, so the ratios printed at the end use
// the median of the repetitions rather than whichever ran last.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Converts each run's adjusted time to nanoseconds. A run of 2.5 in milliseconds becomes 2.5 *
    // 1e9 / 1e3 = 2.5e6 ns. Only iteration runs with at least one iteration count, so aggregate
    // rows and empty runs add no samples.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                samples[run.run_name.function_name].push_back(
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit));
            }
        }
        // Passes the runs on to the console reporter so that the usual table is still printed.
        ConsoleReporter::ReportRuns(runs);
    }
    // The median time of a benchmark's repetitions, 0 when it did not run.
    double Median(const std::string& name) const {
        const auto found = samples.find(name);
        if (found == samples.end() || found->second.empty()) return 0.0;
        std::vector<double> sorted = found->second;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        // With an even count, the two middle values are averaged: {3, 1, 2, 10} sorts to {1, 2, 3,
        // 10}, giving (2 + 3) / 2 = 2.5.
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    }
    // Samples are keyed by the registered benchmark name and held in nanoseconds.
    std::map<std::string, std::vector<double>> samples;
};

// The per-call cost matters most on the smallest sprites, which the game draws by the hundred (text).
double GoalFor(const TSprite& s) { return s.kind.width == 8 ? 0.5 : 1.0; }

// The goal check only reports. For example, 30 ns against SDL's 80 ns gives a ratio of 0.375,
// which meets the glyph's goal of 0.5.
void PrintRatios(const TRatioReporter& reporter) {
    std::printf(
        "\nBlitSprite / SDL_BlitSurface per case, medians over the repetitions (goal: at most 0.5 on\n"
        "the 8x8 glyph, at most 1.0 elsewhere; RLE for information)\n");
    std::printf("%-32s %12s %12s %8s %5s %7s %12s %8s\n", "case", "BlitSprite", "SDL", "ratio", "goal", "",
                "SDL+RLE", "ratio");
    for (const TSprite& s : World.sprites) {
        for (const TPlace& p : kPlaces) {
            const std::string suffix = std::string("/") + s.kind.name + "/" + p.name;
            const double ours = reporter.Median("BlitSprite" + suffix);
            const double sdl = reporter.Median("SDL_BlitSurface" + suffix);
            const double rle = reporter.Median("SDL_BlitSurface+RLE" + suffix);
            // Cases that were filtered out or skipped have a median of 0 and are left out of the
            // table.
            if (ours <= 0.0 || sdl <= 0.0) continue;
            const double ratio = ours / sdl;
            std::printf("%-32s %10.1fns %10.1fns %8.2f %5.1f %7s",
                        (s.kind.name + std::string(" ") + p.name).c_str(), ours, sdl, ratio, GoalFor(s),
                        ratio <= GoalFor(s) ? "met" : "MISSED");
            if (rle > 0.0) {
                std::printf(" %10.1fns %8.2f\n", rle, ours / rle);
            } else {
                std::printf(" %12s %8s\n", "-", "-");
            }
        }
    }
    // This name must match the registration in main. The median in nanoseconds, divided by 1e6, is
    // printed as milliseconds.
    const double build = reporter.Median("BuildBlendTables(0x1E)");
    if (build > 0.0) {
        std::printf("\nBuildBlendTables(0x1E) on a varied 256-colour palette: %.2f ms\n", build / 1e6);
    }
}

}  // namespace

// Google Benchmark takes its own flags first. The world is built before registration because
// RegisterCase reads World.sprites.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!SetUpWorld()) {
        std::fprintf(stderr, "could not create the surfaces\n");
        return 1;
    }
    // No sprite may be added after this point: the registered lambdas hold references into
    // World.sprites, and growing the vector could move its elements.
    for (const TSprite& s : World.sprites) {
        for (const TPlace& p : kPlaces) RegisterCase(s, p);
    }
    benchmark::RegisterBenchmark("BuildBlendTables(0x1E)", [](benchmark::State& state) {
        for (auto _ : state) BuildBlendTables(bfAllMixes);
    })->Unit(benchmark::kMillisecond);

    // Passing the reporter lets it see every run, so PrintRatios can use the medians once all runs
    // are done.
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    // The SDL surfaces are freed only after every benchmark has run, since the SDL benchmarks blit
    // from them.
    for (TSprite& s : World.sprites) {
        SDL_FreeSurface(s.sdl);
        SDL_FreeSurface(s.sdlRle);
    }
    SDL_FreeSurface(World.sdlTarget);
    SDL_FreePalette(World.palette);
    return 0;
}
