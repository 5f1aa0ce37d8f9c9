#pragma once
// A fighter seen from the front, head and shoulders: the portraits of the select, versus and win screens
// and, a quarter the size, the select screen's icons. The same accent as on its sprites sets it apart.
#include <cstdint>

#include "tools/assets/canvas.h"
#include "tools/assets/figure.h"

namespace assetkit {

// Sheet values of the bust's colours.
struct TBustInks {
    uint8_t Outline;
    uint8_t Skin, SkinShadow, SkinLight;
    uint8_t Clothes, ClothesDark, ClothesLight;
    uint8_t Second;  // collar and sash, hat
    uint8_t Hair, HairLight;
    uint8_t Accent;
    uint8_t Trim;  // horns, studs, eye shine
    uint8_t Mouth;
};

// At scale 1 the head is about 66 pixels wide with its centre 98 pixels below `top`; everything scales
// about (cx, top).
void DrawFrontBust(TCanvas& canvas, double cx, double top, double scale, TAccent accent,
                   const TBustInks& ink);

}  // namespace assetkit
