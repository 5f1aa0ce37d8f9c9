#pragma once
// One layer of a stage layout (".BGG"): a picture of the background sheet and where and how it is drawn.
#include <cstdint>

struct TStageLayer {
    int32_t SrcX;  // left of the picture in the background sheet
    int32_t SrcY;  // top of the picture
    int32_t Width;
    int32_t Height;
    int32_t X;          // before the camera and parallax shift
    int32_t Y;          // before the camera shift
    int32_t Layer;      // drawing pass: 0..2 behind the fighters, 3 in front
    int32_t BlendMode;  // 0 opaque, 1 average, 2 add, 3 burn, 4 light
    int32_t Parallax;   // per mille of the camera movement
    bool operator==(const TStageLayer&) const = default;
};

inline constexpr int32_t kStageLayerCapacity = 64;
