#include "engine/ko_freezes.h"

#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/freeze_steps.h"
#include "engine/loop_clock.h"
#include "engine/palette_saves.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/reset.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/scene.h"

namespace {

constexpr int32_t kWhiteFrames = 30;
constexpr int32_t kTunnelFrames = 60;
constexpr int32_t kDawnFrames = 90;
constexpr uint8_t kOpeningColour = 223;
constexpr uint8_t kSilhouetteColour = 239;
constexpr uint8_t kDawnEndColour = 203;
constexpr TRect kWholeScreen{0, 0, 319, 239};  // right and bottom inclusive
constexpr int32_t kDawnFadeFrom = 61;
constexpr int32_t kDawnWhiteFrom = 88;
constexpr int32_t kDawnStageFrame = kDawnFrames - 1;
constexpr int32_t kDawnFadeStep = 8;

uint8_t Mirror(uint8_t facing) { return facing != 0 ? 0 : 1; }

int32_t FighterScreenX(int32_t slot) { return FighterPixelPos[slot].X - CameraPixelX; }
int32_t FighterScreenY(int32_t slot) { return FighterPixelPos[slot].Y - CameraPixelY; }

// Everything on screen stands still: objects behind, the fighters' cells alone, objects in front, all in
// one mode (plain sprites, or silhouettes of colour 239 in the white freeze).
void DrawStillScene(uint8_t mode) {
    const uint8_t shape = mode == bmSilhouette ? kSilhouetteColour : 0;
    const auto objects = [&](bool behind) {
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t k = 0; k < kObjectSlots; ++k) {
                const TFighterObject& o = FighterRecords[side].Objects[k];
                if (o.Live == 0 || (o.DrawBehind != 0) != behind) continue;
                if (o.CustomVisual != 0) {
                    DrawObjectVisual(side, k);
                } else {
                    DrawFighterFrame(o.X / 100 - CameraPixelX, o.Y / 100 - CameraPixelY, side, o.Sheet,
                                     o.Cell, Mirror(o.Facing), 0, mode, 0, shape, 1);
                }
            }
        }
    };
    objects(true);
    for (int32_t s = 0; s < 2; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        DrawFighterFrame(FighterScreenX(s), FighterScreenY(s), s, f.CellSheet, f.Cell, Mirror(f.FacingRight),
                         0, mode, 0, shape, 1);
    }
    objects(false);
}

struct TKoRun {
    int32_t SavedCounter;
    uint8_t SavedDraw;
};

// The opening frame: the fighters in their colours on colour 223, the finishing sound.
TKoRun OpenKoFreeze(bool stopsMusic, TFrameTag tag) {
    const TKoRun run{FrameCounter, DrawThisFrame};
    FrameCounter = 0;
    if (stopsMusic) StopMusic(muBgm);
    StepFpsMeter();
    DrawThisFrame = NoWaitMode != 0 ? 0 : 1;
    if (DrawThisFrame != 0) {
        ClearBackBuffer(kOpeningColour);
        for (int32_t s = 0; s < 2; ++s) {
            const TFighterRecord& f = FighterRecords[s];
            DrawFighterFrame(FighterScreenX(s), FighterScreenY(s), s, 0, f.Cell, Mirror(f.FacingRight), 0,
                             bmSprite, 0, 0, 1);
        }
    }
    PresentDrawnFrame(TPresentForm::FlipAndWait);
    PlaySoundSlot(0, seSpFinish, 0);
    StartLoopClock();
    CountFpsFrame();
    NotifyFrameEnd(tag);
    return run;
}

void CloseKoFreeze(const TKoRun& run) {
    DrawThisFrame = run.SavedDraw;
    FrameCounter = run.SavedCounter;
}

using TKoPicture = void (*)(int32_t f);

// Frames f = 0 .. length - 1, each drawn (frame skip does not thin them) and presented with a wait; no
// poll, no pause, no effects. Returns the frames run.
int32_t RunKoFrames(int32_t length, TKoPicture picture, TFrameTag tag) {
    int32_t f = 0;
    while (f < length) {
        StepFpsMeter();
        DrawThisFrame = NoWaitMode != 0 ? 0 : 1;
        picture(f);
        PresentDrawnFrame(TPresentForm::FlipAndWait);
        const bool exit = EndFreezeFrame(tag);
        ++f;
        if (exit) break;
    }
    return f;
}

void WhitePicture(int32_t) {
    if (DrawThisFrame == 0) return;
    ClearBackBuffer(kOpeningColour);
    DrawStillScene(bmSilhouette);
}

