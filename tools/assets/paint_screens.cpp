// The backdrop block's sheets: portraits and name banners with the select tunnel, the configuration and
// title screens, the two stages, the super-move bursts and the dawn texture.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/assets/bust.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace assetkit {
namespace {

constexpr double kPi = std::numbers::pi;

uint8_t Grey(int32_t i) { return static_cast<uint8_t>(bg::kGrey + std::clamp(i, 0, 13)); }
uint8_t Hue(int32_t hue, int32_t shade) { return bg::Shade(hue, std::clamp(shade, 0, 15)); }

// A small deterministic generator for scattered details (stars, grass). Each draw is a statement of its
// own: the order in which one call's arguments are evaluated is the compiler's choice, and two draws in
// one call would give gcc's and clang's builds different pictures (the hygiene check looks for them).
struct TScatter {
    uint32_t State;
    uint32_t Next() {
        State = State * 1664525u + 1013904223u;
        return State >> 8;
    }
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
};

// The fighter's own colours as the portrait block holds them.
TBustInks PortraitInks(const TFighterColors& colors) {
    const TBackdropInk skin = NearestBackdropInk(TBackdrop::Portraits, colors.Skin);
    const TBackdropInk clothes = NearestBackdropInk(TBackdrop::Portraits, colors.Primary);
    const TBackdropInk hair = NearestBackdropInk(TBackdrop::Portraits, colors.Hair);
    TBustInks ink{};
    ink.Outline = Grey(0);
    ink.Skin = skin.Value();
    ink.SkinShadow = skin.Value(-3);
    ink.SkinLight = skin.Value(1);
    ink.Clothes = clothes.Value();
    ink.ClothesDark = clothes.Value(-3);
    ink.ClothesLight = clothes.Value(2);
    ink.Second = NearestBackdropInk(TBackdrop::Portraits, colors.Secondary).Value();
    ink.Hair = hair.Value();
    ink.HairLight = hair.Value(2);
    ink.Accent = NearestBackdropInk(TBackdrop::Portraits, colors.Accent).Value();
    ink.Trim = Grey(13);
    ink.Mouth = Hue(bg::kRed, 6);
    return ink;
}

void Tunnel(TCanvas& c, int32_t top, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x) {
            const int32_t u = x & 255;
            const int32_t v = y & 255;
            const bool odd = (((u >> 5) ^ (v >> 5)) & 1) != 0;
            const int32_t shade = 3 + static_cast<int32_t>(8.0 * Wave256(u, 2) * Wave256(v, 4));
            c.Put(x, y, Hue(odd ? bg::kBlue : bg::kViolet, shade));
        }
    }
}

// A fully painted vertical gradient across the picture.
void Gradient(TCanvas& c, int32_t top, int32_t h, int32_t hue, int32_t from, int32_t to) {
    for (int32_t y = 0; y < h; ++y)
        c.Fill(0, top + y, kSheetWidth, 1, Hue(hue, from + (to - from) * y / std::max(1, h - 1)));
}

}  // namespace

