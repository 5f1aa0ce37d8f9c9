#include "tools/assets/palettes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace assetkit {
namespace {

asset::TBmpColor Color(int32_t r, int32_t g, int32_t b) {
    return asset::TBmpColor{static_cast<uint8_t>(std::clamp(r, 0, 255)),
                            static_cast<uint8_t>(std::clamp(g, 0, 255)),
                            static_cast<uint8_t>(std::clamp(b, 0, 255))};
}

asset::TBmpColor Color(TRgb c) { return asset::TBmpColor{c.R, c.G, c.B}; }

asset::TBmpColor Mix(asset::TBmpColor a, asset::TBmpColor b, int32_t num, int32_t den) {
    return Color(a.Red + (b.Red - a.Red) * num / den, a.Green + (b.Green - a.Green) * num / den,
                 a.Blue + (b.Blue - a.Blue) * num / den);
}

// Shade s (0..15) of a hue: near black at 0, the hue itself at 10, white at 15.
asset::TBmpColor Shade(asset::TBmpColor hue, int32_t s) {
    const asset::TBmpColor dark = Color(hue.Red / 8, hue.Green / 8, hue.Blue / 8);
    if (s <= 10) return Mix(dark, hue, s, 10);
    return Mix(hue, Color(255, 255, 255), s - 10, 6);
}

// Three shades (shadow, base, light) of a fighter colour.
void PutTriple(TColorTable& table, int32_t at, asset::TBmpColor base) {
    table[static_cast<size_t>(at)] = Mix(base, Color(0, 0, 0), 2, 5);
    table[static_cast<size_t>(at) + 1] = base;
    table[static_cast<size_t>(at) + 2] = Mix(base, Color(255, 255, 255), 2, 5);
}

// The colour turned round the colour wheel by `degrees`, keeping its lightness.
asset::TBmpColor TurnHue(asset::TBmpColor c, int32_t degrees) {
    const double r = c.Red / 255.0;
    const double g = c.Green / 255.0;
    const double b = c.Blue / 255.0;
    const double a = degrees * 3.14159265358979 / 180.0;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    // Rotation about the grey axis.
    const double k = (1.0 - cosA) / 3.0;
    const double s = std::sqrt(1.0 / 3.0) * sinA;
    const double m00 = cosA + k;
    const double m01 = k - s;
    const double m02 = k + s;
    const double nr = m00 * r + m01 * g + m02 * b;
    const double ng = m02 * r + m00 * g + m01 * b;
    const double nb = m01 * r + m02 * g + m00 * b;
    return Color(static_cast<int32_t>(std::lround(nr * 255.0)), static_cast<int32_t>(std::lround(ng * 255.0)),
                 static_cast<int32_t>(std::lround(nb * 255.0)));
}

// A colour with too little hue to turn (greys, ivory, near black) is tinted first, so its variants still
// differ from each other; colours with hue enough are left exactly as they are.
asset::TBmpColor Turnable(asset::TBmpColor c) {
    const int32_t hi = std::max({c.Red, c.Green, c.Blue});
    const int32_t lo = std::min({c.Red, c.Green, c.Blue});
    if (hi - lo >= 60) return c;
    return Color(c.Red + 70, c.Green - 20, c.Blue - 40);
}

int32_t Distance(asset::TBmpColor a, TRgb b) {
    const int32_t dr = a.Red - b.R;
    const int32_t dg = a.Green - b.G;
    const int32_t db = a.Blue - b.B;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

struct TBackdropLook {
    asset::TBmpColor Zero;
    asset::TBmpColor Accent;
    asset::TBmpColor Hues[7];
};

constexpr TBackdropLook kLooks[] = {
    // Config: cool and calm.
    {{20, 24, 60},
     {255, 230, 120},
     {{210, 60, 60},
      {230, 140, 80},
      {230, 210, 80},
      {70, 190, 100},
      {70, 200, 220},
      {70, 100, 230},
      {170, 90, 220}}},
    // Title: deep violet night; colour 0 is the backdrop itself.
    {{36, 16, 64},
     {255, 240, 160},
     {{220, 50, 70},
      {240, 150, 60},
      {250, 220, 90},
      {80, 200, 110},
      {80, 210, 230},
      {80, 110, 240},
      {190, 80, 230}}},
    // Portraits: colour 1 is the win screen's sweep bars.
    {{0, 0, 0},
     {255, 250, 210},
     {{220, 50, 50},
      {235, 150, 90},
      {240, 210, 70},
      {60, 190, 90},
      {60, 200, 220},
      {60, 90, 230},
      {190, 70, 220}}},
    // Nazo: a dusk stage.
    {{0, 0, 0},
     {255, 200, 120},
     {{200, 70, 60},
      {200, 130, 80},
      {230, 200, 110},
      {70, 150, 80},
      {90, 170, 200},
      {70, 90, 180},
      {150, 90, 180}}},
    // Nouse: the debug grid.
    {{0, 0, 0},
     {255, 255, 0},
     {{230, 40, 40},
      {230, 140, 40},
      {230, 230, 40},
      {40, 220, 40},
      {40, 220, 220},
      {40, 80, 230},
      {220, 40, 220}}},
    // Senzai: the super-move burst, hot.
    {{0, 0, 0},
     {255, 255, 255},
     {{240, 40, 30},
      {250, 140, 30},
      {255, 230, 60},
      {90, 230, 90},
      {60, 230, 255},
      {60, 120, 255},
      {220, 60, 255}}},
    // Akebono: dawn.
    {{0, 0, 0},
     {255, 240, 200},
     {{230, 90, 80},
      {250, 160, 100},
      {255, 220, 140},
      {120, 190, 120},
      {140, 200, 230},
      {110, 130, 210},
      {200, 120, 190}}},
};

}  // namespace

TColorTable SystemColors() {
    TColorTable t{};
    for (int32_t i = 0; i < 10; ++i) t[sys::kGrey + i] = Color(24 + 23 * i, 24 + 23 * i, 28 + 23 * i);
    t[sys::kWhite] = Color(255, 255, 255);
    t[sys::kPaleYellow] = Color(255, 250, 170);
    t[sys::kYellow] = Color(255, 214, 0);
    t[sys::kCyan] = Color(90, 230, 255);
    t[sys::kBlue] = Color(40, 90, 255);
    for (int32_t i = 0; i < 5; ++i) t[sys::kSky + i] = Color(20 + 40 * i, 40 + 45 * i, 110 + 36 * i);
    t[sys::kGreen] = Color(40, 210, 70);
    for (int32_t i = 0; i < 4; ++i) t[sys::kLeaf + i] = Color(20 + 40 * i, 80 + 50 * i, 30 + 40 * i);
    t[sys::kOrange] = Color(255, 140, 20);
    t[sys::kViolet] = Color(110, 80, 150);
    t[sys::kNavy] = Color(20, 30, 90);
    t[sys::kMagenta] = Color(235, 50, 210);
    t[sys::kPink] = Color(255, 100, 130);
    t[sys::kRed] = Color(235, 30, 30);
    const asset::TBmpColor fire[6] = {Color(110, 10, 0),   Color(180, 30, 0),   Color(230, 80, 10),
                                      Color(255, 150, 30), Color(255, 210, 80), Color(255, 250, 200)};
    for (int32_t i = 0; i < 6; ++i) t[sys::kFire + i] = fire[i];
    t[sys::kPurple] = Color(170, 70, 255);
    t[sys::kGold] = Color(255, 200, 40);
    for (int32_t i = 0; i < 4; ++i) t[sys::kSkin + i] = Color(140 + 35 * i, 90 + 35 * i, 60 + 30 * i);
    t[sys::kLightGreen] = Color(130, 255, 130);
    t[sys::kBrown] = Color(120, 70, 30);
    t[sys::kDarkGrey] = Color(44, 44, 54);
    t[sys::kGameBlack] = Color(8, 8, 16);
    for (int32_t i = 0; i < 15; ++i) t[sys::kRamp + i] = Color(30 + 16 * i, 8 + 15 * i, 40 + 10 * i);
    t[sys::kBlack] = Color(0, 0, 0);
    return t;
}

TColorTable BackdropColors(TBackdrop backdrop) {
    const TBackdropLook& look = kLooks[static_cast<size_t>(backdrop)];
    TColorTable t{};
    t[bg::kZero] = look.Zero;
    t[bg::kAccent] = look.Accent;
    for (int32_t i = 0; i < 14; ++i) t[bg::kGrey + i] = Color(12 + 18 * i, 12 + 18 * i, 16 + 18 * i);
    for (int32_t h = 1; h <= 7; ++h) {
        for (int32_t s = 0; s < 16; ++s) t[bg::Shade(h, s)] = Shade(look.Hues[h - 1], s);
    }
    // The title's colour 0 shows only where the picture would be transparent: the same night colour.
    return t;
}

namespace {

// The base shades of one variant's clothes.
// How far apart two colours look: RGB weighted for the eye, about the scale of one channel.
int32_t Apart(asset::TBmpColor p, asset::TBmpColor q) {
    const int32_t dr = p.Red - q.Red;
    const int32_t dg = p.Green - q.Green;
    const int32_t db = p.Blue - q.Blue;
    return static_cast<int32_t>(std::sqrt((2.0 * dr * dr + 4.0 * dg * dg + 3.0 * db * db) / 9.0));
}

struct TClothes {
    asset::TBmpColor Primary;
    asset::TBmpColor Secondary;
    asset::TBmpColor Hair;
    asset::TBmpColor Accent;
};

constexpr int32_t kTurnStep = 40;       // variant v turns its clothes 40v degrees, or as near as it can
constexpr int32_t kOwnVariantGap = 25;  // a fighter's own variants differ at least this much

// Plain (0), darker (1), paler (2), a little darker (3) or a little paler (4).
asset::TBmpColor Shaded(asset::TBmpColor c, int32_t shade) {
    switch (shade) {
        case 1: return Mix(c, Color(0, 0, 0), 2, 5);
        case 2: return Mix(c, Color(255, 255, 255), 2, 5);
        case 3: return Mix(c, Color(0, 0, 0), 1, 5);
        case 4: return Mix(c, Color(255, 255, 255), 1, 5);
        default: return c;
    }
}
// Pushed away from grey by half as much again.
asset::TBmpColor Vivid(asset::TBmpColor c) {
    const int32_t mean = (c.Red + c.Green + c.Blue) / 3;
    return Color(mean + (c.Red - mean) * 3 / 2, mean + (c.Green - mean) * 3 / 2,
                 mean + (c.Blue - mean) * 3 / 2);
}
// Ways a turned colour may be worn: a shade, plain or vivid.
constexpr int32_t kStyles = 10;

TClothes Dressed(const TFighterColors& colors, int32_t turn, int32_t style) {
    auto turned = [&](TRgb c) {
        const asset::TBmpColor t = turn == 0 ? Color(c) : TurnHue(Turnable(Color(c)), turn);
        return Shaded(style % 2 ? Vivid(t) : t, style / 2);
    };
    return TClothes{turned(colors.Primary), turned(colors.Secondary), Color(colors.Hair),
                    Color(colors.Accent)};
}

// Variant 1 as it was first made: clothes and accent turned 40 degrees, the hair 20. It is the second
// colour of a mirror match, and recorded mirror matches hash the palette; so it keeps this look wherever
// that stays apart from the other fighters.
TClothes FirstTurn(const TFighterColors& colors) {
    auto turned = [](TRgb c) { return TurnHue(Turnable(Color(c)), kTurnStep); };
    return TClothes{turned(colors.Primary), turned(colors.Secondary),
                    TurnHue(Color(colors.Hair), kTurnStep / 2), turned(colors.Accent)};
}

TLook Look(const TClothes& clothes) { return TLook{clothes.Primary, clothes.Secondary, clothes.Hair}; }

// The clothes of the pickable variants of every fighter. Variant by variant, fighter by fighter, the first
// candidate (variant 1's first look, then the plain turn, nudged, then in other shades) that keeps its
// distance from every look already chosen wins; where none does, the one that comes nearest.
std::vector<std::array<TClothes, kPickableVariants>> RosterClothes(std::span<const TFighterColors> roster) {
    const size_t n = roster.size();
    std::vector<std::array<TClothes, kPickableVariants>> clothes(n);
    for (size_t f = 0; f < n; ++f) clothes[f][0] = Dressed(roster[f], 0, 0);
    for (int32_t v = 1; v < kPickableVariants; ++v) {
        for (size_t f = 0; f < n; ++f) {
            int32_t bestMargin = INT32_MIN;
            auto consider = [&](const TClothes& candidate) {
                const TLook look = Look(candidate);
                int32_t margin = INT32_MAX;
                for (size_t g = 0; g < n; ++g) {
                    // Variants chosen so far: all of earlier turns, this turn's of earlier fighters.
                    const int32_t chosen = g < f ? v + 1 : v;
                    for (int32_t w = 0; w < chosen; ++w) {
                        const TLook other = Look(clothes[g][static_cast<size_t>(w)]);
                        // One fighter's variants must differ in the clothes themselves.
                        margin = std::min(margin, g == f ? Apart(look.Primary, other.Primary) - kOwnVariantGap
                                                         : LookDistance(look, other) - kVariantGap);
                    }
                }
                if (margin > bestMargin) {
                    bestMargin = margin;
                    clothes[f][static_cast<size_t>(v)] = candidate;
                }
            };
            if (v == 1) consider(FirstTurn(roster[f]));
            for (int32_t style = 0; style < kStyles && bestMargin < 0; ++style) {
                // The turn nearest 40v first, then outwards both ways in steps of 10 degrees.
                for (int32_t step = 0; step < 36 && bestMargin < 0; ++step) {
                    const int32_t nudge = step % 2 ? 10 * (step / 2 + 1) : -10 * (step / 2);
                    consider(Dressed(roster[f], kTurnStep * v + nudge, style));
                }
            }
        }
    }
    return clothes;
}

}  // namespace

TLook LookOf(const TColorTable& variants, int32_t variant) {
    const size_t at = static_cast<size_t>(16 * variant);
    return TLook{variants[at + fc::kPrimary + 1], variants[at + fc::kSecondary + 1],
                 variants[at + fc::kHair + 1]};
}

int32_t LookDistance(const TLook& a, const TLook& b) {
    // A glance takes in the top and the hair: two figures read alike when both are alike, whatever their
    // legs wear.
    return std::max(Apart(a.Primary, b.Primary), Apart(a.Hair, b.Hair));
}

TColorTable FighterVariantColors(std::span<const TFighterColors> roster, size_t which) {
    const TFighterColors& colors = roster[which];
    const auto chosen = RosterClothes(roster)[which];
    TColorTable t{};
    for (int32_t v = 0; v < 16; ++v) {
        const size_t at = static_cast<size_t>(16 * v);
        // 9..15 take the clothes of 1..7, darker (odd) or paler (even).
        const TClothes clothes =
            v < kPickableVariants
                ? chosen[static_cast<size_t>(v)]
                : TClothes{Shaded(chosen[static_cast<size_t>(v - 8)].Primary, v % 2 ? 1 : 2),
                           Shaded(chosen[static_cast<size_t>(v - 8)].Secondary, v % 2 ? 1 : 2),
                           chosen[static_cast<size_t>(v - 8)].Hair,
                           chosen[static_cast<size_t>(v - 8)].Accent};
        t[at] = Color(0, 0, 0);
        t[at + fc::kOutline] = Color(18, 14, 24);
        PutTriple(t, static_cast<int32_t>(at) + fc::kSkin, Color(colors.Skin));
        PutTriple(t, static_cast<int32_t>(at) + fc::kPrimary, clothes.Primary);
        PutTriple(t, static_cast<int32_t>(at) + fc::kSecondary, clothes.Secondary);
        PutTriple(t, static_cast<int32_t>(at) + fc::kHair, clothes.Hair);
        t[at + fc::kAccent] = clothes.Accent;
        t[at + fc::kTrim] = Color(255, 255, 255);
    }
    return t;
}

TColorTable FighterEffectColors(const TFighterColors& colors) {
    TColorTable t{};
    const asset::TBmpColor hue = Color(colors.Effect);
    for (int32_t i = 0; i < 16; ++i) t[static_cast<size_t>(i)] = Shade(hue, 2 + (13 * i) / 15);
    return t;
}

TBackdropInk NearestBackdropInk(TBackdrop backdrop, TRgb colour) {
    const TColorTable t = BackdropColors(backdrop);
    TBackdropInk best{0, 0};
    int32_t bestDistance = Distance(t[bg::kGrey], colour);
    auto consider = [&](int32_t hue, int32_t shade, size_t at) {
        const int32_t d = Distance(t[at], colour);
        if (d < bestDistance) {
            bestDistance = d;
            best = TBackdropInk{hue, shade};
        }
    };
    for (int32_t i = 0; i < 14; ++i) consider(0, i, static_cast<size_t>(bg::kGrey + i));
    for (int32_t h = 1; h <= 7; ++h) {
        for (int32_t s = 3; s <= 13; ++s) consider(h, s, bg::Shade(h, s));
    }
    return best;
}

uint8_t TBackdropInk::Value(int32_t step) const {
    if (Hue == 0) return static_cast<uint8_t>(bg::kGrey + std::clamp(Shade + step, 0, 13));
    return bg::Shade(Hue, std::clamp(Shade + step, 0, 15));
}

uint8_t NearestSystemValue(TRgb colour) {
    const TColorTable t = SystemColors();
    uint8_t best = 1;
    for (int32_t v = 1; v < sys::kCount - 1; ++v) {
        if (v == sys::kGameBlack) continue;
        if (Distance(t[static_cast<size_t>(v)], colour) < Distance(t[best], colour))
            best = static_cast<uint8_t>(v);
    }
    return best;
}

}  // namespace assetkit