void TunnelPicture(int32_t f) {
    if (DrawThisFrame == 0) return;
    // Frame 0 keeps the opening picture under the scene.
    if (f >= 1) TunnelBlit(BackBuffer, Akebono2Sheet, kWholeScreen, f % 128 * 2, 0, 0, 0);
    DrawStillScene(bmSprite);
}

// The dawn's own copy of its colours, brightened toward white in its last frames.
plat::PaletteEntry DawnColours[kPaletteSaveCount];

uint8_t Brighten(uint8_t channel) { return static_cast<uint8_t>(std::min(channel + kDawnFadeStep, 255)); }

void DawnPalette(int32_t f) {
    if (f == 0) {
        CopyStageColours(MasterPalette, AkebonoPaletteSave);
        std::copy(AkebonoPaletteSave, AkebonoPaletteSave + kPaletteSaveCount, DawnColours);
    }
    if (f >= kDawnFadeFrom) {
        for (plat::PaletteEntry& c : DawnColours) {
            c.red = Brighten(c.red);
            c.green = Brighten(c.green);
            c.blue = Brighten(c.blue);
        }
        for (int32_t k = 0; k < kPaletteSaveCount; ++k) {
            plat::PaletteEntry& m = MasterPalette[64 + k];
            m.red = DawnColours[k].red;
            m.green = DawnColours[k].green;
            m.blue = DawnColours[k].blue;
        }
    }
    if (f == kDawnStageFrame) CopyStageColours(MasterPalette, StagePaletteSave);
}

void DawnPicture(int32_t f) {
    ReattachDisplayPalette();
    // The colours are game state: they change on every frame, only their showing waits for a drawn one.
    DawnPalette(f);
    if (DrawThisFrame == 0) return;
    if (f >= 1 && f < kDawnWhiteFrom) {
        TunnelBlit(BackBuffer, AkebonoSheet, kWholeScreen, 512 - f % 128 * 4, 0, 0, 0);
    } else if (f >= kDawnWhiteFrom) {
        ClearBackBuffer(kDawnEndColour);
    }
    ShowStageColours();
    DrawStillScene(bmSprite);
}

}  // namespace

void KoFreezeWhite(int32_t /*frames*/) {
    const TKoRun run = OpenKoFreeze(false, TFrameTag::KoWhite);
    RunKoFrames(kWhiteFrames, WhitePicture, TFrameTag::KoWhite);
    CloseKoFreeze(run);
}

void KoFreezeTunnel(int32_t /*frames*/) {
    const TKoRun run = OpenKoFreeze(true, TFrameTag::KoTunnel);
    RunKoFrames(kTunnelFrames, TunnelPicture, TFrameTag::KoTunnel);
    // The stage music starts again from its beginning.
    PlayMusic(muBgm, 0, 1);
    CloseKoFreeze(run);
}

void KoFreezeAkebono(int32_t frames) {
    // The dawn lives on palette changes; without them the tunnel stands in.
    if (SuppressPaletteChange != 0) {
        KoFreezeTunnel(frames);
        return;
    }
    const TKoRun run = OpenKoFreeze(true, TFrameTag::KoDawn);
    const int32_t ran = RunKoFrames(kDawnFrames, DawnPicture, TFrameTag::KoDawn);
    // Cut short, the dawn still gives the stage its colours back.
    if (ran < kDawnFrames) {
        CopyStageColours(MasterPalette, StagePaletteSave);
        ShowStageColours();
    }
    PlayMusic(muBgm, 0, 1);
    CloseKoFreeze(run);
}

TKoFreeze KoFreezes[kfCount] = {KoFreezeWhite, KoFreezeTunnel, KoFreezeAkebono};
uint8_t KoRegistered[kFightingSlots] = {};

int32_t KoFreezeForLevel(int32_t lastHitLevel) {
    switch (lastHitLevel) {
        case 1: return kfWhite;
        case 2: return kfTunnel;
        case 3:
        case 4: return kfAkebono;
        default: return -1;
    }
}

namespace {

void ResetKoFreezes() {
    KoFreezes[kfWhite] = KoFreezeWhite;
    KoFreezes[kfTunnel] = KoFreezeTunnel;
    KoFreezes[kfAkebono] = KoFreezeAkebono;
    for (uint8_t& mark : KoRegistered) mark = 0;
    for (plat::PaletteEntry& c : DawnColours) c = {};
}

}  // namespace

TORVE_REGISTER_RESET(ResetKoFreezes);