TCanvas PaintPortraitSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // The win screen's backdrop.
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x) {
            const bool stripe = ((x + y) / 12) % 2 == 0;
            c.Put(x, y, Hue(bg::kBlue, (stripe ? 3 : 4) + y / 80));
        }
    }
    c.TextOutlined(8, 8, "WINNER", Hue(bg::kYellow, 12), Hue(bg::kBlue, 1), 3);
    const auto arts = FighterArts();
    for (int32_t n = 0; n < 11; ++n) {
        const TFighterArt& art = arts[static_cast<size_t>(n)];
        const TBackdropInk clothes = NearestBackdropInk(TBackdrop::Portraits, art.Colors.Primary);
        auto shade = [&](int32_t s) { return TBackdropInk{clothes.Hue, s}.Value(); };
        // Name banner in the fighter's clothes colour.
        const int32_t by = kNameBannerTop + 24 * n;
        c.Fill(0, by, kSheetWidth, 24, shade(3));
        // Its stripes in the second colour, so two fighters dressed alike still differ.
        const uint8_t stripe = NearestBackdropInk(TBackdrop::Portraits, art.Colors.Secondary).Value();
        c.Fill(0, by + 2, kSheetWidth, 2, stripe);
        c.Fill(0, by + 20, kSheetWidth, 2, stripe);
        c.SetClip(0, by, kSheetWidth, 24);
        c.TextOutlined(16, by + 5, art.Title, Grey(13), shade(1), 2);
        c.ClearClip();
        // Portrait band: the figure centred on its crop, the name beside it for the win screen.
        const int32_t top = kPortraitBandTop + kPortraitBandHeight * n;
        const int32_t cx = kPortraitCropX[static_cast<size_t>(n)] + 48;
        c.SetClip(0, top, kSheetWidth, kPortraitBandHeight);
        DrawFrontBust(c, cx, top, 1.0, art.Accent, PortraitInks(art.Colors));
        const int32_t w = TCanvas::TextWidth(art.Title, 3);
        const int32_t tx = cx < 160 ? std::min(kSheetWidth - w - 8, cx + 76) : std::max(8, cx - 76 - w);
        c.TextOutlined(tx, top + 150, art.Title, shade(12), shade(1), 3);
        c.ClearClip();
    }
    Tunnel(c, kTunnelTop, kTunnelBottom);
    return c;
}

TCanvas PaintConfigSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    Gradient(c, 0, 240, bg::kBlue, 2, 4);
    for (int32_t y = 4; y < 240; y += 24) c.Fill(0, y, kSheetWidth, 1, Hue(bg::kBlue, 5));
    struct TItem {
        int32_t Left, Right, Y;
        const char* Text;
        bool Row;  // a row label (else a value mark)
    };
    constexpr TItem kItems[] = {
        {40, 192, 8, "GAME SPEED", true},    {40, 168, 32, "FRAME SKIP", true},
        {40, 144, 56, "ROUNDS", true},       {40, 200, 80, "TRANSLUCENCY", true},
        {40, 216, 104, "DAMAGE RATE", true}, {40, 128, 128, "HANDICAP 1P", true},
        {40, 136, 152, "HANDICAP 2P", true}, {40, 232, 176, "TRAINING MODE", true},
        {48, 136, 200, "EXIT", true},        {200, 216, 8, "54", false},
        {216, 240, 8, "57", false},          {240, 264, 8, "60", false},
        {264, 288, 8, "63", false},          {288, 312, 8, "66", false},
        {168, 232, 32, "NONE", false},       {232, 248, 32, "2", false},
        {248, 272, 32, "3", false},          {272, 296, 32, "4", false},
        {296, 320, 32, "5", false},          {200, 216, 56, "1", false},
        {216, 240, 56, "2", false},          {240, 264, 56, "3", false},
        {264, 288, 56, "4", false},          {288, 312, 56, "5", false},
        {200, 248, 80, "ON", false},         {248, 312, 80, "OFF", false},
        {232, 272, 176, "ON", false},        {272, 320, 176, "OFF", false},
    };
    for (const TItem& item : kItems) {
        const int32_t w = item.Right - item.Left;
        // Normal look in the backdrop; the highlighted look 240 rows below.
        c.SetClip(item.Left, item.Y, w, 16);
        const int32_t scale = item.Row ? 2 : 1;
        c.TextInBox(item.Left, item.Y, w, 16, item.Text, item.Row ? Grey(12) : Grey(8), scale);
        c.ClearClip();
        const int32_t hy = item.Y + 240;
        c.SetClip(item.Left, hy, w, 16);
        c.Fill(item.Left, hy, w, 16, item.Row ? Hue(bg::kYellow, 9) : Hue(bg::kCyan, 9));
        c.Frame(item.Left, hy, w, 16, Grey(13));
        c.TextInBox(item.Left, hy, w, 16, item.Text, Hue(bg::kBlue, 2), scale);
        c.ClearClip();
    }
    return c;
}

