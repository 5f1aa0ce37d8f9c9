#pragma once
// Our colours: the 64 system colours (palette entries 192..255), the 128-colour backdrops of the screens
// and stages (entries 64..191), and each fighter's 16 colour variants and 16 effect colours. Sheets store
// values relative to their block; the names below are those values.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "render/bmp_format.h"

namespace assetkit {

using TColorTable = std::array<asset::TBmpColor, 256>;

struct TRgb {
    uint8_t R;
    uint8_t G;
    uint8_t B;
};

// System sheet values (palette entry - 192). The entries the drawing code names keep their meaning:
// 203 white, 207 blue, 213 green, 223 red, 239 the game's black, 240..254 a dark-to-bright ramp and 255
// black, so the palette effects that touch entry 255 leave the screen unchanged.
namespace sys {
inline constexpr uint8_t kGrey = 1;         // 1..10, dark to light
inline constexpr uint8_t kWhite = 11;       // 203: lines, circles, anchor marks
inline constexpr uint8_t kPaleYellow = 12;  // 204: recovery rings
inline constexpr uint8_t kYellow = 13;      // 205: handicap bars, gauges
inline constexpr uint8_t kCyan = 14;        // 206
inline constexpr uint8_t kBlue = 15;        // 207: hurt boxes
inline constexpr uint8_t kSky = 16;         // 208..212, dark to light
inline constexpr uint8_t kGreen = 21;       // 213
inline constexpr uint8_t kLeaf = 22;        // 214..217, dark to light
inline constexpr uint8_t kOrange = 26;      // 218: editor markers
inline constexpr uint8_t kViolet = 27;      // 219: guard-loss bars
inline constexpr uint8_t kNavy = 28;        // 220
inline constexpr uint8_t kMagenta = 29;     // 221: K.O. shadows
inline constexpr uint8_t kPink = 30;        // 222: attack boxes
inline constexpr uint8_t kRed = 31;         // 223: rage bars
inline constexpr uint8_t kFire = 32;        // 224..229, dark red to pale yellow
inline constexpr uint8_t kPurple = 38;      // 230: afterimages
inline constexpr uint8_t kGold = 39;        // 231: extra gauges
inline constexpr uint8_t kSkin = 40;        // 232..235, dark to light
inline constexpr uint8_t kLightGreen = 44;  // 236: push boxes
inline constexpr uint8_t kBrown = 45;       // 237
inline constexpr uint8_t kDarkGrey = 46;    // 238
inline constexpr uint8_t kGameBlack = 47;   // 239: cleared screens and curtains
inline constexpr uint8_t kRamp = 48;        // 240..254: the K.O. drain bars, dark to bright
inline constexpr uint8_t kBlack = 63;       // 255
inline constexpr int32_t kCount = 64;
}  // namespace sys

// Backdrop values (palette entry - 64): 0 the backdrop colour, 1 an accent, 2..15 greys dark to light,
// then seven hue ramps of 16 shades each (black through the hue to white).
namespace bg {
inline constexpr uint8_t kZero = 0;
inline constexpr uint8_t kAccent = 1;
inline constexpr uint8_t kGrey = 2;  // 2..15
inline constexpr int32_t kRed = 1;
inline constexpr int32_t kOrange = 2;
inline constexpr int32_t kYellow = 3;
inline constexpr int32_t kGreen = 4;
inline constexpr int32_t kCyan = 5;
inline constexpr int32_t kBlue = 6;
inline constexpr int32_t kViolet = 7;
inline constexpr int32_t kCount = 128;
constexpr uint8_t Shade(int32_t hue, int32_t shade) { return static_cast<uint8_t>(16 * hue + shade); }
}  // namespace bg

enum class TBackdrop : uint8_t { Config, Title, Portraits, Nazo, Nouse, Senzai, Akebono };

// Fighter main-sheet values 1..15 (entry 32 x slot + value) and effect-sheet values 16..31.
namespace fc {
inline constexpr uint8_t kOutline = 1;
inline constexpr uint8_t kSkin = 2;       // 2..4, shadow to light
inline constexpr uint8_t kPrimary = 5;    // 5..7
inline constexpr uint8_t kSecondary = 8;  // 8..10
inline constexpr uint8_t kHair = 11;      // 11..13
inline constexpr uint8_t kAccent = 14;
inline constexpr uint8_t kTrim = 15;    // white: horns, studs
inline constexpr uint8_t kEffect = 16;  // 16..31, dark to white
}  // namespace fc

struct TFighterColors {
    TRgb Skin;
    TRgb Primary;
    TRgb Secondary;
    TRgb Hair;
    TRgb Accent;
    TRgb Effect;
};

// 64 colours, the rest black.
TColorTable SystemColors();
// 128 colours, the rest black.
TColorTable BackdropColors(TBackdrop backdrop);
// 16 variants of 16 colours of fighter `which` of the roster, entry 16v + c; colour 0 of every variant
// black. Variant 0 is the fighter's own look; variants 1..8 (with 0 the ones a player picks) dress her in
// clothes turned round the colour wheel, 9..15 are those of 1..7 darker and paler. Skin, hair and accent
// stay hers, except that variant 1 keeps the look it was first made with (hair turned a little) wherever
// that stays apart. The clothes of each pickable variant are chosen to stay at least kVariantGap
// (LookDistance) from every pickable variant of every other fighter of the roster, so no variant of one
// fighter reads as another fighter.
TColorTable FighterVariantColors(std::span<const TFighterColors> roster, size_t which);
// The colours a fighter is told by at a glance, as a variant's table holds them (base shades).
struct TLook {
    asset::TBmpColor Primary;
    asset::TBmpColor Secondary;
    asset::TBmpColor Hair;
};
TLook LookOf(const TColorTable& variants, int32_t variant);
// How far apart two looks read: the colour distance of the clothes and hair, weighted by how much of the
// figure each covers (about the scale of one RGB channel).
int32_t LookDistance(const TLook& a, const TLook& b);
inline constexpr int32_t kPickableVariants = 9;
inline constexpr int32_t kVariantGap = 45;
// 16 effect colours, dark to white, the rest black.
TColorTable FighterEffectColors(const TFighterColors& colors);

// The backdrop colour nearest a fighter's colour, as a hue ramp (1..7, 0 the greys) and a shade, so
// portraits and banners wear the fighter's own colours; Value(step) is that shade moved by step, kept in
// its ramp.
struct TBackdropInk {
    int32_t Hue;
    int32_t Shade;
    uint8_t Value(int32_t step = 0) const;
};
TBackdropInk NearestBackdropInk(TBackdrop backdrop, TRgb colour);
// The system colour nearest a fighter's colour (neither 0, the game's black nor 255).
uint8_t NearestSystemValue(TRgb colour);

}  // namespace assetkit
