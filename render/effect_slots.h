#pragma once
// Running the 32 system effect slots: the two passes (behind and in front of the fighters), the table of
// the 25 kinds, the frame every kind routine shares (sound on the first frame, pixels only on drawn
// frames, free at the last age) and the drawing helpers the kinds have in common. The slots themselves
// and the spawn rule live in the framework (framework/effect_slots.h).
#include <cstdint>

#include "framework/effect_slots.h"
#include "platform/types.h"

// A kind routine, called by a pass with the slot index.
using TEffectRoutine = void (*)(int32_t Slot);
// The pixel work of a kind for the slot's current age, run by the shared frame on drawn frames only.
using TEffectDraw = void (*)(int32_t Slot);

enum TEffectPan : uint8_t {
    panNone,     // the kind plays no sound
    panScreen,   // by the position on screen
    panCoarse,   // centred within 320 pixels of the screen's centre
    panCentred,  // always 0
};

inline constexpr int32_t kNoEffectSound = -1;
inline constexpr int32_t kOwnEnd = -1;  // last age of a kind that frees its slot by its own rule

struct TEffectKindInfo {
    int32_t Sound;             // bank-0 slot, kNoEffectSound for none
    int32_t OddSlotSound;      // the sound in odd slots (the same as Sound for every kind but one)
    uint8_t SoundAddsVariant;  // 1: the slot's Variant is added to Sound
    TEffectPan Pan;
    int32_t LastAge;             // the slot is freed in the frame it reaches this age; kOwnEnd for none
    int32_t TranslucentLastAge;  // the same while Settings.Translucency is 1
    TEffectRoutine Routine;      // nullptr: not run yet, the passes leave such a slot alone
};

// Kinds 1..25; entry 0 is an empty kind that no pass runs.
inline constexpr int32_t kEffectKindEntries = 26;
extern const TEffectKindInfo EffectKinds[kEffectKindEntries];

// The table entry of a kind, nullptr outside 1..25.
const TEffectKindInfo* EffectKindInfo(int32_t Kind);
// The last age of a kind under the current translucency setting (kOwnEnd for the kinds with their own
// end, and for kinds outside 1..25).
int32_t EffectLastAge(int32_t Kind);
// The sound a kind plays from slot Slot (kNoEffectSound for none).
int32_t EffectSound(int32_t Kind, int32_t Slot);

// One pass over slots 0..31: every slot in use (State 0) whose Behind is Layer and whose kind has a
// routine runs it. Run with Layer 1 behind the fighters and 0 in front, on every frame, drawn or not.
void RunEffectPass(int32_t Layer);

// Sound pans, -10000 (left) .. 10000 (right), of world x (pixels) against CameraX (1/100 pixel).
int32_t EffectScreenPan(int32_t X);
int32_t EffectCoarsePan(int32_t X);
int32_t EffectPan(TEffectPan Rule, int32_t X);

// Plays the kind's sound for the slot with the kind's pan, when it has one.
void PlayEffectSound(int32_t Kind, int32_t Slot);

// The frame every kind shares: at Age 0 the kind's sound; on drawn frames draw; at LastAge the slot is
// freed; then Age + 1. The first form takes the kind's last age from the table.
void RunEffectFrame(int32_t Slot, int32_t Kind, TEffectDraw Draw);
void RunEffectFrame(int32_t Slot, int32_t Kind, int32_t LastAge, TEffectDraw Draw);

// ---- Drawing helpers: positions in world pixels, the one-frame-old CameraPixelX/Y taken off ----

// The mirror flag of most kinds: 1 in odd slots.
inline uint8_t SlotMirror(int32_t Slot) { return static_cast<uint8_t>(Slot % 2 != 0); }

// FixedSin / FixedCos of any int32 angle (only its low 10 bits count).
int32_t EffectSin(int32_t Angle);
int32_t EffectCos(int32_t Angle);
// Trig x Factor div Divisor, truncating toward zero; wide enough for any factor.
int32_t TrigStep(int32_t Trig, int64_t Factor, int32_t Divisor);
// Round(Trig x Factor / Divisor) in floating point, ties to even.
int32_t TrigRound(int32_t Trig, int64_t Factor, int32_t Divisor);

// Sheet rectangle (Left, Top) Width x Height with its top-left corner at world (X, Y) on BackBuffer.
void DrawEffectPicture(plat::Surface Sheet, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                       int32_t X, int32_t Y, uint8_t MirrorX, uint8_t BlendFlags);
// The same rectangle of SystemSheet centred on world (X, Y).
void DrawEffectPictureCentred(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t X, int32_t Y,
                              uint8_t MirrorX, uint8_t BlendFlags);
// A SystemSheet picture in halves at anchor (X, Y): the rectangle above the anchor with MirrorX Mirror,
// and again below it mirrored the other way and flipped, so the lower copy is the upper one turned half
// a circle.
void DrawEffectHalves(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t X, int32_t Y,
                      uint8_t Mirror, uint8_t BlendFlags);
// One dot of a hit spark at world (X, Y), its colour cycling with Age every two frames.
void DrawEffectDot(int32_t Age, int32_t X, int32_t Y);
// The spark picture of frame K (0..7) centred on world (X, Y).
void DrawSparkPicture(int32_t K, int32_t X, int32_t Y);
// A line or circle of the given colour, at world positions, always opaque.
void DrawEffectLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, uint8_t Colour);
void DrawEffectCircle(int32_t X, int32_t Y, int32_t Radius, uint8_t Colour);