TCanvas PaintTitleSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // No pixel of the title picture is 0, so it looks the same whether or not 0 is kept transparent.
    Gradient(c, 0, 240, bg::kViolet, 2, 6);
    TScatter stars{7};
    for (int32_t i = 0; i < 90; ++i) {
        const int32_t x = stars.Below(kSheetWidth);
        const int32_t y = stars.Below(170);
        c.Put(x, y, Grey(10 + stars.Below(4)));
    }
    constexpr const char* kItems[] = {"ARCADE", "VS COMPUTER", "VS PLAYER", "WATCH", "CONFIG", "EXIT"};
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t y = 32 + 24 * i;
        c.TextInBox(32, y, 248, 16, kItems[i], Grey(11), 2);
        const int32_t hy = 272 + 24 * i;
        c.Fill(32, hy, 248, 16, Hue(bg::kYellow, 9));
        c.Frame(32, hy, 248, 16, Grey(13));
        c.TextInBox(32, hy, 248, 16, kItems[i], Hue(bg::kViolet, 2), 2);
        for (int32_t k = 0; k < 4; ++k) {
            c.Fill(36 + k, hy + 4 + k, 1, 8 - 2 * k, Hue(bg::kRed, 7));
            c.Fill(275 - k, hy + 4 + k, 1, 8 - 2 * k, Hue(bg::kRed, 7));
        }
    }
    const int32_t w = TCanvas::TextWidth("TORVE", 5);
    c.TextOutlined((kSheetWidth - w) / 2, 184, "TORVE", Hue(bg::kYellow, 11), Hue(bg::kRed, 5), 5);
    return c;
}

TCanvas PaintNazoSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    const TStageLayout layout = NazoLayout();
    const TStageLayer& near = layout.Layers[1];
    const TStageLayer& far = layout.Layers[0];
    const TStageLayer& front = layout.Layers[3];
    // The floor line sits at screen row 204 when the camera is level: near-layer row 204 - 120 - Y.
    const int32_t floorRow = near.SrcY + 204 - 120 - near.Y;
    // Near layer: a colonnade and a skyline against the far sky (transparent), the ground below the
    // floor line; everything repeats every 320 pixels so the two copies join. The houses stand behind the
    // fighters most of the time: a mid violet, which dark legs and their shadow side stand apart from (a
    // darker one hid wesla's kicks).
    for (int32_t x = 0; x < kSheetWidth; ++x) {
        const int32_t block = x / 20;  // sixteen houses, so the row repeats every 320 pixels
        const int32_t roof = floorRow - 40 - 14 * ((block * 37) % 7);
        c.Fill(x, roof, 1, floorRow - roof, Hue(bg::kViolet, (x % 20 < 2) ? 5 : 7));
        if (x % 20 >= 6 && x % 20 < 10 && ((block * 13) % 3) != 0)
            c.Fill(x, roof + 8, 1, 4, Hue(bg::kYellow, 9));
    }
    for (int32_t p : {40, 200}) {
        c.Fill(p, floorRow - 300, 24, 300, Hue(bg::kOrange, 6));
        c.Fill(p + 4, floorRow - 300, 4, 300, Hue(bg::kOrange, 9));
        c.Fill(p - 4, floorRow - 312, 32, 12, Hue(bg::kOrange, 8));
        c.Fill(p - 4, floorRow - 12, 32, 12, Hue(bg::kOrange, 5));
    }
    c.Fill(0, floorRow - 330, kSheetWidth, 18, Hue(bg::kOrange, 5));
    for (int32_t y = floorRow; y < near.SrcY + near.Height; ++y) {
        c.Fill(0, y, kSheetWidth, 1, Hue(bg::kOrange, 4 + (y - floorRow) / 6));
    }
    c.Fill(0, floorRow, kSheetWidth, 2, Hue(bg::kYellow, 10));
    for (int32_t x = 0; x < kSheetWidth; x += 32)
        c.Line(x, floorRow + 2, x - 12, near.SrcY + near.Height - 1, Hue(bg::kOrange, 3));
    // Far layer: the dusk sky with a low sun and hills.
    for (int32_t y = 0; y < far.Height; ++y) {
        const int32_t shade = 3 + y * 9 / far.Height;
        c.Fill(0, far.SrcY + y, kSheetWidth, 1,
               y < far.Height / 2 ? Hue(bg::kBlue, shade) : Hue(bg::kOrange, shade));
    }
    c.Disc(230, far.SrcY + 150, 22, Hue(bg::kYellow, 12));
    for (int32_t x = 0; x < kSheetWidth; ++x) {
        const int32_t hill =
            far.SrcY + far.Height - 40 - static_cast<int32_t>(30 * Wave256(x * 256 / 320, 2));
        c.Fill(x, hill, 1, far.SrcY + far.Height - hill, Hue(bg::kGreen, 3));
    }
    // Front layer: tufts of grass along the bottom, drawn translucent over the fighters' feet.
    TScatter grass{11};
    c.SetClip(0, front.SrcY, kSheetWidth, front.Height);
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t x = grass.Below(kSheetWidth);
        const int32_t h = 8 + grass.Below(16);
        const int32_t lean = grass.Below(7) - 3;
        for (int32_t dx = -kSheetWidth; dx <= kSheetWidth; dx += kSheetWidth) {
            c.Line(x + dx, front.SrcY + front.Height - 1, x + dx + lean, front.SrcY + front.Height - 1 - h,
                   Hue(bg::kGreen, 5 + grass.Below(4)));
        }
    }
    c.ClearClip();
    return c;
}

