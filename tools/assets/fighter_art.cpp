#include "tools/assets/fighter_art.h"

#include <algorithm>

#include "tools/assets/layout.h"

namespace assetkit {
namespace {

constexpr TClip kThessaClips[] = {
    {0, "thessa\\thessa_01.wav"},     {1, "thessa\\thessa_02.wav"}, {2, "thessa\\thessa_03.wav"},
    {3, "thessa\\thessa_04.wav"},     {4, "thessa\\thessa_05.wav"}, {5, "thessa\\thessa_06.wav"},
    {28, "comonse\\jump_normal.wav"}, {29, "comonse\\kara01.wav"},  {30, "comonse\\kara02.wav"},
    {31, "comonse\\kara03.wav"},
};

// uqa's voices skip clip 07, which is its own jump sound.
constexpr TClip kUqaClips[] = {
    {0, "uqa\\uqa_01.wav"},      {1, "uqa\\uqa_02.wav"},      {2, "uqa\\uqa_03.wav"},
    {3, "uqa\\uqa_04.wav"},      {4, "uqa\\uqa_05.wav"},      {5, "uqa\\uqa_06.wav"},
    {6, "uqa\\uqa_08.wav"},      {7, "uqa\\uqa_09.wav"},      {8, "uqa\\uqa_10.wav"},
    {9, "uqa\\uqa_11.wav"},      {10, "uqa\\uqa_12.wav"},     {11, "uqa\\uqa_13.wav"},
    {12, "uqa\\uqa_14.wav"},     {13, "uqa\\uqa_15.wav"},     {14, "uqa\\uqa_16.wav"},
    {15, "uqa\\uqa_17.wav"},     {28, "uqa\\uqa_07.wav"},     {29, "comonse\\kara01.wav"},
    {30, "comonse\\kara02.wav"}, {31, "comonse\\kara03.wav"},
};

constexpr TClip kCaldreClips[] = {
    {0, "caldre\\caldre_01.wav"}, {1, "caldre\\caldre_02.wav"}, {2, "caldre\\caldre_03.wav"},
    {3, "caldre\\caldre_04.wav"}, {4, "caldre\\caldre_05.wav"}, {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"},  {30, "comonse\\kara02.wav"},  {31, "comonse\\kara03.wav"},
};

constexpr TClip kQevClips[] = {
    {0, "QEV\\QEV_01.wav"},      {1, "QEV\\QEV_02.wav"},      {2, "QEV\\QEV_03.wav"},
    {3, "QEV\\QEV_04.wav"},      {4, "QEV\\QEV_05.wav"},      {5, "QEV\\QEV_06.wav"},
    {6, "QEV\\QEV_07.wav"},      {7, "QEV\\QEV_08.wav"},      {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"}, {30, "comonse\\kara02.wav"}, {31, "comonse\\kara03.wav"},
};

constexpr TClip kObelClips[] = {
    {0, "obel\\obel_01.wav"},         {1, "obel\\obel_02.wav"},    {2, "obel\\obel_03.wav"},
    {28, "comonse\\jump_normal.wav"}, {29, "comonse\\kara01.wav"}, {30, "comonse\\kara02.wav"},
    {31, "comonse\\kara03.wav"},
};

constexpr TClip kFenwynClips[] = {
    {0, "fenwyn\\fenwyn_01.wav"}, {1, "fenwyn\\fenwyn_02.wav"}, {2, "fenwyn\\fenwyn_03.wav"},
    {3, "fenwyn\\fenwyn_04.wav"}, {4, "fenwyn\\fenwyn_05.wav"}, {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"},  {30, "comonse\\kara02.wav"},  {31, "comonse\\kara03.wav"},
};

constexpr TClip kWyxClips[] = {
    {0, "wyx\\wyx_01.wav"},      {1, "wyx\\wyx_02.wav"},      {2, "wyx\\wyx_03.wav"},
    {3, "wyx\\wyx_04.wav"},      {4, "wyx\\wyx_05.wav"},      {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"}, {30, "comonse\\kara02.wav"}, {31, "comonse\\kara03.wav"},
};

constexpr TClip kQorClips[] = {
    {0, "QOR\\QOR_01.wav"},      {1, "QOR\\QOR_02.wav"},      {2, "QOR\\QOR_03.wav"},
    {3, "QOR\\QOR_04.wav"},      {4, "QOR\\QOR_05.wav"},      {5, "QOR\\QOR_06.wav"},
    {6, "QOR\\QOR_07.wav"},      {7, "QOR\\QOR_08.wav"},      {8, "QOR\\QOR_09.wav"},
    {9, "QOR\\QOR_10.wav"},      {10, "QOR\\QOR_11.wav"},     {11, "QOR\\QOR_12.wav"},
    {12, "QOR\\QOR_13.wav"},     {13, "QOR\\QOR_14.wav"},     {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"}, {30, "comonse\\kara02.wav"}, {31, "comonse\\kara03.wav"},
};

constexpr TClip kDorvanClips[] = {
    {0, "dorvan\\dorvan_01.wav"},     {1, "dorvan\\dorvan_02.wav"}, {2, "dorvan\\dorvan_03.wav"},
    {3, "dorvan\\dorvan_04.wav"},     {4, "dorvan\\dorvan_05.wav"}, {5, "dorvan\\dorvan_06.wav"},
    {28, "comonse\\jump_normal.wav"}, {29, "comonse\\kara01.wav"},  {30, "comonse\\kara02.wav"},
    {31, "comonse\\kara03.wav"},
};

// lintra's first two slots hold its clips 02 and 01, in that order.
constexpr TClip kLintraClips[] = {
    {0, "LINTRA\\LINTRA_02.wav"},     {1, "LINTRA\\LINTRA_01.wav"}, {2, "LINTRA\\LINTRA_03.wav"},
    {3, "LINTRA\\LINTRA_04.wav"},     {4, "LINTRA\\LINTRA_05.wav"}, {5, "LINTRA\\LINTRA_06.wav"},
    {28, "comonse\\jump_normal.wav"}, {29, "comonse\\kara01.wav"},  {30, "comonse\\kara02.wav"},
    {31, "comonse\\kara03.wav"},
};

constexpr TClip kWeslaClips[] = {
    {0, "wesla\\wesla_01.wav"},  {1, "wesla\\wesla_02.wav"},  {28, "comonse\\jump_normal.wav"},
    {29, "comonse\\kara01.wav"}, {30, "comonse\\kara02.wav"}, {31, "comonse\\kara03.wav"},
};

// Fighters that retune no cell.
constexpr std::span<const TCellOverride> kNoOverrides{};

// A sheet-0 cell whose attack boxes lie elsewhere than the arm's reach; its anchor moves to their centre.
constexpr TCellOverride AttackAt(int16_t cell, TBox box) {
    const TCellAnchor centre{(box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2};
    return TCellOverride{0, cell, static_cast<uint8_t>(ofAttack | ofAnchor), box, {}, {}, centre, {}, 0};
}
// An effect cell drawn large, its picture and boxes spanning `box`: a blast that reaches further than a
// cell's square.
constexpr TCellOverride EffectBlastAt(int16_t cell, TBox box) {
    return TCellOverride{1, cell, static_cast<uint8_t>(ofAttack | ofRoom), box, {}, {}, {}, {}, 0};
}
// An effect cell that strikes and is struck only where its picture draws: a small shot in a cell's
// square, whose square's empty corners would reach where the shot is not.
constexpr TCellOverride EffectAsDrawn(int16_t cell) {
    return TCellOverride{1, cell, ofDrawn, {}, {}, {}, {}, {}, 0};
}
// An effect cell whose feet lie elsewhere than half its picture below its anchor.
constexpr TCellOverride EffectFeetAt(int16_t cell, int32_t footHeight) {
    return TCellOverride{1, cell, ofFoot, {}, {}, {}, {}, {}, footHeight};
}
// Thessa's snare (cells 157-170) hangs where the orb was and catches whoever stands under it; her
// teleport strike (193, 194) lands on an opponent she appears right beside, in front or behind.
constexpr TBox kSnareBox{-20, -20, 20, 20};
constexpr TBox kTeleportStrikeBox{-32, -54, 32, 0};
constexpr TCellOverride kThessaOverrides[] = {
    AttackAt(157, kSnareBox),          AttackAt(158, kSnareBox), AttackAt(159, kSnareBox),
    AttackAt(160, kSnareBox),          AttackAt(161, kSnareBox), AttackAt(162, kSnareBox),
    AttackAt(163, kSnareBox),          AttackAt(164, kSnareBox), AttackAt(165, kSnareBox),
    AttackAt(166, kSnareBox),          AttackAt(167, kSnareBox), AttackAt(168, kSnareBox),
    AttackAt(169, kSnareBox),          AttackAt(170, kSnareBox), AttackAt(193, kTeleportStrikeBox),
    AttackAt(194, kTeleportStrikeBox),
};

// uqa's dive from above the opponent (cells 239-241) strikes with her feet, under her. The drops of her
// rain that fall on her (effect cell 98) strike her only where one is drawn, and land when it reaches the
// floor.
constexpr TBox kDiveFromAboveBox{-30, -16, 30, 24};
constexpr TCellOverride kUqaOverrides[] = {
    AttackAt(239, kDiveFromAboveBox),
    AttackAt(240, kDiveFromAboveBox),
    AttackAt(241, kDiveFromAboveBox),
    EffectAsDrawn(98),
};

// caldre's dives and their landing strikes (cells 247-254) strike down onto the opponent: the box reaches
// below her feet as well as in front. Her quakes (cells 299-306) run along the floor in front of her.
constexpr TBox kDiveDownBox{-8, -40, 48, 24};
constexpr TBox kQuakeBox{4, -20, 84, 4};
// Her counter flare (effect cells 92-99) bursts round her where the counter burst stands, far enough to
// meet whoever struck her counter dash, wherever the blow left her.
constexpr TBox kCounterFlareBox{-40, -64, 40, 4};
constexpr TCellOverride kCaldreOverrides[] = {
    AttackAt(247, kDiveDownBox),
    AttackAt(248, kDiveDownBox),
    AttackAt(249, kDiveDownBox),
    AttackAt(250, kDiveDownBox),
    AttackAt(251, kDiveDownBox),
    AttackAt(252, kDiveDownBox),
    AttackAt(253, kDiveDownBox),
    AttackAt(254, kDiveDownBox),
    AttackAt(299, kQuakeBox),
    AttackAt(300, kQuakeBox),
    AttackAt(301, kQuakeBox),
    AttackAt(302, kQuakeBox),
    AttackAt(303, kQuakeBox),
    AttackAt(304, kQuakeBox),
    AttackAt(305, kQuakeBox),
    AttackAt(306, kQuakeBox),
    EffectBlastAt(92, kCounterFlareBox),
    EffectBlastAt(93, kCounterFlareBox),
    EffectBlastAt(94, kCounterFlareBox),
    EffectBlastAt(95, kCounterFlareBox),
    EffectBlastAt(96, kCounterFlareBox),
    EffectBlastAt(97, kCounterFlareBox),
    EffectBlastAt(98, kCounterFlareBox),
    EffectBlastAt(99, kCounterFlareBox),
};

// wesla's explosion (cells 107-110) bursts round the point it is set at, not ahead of her.
constexpr TBox kExplosionBox{-32, -32, 32, 32};
constexpr TCellOverride kWeslaOverrides[] = {
    AttackAt(107, kExplosionBox),
    AttackAt(108, kExplosionBox),
    AttackAt(109, kExplosionBox),
    AttackAt(110, kExplosionBox),
};

// qev's thrown shots (189-202), hit flashes (254-257), spiral emitters (274-279) and their shots
// (280-289) strike with the object the cell draws: a square round the middle of his 52 px figure.
constexpr TBox QevMiddle(int32_t half) { return TBox{-half, -26 - half, half, -26 + half}; }
constexpr TCellOverride kQevOverrides[] = {
    AttackAt(189, QevMiddle(14)), AttackAt(190, QevMiddle(14)), AttackAt(191, QevMiddle(14)),
    AttackAt(192, QevMiddle(14)), AttackAt(193, QevMiddle(14)), AttackAt(194, QevMiddle(14)),
    AttackAt(195, QevMiddle(14)), AttackAt(196, QevMiddle(14)), AttackAt(197, QevMiddle(14)),
    AttackAt(198, QevMiddle(14)), AttackAt(199, QevMiddle(14)), AttackAt(200, QevMiddle(14)),
    AttackAt(201, QevMiddle(14)), AttackAt(202, QevMiddle(14)), AttackAt(254, QevMiddle(20)),
    AttackAt(255, QevMiddle(20)), AttackAt(256, QevMiddle(20)), AttackAt(257, QevMiddle(20)),
    AttackAt(274, QevMiddle(24)), AttackAt(275, QevMiddle(24)), AttackAt(276, QevMiddle(24)),
    AttackAt(277, QevMiddle(24)), AttackAt(278, QevMiddle(24)), AttackAt(279, QevMiddle(24)),
    AttackAt(280, QevMiddle(12)), AttackAt(281, QevMiddle(12)), AttackAt(282, QevMiddle(12)),
    AttackAt(283, QevMiddle(12)), AttackAt(284, QevMiddle(12)), AttackAt(285, QevMiddle(12)),
    AttackAt(286, QevMiddle(12)), AttackAt(287, QevMiddle(12)), AttackAt(288, QevMiddle(12)),
    AttackAt(289, QevMiddle(12)),
};

// fenwyn's conjured object (effect cells 121-124, also the closing blow's first picture) falls on her when
// she is struck or lets it go, and her turret shots and their ricochets (effect cells 133-136) also strike
// her: each meets her, and the opponent, only where it is drawn. The shots leave the turret ahead of her
// head and meet her when she walks into the stream or one comes back over her.
constexpr TCellOverride kFenwynOverrides[] = {
    EffectAsDrawn(121), EffectAsDrawn(122), EffectAsDrawn(123), EffectAsDrawn(124),
    EffectAsDrawn(133), EffectAsDrawn(134), EffectAsDrawn(135), EffectAsDrawn(136),
};

// wyx's ultimate blast (effect cells 55-62) erupts round her where the counter stance stood, far enough to
// meet whoever struck the stance, wherever the blow left her.
constexpr TBox kUltimateBlastBox{-46, -64, 46, 4};
constexpr TCellOverride kWyxOverrides[] = {
    EffectBlastAt(55, kUltimateBlastBox), EffectBlastAt(56, kUltimateBlastBox),
    EffectBlastAt(57, kUltimateBlastBox), EffectBlastAt(58, kUltimateBlastBox),
    EffectBlastAt(59, kUltimateBlastBox), EffectBlastAt(60, kUltimateBlastBox),
    EffectBlastAt(61, kUltimateBlastBox), EffectBlastAt(62, kUltimateBlastBox),
};

// qor's hanging and falling cells (272-275) strike straight down onto an opponent right under him.
constexpr TBox kUnderQorBox{-24, -16, 24, 24};
constexpr TCellOverride kQorOverrides[] = {
    AttackAt(272, kUnderQorBox),
    AttackAt(273, kUnderQorBox),
    AttackAt(274, kUnderQorBox),
    AttackAt(275, kUnderQorBox),
};

// lintra's thrown and flying shots (cells 201, 202, 205, 206, 209, 210, 242, 243) strike where the object
// is, not at her arm's reach ahead of it: a square round the object's point.
constexpr TBox kLintraShotBox{-14, -14, 14, 14};
constexpr TCellOverride kLintraOverrides[] = {
    AttackAt(201, kLintraShotBox), AttackAt(202, kLintraShotBox), AttackAt(205, kLintraShotBox),
    AttackAt(206, kLintraShotBox), AttackAt(209, kLintraShotBox), AttackAt(210, kLintraShotBox),
    AttackAt(242, kLintraShotBox), AttackAt(243, kLintraShotBox),
};

// obel's lightning (effect cells 157-160) circles his floor-level anchor, dipping up to some 60 px below
// the floor as its swings widen, and the homing lightning shares its pictures. An object that falls with its
// feet below the floor lands, and a landing ends these kinds: their feet lie far above the anchor, beyond
// any swing, so that only their lifetime ends them.
constexpr int32_t kLightningFeet = -200;
constexpr TCellOverride kObelOverrides[] = {
    EffectFeetAt(157, kLightningFeet),
    EffectFeetAt(158, kLightningFeet),
    EffectFeetAt(159, kLightningFeet),
    EffectFeetAt(160, kLightningFeet),
};

const TFighterArt kFighters[kFighterCount] = {
    {"THESSA",
     "THESSA\\THESSA.GPC",
     "THESSA\\THESSA_eff.GPC",
     "THESSA\\THESSA",
     "THESSA\\THESSA_EFF",
     "THESSA\\THESSA.DGE",
     "thessa\\thessa.DGE",
     "THESSA\\THESSA_PA1.BMP",
     "THESSA\\THESSA_eff.BMP",
     4800,
     4000,
     kThessaClips,
     {54, 8, 3.0, 5.0},
     {{240, 196, 164}, {205, 40, 55}, {44, 54, 120}, {110, 60, 30}, {255, 200, 40}, {255, 140, 40}},
     262,
     TAccent::Ponytail,
     kThessaOverrides},
    {"UQA",
     "UQA\\UQA.GPC",
     "uqa\\uqa_eff.GPC",
     "UQA\\UQA",
     "UQA\\UQA_EFF",
     "UQA\\UQA.DGE",
     "uqa\\uqa.DGE",
     "uqa\\uqa_PA1.BMP",
     "uqa\\uqa_eff.BMP",
     4096,
     2480,
     kUqaClips,
     {50, 7, 2.5, 4.5},
     {{236, 200, 176}, {30, 160, 165}, {205, 205, 215}, {232, 200, 90}, {220, 50, 200}, {80, 220, 255}},
     300,
     TAccent::Headband,
     kUqaOverrides},
    {"CALDRE",
     "CALDRE\\CALDRE.GPC",
     "CALDRE\\CALDRE_eff.GPC",
     "CALDRE\\CALDRE",
     "CALDRE\\CALDRE_EFF",
     "CALDRE\\CALDRE.DGE",
     nullptr,
     "CALDRE\\CALDRE_PA1.BMP",
     "CALDRE\\CALDRE_eff.BMP",
     4096,
     2048,
     kCaldreClips,
     {56, 10, 3.5, 5.0},
     {{200, 150, 110}, {40, 125, 60}, {120, 80, 40}, {30, 28, 30}, {255, 130, 20}, {160, 255, 60}},
     140,
     TAccent::ShoulderPads,
     kCaldreOverrides},
    {"QEV",
     "QEV\\QEV.GPC",
     "QEV\\QEV_eff.GPC",
     "QEV\\QEV",
     "QEV\\QEV_EFF",
     "QEV\\QEV.DGE",
     nullptr,
     "QEV\\QEV_PA1.BMP",
     "QEV\\QEV_eff.BMP",
     4096,
     2048,
     kQevClips,
     {52, 7, 2.5, 4.5},
     {{232, 190, 160}, {135, 60, 195}, {36, 32, 44}, {200, 200, 215}, {250, 230, 60}, {190, 110, 255}},
     220,
     TAccent::Hood,
     kQevOverrides},
    {"OBEL",
     "obel\\obel.GPC",
     "obel\\obel_eff.GPC",
     "obel\\obel",
     "obel\\obel_EFF",
     "obel\\obel.DGE",
     nullptr,
     "obel\\obel_PA1.BMP",
     "obel\\obel_eff.BMP",
     4800,
     5600,
     kObelClips,
     {56, 10, 4.0, 5.5},
     {{210, 160, 120}, {232, 122, 30}, {90, 52, 30}, {190, 40, 30}, {60, 110, 240}, {255, 70, 40}},
     110,
     TAccent::Mohawk,
     kObelOverrides},
    {"FENWYN",
     "fenwyn\\fenwyn.GPC",
     "fenwyn\\fenwyn_eff.GPC",
     "fenwyn\\fenwyn",
     "fenwyn\\fenwyn_EFF",
     "fenwyn\\fenwyn.DGE",
     nullptr,
     "fenwyn\\fenwyn_PA1.BMP",
     "fenwyn\\fenwyn_eff.BMP",
     4096,
     3200,
     kFenwynClips,
     {53, 8, 3.0, 4.5},
     {{244, 206, 180}, {70, 140, 232}, {225, 225, 235}, {60, 150, 80}, {230, 40, 40}, {150, 200, 255}},
     280,
     TAccent::Scarf,
     kFenwynOverrides},
    {"WYX",
     "wyx\\wyx.GPC",
     "wyx\\wyx_eff.GPC",
     "wyx\\wyx",
     "wyx\\wyx_EFF",
     "wyx\\wyx.DGE",
     nullptr,
     "wyx\\wyx_PA1.BMP",
     "wyx\\wyx_eff.BMP",
     4800,
     2480,
     kWyxClips,
     {55, 9, 3.0, 5.0},
     {{214, 170, 130}, {222, 190, 40}, {30, 30, 36}, {40, 50, 140}, {230, 60, 30}, {255, 240, 80}},
     180,
     TAccent::Spikes,
     kWyxOverrides},
    {"QOR",
     "QOR\\QOR.GPC",
     "QOR\\QOR_eff.GPC",
     "QOR\\QOR",
     "QOR\\QOR_EFF",
     "QOR\\QOR.DGE",
     nullptr,
     "QOR\\QOR_PA1.BMP",
     "QOR\\QOR_eff.BMP",
     8192,
     4096,
     kQorClips,
     {56, 9, 3.5, 5.0},
     {{190, 160, 150}, {120, 124, 140}, {150, 22, 44}, {52, 44, 56}, {200, 30, 50}, {200, 80, 255}},
     120,
     TAccent::Horns,
     kQorOverrides},
    {"DORVAN",
     "dorvan\\dorvan.GPC",
     "dorvan\\dorvan_eff.GPC",
     "dorvan\\dorvan",
     "dorvan\\dorvan_EFF",
     "dorvan\\dorvan.DGE",
     nullptr,
     "dorvan\\dorvan_PA1.BMP",
     "dorvan\\dorvan_eff.BMP",
     4800,
     3200,
     kDorvanClips,
     {56, 10, 4.0, 5.0},
     {{180, 130, 100}, {122, 132, 48}, {200, 170, 120}, {120, 120, 120}, {220, 60, 60}, {120, 255, 120}},
     100,
     TAccent::WideHat,
     kNoOverrides},
    {"LINTRA",
     "lintra\\lintra.GPC",
     "LINTRA\\LINTRA_eff.GPC",
     "lintra\\lintra",
     "lintra\\lintra_EFF",
     "lintra\\lintra.DGE",
     nullptr,
     "LINTRA\\LINTRA_PA1.BMP",
     "LINTRA\\LINTRA_eff.BMP",
     5600,
     2480,
     kLintraClips,
     {50, 7, 2.5, 4.5},
     {{246, 210, 190}, {232, 100, 160}, {40, 44, 100}, {52, 40, 100}, {250, 220, 80}, {255, 130, 200}},
     320,
     TAccent::TwinBuns,
     kLintraOverrides},
    {"WESLA",
     "wesla\\wesla.GPC",
     "wesla\\wesla_eff.GPC",
     "wesla\\wesla",
     "wesla\\wesla_EFF",
     "wesla\\wesla.DGE",
     nullptr,
     "wesla\\wesla_PA1.BMP",
     "wesla\\wesla_eff.BMP",
     4800,
     5360,
     kWeslaClips,
     {54, 8, 3.0, 5.0},
     {{228, 186, 150}, {236, 232, 220}, {70, 36, 90}, {236, 120, 40}, {60, 180, 122}, {60, 230, 200}},
     240,
     TAccent::LongHair,
     kWeslaOverrides},
};

}  // namespace

std::span<const TFighterArt> FighterArts() { return kFighters; }

const TCellOverride* FindOverride(const TFighterArt& art, int32_t sheet, int32_t cell, uint8_t field) {
    for (const TCellOverride& o : art.Overrides) {
        if (o.Sheet == sheet && o.Cell == cell && (o.Fields & field)) return &o;
    }
    return nullptr;
}

std::vector<TEffectRoom> EffectRooms(const TFighterArt& art) {
    std::vector<TEffectRoom> rooms;
    const int32_t gridRows = EffectCellRows();
    int32_t x = 0;
    int32_t y = gridRows;
    int32_t rowHeight = 0;
    for (const TCellOverride& o : art.Overrides) {
        if (o.Sheet != 1 || (o.Fields & ofRoom) == 0) continue;
        const int32_t w = o.Attack.X2 - o.Attack.X1;
        const int32_t h = o.Attack.Y2 - o.Attack.Y1;
        if (x + w > kEffectSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        rooms.push_back(TEffectRoom{o.Cell, o.Attack, x, y});
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    return rooms;
}

void ApplyBoxOverrides(const TFighterArt& art, int32_t sheet, int32_t cell, TCellBoxes& boxes) {
    if (const TCellOverride* o = FindOverride(art, sheet, cell, ofAttack))
        boxes.AttackBox1 = boxes.AttackBox2 = o->Attack;
    if (const TCellOverride* o = FindOverride(art, sheet, cell, ofHurt))
        boxes.HurtBox1 = boxes.HurtBox2 = o->Hurt;
    if (const TCellOverride* o = FindOverride(art, sheet, cell, ofPush)) boxes.PushBox = o->Push;
}

}  // namespace assetkit
