// The super freeze of a level-3 flash: the stage gives way to a burst picture, a growing circle and two
// turning rings of particles around the super fighter.
#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/frame_drawing.h"
#include "engine/freeze_steps.h"
#include "engine/freezes.h"
#include "engine/input_poll.h"
#include "engine/loop_clock.h"
#include "engine/palette_saves.h"
#include "engine/pause.h"
#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/debug_overlays.h"
#include "render/devices.h"
#include "render/hud.h"
#include "render/present.h"
#include "render/primitives.h"

namespace {

constexpr int32_t kSuperFreezeFrames = 20;
constexpr int32_t kBurstFrames = 16;
constexpr int32_t kBurstSize = 160;
constexpr uint8_t kCircleColour = 203;
constexpr int32_t kStageColoursBack = 18;  // from this frame on the stage colours are back
constexpr int32_t kParticles = 32;
constexpr int32_t kParticleSize = 16;
constexpr int32_t kParticleRow = 40;

// The contours are shaken but the fighters are not, so any shake left over from the round shifts
// only the outlines.
void DrawFreezeFighters() {
    DrawContours(ShakeX, ShakeY, kNoFighterOffsets);
    DrawFighters(0, 0, kNoFighterOffsets);
}

// The opening frame polls no input and runs no logic: a black frame with the fighters and HUD,
// presented with a wait. The loop clock starts only after this present, so the freeze frames are
// paced from here.
void OpeningFrame() {
    StepFpsMeter();
    if (DrawThisFrame != 0) {
        ClearBackBuffer(0);
        DrawFreezeFighters();
    }
    RunBattleHud(false);
    OpenPausesOnStart();
    PresentDrawnFrame(TPresentForm::FlipAndWait);
    StartLoopClock();
    CountFpsFrame();
    NotifyFrameEnd(TFrameTag::SuperFreeze);
}

// On frame 0 the freeze colours go into MasterPalette alone and are shown; frames 18 and 19 then
// copy the stage block back to all three palettes.
void ShowFreezeColours(int32_t i, int32_t screenX) {
    if (i == 0) {
        CopyStageColours(MasterPalette, SenzaiPaletteSave);
        ShowStageColours();
        // The point is in pixels, so this pan stays practically centred.
        PlaySoundSlot(0, seFlashFi, screenX / 100 * 10000 / 320);
    }
    if (i >= kStageColoursBack) RestoreStageColours();
}

// Cells are 160-pixel squares in two columns, picked by n = 2i/3: i 5 gives n 3, so left 160 and
// top 160. Frames 0..15 use n 0..10, and the picture is centred on the point.
void DrawBurst(int32_t i, int32_t screenX, int32_t screenY) {
    if (i >= kBurstFrames) return;
    const int32_t n = 2 * i / 3;
    const int32_t left = kBurstSize * (n % 2);
    const int32_t top = kBurstSize * (n / 2);
    BlitSprite(BackBuffer, screenX - kBurstSize / 2, screenY - kBurstSize / 2, SenzaiSheet,
               TRect{left, top, left + kBurstSize, top + kBurstSize}, 0, 0, bmSprite, 0, 0, 1);
}

// The product trig * m / divisor is taken in long double and rounded by RoundFloat, not truncated
// as integer division would.
int32_t Round(int32_t trig, int32_t m, int32_t divisor) {
    return static_cast<int32_t>(RoundFloat(static_cast<long double>(trig) * m / divisor));
}

// The radius factor m shrinks from 40 at i 0 to 21 at i 19. The angle is cut to int16, so it may
// wrap. Cell v cycles 0..15 along row 40: k 1 and i 2 give a = 8 and v = 5, source x 80..96.
// Divisor 200 gives the inner ring and 100 the outer ring at twice the radius. The -8 centres each
// 16-pixel sprite.
void DrawParticles(int32_t i, int32_t screenX, int32_t screenY) {
    const int32_t m = 40 - i;
    for (int32_t k = 0; k < kParticles; ++k) {
        const auto a = static_cast<int16_t>(k * 32 - i * 12);
        const int32_t s = FixedSin(a);
        const int32_t c = FixedCos(a);
        const int32_t v = (k * 8 + i) / 2 % 16;
        const TRect source{kParticleSize * v, kParticleRow, kParticleSize * v + kParticleSize,
                           kParticleRow + kParticleSize};
        const int32_t x1 = Round(s, m, 200) + Round(c, m, 200) + screenX;
        const int32_t y1 = Round(c, m, 200) + screenY;
        const int32_t x2 = Round(s, m, 100) - Round(c, m, 100) + screenX;
        const int32_t y2 = Round(c, m, 100) + screenY;
        BlitSprite(BackBuffer, x1 - 8, y1 - 8, SystemSheet, source, 0, 0, bmSprite, bfAdd, 0, 1);
        BlitSprite(BackBuffer, x2 - 8, y2 - 8, SystemSheet, source, 0, 0, bmSprite, bfAdd, 0, 1);
    }
}

// The fighters that asked to run during the freeze get their spawn request served on every frame, as
// long as it stands; the new object does not run during the freeze.
void ServeFreezeSpawns() {
    for (int32_t side = 0; side < kFightingSlots; ++side) {
        TFighterRecord& f = FighterRecords[side];
        if (f.SpawnKind <= 0 || f.RunDuringFreeze == 0) continue;
        f.Direction = f.FacingRight != 0 ? 1 : -1;
        int32_t k = 0;
        while (k < kObjectSlots && f.Objects[k].Live != 0) ++k;
        if (k == kObjectSlots) continue;
        TFighterObject& o = f.Objects[k];
        o.Kind = std::clamp(f.SpawnKind, 0, kObjectKinds - 1);
        // InitObjectSlot runs after Kind is set but before the box flags, facing and position are
        // written, so those values override anything it sets.
        InitObjectSlot(side, k);
        o.AttackOff = 1;
        o.HurtOff = 1;
        o.PushOff = 1;
        const uint8_t facing = f.FacingRight != 0 ? 1 : 0;
        // SpawnFlip inverts the fighter's facing; otherwise the child takes it unchanged.
        o.Facing = f.SpawnFlip != 0 ? (facing != 0 ? 0 : 1) : facing;
        o.X = WrapAdd32(f.X, WrapMul32(f.SpawnOffsetX, f.Direction));
        o.Y = WrapAdd32(f.Y, f.SpawnOffsetY);
        o.Live = 1;
        o.Frame = 0;
        ResetObjectTrail(side, k);
        o.RunsInFreeze = 0;
        o.ChildKind = 0;
    }
}

// One freeze frame; true when an exit was requested.
bool FreezeFrame(int32_t i, int32_t screenX, int32_t screenY, int32_t& r, int32_t& step) {
    // The circle is drawn with half of r before r grows: r is 1 at i 0 (radius 0), 21 at i 1
    // (radius 10) and 40 at i 2 (radius 20). The step drops by one each frame, so r reaches 210 at
    // i 19.
    const bool draw = DrawThisFrame != 0;
    StepFpsMeter();
    PollInput();
    ReattachDisplayPalette();
    if (draw) ClearBackBuffer(0);
    ShowFreezeColours(i, screenX);
    // Freeze objects run twice per frame, before and after the fighters' action handlers, and
    // children are served after each run.
    RunFreezeObjects();
    if (draw) {
        DrawBurst(i, screenX, screenY);
        DrawCircle(BackBuffer, screenX, screenY, r / 2, kCircleColour);
    }
    r += step;
    step -= 1;
    // Only fighters with RunDuringFreeze set advance their action; the other fighter stays still
    // for the whole freeze.
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        if (FighterRecords[s].RunDuringFreeze != 0) RunActionHandler(s);
    }
    SettleFighters();
    RunFreezeObjects();
    ServeFreezeSpawns();
    if (draw) {
        DrawObjects(true, 0, 0);
        DrawFreezeFighters();
        DrawObjects(false, 0, 0);
        DrawParticles(i, screenX, screenY);
    }
    RunBattleHud(false);
    PresentDrawnFrame(TPresentForm::Flip);
    return EndFreezeFrame(TFrameTag::SuperFreeze);
}

}  // namespace

// FrameCounter and DrawThisFrame are saved and forced for the freeze, then put back, so the round
// resumes with its own values. Trails of fresh objects are reset and fighters settled before the
// snapshot the drawing uses.
void SuperFreeze(int32_t ScreenX, int32_t ScreenY) {
    ResetFreshObjectTrails();
    const int32_t savedCounter = FrameCounter;
    const uint8_t savedDraw = DrawThisFrame;
    FrameCounter = 0;
    SettleFighters();
    TakeFighterPixelPositions();
    // Frame skip does not thin the freeze: every frame is drawn unless nothing may be.
    DrawThisFrame = NoWaitMode != 0 ? 0 : 1;
    OpeningFrame();
    int32_t r = 1;
    int32_t step = 20;
    int32_t i = 0;
    // The counter i is raised before the exit test, so it counts the frame that asked to exit.
    while (i < kSuperFreezeFrames) {
        const bool exit = FreezeFrame(i, ScreenX, ScreenY, r, step);
        ++i;
        if (exit) break;
    }
    // Cut short, the freeze still hands the stage its colours back.
    if (i <= kStageColoursBack) RestoreStageColours();
    DrawThisFrame = savedDraw;
    FrameCounter = savedCounter;
}