TCanvas PaintNouseSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    const TStageLayout layout = NouseLayout();
    const TStageLayer& near = layout.Layers[1];
    const int32_t floorRow = near.SrcY + 204 - 120 - near.Y;
    // A mid blue, not a dark one: dark clothes must stand apart from it.
    c.Fill(0, 0, kSheetWidth, rows, Hue(bg::kBlue, 6));
    for (int32_t x = 0; x < kSheetWidth; x += 16) c.Fill(x, 0, 1, rows, x % 64 == 0 ? Grey(9) : Grey(4));
    for (int32_t y = 0; y < rows; y += 16) c.Fill(0, y, kSheetWidth, 1, y % 64 == 0 ? Grey(9) : Grey(4));
    for (int32_t y = 0; y < rows; y += 64) {
        for (int32_t x = 0; x < kSheetWidth; x += 64) {
            c.SmallText(x + 2, y + 2, std::to_string(x) + "." + std::to_string(y), Hue(bg::kCyan, 11));
        }
    }
    c.Fill(0, floorRow, kSheetWidth, 2, bg::kAccent);
    c.SmallText(4, floorRow - 7, "FLOOR", bg::kAccent);
    return c;
}

TCanvas PaintSenzaiSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    for (int32_t n = 0; n < 11; ++n) {
        const int32_t x0 = 160 * (n % 2);
        const int32_t y0 = 160 * (n / 2);
        const double reach = 24 + 5.6 * n;
        for (int32_t y = 0; y < 160; ++y) {
            for (int32_t x = 0; x < 160; ++x) {
                const double dx = x + 0.5 - 80;
                const double dy = y + 0.5 - 80;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > reach) continue;
                const double a = std::atan2(dy, dx) / (2 * kPi) * 16 + 0.4 * n;
                const bool ray = std::fmod(a + 64.0, 1.0) < 0.45;
                const int32_t shade = 15 - static_cast<int32_t>(10.0 * d / reach);
                if (ray || d < reach * 0.3)
                    c.Put(x0 + x, y0 + y, Hue(d < reach * 0.5 ? bg::kYellow : bg::kRed, shade));
            }
        }
    }
    return c;
}

TCanvas PaintAkebonoSheet(int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // Dawn bands across v and soft rays across u, tiling every 256 pixels both ways.
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < kSheetWidth; ++x) {
            const double band = Wave256(y, 3);
            const double ray = Wave256(x, 5);
            const int32_t shade = 3 + static_cast<int32_t>(band * 7.0 + ray * 4.0);
            const int32_t hue = band > 0.66 ? bg::kYellow : (band > 0.33 ? bg::kOrange : bg::kViolet);
            c.Put(x, y, Hue(hue, shade));
        }
    }
    return c;
}

}  // namespace assetkit
